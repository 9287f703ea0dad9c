/*
 * Turns the pointer's state into calls on the handlers of scene nodes. Update finds the node under
 * the pointer and then runs Hover, Press, Drag and Release in that order, so a press and release
 * in the same frame are both heard. Receiver climbs to the node that gets an event, and Send calls
 * its handlers. The targets stay in `state` between frames as Refs, because a handler may destroy
 * nodes.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/platform/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

struct State {
    PointerEvent event{.position = Vec2(-1)};
    Ref<Node> hovered;
    // Who gets each part of the press that is under way.
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> dragged;
    bool dragging = false;
};

State state;
DrawList drawList;  // Kept only for its memory.

// Takes the other handler types, which convert to a void pointer; a DragHandler fits the overload
// below better and is asked as well.
bool Accepts(const void* handler) {
    return handler != nullptr;
}

bool Accepts(const DragHandler* handler) {
    return handler && handler->WantsDrag();
}

template <class Handler>
Ref<Node> Receiver(Ref<Node> hit) {
    for (Node* node = hit.Get(); node; node = node->parent()) {
        for (Component& component : node->components()) {
            if (component.running() && Accepts(dynamic_cast<Handler*>(&component))) return node;
        }
    }
    return nullptr;
}

template <class Handler, class Parameter, class Argument>
void Send(Ref<Node> target, void (Handler::*hook)(Parameter), const Argument& argument,
          bool (Component::*listens)() const = &Component::running) {
    // By index: a handler may add components.
    const std::size_t count = target ? target->components().size() : 0;
    // The target is tested before each call, since the one before may have destroyed it.
    // Components added meanwhile do not get this event.
    for (std::size_t i = 0; i < count && target; ++i) {
        Component& component = target->components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && (component.*listens)()) (handler->*hook)(argument);
    }
}

/// Forgets the target and tells it so, even when it is hidden.
template <class Handler>
void End(Ref<Node>& target, void (Handler::*hook)(const PointerEvent&)) {
    Send(std::exchange(target, nullptr), hook, state.event, &Component::enabled);
}

void Hover(Ref<Node> hit) {
    const Ref<Node> receiver = Receiver<HoverHandler>(hit);
    // Moving between children of one receiver sends neither exit nor enter.
    if (receiver == state.hovered) return;
    End(state.hovered, &HoverHandler::OnPointerExit);
    state.hovered = receiver;
    Send(receiver, &HoverHandler::OnPointerEnter, state.event);
}

void Press(Ref<Node> hit) {
    state.event.pressPosition = state.event.position;
    // These may be three different nodes: a button can take the press and click while a list
    // around it takes the drag.
    state.pressed = Receiver<PressHandler>(hit);
    state.clicked = Receiver<ClickHandler>(hit);
    state.dragged = Receiver<DragHandler>(hit);
    Send(state.pressed, &PressHandler::OnPointerDown, state.event);
}

void Drag() {
    if (!state.dragged) return;
    if (!state.dragging) {
        const float travelled = glm::distance(state.event.position, state.event.pressPosition);
        // The threshold is in design pixels: at a scale factor of 2 the pointer must travel 40.
        if (travelled < PointerRouter::DragThreshold * Canvas::scaleFactor()) return;
        state.dragging = true;
        // Once a drag starts, the release no longer counts as a click.
        state.clicked = nullptr;
        if (state.pressed != state.dragged) End(state.pressed, &PressHandler::OnPointerUp);
        Send(state.dragged, &DragHandler::OnDragBegin, state.event);
    }
    Send(state.dragged, &DragHandler::OnDrag, state.event);
}

void Release(Ref<Node> hit) {
    // Decided before OnPointerUp, whose handler may change the scene. After a drag `clicked` is
    // null, and Send to null does nothing.
    const bool click = Receiver<ClickHandler>(hit) == state.clicked;
    End(state.pressed, &PressHandler::OnPointerUp);
    if (click) Send(state.clicked, &ClickHandler::OnPointerClick, state.event);
    if (std::exchange(state.dragging, false)) End(state.dragged, &DragHandler::OnDragEnd);
}

}  // namespace

Node* PointerRouter::NodeAt(Vec2 screenPoint) {
    drawList.Build();
    const Renderer* hit = drawList.Raycast(screenPoint);
    return hit ? &hit->node() : nullptr;
}

void PointerRouter::Update() {
    // Stores the new position and compares the old one in a single step, so the events below carry
    // this frame's position.
    const bool moved = std::exchange(state.event.position, Input::pointer()) != Input::pointer();
    const bool wheeled = Input::wheel() != Vec2(0);
    // A resting pointer matters only while it is held or on something that may go from under it.
    if (!moved && !wheeled && !Input::held() && !Input::released() && !state.hovered) return;

    const Ref<Node> hit = NodeAt(Input::pointer());
    Hover(hit);
    if (Input::pressed()) Press(hit);
    // Runs at the release too, so that a last jump past the threshold ends as a drag, not a click.
    if (Input::held() || Input::released()) Drag();
    if (Input::released()) Release(hit);
    if (wheeled) Send(Receiver<WheelHandler>(hit), &WheelHandler::OnWheel, Input::wheel());
}

void PointerRouter::Reset() {
    // Drops the targets without sending exit, up or drag end.
    state = {};
}

}  // namespace engine
