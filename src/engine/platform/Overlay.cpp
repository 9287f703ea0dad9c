#include "engine/platform/Overlay.h"

#include <SDL.h>

#ifdef TWINRANKS_DEBUG_TOOLS
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#endif

namespace engine {

#ifdef TWINRANKS_DEBUG_TOOLS

Overlay::Overlay(SDL_Window* window, void* context, std::function<void()> build, bool toggleWithF1)
    : build_(std::move(build)), toggles_(toggleWithF1), shown_(!toggleWithF1) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // Nothing is written beside the program or the player's files.
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 300 es");
}

Overlay::~Overlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool Overlay::Handle(const SDL_Event& event) {
    if (toggles_ && event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && event.key.repeat == 0) {
        shown_ = !shown_;
        return true;
    }
    if (event.type == SDL_MOUSEMOTION) pointer_ = {event.motion.x, event.motion.y};
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.reset();
    ImGui_ImplSDL2_ProcessEvent(&event);  // Even while hidden, so that no press or release is missed.
    if (!shown_) return false;
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_MOUSEBUTTONDOWN: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;  // A release always reaches the game, which may have seen the press.
    }
}

void Overlay::Draw() {
    if (!shown_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The back end asks the display where the pointer is, and misses the motion that other programs send.
    if (pointer_) ImGui::GetIO().MousePos = ImVec2(static_cast<float>(pointer_->x), static_cast<float>(pointer_->y));
    ImGui::NewFrame();
    build_();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

#else

Overlay::Overlay(SDL_Window*, void*, std::function<void()> build, bool toggleWithF1)
    : build_(std::move(build)), toggles_(toggleWithF1), shown_(false) {}
Overlay::~Overlay() = default;
bool Overlay::Handle(const SDL_Event&) {
    return false;
}
void Overlay::Draw() {}

#endif

}  // namespace engine
