#include "engine/render/Batcher.h"

#include <cstddef>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::size_t MaxQuads = 4096;  // In one draw call, as 16-bit indices can reach.
constexpr std::size_t ExpectedRuns = 64;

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

constexpr std::array Shadings{
    "texel",
    "vec4(vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), texel.a)",
    "texel.a",
};

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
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

void Scissor(const Rect& area) {
    const glm::ivec2 min = glm::round(area.min);
    const glm::ivec2 max = glm::round(area.max);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace

Batcher::Batcher() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < MaxQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(buffers_.size(), buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    DeclareAttributes(0);
    vertices_.reserve(MaxQuads * 4);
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
    clip_.reset();
    vertices_.clear();
    runs_.clear();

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
    if (!texture) texture = &white_;
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().shader != shader ||
        runs_.back().clip != clip_ || runs_.back().vertexCount == MaxQuads * 4) {
        runs_.push_back({texture, shader, clip_, vertices_.size()});
    }
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    runs_.back().vertexCount += corners.size();
}

void Batcher::End() {
    if (runs_.empty()) return;
    textures_.clear();
    for (const Run& run : runs_) textures_.push_back(run.texture);
    Texture::Prepare(textures_);

    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    std::optional<Rect> scissor;  // `Begin` leaves none.
    for (const Run& run : runs_) {
        if (run.clip != scissor) {
            scissor = run.clip;
            if (scissor) {
                Scissor({viewport_.min + scissor->min, viewport_.min + scissor->max});
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
        }
        Draw(run);
    }
}

void Batcher::Draw(const Run& run) {
    GLuint& program = programs_[run.shader];
    if (program == 0) program = MakeProgram(Shadings[run.shader]);
    glUseProgram(program);
    run.texture->Bind();
    DeclareAttributes(run.firstVertex);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.vertexCount / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
