#pragma once

#include "content/Template.h"
#include "core/Prelude.h"

class BtnUnitAds;
class DefendModeScene;
class FlyingGift;

namespace MyGame {
class AdsManager;
}

// What things look like. Each recipe builds one object below `parent`, fills its class's fields and returns its root.

// Scenes
void BuildGameScene(Node& root);
void BuildDefendScene(Node& root);
/// What every battle scene has over its own interface: the screens' canvas and the two reward overlays.
void BuildOverlays(Node& root);
/// The guide for new players, for a scene whose interface it points at.
void BuildTutorial(Node& root);
Node& BuildLoader(Node& parent);
/// Starts reading the pictures of the loader's title, which the first frame of the game shows, while the rest of the
/// first scene is built.
void ReadTitlePictureAhead();

// Fighters and effects
/// Cells, the plate below them, and the maps.
void AddBoardTemplates(std::vector<Template>& templates);
/// One for each fighter of the catalogue.
void AddFighterTemplates(std::vector<Template>& templates);
/// An `FxItem` for each look that is a harmless particle effect.
void AddEffectTemplates(std::vector<Template>& templates);
/// One for each look of a thing that fighters shoot.
void AddProjectileTemplates(std::vector<Template>& templates);
/// The actors of the player's four skills.
void AddSkillTemplates(std::vector<Template>& templates);
/// What the ball bounces off, for every battle scene. `area` is the room that they leave it, in the world.
Node& BuildBallWalls(Node& parent, Rect area = {{-1.5f, -2.2f}, {8.1f, 10.9f}});
Node& BuildHpBar(Node& parent);
Node& BuildDmgItem(Node& parent);
Node& BuildGoldItem(Node& parent);

// Around the board
/// The bubble that offers a fighter for a video.
void AddBoardExtraTemplates(std::vector<Template>& templates);
/// What both modes' bubbles show, in design pixels below the bubble's node, which takes their world canvas.
void BuildBubbleFace(BtnUnitAds& bubble);
/// The plane, with its passengers and the video mark, filling `place`.
engine::Button& BuildMayBay(Node& parent, const Anchoring& place);
/// The gift's two carriers, which fly in from either side to `place`.
void BuildGiftCarriers(FlyingGift& gift, const Anchoring& place);
/// Plays one of the effects now and then, in the sky above the board.
Node& BuildSeasonalEffects(Node& parent, std::initializer_list<std::string_view> effects);

// The defend mode
/// The four skill buttons in `scene.skillGroup`, the scene's caster, and the two ends of a floating text's way.
void BuildSkillButtons(DefendModeScene& scene, Node& parent);
/// The three switches of doubled damage, gold and speed, in a column; the returned node is `boostGroup`.
Node& BuildBoosts(Node& parent);
/// The floating text of the skill buttons.
void AddSkillTextTemplates(std::vector<Template>& templates);
/// The bubble that offers a fighter over the tilted board.
void AddDefendBubbleTemplates(std::vector<Template>& templates);

// Widgets
Node& BuildTopBar(Node& parent);
Node& BuildItemIcon(Node& parent);
Node& BuildItemMove(Node& parent);
Node& BuildIconLoadingItem(Node& parent);

// Services
Node& BuildVideoCard(Node& parent);
Node& BuildInterstitialCard(Node& parent);
Node& BuildAppOpenCard(Node& parent);
Node& BuildBannerStrip(Node& parent);
Node& BuildStoreDialog(Node& parent);
/// The manager's `beforeAds`, hidden.
void BuildPreAdCountdown(MyGame::AdsManager& ads);

// Screens
Node& BuildPopupNotice(Node& parent);
Node& BuildPopupLoading(Node& parent);
Node& BuildPopupShop(Node& parent);
Node& BuildShopAdsCell(Node& parent);
Node& BuildShopItemCell(Node& parent);
Node& BuildShopMapCell(Node& parent);
Node& BuildPopupChallengeMode(Node& parent);
Node& BuildChallengeModeCell(Node& parent);
Node& BuildPopupNewMap(Node& parent);
Node& BuildPopupSpin(Node& parent);
Node& BuildPopupX2Gold(Node& parent);
Node& BuildPopupBonusLevel(Node& parent);
Node& BuildPopupConQua(Node& parent);
Node& BuildPopupNewCharacter(Node& parent);
Node& BuildPopupSpinCard(Node& parent);
Node& BuildPopupCard(Node& parent);
Node& BuildCardCell(Node& parent);
Node& BuildSkillCell(Node& parent);
Node& BuildPopupUnlockSkill(Node& parent);
Node& BuildPopupDailyReward(Node& parent);
Node& BuildPopupClaimItem(Node& parent);
Node& BuildPopupCollection(Node& parent);
Node& BuildCollectionCell(Node& parent);
Node& BuildWordImageCell(Node& parent);
Node& BuildPopupHero(Node& parent);
Node& BuildHeroCell(Node& parent);
Node& BuildPopupUpLevelHero(Node& parent);
Node& BuildPopupEvolve(Node& parent);
Node& BuildPopupEvovleDone(Node& parent);
Node& BuildPopupStarterPack(Node& parent);
Node& BuildPopupSpecialPack(Node& parent);
Node& BuildPopupInAppBuyUnit(Node& parent);
Node& BuildPopupSetting(Node& parent);
Node& BuildPopupGDPR(Node& parent);
Node& BuildPopupSelectModePvp(Node& parent);
Node& BuildPopupPvP(Node& parent);
Node& BuildPopupSetUserName(Node& parent);
Node& BuildPopupSurrender(Node& parent);
#ifdef TWINRANKS_DEBUG_TOOLS
Node& BuildPopupCheat(Node& parent);
#endif
/// The hand of the modes' first-time guide.
void AddDuelTemplates(std::vector<Template>& templates);
