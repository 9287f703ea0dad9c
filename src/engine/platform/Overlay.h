#pragma once

#include <functional>
#include <optional>

#include <glm/vec2.hpp>

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Dear ImGui windows drawn over a window's picture. Made and used by `Window` only.
class Overlay {
public:
    Overlay(SDL_Window* window, void* context, std::function<void()> build, bool toggleWithF1);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    /// Takes every event; true when it is the overlay's alone, and must not reach the game.
    bool Handle(const SDL_Event& event);
    /// Over what has been drawn, before the buffers are swapped.
    void Draw();

    bool shown() const { return shown_; }

private:
    std::function<void()> build_;
    std::optional<glm::ivec2> pointer_;  ///< Where the window's last motion left the pointer, in its points.
    bool toggles_;
    bool shown_;
};

}  // namespace engine
