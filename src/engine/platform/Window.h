#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Graphics.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class Overlay;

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
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Graphics& graphics() { return *graphics_; }

    /// Plays at the engine's target frame rate until the window is closed, which the engine is told of as a loss of
    /// focus and a pause. While minimised it sleeps.
    void Run(Engine& engine);

    /// Draws Dear ImGui windows over the game: `build` runs inside an ImGui frame, once a frame while the overlay is
    /// shown, and may call ImGui. While it is shown, the mouse and keys that its windows want do not reach `Input`.
    /// With `toggleWithF1` it starts hidden and F1 shows and hides it; otherwise it is always shown. In a build
    /// without the debug tools it never shows.
    void SetOverlay(std::function<void()> build, bool toggleWithF1);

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
    std::unique_ptr<Overlay> overlay_;  ///< Goes before the context.
    bool closed_ = false;
};

}  // namespace engine
