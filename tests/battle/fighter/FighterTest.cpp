/*
 * Tests fighters on the cleared board of Arena: who takes part, how hits and deaths show, and that
 * the catalogue's fighters can fight. Spawn sets a fighter up but does not start it, so a test
 * that needs it to act has to change its state or invoke the start event. The first test needs no
 * scene and checks the state machine by itself.
 */
#include "battle/fighter/Arena.h"
#include "battle/fighter/CharacterHpBar.h"
#include "battle/fighter/DmgItem.h"
#include "battle/fighter/FxItem.h"
#include "battle/fighter/GoldItem.h"
#include "data/CharacterDataManager.h"
#include "data/ItemType.h"
#include "engine/ui/Label.h"

using testing::ElementsAre;

namespace {

using FighterTest = Arena;

TEST(StateMachineTest, LeavesBeforeItEntersEvenTheSameState) {
    std::string trace;
    const auto note = [&trace](char letter) { return [&trace, letter] { trace += letter; }; };
    StateMachine<int> inner;
    inner.AddState(7, note('i'), note('j'));
    StateMachine<int> machine;
    machine.AddState(1, note('a'), note('b'), note('c'));
    machine.AddStateInfo({1}, false);
    machine.AddState(2, inner, 7);

    // No state is set yet, so this update leaves no letter.
    machine.Update();
    for (const int label : {1, 1, 2}) {
        machine.SetCurrentState(label);
        machine.Update();
    }
    // The first 1 gives "ab" (enter, update). Setting 1 again leaves it first, "c", then gives
    // "ab" once more. Going to 2 adds "c", then enters and updates state 7 of the inner machine,
    // "ij".
    EXPECT_EQ(trace, "abcabcij");
}

TEST_F(FighterTest, OnlyRealFightersThatAreSetUpTakePart) {
    const Ref<MainCharacter> real = Spawn(ItemID::Enemy_Gan_1, Enemy, {0, 8});
    // Nearer to the hero than the real enemy, so choosing by distance alone would pick the fake
    // one.
    const Ref<MainCharacter> fake = Spawn(ItemID::Enemy_Gan_1, Enemy, {0, 1});
    fake->isFake = true;
    // Emitted but never set up, so neither the start event nor a hit may move it out of None.
    const Ref<MainCharacter> model = MainCharacter::Emit(ItemID::Enemy_Gan_1);
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Gan_1, Player);

    GameEvent::OnStartGame.Invoke();
    for (const Ref<MainCharacter> bystander : {fake, model}) {
        bystander->GetHit(hero.Get(), 9999, AnimDirection::Len);
        EXPECT_EQ(bystander->GetState(), State::None);
    }
    EXPECT_EQ(std::ranges::distance(MainCharacter::Living(Enemy)), 1);
    EXPECT_EQ(ControllerOf(hero).moveTask->GetTarget(), real.Get());
    real->canTarget = false;
    // With the only real enemy barred as a target, the hero has none; it does not fall back to the
    // fake.
    EXPECT_EQ(ControllerOf(hero).moveTask->GetTarget(), nullptr);
    // An item that is no fighter yields null, so Emit's result needs a check where the id is not
    // known to be one.
    EXPECT_EQ(MainCharacter::Emit(ItemID::Gold), nullptr);
}

TEST_F(FighterTest, AHitShowsOnTheBarAndAsANumber) {
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Gan_1, Player, {3, 3});
    const int half = hero->data->hp / 2;
    hero->canHit = false;
    hero->GetHit(nullptr, half, AnimDirection::Len);
    // A skill without damage leaves neither a number nor an effect on a fighter that cannot be
    // hit.
    hero->GetHitBySkill(0, AnimDirection::Len, ItemID::Attack_fx_1);
    EXPECT_EQ(ILiveContent::Count<DmgItem>() + ILiveContent::Count<FxItem>(), 0);

    // `canHit` is still false: it stops the plain hit above, but not a skill that does damage.
    hero->GetHitBySkill(half, AnimDirection::Len);
    EXPECT_FLOAT_EQ(hero->GetModule<CharacterHpBar>()->barItem->slider->node().localScale().x, 0.5f);
    const Ref<DmgItem> number = ILiveContent::GetAll<DmgItem>().at(0);
    EXPECT_EQ(number->txtValue->text(), std::to_string(-half));
    // The number removes itself within this time.
    Seconds(0.6);
    EXPECT_FALSE(number);
}

TEST_F(FighterTest, ADeathThatEndsTheBattleIsStillADeath) {
    const Ref<MainCharacter> hero = Spawn(ItemID::Danh_Gan_1, Player);
    std::vector<CharacterSide> deaths;
    GameEvent::OnCharacterDie.AddListener(&NewNode(), [&deaths](CharacterSide side) {
        deaths.push_back(side);
        // Ends the battle from inside the death report, while the fighter is still handling its
        // own death. The end must not put its modules into another state than Die.
        GameEvent::OnEndGame.Invoke(true);
    });
    // Each blow is enough to kill. The second one falls on a dead fighter and must not report
    // another death.
    for (int blow = 0; blow < 2; ++blow) hero->GetHit(nullptr, hero->data->maxHp, AnimDirection::Len);

    EXPECT_THAT(deaths, ElementsAre(Player));
    for (const Ref<BaseCharacterModule> module : hero->subMachines) EXPECT_EQ(module->GetState(), State::Die);
    EXPECT_FALSE(hero->collider2D->enabled());
    EXPECT_FALSE(hero->GetModule<CharacterHpBar>()->barItem);
    Seconds(1);
    EXPECT_FALSE(hero) << "it goes although it never started";
}

TEST_F(FighterTest, InTheDefendModeAFallenEnemyIsReportedAndShowsItsGold) {
    // Arena's destructor sets the mode back, so later tests are not affected.
    BaseScene::CurrentMode = GameMode::DefendMode;
    User::Instance().SetGoldBuyRange(410);
    std::vector<ItemID> fallen;
    GameEvent::OnCharacterDieDefendMode.AddListener(
        &NewNode(), [&fallen](CharacterSide, ItemID id, Slot*) { fallen.push_back(id); });
    Spawn(ItemID::Danh_Xa_1, Player)->SetHp(0);
    Spawn(ItemID::Enemy_Xa_1, Enemy)->SetHp(0);

    EXPECT_THAT(fallen, ElementsAre(ItemID::Danh_Xa_1, ItemID::Enemy_Xa_1));
    // Both deaths are reported, but only the enemy's shows gold. With the price at 410 its text is
    // 20.
    ASSERT_EQ(ILiveContent::Count<GoldItem>(), 1);
    EXPECT_EQ(ILiveContent::GetAll<GoldItem>().front()->txtValue->text(), "20");
}

TEST_F(FighterTest, EveryFighterOfTheCatalogueCanFightAndDie) {
    for (const ItemID id : CharacterDataManager::Instance().AllIDs()) {
        if (ItemType::IsAlphabetRange(id)) continue;  // These have attacks of their own.
        SCOPED_TRACE(EnumUtil::Name(id));
        const Ref<MainCharacter> dummy = Spawn(ItemID::Danh_Gan_10, Player, {2, 2});
        const Ref<MainCharacter> fighter = Spawn(id, Enemy, {4, 5});
        EXPECT_THAT(fighter->height, testing::AllOf(testing::Gt(0.9f), testing::Lt(4.f)));
        // Only the fighter is started. The dummy stays idle, so it cannot kill the other before
        // the first hit lands.
        fighter->ChangeState(State::Start);
        // Any loss of health will do; the dummy need not die.
        Until([dummy] { return dummy->data->hp < dummy->data->maxHp; });
        fighter->SetHp(0);
        Until([fighter] { return !fighter; });
        // Cleared away so that the next fighter again meets just one opponent.
        dummy->DestroyObj();
    }
    // Checked once after the loop, so errors logged for any of the fighters count.
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
