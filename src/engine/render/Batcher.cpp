/*
 * Gathers a frame's quads and draws them in fewer calls without changing how they cover each
 * other. Between `Begin` and `End`, `Add` stores each quad's four vertices and puts it into a run,
 * a future draw call with one texture, shader and clip area. A quad may join an earlier run if it
 * overlaps none of the runs after that one, since it will be drawn beneath them. `End` prepares
 * the textures, uploads the vertices in the order of the runs and draws each run. The quads of a
 * run are chained through `quads_`, as other runs' quads may lie between them.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace engine {
namespace {

// These have 16384 vertices, so the highest index, 16383, fits into 16 bits.
constexpr std::size_t MaxQuads = 4096;  // In one draw call, and from the first vertex declared, as the indices reach.
constexpr std::size_t ExpectedRuns = 64;
/// How many draw calls back a quad may go to join one with its state. Fewer keeps a frame of many calls cheap to
/// gather; most quads that can go back at all go only one or two calls.
constexpr std::size_t MostRunsBack = 16;
/// A draw call of no more quads than this that a quad's bounds overlap is tested quad by quad.
constexpr std::size_t FewQuads = 32;
constexpr std::uint32_t NoQuad = ~std::uint32_t{0};

// The third component becomes w, so the GPU divides by it and the picture follows the perspective.
// A flat colour is taken from a triangle's last vertex, here corner 2 or 3, so a quad of one
// colour needs it at both.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 clip;
layout(location = 1) in vec2 cornerUV;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
flat out vec4 color;
void main() {
    gl_Position = vec4(clip.xy, 0.0, clip.z);
    uv = cornerUV;
    color = cornerColor;
})";

// The bias picks the larger of the two nearest mip levels, which keeps outlines crisp without trilinear filtering.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
out vec4 result;
void main() {{
    vec4 texel = texture(picture, uv, -0.4);
    result = {} * color;
}})";

// Indexed by `Shader`, so the entries must keep the order of its enumerators. The grey weights add
// up to 1, which leaves white as it is. The last entry takes only the picture's alpha, so the
// quad's colour fills its shape.
constexpr std::array Shadings{
    "texel",
    "vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a)",
    "texel.a",
};

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // A failed compile is not checked here, as it also makes the link fail in `MakeProgram`.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader lives on until the program that it is attached to is deleted.
    glDeleteShader(shader);
}

GLuint MakeProgram(const char* shading) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, VertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fmt::format(FragmentSource, shading).c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("the graphics driver rejects a shader: {}", message.data()));
    }
    return program;
}

// The offset refers to the buffer bound to `GL_ARRAY_BUFFER` at the time of the call, so that must
// be bound first. Types other than float are normalised: a colour byte of 255 reads as 1.0.
void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Batcher::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// The vertices from that one on. The indices count from 0 in every draw call.
void DeclareAttributes(std::size_t firstVertex) {
    const std::size_t start = firstVertex * sizeof(Batcher::Vertex);
    DeclareAttribute(0, 3, GL_FLOAT, start + offsetof(Batcher::Vertex, clip));
    DeclareAttribute(1, 2, GL_FLOAT, start + offsetof(Batcher::Vertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, start + offsetof(Batcher::Vertex, color));
}

/// What a quad may cover, in normalised device coordinates: everything when a corner is not plainly in front of the
/// eye.
Rect Bounds(const std::array<Batcher::Vertex, 4>& corners, Vec2 margin) {
    constexpr float Everything = std::numeric_limits<float>::infinity();
    // Starts inside out, so that the first corner sets both ends.
    Rect bounds{Vec2(Everything), Vec2(-Everything)};
    for (const Batcher::Vertex& corner : corners) {
        const Vec2 point = Vec2(corner.clip) / corner.clip.z;
        // Written as a negation so that NaN is caught too. The infinite bounds overlap every run,
        // so such a quad never moves back past one.
        if (!(corner.clip.z > 0) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
            return {Vec2(-Everything), Vec2(Everything)};
        }
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return {bounds.min - margin, bounds.max + margin};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

void Scissor(const Rect& area) {
    // Rounding the two edges rather than the size lets areas that share an edge meet without a
    // gap.
    const glm::ivec2 min = glm::round(area.min);
    const glm::ivec2 max = glm::round(area.max);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

Batcher::Batcher() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < MaxQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 2 gets 8, 9, 10 and 8,
        // 10, 11.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(buffers_.size(), buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The vertex array remembers this binding but not that of `GL_ARRAY_BUFFER`, which is why
    // `Begin` binds only the latter again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    DeclareAttributes(0);
    vertices_.reserve(MaxQuads * 4);
    quads_.reserve(MaxQuads);
    ordered_.reserve(MaxQuads * 4);
    runs_.reserve(ExpectedRuns);
    textures_.reserve(ExpectedRuns);
}

Batcher::~Batcher() {
    for (const GLuint program : programs_) glDeleteProgram(program);
    glDeleteBuffers(buffers_.size(), buffers_.data());
    glDeleteVertexArrays(1, &vertexArray_);
}

void Batcher::Begin(const Rect& viewport, Color background) {
    viewport_ = viewport;
    // Half a pixel, as the coordinates span 2 units: in a viewport 800 pixels wide a pixel is
    // 2/800 and the margin 1/800.
    margin_ = 1.f / glm::max(viewport.size(), Vec2(1));
    clip_.reset();
    vertices_.clear();
    quads_.clear();
    joinedEarlier_ = false;
    runs_.clear();

    // Clearing obeys the scissor, which must be off for the bars around the viewport to turn black
    // as well.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (background != Color::Black) {
        Scissor(viewport);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    const glm::ivec2 corner = viewport.min;
    const glm::ivec2 size = viewport.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    glEnable(GL_BLEND);
    // Expects colours already multiplied by their alpha. With an alpha of 0 what lies beneath
    // stays whole and the quad adds to it: 0.3 over 0.5 gives 0.8.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
}

void Batcher::Clip(const std::optional<Rect>& area) {
    clip_ = area;
}

void Batcher::Add(const Texture* texture, Material material, const std::array<Vertex, 4>& corners) {
    // An additive quad needs no state of its own: its colour has an alpha of 0.
    const Shader shader = material == Material::Grey ? Greyed : material == Material::Silhouette ? Filled : Tinted;
    // A plain white picture lets untextured quads go through the same shaders and runs.
    if (!texture) texture = &white_;
    const Rect bounds = Bounds(corners, margin_);
    const auto quad = static_cast<std::uint32_t>(quads_.size());
    // Both lists grow together: quad n has the vertices 4n to 4n + 3, which `Upload` relies on.
    quads_.push_back({bounds, NoQuad});
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    if (Run* run = Joinable(texture, shader, bounds)) {
        // Joining the last run keeps the vertices of each run side by side. After quads A, B, A
        // the first run may hold quads 0 and 2, and `Upload` must then put them in order.
        joinedEarlier_ = joinedEarlier_ || run != &runs_.back();
        run->bounds = {glm::min(run->bounds.min, bounds.min), glm::max(run->bounds.max, bounds.max)};
        quads_[run->lastQuad].next = quad;
        run->lastQuad = quad;
        ++run->quadCount;
    } else {
        runs_.push_back({.texture = texture,
                         .shader = shader,
                         .clip = clip_,
                         .bounds = bounds,
                         .firstQuad = quad,
                         .lastQuad = quad,
                         .quadCount = 1});
    }
}

// A needless true costs only a draw call, but a wrong false would put the quad beneath something
// it should cover. A long run is therefore judged by its common bounds alone.
bool Batcher::Overlaps(const Run& run, const Rect& bounds) const {
    if (!Overlap(run.bounds, bounds)) return false;
    if (run.quadCount > FewQuads) return true;
    for (std::uint32_t quad = run.firstQuad; quad != NoQuad; quad = quads_[quad].next) {
        if (Overlap(quads_[quad].bounds, bounds)) return true;
    }
    return false;
}

Batcher::Run* Batcher::Joinable(const Texture* texture, Shader shader, const Rect& bounds) {
    // Back from the last run, over those that it does not overlap.
    const std::size_t last = runs_.size() > MostRunsBack ? runs_.size() - MostRunsBack : 0;
    for (std::size_t i = runs_.size(); i-- > last;) {
        Run& run = runs_[i];
        // Matching comes before the overlap test, because a quad appended to a run is still drawn
        // over the run's earlier quads. A full run is treated like one with another state.
        if (run.texture == texture && run.shader == shader && run.clip == clip_ && run.quadCount < MaxQuads) {
            return &run;
        }
        if (Overlaps(run, bounds)) return nullptr;
    }
    return nullptr;
}

void Batcher::End() {
    if (runs_.empty()) return;
    textures_.clear();
    for (const Run& run : runs_) textures_.push_back(run.texture);
    Texture::Prepare(textures_);

    Upload();
    // Nothing is assumed about what is bound since the last frame, so the first run binds its own
    // program and texture.
    boundProgram_ = 0;
    boundTexture_ = nullptr;
    std::optional<Rect> scissor;  // `Begin` leaves none.
    for (const Run& run : runs_) {
        if (run.clip != scissor) {
            scissor = run.clip;
            if (scissor) {
                // Clip areas count from the viewport's corner, but GL's scissor counts from the
                // window's.
                Scissor({viewport_.min + scissor->min, viewport_.min + scissor->max});
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        Draw(run);
    }
}

void Batcher::Upload() {
    std::size_t next = 0;
    for (Run& run : runs_) {
        // Runs of 3 and 5 quads start at vertices 0 and 12.
        run.firstVertex = next;
        next += run.quadCount * 4;
    }
    std::span<const Vertex> sent = vertices_;
    if (joinedEarlier_) {
        ordered_.clear();
        for (const Run& run : runs_) {
            for (std::uint32_t quad = run.firstQuad; quad != NoQuad; quad = quads_[quad].next) {
                const auto first = vertices_.begin() + static_cast<std::ptrdiff_t>(quad) * 4;
                ordered_.insert(ordered_.end(), first, first + 4);
            }
        }
        sent = ordered_;
    }
    // New storage for each frame spares the driver from waiting for draws that still read the old
    // vertices.
    glBufferData(GL_ARRAY_BUFFER, sent.size_bytes(), sent.data(), GL_STREAM_DRAW);
    // The last frame's `Draw` may have moved the attributes forward, so they are set back to the
    // start.
    DeclareAttributes(firstDeclared_ = 0);
}

void Batcher::Draw(const Run& run) {
    GLuint& program = programs_[run.shader];
    // Each program is built when a run first needs it, and 0 means not yet. A shader that the
    // driver rejects therefore throws out of `End`.
    if (program == 0) program = MakeProgram(Shadings[run.shader]);
    if (program != boundProgram_) glUseProgram(boundProgram_ = program);
    if (run.texture != boundTexture_) (boundTexture_ = run.texture)->Bind();
    // The indices reach that far from the first vertex declared.
    const std::size_t vertexCount = run.quadCount * 4;
    // A run at vertex 16000 with 200 quads ends at 16800, past 16384, so the attributes move to
    // 16000 and its indices begin at 0. No run exceeds `MaxQuads`, so it always fits after that.
    if (run.firstVertex + vertexCount > firstDeclared_ + MaxQuads * 4)
        DeclareAttributes(firstDeclared_ = run.firstVertex);
    // Six indices serve four vertices: with the attributes at 0, a run at vertex 12000 starts at
    // index 18000.
    const std::size_t firstIndex = (run.firstVertex - firstDeclared_) / 4 * 6;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quadCount * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint16_t)));
}

}  // namespace engine
