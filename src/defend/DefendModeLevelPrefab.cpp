#include "defend/DefendModeLevelPrefab.h"

#include <algorithm>
#include <limits>

#include "battle/scene/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "data/User.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"

namespace {

constexpr float LastWaveScale = 2;

constexpr DefendModeLevelPrefab::Band Bands[]{
    {7, 11, 0}, {17, 21, 4}, {27, 31, 13}, {37, 41, 23}, {47, 51, 33}, {52, std::numeric_limits<int>::max(), 35},
};

bool Contains(const std::optional<std::vector<int>>& waves, int wave) {
    return waves && std::ranges::find(*waves, wave) != waves->end();
}

}  // namespace

DefendModeLevelPrefab::Band DefendModeLevelPrefab::BandOf(int wave) {
    return Bands[std::clamp(wave, 0, LastWave)];
}

void DefendModeLevelPrefab::SpawnEnemyData(const LevelData& data) {
    data_ = &data;
    allEnemy = static_cast<int>(data.doiHinh.quanIDs.size());
    SpawnWave(0);
    SpawnDoiHinh(User::Instance().doiHinh());
}

void DefendModeLevelPrefab::SpawnNextWave() {
    if (allEnemy <= 0 || !data_) return;
    // A band left empty between two that hold enemies is passed over, or the bands beyond it would never come.
    int next = Wave + 1;
    while (next < LastWave && !Holds(next)) ++next;
    // Past the last band that holds any, the attempt counts for nothing.
    if (next > LastWave || !Holds(next)) next = Wave + 1;
    Wave = next;
    SpawnWave(Wave);
}

bool DefendModeLevelPrefab::HasWavesToCome() const {
    if (!data_) return false;
    for (int wave = Wave + 1; wave <= LastWave; ++wave) {
        if (Holds(wave)) return true;
    }
    return false;
}

// Asked every frame once the last wave is in, so it makes no list.
bool DefendModeLevelPrefab::Holds(int wave) const {
    const Band band = BandOf(wave);
    return std::ranges::any_of(data_->doiHinh.quanSlots,
                               [band](const int2 cell) { return cell.y >= band.minY && cell.y <= band.maxY; });
}

DefendModeLevelPrefab::Entries DefendModeLevelPrefab::EntriesOf(int wave) const {
    const DoiHinh& formation = data_->doiHinh;
    const Band band = BandOf(wave);
    Entries list;
    for (std::size_t i = 0; i < formation.quanIDs.size(); ++i) {
        const int row = formation.quanSlots[i].y;
        if (row >= band.minY && row <= band.maxY) list.emplace_back(formation.quanIDs[i], formation.quanSlots[i]);
    }
    return list;
}

std::string DefendModeLevelPrefab::WaveLabel() const {
    return fmt::format("LEVEL {} - Wave {}/{}", std::int64_t{User::Instance()[ItemID::PlayingLevelDefendMode]} + 1,
                       Wave + 1, allWaveInLevel);
}

void DefendModeLevelPrefab::SpawnWave(int wave) {
    const DoiHinh& formation = data_->doiHinh;
    // An empty level, which the editor can save, has no farthest row.
    const int maxYWave = formation.quanSlots.empty() ? -1 : std::ranges::max(formation.quanSlots, {}, &int2::y).y;
    const Entries list = EntriesOf(wave);

    if (wave == 0 || (wave <= LastWave && !list.empty())) {
        EnemyInWave += static_cast<int>(list.size());
        ListSpawn(list, wave);
    } else {
        --Wave;  // No band is left: the wave does not count.
    }

    // A formation that ends in a gap between bands leaves the count as it was.
    for (int index = 0; index <= LastWave; ++index) {
        const Band counted = BandOf(index);
        if (maxYWave >= counted.minY && maxYWave <= counted.maxY) allWaveInLevel = index + 1;
    }
    OfferAtWave();
}

void DefendModeLevelPrefab::ListSpawn(const Entries& list, int wave) {
    const Band band = BandOf(wave);
    // Fighters that enter a running battle start by themselves, once they are set up.
    for (const auto& [id, cell] : list) {
        SpawnContent(id, {cell.x, cell.y - band.offSetY}, wave < LastWave ? 1 : LastWaveScale);
    }
}

void DefendModeLevelPrefab::OfferAtWave() {
    const BattleManager* battle = BattleManager::Instance();
    const RemoteConfig& remote = AnalyticsManager::Instance()->remote();
    const bool playing = battle && battle->HasStarted() && !battle->HasEnded();
    if (!playing || User::Instance()[ItemID::PlayingLevelDefendMode] < remote.LevelWaveShowInter()) return;

    if (lastWaveShowInter < Wave && Contains(remote.GetWaveShowInter(), Wave)) {
        Log::Info("Show inter wave {}", Wave);
        StartRoutine(ShowAds());
        lastWaveShowInter = Wave;
    }
    if (lastWaveShowMayBay < Wave && Contains(remote.GetWaveShowMayBay(), Wave)) {
        Log::Info("Show inter wave {}", Wave);
        if (const BattleScene* scene = BattleScene::Current()) scene->btnMayBay->node().SetActive(true);
        lastWaveShowMayBay = Wave;
    }
}

Routine DefendModeLevelPrefab::ShowAds() {
    using MyGame::AdsManager;
    const float total = AdsManager::Instance()->timeBeforeAds;
    AdsManager::Instance()->beforeAds->SetActive(true);
    for (float left = total; left >= 0;) {
        left -= Time::deltaTime();
        const AdsManager& ads = *AdsManager::Instance();
        ads.coolDownImg->fillAmount = total > 0 ? std::max(left, 0.f) / total : 0;
        ads.timeRemainText->SetText(fmt::format("Ads in {} seconds", static_cast<int>(std::max(left, 0.f))));
        co_yield NextFrame;
    }
    AdsManager::Instance()->beforeAds->SetActive(false);
    AdsManager::Instance()->TryToShowInterstitial("Wave");
}
