#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

/// Gathers quads into as few draw calls as their order allows: a new one starts when the texture, the shader or the
/// clip rectangle changes. It draws them all at `End`, once the pictures that they need are on the device: those
/// that are not yet are read side by side. Needs a current OpenGL ES context for as long as it lives.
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

    /// Quads that go in one draw call.
    struct Run {
        const Texture* texture;
        Shader shader;
        std::optional<Rect> clip;
        std::size_t firstVertex;
        std::size_t vertexCount = 0;
    };

    void Draw(const Run& run);

    std::array<unsigned, ShaderCount> programs_{};
    unsigned vertexArray_ = 0;
    std::array<unsigned, 2> buffers_{};  ///< Vertices, indices.
    Texture white_{Texture::WhitePixel(), false};

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<const Texture*> textures_;
    Rect viewport_;
    std::optional<Rect> clip_;
};

}  // namespace engine
