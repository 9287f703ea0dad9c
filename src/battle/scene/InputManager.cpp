/*
 * Raises press, release and drag events from the pointer, but only while `enable` is set, which
 * the game state event switches. A drag is reported as a point on the ground layer.
 */
#include "battle/scene/InputManager.h"

#include "core/GameEvent.h"
#include "core/util/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

using engine::Input;

void InputManager::Init() {
    GameEvent::OnGameStateChanged.AddListener(this, &InputManager::OnGameStateChanged);
}

void InputManager::OnFrame() {
    if (!enable) return;
    if (Input::pressed()) GameEvent::OnMouseDown.Invoke();
    if (Input::released()) GameEvent::OnMouseUp.Invoke();
    if (!Input::held()) return;

    const engine::Ray ray = Camera::MainView().ScreenToRay(Input::pointer());
    const auto hit = engine::Physics::Raycast(ray, 100, engine::MaskOf(MyLayer::Ground));
    // Skips a pointer that rests, so listeners hear only of real movement; `lastPos` outlives the
    // press, so it also counts for the next one.
    if (!hit || glm::distance(hit->point, lastPos) < 1e-5f) return;
    GameEvent::OnMouseMove.Invoke(hit->point);
    lastPos = hit->point;
}
