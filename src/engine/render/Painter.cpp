/*
 * Turns sprites, fills and free quads into four clip-space vertices with premultiplied colour and
 * hands them to the batcher. The public drawing calls all end in the `Quad` overload that takes
 * corners, where colour, greying and projection are applied. Stretching first cuts a sliced sprite
 * into nine pieces, and each piece is trimmed to the window before it becomes a quad. Areas have y
 * upward and texels y downward, so the helpers flip y whenever they pass from one to the other.
 */
#include "engine/render/Painter.h"

#include <algorithm>

#include "engine/render/Batcher.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamping keeps the cast in range, and adding a half rounds to the nearest: 0.5 becomes 127.5
    // + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

std::array<Painter::Corner, 4> Corners(const Rect& area, const Rect& texels, const Affine& placement) {
    // From the bottom left through the bottom right. The area's lowest y takes the texels'
    // highest, or pictures would be upside down.
    return {{{placement * area.min, {texels.min.x, texels.max.y}},
             {placement * Vec2(area.max.x, area.min.y), texels.max},
             {placement * area.max, {texels.max.x, texels.min.y}},
             {placement * Vec2(area.min.x, area.max.y), texels.min}}};
}

/// What `piece` is of `whole`, as fractions.
Rect Fractions(const Rect& piece, const Rect& whole) {
    return {whole.FractionOf(piece.min), whole.FractionOf(piece.max)};
}

/// The texels under those fractions of a picture, whose y runs the other way.
Rect TexelsAt(const Rect& texels, const Rect& fractions) {
    // The bottom quarter of a picture, fractions 0 to 0.25 in y, lies at 0.75 to 1 on the texture.
    return {texels.At({fractions.min.x, 1 - fractions.max.y}), texels.At({fractions.max.x, 1 - fractions.min.y})};
}

/// The four lines each way that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, const Insets& borders, float scale) {
    // For a width of 100 with borders of 10 and 20 at scale 1, the x cuts are 0, 10, 80 and 100.
    return {rect.min, rect.min + Vec2(borders.left, borders.bottom) * scale,
            rect.max - Vec2(borders.right, borders.top) * scale, rect.max};
}

Rect Cell(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

/// A slice that is squeezed further is cropped instead, or it would be drawn from a blurrier mip level than the
/// corners.
constexpr float MostSqueeze = 1.5f;

Rect CroppedTo(const Rect& rect, Vec2 size) {
    return rect.Intersection({rect.center() - size / 2.f, rect.center() + size / 2.f});
}

}  // namespace

// The view matrix is kept by reference, so it must outlive the painter.
Painter::Painter(Batcher& batcher, const Mat4& viewProjection, const Mat4& pixelsToWorld, Color color,
                 Material material)
    : material(material),
      color(color),
      batcher_(batcher),
      viewProjection_(viewProjection),
      toClip_(viewProjection * pixelsToWorld) {}

void Painter::Draw(const Sprite& sprite, const Affine& placement, Color tint) {
    Quad(sprite.texture, Corners(sprite.content, sprite.texels, placement), tint);
}

void Painter::Stretch(const Sprite& sprite, const Rect& area, Color tint) {
    StretchWithin(sprite, area, area, tint);
}

void Painter::StretchWithin(const Sprite& sprite, const Rect& area, const Rect& window, Color tint) {
    const auto drawPiece = [&](const Rect& piece, const Rect& texels) {
        const Rect shown = piece.Intersection(window);
        if (shown.size().x <= 0 || shown.size().y <= 0) return;
        // The texels shrink by the same share as the piece, so a cut picture is cropped, not
        // squeezed: a piece 100 wide of which 50 show uses half its texels.
        Quad(sprite.texture, shown, TexelsAt(texels, Fractions(shown, piece)), tint);
    };
    if (!sprite.sliced()) {
        // The content keeps its place within the frame, so any margin between the two stays empty
        // and stretches along.
        const Rect content = Fractions(sprite.content, sprite.frame);
        return drawPiece({area.At(content.min), area.At(content.max)}, sprite.texels);
    }

    // Borders that do not fit shrink together, so that corners stay round. A sprite that is sliced only one way is
    // scaled to fit the other.
    const Insets& slice = sprite.slice;
    const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
    const float natural = borders.y == 0   ? area.size().y / sprite.size().y
                          : borders.x == 0 ? area.size().x / sprite.size().x
                                           : 1;
    // With borders of 30 on all sides and an area of 40 by 200, the room is 40 / 60 across, so the
    // scale drops to about 0.67. Each border becomes 20 wide, and the middle column, left without
    // width, is skipped. The lower bound avoids dividing by zero where there are no borders.
    const Vec2 room = area.size() / glm::max(borders, 1e-3f);
    const float scale = std::min({natural, room.x, room.y});
    const auto to = Cuts(area, slice, scale);
    const auto from = Cuts(sprite.frame, slice, 1);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece = Cell(to, column, row);
            // At scale 1, a middle cell 300 wide that goes into a piece 100 wide is cropped to the
            // 150 around its centre.
            const Rect source = CroppedTo(Cell(from, column, row), piece.size() * (MostSqueeze / scale));
            drawPiece(piece, TexelsAt(sprite.texels, Fractions(source, sprite.frame)));
        }
    }
}

void Painter::Quad(const Texture* texture, const Rect& area, const Rect& texels, Color tint) {
    Quad(texture, Corners(area, texels, {}), tint);
}

void Painter::Quad(const Texture* texture, const std::array<Corner, 4>& corners, Color tint) {
    Color c = color * tint;
    if (c.a <= 0) return;
    if (grey) c.r = c.g = c.b = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    // Half-transparent red becomes 128, 0, 0 with alpha 128. Additive quads carry alpha 0 instead,
    // so they add their colour without hiding what is behind.
    const std::array bytes{ToByte(c.r * c.a), ToByte(c.g * c.a), ToByte(c.b * c.a),
                           ToByte(material == Material::Additive ? 0 : c.a)};
    const Vec2 perTexel = texture ? 1.f / texture->size() : Vec2(0);

    std::array<Batcher::Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners lie in the plane z = 0, so the matrix's third column drops out.
        const Vec4 clip = toClip_[0] * corners[i].position.x + toClip_[1] * corners[i].position.y + toClip_[3];
        vertices[i] = {{clip.x, clip.y, clip.w}, corners[i].texel * perTexel, bytes};
    }
    // Other materials keep their kind when greyed; for them just the colour above has lost its
    // hue.
    batcher_.Add(texture, grey && material == Material::Normal ? Material::Grey : material, vertices);
}

}  // namespace engine
