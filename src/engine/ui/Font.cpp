#include "engine/ui/Font.h"

#include <algorithm>

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/base/AssetError.h"
#include "engine/base/Parallel.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr int OutlineRadius = 8;  // Texels.

}  // namespace

/// One font file. Lengths are texels.
class Font::Face {
public:
    struct Metrics {
        glm::ivec2 min{0};
        glm::ivec2 max{0};
        int advance = 0;
    };

    explicit Face(const std::filesystem::path& file) {
        TTF_Init();
        font_ = TTF_OpenFont(file.c_str(), RasterSize);
        if (!font_) {
            TTF_Quit();
            throw AssetError(fmt::format("{}: {}", file.string(), TTF_GetError()));
        }
        TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font_, character); }

    Metrics Measure(char32_t character) const {
        Metrics m;
        TTF_GlyphMetrics32(font_, character, &m.min.x, &m.max.x, &m.min.y, &m.max.y, &m.advance);
        return m;
    }

    /// The library's kerning query reads only the old kind of table, so the pair is measured as a text instead.
    int PairAdvance(char32_t first, char32_t second) const { return Reach({first, second}) - Reach({second}); }

    GlyphAtlas::Mask Render(char32_t character) const {
        const Metrics metrics = Measure(character);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Shaded(font_, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!line) return GlyphAtlas::Mask();

        // The surface is a whole line of text, a byte of coverage for each texel.
        const glm::ivec2 corner{std::max(metrics.min.x, 0), std::max(TTF_FontAscent(font_) - metrics.max.y, 0)};
        GlyphAtlas::Mask mask(glm::max(glm::min(metrics.max - metrics.min, glm::ivec2(line->w, line->h) - corner), 0));
        mask.topLeft = {metrics.min.x, metrics.max.y};
        const auto* texels = static_cast<const std::uint8_t*>(line->pixels);
        for (int y = 0; y < mask.size.y; ++y) {
            for (int x = 0; x < mask.size.x; ++x) mask.At(x, y) = texels[(corner.y + y) * line->pitch + corner.x + x];
        }
        return mask;
    }

private:
    /// From the pen's start to the right end of the text.
    int Reach(std::initializer_list<char32_t> characters) const {
        std::string text;
        for (const char32_t character : characters) utf8::Append(text, character);
        int width = 0;
        TTF_SizeUTF8(font_, text.c_str(), &width, nullptr);
        return width + std::min(Measure(*characters.begin()).min.x, 0);
    }

    TTF_Font* font_;
};

Font::Font(const std::filesystem::path& mainFile, const std::vector<std::filesystem::path>& fallbackFiles)
    : main_(std::make_unique<Face>(mainFile)), pairAdvances_(Kerned * Kerned) {
    for (const std::filesystem::path& file : fallbackFiles) fallbacks_.push_back(std::make_unique<Face>(file));
}

Font::~Font() = default;

const Font::Face& Font::FaceFor(char32_t character) const {
    if (main_->Has(character) || fallbacks_.empty()) return *main_;
    for (const auto& fallback : fallbacks_) {
        if (fallback->Has(character)) return *fallback;
    }
    return *fallbacks_.front();
}

float Font::Advance(char32_t character, char32_t next) {
    if (utf8::IsControl(character)) return 0;
    if (character < Kerned) {
        // A character that is followed by none of the table's keeps its own advance in the column of character 0,
        // which no pair uses.
        const bool paired = next < Kerned && !utf8::IsControl(next);
        auto& advance = pairAdvances_[character * Kerned + (paired ? next : 0)];
        if (!advance) {
            const Face& face = FaceFor(character);
            advance = std::clamp(paired ? face.PairAdvance(character, next) : face.Measure(character).advance, 0, 255);
        }
        return *advance / float{RasterSize};
    }
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = FaceFor(character).Measure(character).advance;
    return entry->second / float{RasterSize};
}

float Font::capHeight() const {
    return main_->Measure('H').max.y / float{RasterSize};
}

const Font::Glyph& Font::GetGlyph(char32_t character) {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : Rasterise(character);
}

// The outlines take longest, and each is grown on its own, so they are grown side by side. The atlas gets the pictures
// in the same order as one at a time.
void Font::RasteriseAscii() {
    constexpr char32_t First = '!';
    constexpr char32_t Last = '~';
    std::vector<char32_t> characters;
    std::vector<GlyphAtlas::Mask> fills;
    for (char32_t character = First; character <= Last; ++character) {
        if (glyphs_.contains(character)) continue;
        characters.push_back(character);
        fills.push_back(FaceFor(character).Render(character));
    }
    std::vector<GlyphAtlas::Mask> outlines(fills.size());
    ParallelFor(fills.size(), [&](std::size_t i) {
        if (!fills[i].coverage.empty()) outlines[i] = GlyphAtlas::Grown(fills[i], OutlineRadius);
    });
    for (std::size_t i = 0; i < fills.size(); ++i) {
        Glyph& glyph = glyphs_[characters[i]];
        if (!fills[i].coverage.empty()) glyph = {atlas_.Add(fills[i]), atlas_.Add(outlines[i])};
    }
}

const Font::Glyph& Font::Rasterise(char32_t character) {
    Glyph& glyph = glyphs_[character];
    if (utf8::IsControl(character)) return glyph;
    const GlyphAtlas::Mask mask = FaceFor(character).Render(character);
    if (!mask.coverage.empty()) glyph = {atlas_.Add(mask), atlas_.Add(GlyphAtlas::Grown(mask, OutlineRadius))};
    return glyph;
}

}  // namespace engine
