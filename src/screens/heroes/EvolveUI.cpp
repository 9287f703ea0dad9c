/*
 * Shows a hero's level cap and strength, either as they are or as they would be one star higher.
 * The figures come from catalogue clones built for a given star, level and cap, so the hero itself
 * is not changed.
 */
#include "screens/heroes/EvolveUI.h"

#include "core/util/NumberUtils.h"
#include "data/CharacterDataManager.h"
#include "data/UserHero.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace {

std::string Increase(int before, int after) {
    // No gain, or a loss, gives an empty text instead of "+0" or a negative number.
    return after - before > 0 ? "+" + NumberUtils::ToKMB(after - before) : "";
}

}  // namespace

void EvolveUI::SetData(const UserHero& userHero, bool afterEvovle) {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const int star = userHero.Star();
    const int maxLevel = userHero.CurMaxLevel();
    // The preview raises the star and the cap but keeps the level, so the gains shown come from
    // evolving alone.
    const std::optional<CharacterData> preview =
        catalogue.GetHeroClone(userHero.id, afterEvovle ? star + 1 : star, userHero.Level(),
                               afterEvovle ? maxLevel + UserHero::MaxLevelUpgrade : maxLevel);
    // Without a clone the widgets keep what they showed before.
    if (!preview) return;

    // Converted to float first, as integer division would give 0 for any cap below the highest.
    const float filled = static_cast<float>(maxLevel) / static_cast<float>(UserHero::AllMaxLevel);
    progressLevel->SetValue(filled);
    txtLevel->SetText(fmt::format("MAX LEVEL: {}", maxLevel + UserHero::MaxLevelUpgrade));
    progressLevelAdd->SetValue(filled + 0.5f);
    txtDmg->SetText(NumberUtils::ToKMB(preview->GetTotalDmgLevel()));
    txtHp->SetText(NumberUtils::ToKMB(preview->maxHp));
    // The gain labels are written only for a preview; otherwise their earlier text stays.
    if (!afterEvovle) return;
    const std::optional<CharacterData> now = catalogue.GetHeroClone(userHero.id, star, userHero.Level(), maxLevel);
    txtPlusDmg->SetText(Increase(now->GetTotalDmgLevel(), preview->GetTotalDmgLevel()));
    txtPlusHp->SetText(Increase(now->maxHp, preview->maxHp));
}
