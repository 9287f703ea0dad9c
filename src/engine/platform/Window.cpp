/*
 * Owns the SDL window, its OpenGL ES context and the main loop that ties them to the engine. In
 * each turn `Run` waits for the frame's time and passes the queued events to `Handle`; then the
 * engine advances, the graphics render and the overlay draws before the buffers are swapped. The
 * overlay sees an event first, and what it leaves becomes `Input` calls or changes of focus and
 * pause. Changes of size go to `Screen`, whose values `MovePointer` needs to turn window points
 * into screen points.
 */
#include "engine/platform/Window.h"

#include <string_view>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Overlay.h"
#include "engine/platform/Screen.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded to the end. Once it is unloaded, the leak sanitizer reports all that its globals held.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr glm::ivec2 SmallestSize{270, 480};
constexpr int FramesBetweenUnloads = 120;
constexpr Uint32 PausedRetryMilliseconds = 100;

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

glm::ivec2 SizeThatFits() {
    // These bounds serve when SDL cannot report the display's own.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Whole steps keep the shape at exactly 9 to 16. A usable area of 1920 by 1040 gives the
    // smallest of 58, 213 and 120, so the window is 522 by 928.
    const int steps = std::min({desktop.h * 9 / 10 / 16, desktop.w / 9, 1920 / 16});  // Room for the title bar.
    return glm::max(glm::ivec2(9, 16) * steps, SmallestSize);
}

std::optional<Input::Key> EditingKey(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: return Input::Key::Backspace;
        case SDLK_DELETE: return Input::Key::Delete;
        case SDLK_LEFT: return Input::Key::Left;
        case SDLK_RIGHT: return Input::Key::Right;
        case SDLK_HOME: return Input::Key::Home;
        case SDLK_END: return Input::Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::Key::Enter;
        case SDLK_ESCAPE: return Input::Key::Escape;
        // Without Ctrl the key is ordinary text, which arrives as `SDL_TEXTINPUT`.
        case SDLK_a: return key.mod & KMOD_CTRL ? std::optional(Input::Key::SelectAll) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        // The override priority beats a driver named in the environment, to which the plain hint
        // below gives way.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Left to itself, SDL ends up with a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // Through GLX an ES context may fail, and a failure there ends the process before we can explain it.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The 0 keeps a level that is already set in the environment.
    SDL_setenv("EGL_LOG_LEVEL", "fatal", 0);
    // Touches come as events of the left mouse button, so `Handle` needs no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");  // Only a real window turns signals into a quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display; start the game from a desktop");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The order matters: video before the window, the window before the context, the context before
// the graphics. The GL attributes affect only windows created after they are set. If a step
// throws, the members made so far are released in reverse order.
Window::Window(const Options& options)
    : video_(options.offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const glm::ivec2 size = options.size ? *options.size : SizeThatFits();
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Without a window there is no context either, so this one check covers both failures.
    if (!context_) Fail("cannot draw: OpenGL ES 3.0 is not available");
    graphics_.emplace();
    if (options.offscreen) return;

    SDL_GL_SetSwapInterval(1);
    // A requested size below `SmallestSize` lowers the minimum with it: 200 by 600 gives a minimum
    // of 200 by 480.
    const glm::ivec2 smallest = glm::min(size, SmallestSize);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    if (SDL_Surface* icon = IMG_Load(options.icon.c_str())) {
        SDL_SetWindowIcon(window_.get(), icon);
        SDL_FreeSurface(icon);
    }
    SDL_StopTextInput();
    // `Screen` needs the real drawable size before the first frame, which may differ from the size
    // asked for.
    ReadSize();
}

Window::~Window() = default;

void Window::SetOverlay(std::function<void()> build, bool toggleWithF1) {
    // The old overlay must go first, because both would work on ImGui's one current context.
    overlay_.reset();
    overlay_ = std::make_unique<Overlay>(window_.get(), context_.get(), std::move(build), toggleWithF1);
}

void Window::Run(Engine& engine) {
    FramePacer pacer;
    for (int frame = 1; !closed_; ++frame) {
        const double seconds = pacer.WaitForFrame(engine.targetFrameRate);
        // The pause is looked up again for each event. One that pauses the engine turns this loop
        // from polling to waiting, and one that resumes it turns it back, so that the queue is
        // emptied before the frame is played.
        SDL_Event event;
        while (!closed_ && (engine.paused() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event, engine);
        if (closed_) break;
        // Waiting for an event only ends paused when the wait itself failed: try again later rather than draw.
        if (engine.paused()) {
            SDL_Delay(PausedRetryMilliseconds);
            continue;
        }

        engine.Frame(seconds);
        graphics_->Render();
        if (overlay_) overlay_->Draw();
        SDL_GL_SwapWindow(window_.get());
        // At 60 frames a second this comes about every two seconds.
        if (frame % FramesBetweenUnloads == 0) Resources::UnloadIdlePictures();
    }
    engine.SetFocus(false);
    engine.SetPaused(true);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    // Quit, window and button release events always get past the overlay, which returns false for
    // them.
    if (overlay_ && overlay_->Handle(event)) return;
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event, engine); break;
        case SDL_APP_WILLENTERBACKGROUND: engine.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: engine.SetPaused(false); break;
        case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The position goes in before the button, so that the press or release is taken where
            // it happened and not at the last motion.
            MovePointer(event.button.x, event.button.y);
            Input::SetPointerDown(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: Input::Type(std::string(event.text.text)); break;
        case SDL_KEYDOWN:
            // Key repeats are passed on as well, so holding Backspace gives one keystroke for each
            // repeat.
            if (const std::optional<Input::Key> key = EditingKey(event.key.keysym)) Input::Type(*key);
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    switch (event.window.event) {
        // Sent for every change of size, also one made by a call, which `SDL_WINDOWEVENT_RESIZED`
        // would leave out.
        case SDL_WINDOWEVENT_SIZE_CHANGED: ReadSize(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::SetPointerDown(false);  // The release will go to another window.
            engine.SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.SetPaused(false); break;
        default: break;
    }
}

// Events count in the window system's points, which on a dense display are larger than pixels.
void Window::MovePointer(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // The half aims at the middle of a point, and y is flipped because SDL counts down from the
    // top. In a window 100 points high, y = 0 becomes 99.5 and y = 99 becomes 0.5, each then
    // divided by 100.
    const Vec2 fraction = Vec2(x + 0.5f, points.y - y - 0.5f) / Vec2(points);
    // Subtracting the viewport's corner makes the screen's own corner the origin. Over the left or
    // lower bar a coordinate is therefore negative, and over the others it exceeds the screen's
    // size.
    Input::MovePointer(fraction * Vec2(Screen::windowSize()) - Screen::viewport().min);
}

void Window::ReadSize() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);
}

}  // namespace engine
