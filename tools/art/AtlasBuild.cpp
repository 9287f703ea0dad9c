/*
 * Brings a folder of atlas pages and their joint index up to date, drawing again just the atlases
 * whose record or pages are missing. An atlas travels as a Job: StartJob either loads its index
 * from an earlier record or makes room for rasters, which are then drawn, packed and written as
 * pages. The stages follow one another, and the disk stays untouched until every job is packed.
 */
#include "AtlasBuild.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "Files.h"

namespace art {
namespace {

namespace fs = std::filesystem;
using engine::AtlasIndex;

constexpr const char* RecordFolder = ".drawn";

/// One atlas on its way to the output folder.
struct Job {
    const Atlas& atlas;
    /// The index of this atlas alone, named after its fingerprint. It exists only while the pages agree with it.
    fs::path record;
    bool upToDate = false;
    // Stays empty for an atlas that is up to date, so the drawing stage finds no work in it.
    std::vector<Atlas::Raster> rasters;
    Atlas::Packed packed;
};

Job StartJob(const Atlas& atlas, const fs::path& folder) {
    // Scale and standalone stand beside the fingerprint, so a change of either alone leads to a
    // new drawing: `units` at scale 2 with fingerprint 255 gives `units-2-false-ff.json`.
    Job job{atlas, folder / RecordFolder /
                       fmt::format("{}-{}-{}-{:x}.json", atlas.name, atlas.scale, atlas.standalone, atlas.fingerprint)};
    if (fs::exists(job.record)) {
        job.packed.index = AtlasIndex::Load(job.record);
        // Presence is enough, contents are not compared. One missing page or half makes the whole
        // atlas be drawn anew.
        job.upToDate = std::ranges::all_of(job.packed.index.pages, [&](const AtlasIndex::Page& page) {
            return fs::exists(folder / page.file) && fs::exists(folder / page.HalfFile());
        });
    }
    if (!job.upToDate) job.rasters.resize(atlas.sprites.size());
    return job;
}

/// Runs `step` in parallel for every job and every index below its `count`.
void ForEachItem(std::vector<Job>& jobs, Problems& problems, const auto& count, const auto& step) {
    // One flat list spreads the items of all jobs over the threads: with 3 and 2 items, number 3
    // is item 0 of the second job. The pointers hold as long as `jobs` does not grow.
    std::vector<std::pair<Job*, std::size_t>> items;
    for (Job& job : jobs) {
        for (std::size_t i = 0; i < count(job); ++i) items.emplace_back(&job, i);
    }
    problems.TryInParallel(items.size(), [&](std::size_t i) { step(*items[i].first, items[i].second); });
    problems.ThrowIfAny();
}

/// Removes the records of earlier builds, and those of their pages that no atlas has any longer.
void RemoveStale(const std::vector<Job>& jobs, const fs::path& folder) {
    std::set<fs::path> current;
    for (const Job& job : jobs) {
        current.insert(job.record);
        for (const AtlasIndex::Page& page : job.packed.index.pages) {
            current.insert(folder / page.file);
            current.insert(folder / page.HalfFile());
        }
    }
    for (const std::string& name : ListNames(folder / RecordFolder, ".json")) {
        const fs::path record = folder / RecordFolder / (name + ".json");
        if (current.contains(record)) continue;
        for (const AtlasIndex::Page& page : AtlasIndex::Load(record).pages) {
            for (const fs::path& file : {folder / page.file, folder / page.HalfFile()}) {
                if (!current.contains(file)) fs::remove(file);
            }
        }
        // Comes after its pages, so that a removal cut short leaves a record that still lists the
        // rest.
        fs::remove(record);
    }
}

void Append(AtlasIndex& whole, const AtlasIndex& part) {
    for (AtlasIndex::Entry entry : part.sprites) {
        // Pages are numbered across the whole index: with 3 pages there already, page 0 of the
        // part becomes 3. The part's pages must therefore be added after this loop.
        entry.page += static_cast<int>(whole.pages.size());
        whole.sprites.push_back(std::move(entry));
    }
    whole.pages.insert(whole.pages.end(), part.pages.begin(), part.pages.end());
}

std::string Summary(const Job& job) {
    const AtlasIndex& index = job.packed.index;
    double pageArea = 0;
    glm::ivec2 largest(0);
    for (const AtlasIndex::Page& page : index.pages) {
        pageArea += page.width * page.height;
        if (page.width * page.height > largest.x * largest.y) largest = {page.width, page.height};
    }
    double spriteArea = 0;
    std::set<std::tuple<int, float, float>> places;
    for (const AtlasIndex::Entry& entry : index.sprites) {
        // Entries with the same corner on the same page share their texels and count once, or the
        // filling would come out too high.
        const bool shared = !places.emplace(entry.page, entry.texels.min.x, entry.texels.min.y).second;
        if (!shared) spriteArea += entry.texels.size().x * entry.texels.size().y;
    }
    // Four bytes a texel, the halves not counted: one page of 2048 x 2048 gives 16.8 MB.
    return fmt::format("{:<10} {:4} sprites, {:2} page(s) up to {:4} x {:4}, {:5.1f} MB, {:3.0f}% filled{}",
                       job.atlas.name, index.sprites.size(), index.pages.size(), largest.x, largest.y,
                       pageArea * 4 / 1e6, 100 * spriteArea / pageArea, job.upToDate ? " (unchanged)" : "");
}

}  // namespace

std::vector<std::string> BuildAtlases(const std::vector<Atlas>& atlases, const fs::path& folder, Problems& problems) {
    std::vector<Job> jobs;
    for (const Atlas& atlas : atlases) jobs.push_back(StartJob(atlas, folder));

    ForEachItem(
        jobs, problems, [](const Job& job) { return job.rasters.size(); },
        [](Job& job, std::size_t sprite) { job.rasters[sprite] = job.atlas.Rasterize(sprite); });
    problems.TryInParallel(jobs.size(), [&](std::size_t i) {
        if (!jobs[i].upToDate) jobs[i].packed = jobs[i].atlas.Pack(jobs[i].rasters);
    });
    problems.ThrowIfAny();

    // Needs the page names of every job, old or newly packed, to know which files to keep.
    RemoveStale(jobs, folder);
    ForEachItem(
        jobs, problems, [](const Job& job) { return job.packed.pages.size(); },
        [&](Job& job, std::size_t page) {
            const AtlasIndex::Page& entry = job.packed.index.pages[page];
            WriteIfChanged(folder / entry.file, job.packed.pages[page].ToPremultipliedPng());
            WriteIfChanged(folder / entry.HalfFile(), job.packed.pages[page].Halved().ToPremultipliedPng());
        });

    AtlasIndex index;
    std::vector<std::string> report;
    for (const Job& job : jobs) {
        // Reached only when no page has failed, because ForEachItem throws before. A new record
        // thus never vouches for pages that could not be written.
        WriteIfChanged(job.record, job.packed.index.ToJson());
        Append(index, job.packed.index);
        report.push_back(Summary(job));
    }
    WriteIfChanged(folder / "index.json", index.ToJson());
    return report;
}

}  // namespace art
