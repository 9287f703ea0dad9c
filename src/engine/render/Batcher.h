#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gathers quads into as few draw calls as their order allows: a new one starts when the texture, the shader or the
/// clip rectangle changes, unless an earlier call has the same ones and the quad overlaps nothing drawn after that
/// call, in which case it joins that call: where quads do not overlap, the order in which they are drawn cannot change
/// a pixel. It draws them all at `End`, once the pictures that they need are on the device: those that are not yet
/// are read side by side. Needs a current OpenGL ES context for as long as it lives.
class Batcher {
public:
    struct Vertex {
        Vec3 clip;  ///< x, y and w in clip space; there is no depth.
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< Alpha multiplied in.
    };

    Batcher();
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// Clears the target to black and `viewport`, in its pixels, to `background`.
    void Begin(const Rect& viewport, Color background);
    /// Limits what follows to a rectangle of screen points.
    void Clip(const std::optional<Rect>& area);
    /// Corners in order round the quad. No texture means a plain fill.
    void Add(const Texture* texture, Material material, const std::array<Vertex, 4>& corners);
    void End();

    /// Since `Begin`.
    int drawCalls() const { return static_cast<int>(runs_.size()); }

private:
    enum Shader { Tinted, Greyed, Filled, ShaderCount };

    struct Quad {
        Rect bounds;         ///< What it may cover, in normalised device coordinates.
        std::uint32_t next;  ///< The next quad of its run.
    };

    /// Quads that go in one draw call.
    struct Run {
        const Texture* texture;
        Shader shader;
        std::optional<Rect> clip;
        Rect bounds;  ///< Of all its quads.
        std::uint32_t firstQuad;
        std::uint32_t lastQuad;
        std::size_t quadCount;
        std::size_t firstVertex = 0;  ///< In the vertex buffer, which `End` fills.
    };

    /// The run that a quad with that state and those bounds may join without changing the picture, if any.
    Run* Joinable(const Texture* texture, Shader shader, const Rect& bounds);
    /// Whether a quad of the run may cover a pixel within those bounds.
    bool Overlaps(const Run& run, const Rect& bounds) const;
    /// Fills the vertex buffer with each run's quads in a row, in the order in which they were added.
    void Upload();
    void Draw(const Run& run);

    std::array<unsigned, ShaderCount> programs_{};
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};  ///< Vertices, indices.
    Texture white_{Texture::WhitePixel(), false};

    std::vector<Vertex> vertices_;  ///< Four for each quad, in the order in which they were added.
    std::vector<Quad> quads_;       ///< In the same order.
    bool joinedEarlier_ = false;    ///< Whether a quad went to a run before the last.
    std::vector<Vertex> ordered_;   ///< The vertices run by run, when that is another order.
    std::vector<Run> runs_;
    std::vector<const Texture*> textures_;
    Rect viewport_;
    Vec2 margin_;  ///< Half a pixel, in normalised device coordinates.
    std::optional<Rect> clip_;

    // What the device has bound, within `End`.
    unsigned boundProgram_ = 0;
    const Texture* boundTexture_ = nullptr;
    std::size_t firstDeclared_ = 0;  ///< The vertex from which the attributes are declared.
};

}  // namespace engine
