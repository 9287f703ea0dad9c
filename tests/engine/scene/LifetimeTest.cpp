/*
 * Checks what still reaches a node or component, and what no longer may, once it is destroyed,
 * despawned into the pool or left behind by a scene change. Witness writes its hooks, and
 * Counter's routine its progress, to one journal that the tests share. A test that compares the
 * journal first empties it with TakeJournal, so that earlier entries do not count. Much of the
 * work waits for a frame, so the places where the tests call Frames or Seconds are part of what
 * they check.
 */
#include "engine/anim/Tween.h"
#include "engine/scene/Pool.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifetime = EngineTest;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() {
    return std::exchange(journal, {});
}

/// Notes its hooks in the journal.
struct Witness : Component {
    void Note(const char* hook) { journal.push_back(node().name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnBegin() override { Note("begin"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Counter : Component {
    void Count() { ++count; }

    Routine CountThenDestroyOwner() {
        const std::string local(100, 'x');  // Leaks unless the stopped routine is freed.
        co_yield NextFrame;
        // The lines after this still use the component, so it has to stay whole until the routine
        // yields. That yield is then the routine's end: "resumed" must not reach the journal.
        node().Destroy();
        Count();
        journal.push_back("count " + std::to_string(count));
        co_yield NextFrame;
        journal.push_back("resumed " + local);
    }

    int count = 0;
    // Still finds the piece after a despawn and a respawn, where a Ref taken before them turns
    // false.
    LastingRef<Node> piece;
};

const Recipe Watched = [](Node& parent) -> Node& {
    Node& root = parent.AddChild("Watched");
    root.Add<Witness>();
    return root;
};

const Recipe Spark = [](Node& parent) -> Node& {
    Node& root = parent.AddChild("Spark");
    root.Add<Counter>().piece = root.AddChild("Piece");
    return root;
};

TEST_F(Lifetime, ARoutineMayDestroyItsOwner) {
    TakeJournal();
    const Ref<Counter> counter = NewNode().Add<Counter>();
    counter->StartRoutine(counter->CountThenDestroyOwner());
    Frames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("count 1"));
    EXPECT_FALSE(counter);
    Destroy(counter);
}

TEST_F(Lifetime, ListenersMayChangeDuringAnInvoke) {
    Event<int> event;
    Counter& removed = NewNode().Add<Counter>();
    Counter& added = NewNode().Add<Counter>();
    const Ref<Counter> destroyed = NewNode().Add<Counter>();
    Object first;
    std::string heard;
    event.AddListener(&first, [&, text = std::string(100, 'x')](int) {
        // This removes the very callback that is running. Of the listeners behind it, one is
        // removed and one loses its target, and neither may be called in this invoke.
        event.RemoveListeners(&first);
        event.RemoveListener(&removed, &Counter::Count);
        // Listeners added during an invoke wait for the next one, and the same target and method
        // count once: 50 adds give 0 after the first invoke and 1 after the second.
        for (int i = 0; i < 50; ++i) event.AddListener(&added, &Counter::Count);
        Destroy(destroyed);
        heard += text;  // The running callback is still whole.
    });
    event.AddListener(&removed, &Counter::Count);
    event.AddListener(destroyed.Get(), [] { FAIL(); });

    event.Invoke(1);
    EXPECT_EQ(added.count, 0);
    Frames();
    event.Invoke(2);
    EXPECT_EQ(heard.size(), 100u);
    EXPECT_EQ(removed.count, 0);
    EXPECT_EQ(added.count, 1);
}

TEST_F(Lifetime, NothingOfAnEarlierLifeReachesAReusedObject) {
    Event<> event;
    Node& first = Pool::Spawn(Spark, Scenes::root());
    Counter& counter = *first.Get<Counter>();
    const Ref<Counter> stale = counter;
    // The recipe makes no such child, so the despawn has to destroy it.
    const Ref<Node> guest = counter.piece->AddChild("Guest");
    event.AddListener(&counter, &Counter::Count);
    event.AddPermanentListener(&counter, [&counter] { counter.count += 100; });
    Tween::Move(first, {9, 9, 0}, 1);
    counter.piece->SetLocalScale(3);
    counter.piece->SetActive(false);

    Pool::Despawn(first);
    // A second despawn must not put the node in the pool twice, or both spawns below would return
    // `first`.
    Pool::Despawn(first);
    EXPECT_FALSE(stale);
    EXPECT_FALSE(guest);
    EXPECT_EQ(Scenes::Find<Counter>(), nullptr);
    event.Invoke();
    Frames();

    ASSERT_EQ(&Pool::Spawn(Spark, Scenes::root()), &first);
    EXPECT_NE(&Pool::Spawn(Spark, Scenes::root()), &first);
    // A reference from the earlier life must leave the reused node alone.
    Destroy(stale);
    event.Invoke();
    Frames(10);
    EXPECT_FALSE(stale);
    EXPECT_TRUE(first.activeInHierarchy());
    // One call of the permanent listener gives 100; a call of Count would have added 1.
    EXPECT_EQ(counter.count, 100);
    EXPECT_THAT(first.position(), IsNear(Vec3(0)));
    EXPECT_TRUE(counter.piece && counter.piece->activeSelf());
    EXPECT_THAT(counter.piece->localScale(), IsNear(Vec3(1)));
}

TEST_F(Lifetime, APreparedObjectWaitsUnseenUntilItIsSpawned) {
    TakeJournal();
    Pool::Prepare(Watched, 2);
    // The number is a level to reach, not an addition: two are waiting already, so this makes
    // none.
    Pool::Prepare(Watched, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("Watched create", "Watched create"));
    EXPECT_EQ(Scenes::Find<Witness>(), nullptr);
    Frames();
    EXPECT_THAT(TakeJournal(), IsEmpty());

    const Node& first = Pool::Spawn(Watched, Scenes::root());
    const Node& second = Pool::Spawn(Watched, Scenes::root());
    EXPECT_NE(&first, &second);
    EXPECT_NE(Scenes::Find<Witness>(), nullptr);
    Frames();
    EXPECT_THAT(TakeJournal(), ElementsAre("Watched activate", "Watched activate", "Watched begin", "Watched begin"));
    // The two prepared ones are in use, so this one is created on the spot. Its begin is missing
    // because no frame has run since.
    Pool::Spawn(Watched, Scenes::root());
    EXPECT_THAT(TakeJournal(), ElementsAre("Watched create", "Watched activate"));
}

TEST_F(Lifetime, OneStoppedBeforeItsBeginBeginsWhenNextActivatedAndFramesResumeAfterAStop) {
    struct Ticker : Witness {
        void OnFrame() override { ++frames; }
        int frames = 0;
    };
    TakeJournal();
    Node& node = NewNode("Late");
    const Ticker& ticker = node.Add<Ticker>();
    node.SetActive(false);
    Frames(2);
    node.SetActive(true);
    Frames(2);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Late create", "Late activate", "Late deactivate", "Late activate", "Late begin"));
    // The first frame after the activation brings both the begin and an OnFrame, so two frames
    // count 2. Below, the inactive frame adds nothing and three more make 5, without a second
    // begin.
    EXPECT_EQ(ticker.frames, 2);

    node.SetActive(false);
    Frames();
    node.SetActive(true);
    Frames(3);
    EXPECT_EQ(ticker.frames, 5);
    EXPECT_THAT(TakeJournal(), ElementsAre("Late deactivate", "Late activate"));
}

TEST_F(Lifetime, APooledObjectMayGoWithItsParentOrItsScene) {
    Node& parent = NewNode();
    Pool::Despawn(Pool::Spawn(Spark, parent));
    Pool::Spawn(Spark, parent);
    parent.Destroy();
    Frames();
    Pool::Despawn(Pool::Spawn(Spark, Scenes::root()));
    Frames();

    Scenes::Register("Next", [](Node&) {});
    Scenes::Load("Next");
    Frames();
    EXPECT_TRUE(Pool::Spawn(Spark, Scenes::root()).activeInHierarchy());
}

TEST_F(Lifetime, ATweenEndsWithItsTarget) {
    Node& early = NewNode();
    Node& late = NewNode();
    const Tween cutShort = Tween::Move(late, {1, 0, 0}, 1).OnComplete([] { FAIL(); });
    Tween::Move(early, {1, 0, 0}, 0.5f).OnComplete([&] {
        // One completion destroys its own tween's target and that of a tween still running, which
        // must end without its OnComplete.
        early.Destroy();
        late.Destroy();
    });
    Seconds(2);
    EXPECT_FALSE(cutShort.playing());
    cutShort.SetEase(Ease::Linear).Kill();
}

TEST_F(Lifetime, ASceneChangeEndsTheOldSceneBeforeTheNewOneIsMade) {
    Scenes::KeepAlive(NewNode("kept").Add<Witness>().node());
    NewNode("old").Add<Witness>();
    Frames();
    TakeJournal();

    Scenes::Register("Next", [](Node& root) {
        root.AddChild("a").Add<Witness>();
        // Switched off while the scene is still being built, it gets its create but neither
        // activate nor begin.
        root.AddChild("hidden").Add<Witness>().node().SetActive(false);
        root.AddChild("b").Add<Witness>();
    });
    Scenes::Load("Next");
    // Load only asks for the change; the next frame carries it out.
    EXPECT_THAT(journal, IsEmpty());
    Frames();
    EXPECT_THAT(TakeJournal(), ElementsAre("old deactivate", "old destroy", "a create", "hidden create", "b create",
                                           "a activate", "b activate", "a begin", "b begin"));
    EXPECT_FALSE(Scenes::loading());
    EXPECT_EQ(Scenes::activeName(), "Next");
    EXPECT_NE(Scenes::keptRoot().Find("kept"), nullptr);
}

}  // namespace
}  // namespace engine
