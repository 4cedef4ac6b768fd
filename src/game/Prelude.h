/*
 * Brings the engine's common types and functions into the game's namespace, so that game code can
 * use them without a prefix. The names fall into two groups: those that the included headers
 * define, and those that are only declared here, which spares most code their headers. A name in
 * the second group needs two entries, a declaration in the engine's namespace and a
 * using-declaration further down, because a using-declaration cannot name what has not been
 * declared yet.
 */
#pragma once

// The engine's everyday names, for all game code. Those that are only declared here need their own header in the .cpp
// that uses them.

#include "engine/assets/Calls.h"
#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class AudioClip;
class AudioListener;
class AudioSource;
// Base classes stay unknown until the type's own header is included, so with this line alone a
// pointer to the type does not convert to a pointer to its base.
class BoxCollider;
class Button;
class Camera;
class CameraBrain;
class CameraDolly;
class CameraShake;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Clock;
class Collider;
class DateTime;
class Device;
class EventTrigger;
class Graphic;
class Image;
class Input;
class LayoutGroup;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class Network;
class Outline;
class ParticleSystem;
class Physics;
class PointerHandler;
class Prefs;
class RectTransform;
class Renderer;
class Rigidbody;
class Screen;
class ScrollView;
class SphereCollider;
class Sprite;
class SpriteRenderer;
class Text;
class Texture;
class TimeSpan;
class TrailRenderer;
class VirtualCamera;
struct Collision;
struct Interface;
struct PointerEvent;
struct Punch;
struct RaycastHit;
struct RenderSettings;
// An `enum class` declared without a base type is an `int` underneath, so its values can already
// be stored and passed. The enumerators, such as `Key::F1`, still need the header, and a
// definition with another underlying type would not compile.
enum class Key;
enum class Turn;
}  // namespace engine

namespace tarnline {

namespace tween = engine::tween;

// Defined by the headers above.
using engine::AngleAxis, engine::Clamp01, engine::DeltaAngle, engine::Destroy, engine::EndOfFrame, engine::EnumName,
    engine::FindObjectOfType, engine::FindObjectsOfType, engine::FromEuler, engine::Instantiate, engine::InverseLerp,
    engine::Lerp, engine::LookRotation, engine::NextFrame, engine::Normalized, engine::ParseEnum, engine::RealSeconds,
    engine::SaturatingCast, engine::Seconds, engine::Service, engine::worldForward, engine::worldRight, engine::worldUp;
using engine::Asset, engine::Bounds, engine::Calls, engine::Color, engine::Component, engine::Curve, engine::Ease,
    engine::Event, engine::Fields, engine::GameObject, engine::Gradient, engine::Handle, engine::Keep, engine::Keyframe,
    engine::Layer, engine::LayerMask, engine::Log, engine::LogLevel, engine::Loop, engine::Object, engine::PerRun,
    engine::Quat, engine::Random, engine::Ray, engine::Rect, engine::Resources, engine::Routine, engine::RoutineHandle,
    engine::Search, engine::Space, engine::Time, engine::Transform, engine::Tween, engine::UniqueAsset, engine::Vec2,
    engine::Vec3, engine::Vec4, engine::WaitUntil;

// Only declared.
using engine::Animator, engine::AudioClip, engine::AudioListener, engine::AudioSource, engine::BoxCollider,
    engine::Button, engine::Camera, engine::CameraBrain, engine::CameraDolly, engine::CameraShake, engine::Canvas,
    engine::CanvasGroup, engine::CanvasScaler, engine::Clock, engine::Collider, engine::Collision, engine::DateTime,
    engine::Device, engine::EventTrigger, engine::Graphic, engine::Image, engine::Input, engine::Interface, engine::Key,
    engine::LayoutGroup, engine::Light, engine::Material, engine::Mesh, engine::MeshRenderer, engine::Network,
    engine::Outline, engine::ParticleSystem, engine::Physics, engine::PointerEvent, engine::PointerHandler,
    engine::Prefs, engine::Punch, engine::RaycastHit, engine::RectTransform, engine::RenderSettings, engine::Renderer,
    engine::Rigidbody, engine::Screen, engine::ScrollView, engine::SphereCollider, engine::Sprite,
    engine::SpriteRenderer, engine::Text, engine::Texture, engine::TimeSpan, engine::TrailRenderer, engine::Turn,
    engine::VirtualCamera;

}  // namespace tarnline
