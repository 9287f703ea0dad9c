#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>

#include "content/Item.h"
#include "content/Template.h"
#include "core/SceneAssistant.h"

namespace Pellix::Velmora {

/// The registry of the templates from which everything is made at run time. The static operations act on the main
/// registry, and answer null or nothing when there is none. New objects start at the top of the running scene, placed
/// as their recipe places them.
class Content : public SceneAssistant<Content> {
public:
    using Condition = std::function<bool(const Template&)>;

    /// Fixes how numbers and dates are written and read, whatever the user's locale.
    static void StartRuntime();

    /// Drops the templates without a recipe and indexes the rest. Throws when two have the same name.
    virtual void Initialize();
    bool IsInitialized() const { return initialized; }
    virtual Node& Spawn(const Template& original) = 0;

    // Finding templates

    static const Template* GetPrefab(std::string_view name);
    /// Null also when that template does not carry a `T`.
    template <class T>
    static const Template* GetPrefab(std::string_view name) {
        const Template* named = GetPrefab(name);
        return named && named->Carries<T>() ? named : nullptr;
    }
    /// The first that carries a `T` and meets the condition, if one is given.
    template <class T>
    static const Template* GetPrefab(const Condition& condition = {}) {
        auto matches = Matching<T>(condition);
        return matches.empty() ? nullptr : &matches.front();
    }
    template <class T>
    static std::vector<const Template*> GetPrefabList(const Condition& condition = {}) {
        std::vector<const Template*> found;
        for (const Template& match : Matching<T>(condition)) found.push_back(&match);
        return found;
    }

    // Plain objects, which are not listed as live

    static Node* GetItem(std::string_view name, std::optional<Vec3> position = {},
                         std::optional<engine::Quat> rotation = {});
    template <class T>
    static T* GetItem(std::string_view name, std::optional<Vec3> position = {}) {
        return GetPrefab<T>(name) ? GetItem(name, position)->template Get<T>() : nullptr;
    }
    template <class T>
    static T* GetItem() {
        const Template* first = GetPrefab<T>();
        return first ? GetItem<T>(first->name) : nullptr;
    }

    // Live objects. A name or template that is not registered throws `std::invalid_argument`.

    /// With no template, from the first that carries a `T`.
    template <class T>
    static T* Emit(const Template* reference) {
        static_assert(std::derived_from<T, ILiveContent>, "The ref type must be assignable from ILiveContent");
        const Template* original = reference ? Registered(*reference) : GetPrefab<T>();
        return original && original->Carries<T>() ? static_cast<T*>(&EmitFrom(*original)) : nullptr;
    }
    /// Another one from the template that a live object came from.
    template <std::derived_from<ILiveContent> T>
    static T* Emit(const T& clone) {
        if (!clone.original) ThrowWrongReference();
        return Emit<T>(clone.original);
    }
    /// An empty name stands for any.
    template <class T = ILiveContent>
    static T* Emit(std::string_view name) {
        return Emit<T>(name.empty() ? nullptr : Named(name));
    }

    /// In the designer's order. Not to be changed once the registry has been initialised.
    std::vector<Template> cItems;

protected:
    void OnCreate() override { Initialize(); }

private:
    /// The main registry's, initialised.
    static std::span<const Template> Templates();
    template <class T>
    static auto Matching(const Condition& condition) {
        return Templates() | std::views::filter([&condition](const Template& candidate) {
                   return (!condition || condition(candidate)) && candidate.Carries<T>();
               });
    }

    static const Template* Registered(const Template& reference);
    static const Template* Named(std::string_view name);
    [[noreturn]] static void ThrowWrongReference();
    static ILiveContent& EmitFrom(const Template& original);

    std::map<std::string_view, const Template*> content;
    bool initialized = false;
};

/// The registry of every scene: it takes the reused kinds from the object pool.
class ContentPoolable : public Content {
public:
    /// From the first template with that identifier. When there is none this is logged, and the first `Item` of all is
    /// emitted in its place.
    static Item* Emit(ItemID id);
    /// The same as a `T`; null when it is no `T`.
    template <std::derived_from<Item> T>
    static T* Emit(ItemID id) {
        Item* item = Emit(id);
        T* typed = dynamic_cast<T*>(item);
        if (item && !typed) item->Kill();
        return typed;
    }

    /// Builds objects of the reused template with that identifier until the pool holds `count` of them.
    static void Prepare(ItemID id, int count);

    Node& Spawn(const Template& original) override;
};

}  // namespace Pellix::Velmora

using Pellix::Velmora::Content;
using Pellix::Velmora::ContentPoolable;
