#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

namespace engine {

/// A typeface, and others for the characters that it lacks, asked in turn: a character that none of them has is drawn
/// as the first of them draws it. Lengths are fractions of the font size. Measuring rasterises nothing, and nothing
/// here needs a graphics device.
class Font {
public:
    /// The font size, in texels, that the pictures are made at.
    static constexpr int RasterSize = 96;

    struct Glyph {
        GlyphAtlas::Picture fill;
        GlyphAtlas::Picture outline;  ///< The same shape, thicker.
    };

    /// Throws `AssetError`.
    Font(const std::filesystem::path& mainFile, const std::vector<std::filesystem::path>& fallbackFiles);
    ~Font();

    /// How far the pen moves from `character` to `next`, kerning included. `next` is 0 at the end of a text.
    float Advance(char32_t character, char32_t next);
    float capHeight() const;

    /// Rasterises it when it is first asked for.
    const Glyph& GetGlyph(char32_t character);
    /// Rasterises the printable ASCII characters that have not been asked for yet, side by side, so that they go to
    /// the device together rather than one page upload each.
    void RasteriseAscii();

private:
    class Face;

    /// Characters below this are kerned against each other.
    static constexpr char32_t Kerned = 256;

    const Face& FaceFor(char32_t character) const;
    const Glyph& Rasterise(char32_t character);

    std::unique_ptr<Face> main_;
    std::vector<std::unique_ptr<Face>> fallbacks_;
    std::unordered_map<char32_t, int> advances_;
    std::vector<std::optional<std::uint8_t>> pairAdvances_;
    GlyphAtlas atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
