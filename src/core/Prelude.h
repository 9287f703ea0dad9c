#pragma once

// The engine's vocabulary, for the game's own classes to use without a prefix. Only the scene graph is included here;
// a file that uses one of the other classes includes its header.

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Event.h"
#include "engine/scene/Node.h"

namespace engine {

class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Clip;
class Engine;
class Image;
class Json;
class Label;
class ParticleSystem;
class Random;
class Resources;
class Scenes;
class Screen;
class Skeleton;
class Slider;
class Time;
class Tween;
struct SkeletonAsset;
struct Sprite;
enum class Ease : std::uint8_t;

}  // namespace engine

namespace anchor = engine::anchor;

using engine::Anchoring, engine::Component, engine::Event, engine::LastingRef, engine::Node, engine::Ref;
using engine::Animator, engine::Clip, engine::Ease, engine::Skeleton, engine::SkeletonAsset, engine::Tween;
using engine::Button, engine::Canvas, engine::CanvasGroup, engine::Image, engine::Label, engine::Slider;
using engine::Camera, engine::Color, engine::ParticleSystem, engine::Screen, engine::Sprite;
using engine::Engine, engine::Json, engine::Log, engine::Random, engine::Resources, engine::Scenes, engine::Time;
using engine::Insets, engine::Rect, engine::Vec2, engine::Vec3;
using engine::NextFrame, engine::Routine, engine::RoutineID, engine::Wait, engine::WaitWhile;
