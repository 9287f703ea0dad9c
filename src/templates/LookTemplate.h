#pragma once

#include "content/Template.h"
#include "templates/LookParts.h"

namespace look {

/// The template of a pooled `T` that is dressed in the look of `id`. `finish(item, look, parts)` fills in the rest.
template <class T, class Finish>
Template Pooled(ItemID id, Finish finish) {
    const std::string name(EnumUtil::Name(id));
    const auto recipe = [name, &look = Of(id), finish](Node& parent) -> Node& {
        T& item = parent.AddChild(name).Add<T>();
        finish(item, look, Dress(item, look));
        return item.node();
    };
    return Template::Of<T>(name, recipe, {.id = id, .reused = true});
}

}  // namespace look
