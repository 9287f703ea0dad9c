/*
 * Builds a small registry of templates and checks how objects are found, created, reused and
 * listed. Emitting looks up a template by identifier, name or type, or by an existing object, and
 * returns a new or pooled instance. Live objects are counted until they are killed or destroyed,
 * and goblins are also entered in query lists that tell listeners about changes. A Ref notices
 * when its object has ended, even if the pool hands out the same memory again.
 */
#include "content/Content.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Spark : Item {};
struct Goblin : ILiveContentPoolable {};

Node& BuildSpark(Node& parent) {
    auto& spark = parent.AddChild("unnamed").Add<Spark>();
    spark.autoKill = true;
    spark.liveTime = 1;
    return spark.node();
}

Node& BuildGoblin(Node& parent) {
    auto& goblin = parent.AddChild("unnamed").Add<Goblin>();
    goblin.isQuery = true;
    // Being in two lists, one goblin appears twice when both are asked for.
    goblin.queryIndexs = {QueryID::AllEnemy, QueryID::Enemy};
    goblin.autoKill = true;  // Never, without a lifetime.
    return goblin.node();
}

class ContentRegistry : public EngineTest {
protected:
    ContentRegistry() {
        // The registry component is created and filled inside Build, so its templates are in place
        // when Build ends.
        engine::Lifecycle::Build([] {
            // Three entries share the identifier Arrow, and the first of them has no builder. A
            // lookup has to pass over that one and take the next.
            NewNode().Add<ContentPoolable>().cItems = {
                Template::Of<Goblin>("Goblin", BuildGoblin, {.id = ItemID::Enemy_Gan_1}),
                Template::Of<Spark>("Missing", nullptr, {.id = ItemID::Arrow}),
                Template::Of<Spark>("Spark", BuildSpark, {.id = ItemID::Fx_Die, .reused = true}),
                Template::Of<Spark>("Arrow", BuildSpark, {.id = ItemID::Arrow, .reused = true}),
                Template::Of<Spark>("Second arrow", BuildSpark, {.id = ItemID::Arrow}),
            };
        });
    }

    LogCapture log;
};

TEST_F(ContentRegistry, TemplatesAreFoundByIdentifierNameTypeAndClone) {
    const Item* arrow = ContentPoolable::Emit(ItemID::Arrow);
    // The node bears the template's name, not the one given by the builder.
    EXPECT_EQ(arrow->node().name, "Arrow");
    EXPECT_EQ(arrow->id, ItemID::Arrow);
    EXPECT_TRUE(arrow->EqualContent(Content::Emit(*arrow)));
    EXPECT_FALSE(arrow->EqualContent(Content::Emit("Second arrow")));
    // Spark and the two arrows count; the entry without a builder and the goblin, which is no
    // Item, do not.
    EXPECT_EQ(Content::GetPrefabList<Item>().size(), 3u);
    EXPECT_EQ(Content::GetPrefab<Item>("Goblin"), nullptr);
    // The first arrow and its clone; the one made from the second arrow's template is not counted.
    EXPECT_EQ(ILiveContent::Count<Item>({}, Content::GetPrefab("Arrow")), 2);
    EXPECT_THAT(log.errors, IsEmpty());

    EXPECT_EQ(ContentPoolable::Emit(ItemID::Enemy_Gan_1)->node().name, "Spark") << "a goblin is no Item";
    EXPECT_THAT(log.errors, HasSubstr("Enemy_Gan_1"));

    const Template stranger = Template::Of<Spark>("Spark", BuildSpark, {});
    // Name and builder match a registered entry, but this template is not in the registry, so it
    // is refused.
    EXPECT_THROW(Content::Emit<Spark>(&stranger), std::invalid_argument);
    EXPECT_THROW(Content::Emit("Missing"), std::invalid_argument);
    EXPECT_EQ(Content::GetItem("Missing"), nullptr);
    EXPECT_NE(Content::GetItem<Goblin>(), nullptr);
    EXPECT_FALSE(ILiveContent::Contains<Goblin>()) << "a plain object is not listed";
}

TEST_F(ContentRegistry, AReusedObjectStartsItsLifetimeAndListenersAfresh) {
    engine::Object listener;
    int kills = 0;
    Item* first = ContentPoolable::Emit(ItemID::Arrow);
    const Ref<Item> stale = first;
    first->OnDespawnEvent.AddListener(&listener, [&] {
        ++kills;
        // Kills the object again from within its own despawn event. This must not call the
        // listener a second time.
        first->Kill();
    });
    Seconds(0.5);
    first->Kill();
    first->Kill();
    Frames();

    const Ref<Item> second = ContentPoolable::Emit(ItemID::Arrow);
    // The same object comes back from the pool, which the rest relies on, so the test stops here
    // if it does not.
    ASSERT_EQ(second.Get(), first);
    // This Ref belongs to the first life and must not end the second one.
    Kill(stale);
    // Had the first life's half second been carried over, the object would be gone by now. It
    // lasts its full second.
    Seconds(0.9);
    EXPECT_TRUE(second);
    Seconds(0.1);
    EXPECT_FALSE(second);
    // Still one: the listener of the first life was dropped and did not hear the second one end.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(ILiveContent::Contains<Item>());
}

TEST_F(ContentRegistry, QueryListsFollowTheLivingAndCleaningUpIsAlwaysSafe) {
    // Clearing up before the lists have been set up must do no harm.
    ILiveContentPoolable::KillEverything();
    ILiveContentPoolable::InitAll();
    engine::Object listener;
    int changes = 0;
    ILiveContentPoolable::AddListener(QueryID::Enemy, &listener, [&] { ++changes; });
    const Ref<Goblin> killed = Content::Emit<Goblin>("Goblin");
    const Ref<Goblin> destroyed = Content::Emit<Goblin>("Goblin");
    const Ref<Goblin> survivor = Content::Emit<Goblin>("Goblin");
    Kill(killed);
    Destroy(destroyed);
    // Goblins have no lifetime, so the survivor is still there after five seconds.
    Seconds(5);
    EXPECT_EQ(changes, 4);
    EXPECT_THAT(ILiveContentPoolable::GetAll<Goblin>({QueryID::AllEnemy, QueryID::Player, QueryID::Enemy}),
                ElementsAre(survivor, survivor));

    ILiveContentPoolable::KillEverything();
    // The second call finds nothing left. Neither call tells the listener, so the count stays at
    // four.
    ILiveContentPoolable::KillEverything();
    EXPECT_FALSE(survivor);
    EXPECT_EQ(changes, 4);
    EXPECT_TRUE(ILiveContentPoolable::GetAll<Goblin>(QueryID::Enemy).empty());
}

}  // namespace
