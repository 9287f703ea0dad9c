#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/popup/PopupID.h"
#include "data/ItemID.h"
#include "engine/scene/Recipe.h"

namespace Pellix::Velmora {

/// One entry of the content registry: a recipe, and what can be known of its object without building it.
class Template {
public:
    struct Traits {
        ItemID id = ItemID::None;
        PopupID popupID = PopupID::None;
        /// Killed objects are kept and handed out again. For the short-lived kinds only, whose components keep their
        /// pieces as `LastingRef`s and reset themselves when spawned. All others are built afresh every time.
        bool reused = false;
    };

    /// `T` is the class of the component on the root of what the recipe builds.
    template <std::derived_from<Component> T>
    static Template Of(std::string name, engine::Recipe recipe, Traits traits) {
        return Template(std::move(name), std::move(recipe), traits, [] { throw static_cast<T*>(nullptr); });
    }

    /// Whether that class is a `T` or derives from it.
    template <class T>
    bool Carries() const {
        // With no object to cast, only a `catch` can tell whether one class derives from another. That is slow, so each
        // pair of classes is tried once.
        static std::vector<std::pair<Thrower, bool>> answers;
        for (const auto& [thrower, answer] : answers) {
            if (thrower == throwPointer_) return answer;
        }
        bool answer = false;
        try {
            throwPointer_();
        } catch (T*) {
            answer = true;
        } catch (...) {
        }
        answers.emplace_back(throwPointer_, answer);
        return answer;
    }

    std::string name;
    engine::Recipe recipe;
    Traits traits;

private:
    using Thrower = void (*)();

    Template(std::string templateName, engine::Recipe build, Traits templateTraits, Thrower throwPointer)
        : name(std::move(templateName)),
          recipe(std::move(build)),
          traits(templateTraits),
          throwPointer_(throwPointer) {}

    Thrower throwPointer_;
};

}  // namespace Pellix::Velmora

using Pellix::Velmora::Template;
