#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// Fades, disables or lets the pointer through everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    bool interactable = true;
    bool blocksRaycasts = true;

protected:
    void OnDraw(DrawScope& scope) override {
        scope.state.alpha *= alpha_;
        scope.state.blocksRaycasts &= blocksRaycasts;
    }

private:
    float alpha_ = 1;
};

}  // namespace engine
