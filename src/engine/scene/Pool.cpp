/*
 * Recycles node trees by recipe. `Spawn` revives a shelved tree or builds one, and `Despawn`
 * switches it off and queues it. `Collect` later outdates the references to it and puts it on the
 * shelf, so nothing is handed out again before that call. A `Ticket` on each root holds the state
 * to restore.
 */
#include "engine/scene/Pool.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Scenes.h"

namespace engine {
namespace {

std::unordered_map<const Recipe*, std::vector<Node*>> shelved;  // All of them children of `shelf`.
std::vector<Node*> returning;                                   // Despawned in this frame.
Ref<Node> shelf;

Node& Shelf() {
    // The shelf belongs to the running scene and is destroyed with it, so the first use in a new
    // scene makes another.
    if (!shelf) {
        shelf = Scenes::root().AddChild("Pool");
        shelf->SetActive(false);
    }
    return *shelf;
}

}  // namespace

/// Marks the root of a pooled object and remembers how its recipe left it.
class Pool::Ticket : public Component {
public:
    struct Piece {
        // A plain `Ref` would go stale at the first `Collect`.
        LastingRef<Node> node;
        Node::Placement placement;
        bool active;
    };

    Ticket(const Recipe& madeFrom, Node& root) : recipe(madeFrom) {
        root.ForEachInTree([this](Node& node) { pieces.push_back({node, node.placement(), node.activeSelf()}); });
    }

    /// A living node directly below one of the object's own that the recipe did not make.
    Node* FindGuest() const {
        for (const Piece& piece : pieces) {
            for (Node& child : piece.node->children()) {
                const auto isChild = [&](const Piece& other) { return other.node.Get() == &child; };
                if (!child.destroyed_ && std::ranges::none_of(pieces, isChild)) return &child;
            }
        }
        return nullptr;
    }

    const Recipe& recipe;
    std::vector<Piece> pieces;
    bool despawned = false;
};

Node& Pool::Spawn(const Recipe& recipe, Node& parent) {
    std::vector<Node*>& spare = shelved[&recipe];
    Node* root = nullptr;
    if (spare.empty()) {
        root = &Instantiate(recipe, parent);
        root->Add<Ticket>(recipe, *root);
    } else {
        root = spare.back();
        spare.pop_back();
        Ticket& ticket = *root->Get<Ticket>();
        ticket.despawned = false;
        // State is restored while the tree still hangs below the inactive shelf; only the move to
        // `parent` lets it become active, with everything in place.
        for (const Ticket::Piece& piece : ticket.pieces) {
            piece.node->SetAliveWithComponents(true);
            piece.node->SetPlacement(piece.placement);
            piece.node->activeSelf_ = piece.active;
        }
        root->SetParent(parent, Node::Keep::Local);
    }
    Lifecycle::ForEachComponent(*root, [](Component& component) { component.OnSpawn(); });
    return *root;
}

std::vector<Node*> Pool::Prepare(const Recipe& recipe, int count) {
    // Insertions into an `unordered_map` leave this reference valid, so a recipe may use the pool
    // for other recipes while it builds.
    std::vector<Node*>& spare = shelved[&recipe];
    spare.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<Node*> built;
    // With 2 waiting and a count of 5, three are built; a zero or negative count builds none.
    while (std::ssize(spare) < count) {
        Node& root = Instantiate(recipe, Shelf());
        const Ticket& ticket = root.Add<Ticket>(recipe, root);
        for (const Ticket::Piece& piece : ticket.pieces) piece.node->SetAliveWithComponents(false);
        spare.push_back(&root);
        built.push_back(&root);
    }
    return built;
}

void Pool::Despawn(Node& root) {
    if (!root.alive() || root.destroyed_) return;
    Ticket* ticket = root.Get<Ticket>();
    // The flag is set before any hook runs, so a second call from within `OnDespawn` ends here.
    if (ticket && std::exchange(ticket->despawned, true)) return;
    // An object that has lost one of its pieces cannot be restored, so it is destroyed.
    if (!ticket || !std::ranges::all_of(ticket->pieces, [](const auto& piece) { return bool(piece.node); })) {
        return root.Destroy();
    }

    while (Node* guest = ticket->FindGuest()) {
        Despawn(*guest);
        if (guest->alive()) guest->Destroy();  // It is in the middle of its own despawn.
    }
    root.SetActive(false);
    Lifecycle::ForEachComponent(root, [](Component& component) {
        if (component.alive()) component.OnDespawn();
    });
    // The generation stays as it is until `Collect`, so code already holding a `Ref` can still
    // dereference it, though it tests false.
    for (const Ticket::Piece& piece : ticket->pieces) piece.node->SetAliveWithComponents(false);
    returning.push_back(&root);
}

void Pool::Collect() {
    for (Node* root : returning) {
        if (root->destroyed_) continue;
        const Ticket& ticket = *root->Get<Ticket>();
        for (const Ticket::Piece& piece : ticket.pieces) {
            // Only the generation rises, not the birth. After going from 1 to 2, a `Ref` from 1 no
            // longer matches, while a `LastingRef` from 1 still satisfies birth 1.
            piece.node->EndGeneration();
            for (Component& component : piece.node->components()) component.EndGeneration();
        }
        root->SetParent(Shelf(), Node::Keep::Local);
        shelved[&ticket.recipe].push_back(root);
    }
    returning.clear();
}

void Pool::Clear() {
    // Drops only the pointers; the nodes themselves are children of the shelf.
    shelved.clear();
}

}  // namespace engine
