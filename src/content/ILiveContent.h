#pragma once

#include <functional>
#include <ranges>
#include <vector>

#include "core/Prelude.h"

namespace Pellix::Velmora {

class Template;

/// The base of whatever the content registry emits. It is listed from then until it is killed.
class ILiveContent : public Component {
public:
    template <class T>
    using Condition = std::function<bool(const T&)>;

    /// Initialises a new object and lists it.
    static void Add(ILiveContent& clone);
    static void KillEverything();

    /// The live objects that are a `T`, in order of emission, without making a list. Emit and kill nothing while
    /// walking it; `GetAll` is for that.
    template <class T>
    static auto Each() {
        return Living<T>(all);
    }
    /// Those that meet the condition and come from the template, where these are given.
    template <class T>
    static std::vector<Ref<T>> GetAll(const Condition<T>& condition = {}, const Template* from = nullptr) {
        std::vector<Ref<T>> found;
        for (T* object : Each<T>()) {
            if (Matches(*object, condition, from)) found.push_back(object);
        }
        return found;
    }
    template <class T>
    static int Count(const Condition<T>& condition = {}, const Template* from = nullptr) {
        return std::ranges::count_if(Each<T>(), [&](T* object) { return Matches(*object, condition, from); });
    }
    template <class T>
    static bool Contains(const Condition<T>& condition = {}, const Template* from = nullptr) {
        return Count<T>(condition, from) > 0;
    }

    /// Harmless to repeat.
    virtual void Kill();
    virtual void Initialize() {}
    virtual void OnKill() {}

    /// Whether the two are one object, or come from one template.
    bool EqualContent(Ref<ILiveContent> other) const;

    const Template* original = nullptr;  ///< The registry's, which outlives what it emits.

protected:
    template <class T, class Listed>
    static auto Living(const std::vector<Ref<Listed>>& list) {
        return list | std::views::transform([](Ref<Listed> object) { return dynamic_cast<T*>(object.Get()); }) |
               std::views::filter([](T* object) { return object != nullptr; });
    }

    /// True only for the first kill of a life.
    bool BeginKill() { return alive() && !std::exchange(killed_, true); }
    void Unlist();

private:
    template <class T>
    static bool Matches(const T& object, const Condition<T>& condition, const Template* from) {
        return (!from || object.original == from) && (!condition || condition(object));
    }

    static inline std::vector<Ref<ILiveContent>> all;

    bool killed_ = false;
};

/// Nothing happens when the object has gone already.
template <std::derived_from<ILiveContent> T>
void Kill(Ref<T> object) {
    if (object) object->Kill();
}

}  // namespace Pellix::Velmora

using Pellix::Velmora::ILiveContent;
