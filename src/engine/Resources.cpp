/*
 * Keeps one library of built assets behind static functions. Opening it reads the index and makes
 * a texture for each page and a sprite for each entry; skeletons, effects, clips and the font are
 * read on first request and kept until closing. Skeletons point at sprites and sprites at pages,
 * so none of these may move meanwhile. Nothing here locks, so the caches are to be filled from one
 * thread.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <deque>
#include <future>
#include <map>

#include <fmt/core.h>

#include "engine/anim/SkeletonAsset.h"
#include "engine/base/Parallel.h"
#include "engine/formats/AtlasIndex.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// Pages sit in a deque because appending to one leaves earlier elements in place, and the sprites
// and standalonePages hold their addresses. Members go in reverse order, so the sprites and
// skeletons are destroyed before the pages they point at.
struct Library {
    std::filesystem::path folder;
    std::deque<Texture> pages;
    std::vector<Texture*> standalonePages;
    ByName<Sprite> sprites;
    ByName<SkeletonAsset> skeletons;
    std::optional<Json> effectFile;
    ByName<ParticleEffect> effects;
    ByName<AudioClipPtr> clips;
    std::optional<Font> font;
    bool frameDrawn = false;
    unsigned scenesSeen = 0;  ///< Built when the last frame was drawn.
    bool asciiRasterised = false;
};

// Empty before Open and after Close. PrepareFrame checks for that; the lookups do not and need an
// open library.
std::optional<Library> library;

/// The index being read ahead, and the folder of the assets that it is for.
struct IndexAhead {
    std::filesystem::path assetFolder;
    std::future<AtlasIndex> index;
};
std::optional<IndexAhead> indexAhead;

// Takes the index read ahead out of its slot, so it serves one opening at most. An error from the
// other thread is rethrown by get(). For a different folder the result is dropped, but a future
// from std::async waits for its task when destroyed, so that read still finishes before this
// returns.
AtlasIndex ReadIndex(const std::filesystem::path& assetFolder) {
    std::optional<IndexAhead> ahead = std::exchange(indexAhead, std::nullopt);
    if (ahead && ahead->assetFolder == assetFolder) return ahead->index.get();
    return AtlasIndex::Load(assetFolder / "art/index.json");
}

// The loader runs before anything is inserted, so one that throws leaves no entry and the next
// request tries again. Map entries do not move, so the returned reference stays good as others are
// added.
template <class T, class Loader>
const T& Cached(ByName<T>& cache, std::string_view name, Loader load) {
    const auto found = cache.find(name);
    return found != cache.end() ? found->second : cache.emplace(name, load()).first->second;
}

}  // namespace

void Resources::ReadIndexAhead(std::filesystem::path assetFolder) {
    // The task captures its own path, since assetFolder is moved from below while the thread may
    // still be running.
    auto index =
        std::async(std::launch::async, [file = assetFolder / "art/index.json"] { return AtlasIndex::Load(file); });
    indexAhead.emplace(IndexAhead{std::move(assetFolder), std::move(index)});
}

void Resources::Open(std::filesystem::path assetFolder) {
    const std::filesystem::path art = assetFolder / "art";
    // Read before the library is replaced, so an index that fails to load leaves the old state
    // alone.
    const AtlasIndex index = ReadIndex(assetFolder);
    library.emplace().folder = std::move(assetFolder);
    for (const AtlasIndex::Page& page : index.pages) {
        Texture& texture = library->pages.emplace_back(art / page.file, glm::ivec2(page.width, page.height),
                                                       !page.standalone, art / page.HalfFile());
        if (page.standalone) library->standalonePages.push_back(&texture);
    }
    for (const AtlasIndex::Entry& entry : index.sprites) {
        library->sprites[entry.name] = {
            entry.name, &library->pages.at(entry.page), entry.texels, entry.frame, entry.content, entry.slice};
    }
}

void Resources::Close() {
    Texture::ReleaseAtNextPrepare({});  // It would otherwise keep the pages that are about to go.
    library.reset();
}

const std::filesystem::path& Resources::folder() {
    return library->folder;
}

const Sprite* Resources::FindSprite(std::string_view name) {
    const auto found = library->sprites.find(name);
    return found == library->sprites.end() ? nullptr : &found->second;
}

const Sprite& Resources::GetSprite(std::string_view name) {
    const Sprite* sprite = FindSprite(name);
    if (!sprite) throw AssetError(fmt::format("{}: has no sprite {}", (folder() / "art/index.json").string(), name));
    return *sprite;
}

const Sprite& Resources::GetSprite(const Json& name) {
    const Sprite* sprite = FindSprite(name.As<std::string>());
    if (!sprite) name.Fail(fmt::format("there is no sprite {}", name.As<std::string>()));
    return *sprite;
}

namespace {

/// Reads only the assets' files and index, and so may run on any thread.
SkeletonAsset ReadSkeleton(std::string_view name) {
    const auto hasSprite = [](std::string_view sprite) { return Resources::FindSprite(sprite) != nullptr; };
    SkeletonAsset asset{Rig::Load(Resources::folder() / "rigs", name, hasSprite)};
    // sprites[i] belongs to parts[i], which Skeleton::Draw relies on; a part whose sprite is not
    // found gets null and keeps its place.
    for (const Rig::Part& part : asset.rig.parts) asset.sprites.push_back(Resources::FindSprite(part.sprite));
    return asset;
}

}  // namespace

const SkeletonAsset& Resources::GetSkeleton(std::string_view name) {
    return Cached(library->skeletons, name, [&] { return ReadSkeleton(name); });
}

// The workers leave the library unchanged and each fills its own slot in read; the map is changed
// on the calling thread after they have finished. Names already cached or repeated are dropped:
// for A, B, A with B cached, missing is just A, and nothing is read here.
void Resources::LoadSkeletons(std::span<const std::string_view> names) {
    std::vector<std::string_view> missing;
    for (const std::string_view name : names) {
        if (!library->skeletons.contains(name) && std::ranges::find(missing, name) == missing.end()) {
            missing.push_back(name);
        }
    }
    if (missing.size() < 2) return;  // Not worth a thread; the first use reads it.
    std::vector<std::optional<SkeletonAsset>> read(missing.size());
    ParallelFor(missing.size(), [&](std::size_t i) { read[i].emplace(ReadSkeleton(missing[i])); });
    for (std::size_t i = 0; i < missing.size(); ++i) library->skeletons.emplace(missing[i], std::move(*read[i]));
}

const ParticleEffect& Resources::GetEffect(std::string_view name) {
    return Cached(library->effects, name, [&] {
        if (!library->effectFile) library->effectFile = LoadData("effects");
        return ParticleEffect::Load((*library->effectFile)[name]);
    });
}

AudioClipPtr Resources::GetAudioClip(std::string_view name) {
    return Cached(library->clips, name, [&] {
        const std::string stem = folder() / "sound" / name;
        return std::make_shared<const AudioClip>(stem + (std::filesystem::exists(stem + ".ogg") ? ".ogg" : ".wav"));
    });
}

Font& Resources::GetFont() {
    if (!library->font) {
        library->font.emplace(folder() / "fonts/main.ttf",
                              std::vector{folder() / "fonts/fallback.ttf", folder() / "fonts/cjk.ttf"});
    }
    return *library->font;
}

Json Resources::LoadData(std::string_view name) {
    return Json::Load(folder() / "data" / fmt::format("{}.json", name));
}

void Resources::PrepareFrame() {
    if (!library) return;  // A window may draw without the engine's assets.
    // A scene shows its own large pictures from its first frame on; those of the scene before that it does not show
    // leave the device before its own are read.
    if (std::exchange(library->scenesSeen, Scenes::built()) != Scenes::built()) {
        Texture::ReleaseAtNextPrepare(library->standalonePages);
    }
    // The exchange must stay last: on the first frame frameDrawn is false and ends the test before
    // the flag is set, so the second frame still finds it unset and rasterises.
    if (library->font && library->frameDrawn && !std::exchange(library->asciiRasterised, true)) {
        library->font->RasteriseAscii();
    }
    library->frameDrawn = true;
}

void Resources::ReadPicturesAhead(std::span<const std::string_view> sprites,
                                  std::span<const std::string_view> skeletons) {
    if (!Graphics::Drawing()) return;  // Nothing would ever be sent.
    std::vector<const Texture*> pages;
    const auto add = [&pages](const Sprite* sprite) {
        if (sprite && std::ranges::find(pages, sprite->texture) == pages.end()) pages.push_back(sprite->texture);
    };
    for (const std::string_view name : sprites) add(FindSprite(name));
    LoadSkeletons(skeletons);
    for (const std::string_view name : skeletons) std::ranges::for_each(GetSkeleton(name).sprites, add);
    Graphics::ChoosePictureSize();
    Texture::ReadAhead(pages);
}

void Resources::UnloadIdlePictures() {
    // Pages that are not standalone are missing from this list, so they stay whatever was drawn.
    for (Texture* page : library->standalonePages) {
        if (!page->TakeUsed()) page->Unload();
    }
}

}  // namespace engine
