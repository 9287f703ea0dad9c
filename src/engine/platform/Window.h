#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Graphics.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

/// A window with an OpenGL ES context. It must outlive the engine that draws into it.
class Window {
public:
    struct Options {
        std::string title;
        std::optional<glm::ivec2> size;  ///< Without one: portrait, as large as fits the display.
        std::filesystem::path icon;
        /// Needs no display and shows nothing; it serves `Graphics::Capture`, and leaves `Screen` alone.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error`, with one line for the user, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);

    Graphics& graphics() { return *graphics_; }

    /// Plays at the engine's target frame rate until the window is closed, which the engine is told of as a loss of
    /// focus and a pause. While minimised it sleeps.
    void Run(Engine& engine);

private:
    /// Keeps SDL's video system up.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    void MovePointer(int x, int y) const;
    void ReadSize() const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::optional<Graphics> graphics_;
    bool closed_ = false;
};

}  // namespace engine
