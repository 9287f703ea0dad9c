#pragma once

#include "engine/base/Color.h"
#include "engine/render/View.h"

namespace engine {

/// Looks along its node's +z axis. The main camera draws the world; any camera can carry screen canvases.
class Camera : public Component {
public:
    enum class Role { Main, Other };

    explicit Camera(Role role) : role_(role) {}

    /// The running main camera that was activated last, if any.
    static Camera* main() { return main_.Get(); }

    /// That of the main camera, or `View::Overlay` without one.
    static View MainView() { return main() ? main()->view() : View::Overlay(); }

    View view() const { return {node().position(), node().rotation(), orthographic, orthographicSize, fieldOfView}; }

    bool orthographic = true;
    float orthographicSize = View{}.orthographicSize;
    float fieldOfView = View{}.fieldOfView;
    Color background = Color::Black;

protected:
    void OnActivate() override {
        if (role_ == Role::Main) main_ = this;
    }
    void OnDeactivate() override {
        if (main() == this) main_ = nullptr;
    }

private:
    static inline Ref<Camera> main_;
    Role role_;
};

}  // namespace engine
