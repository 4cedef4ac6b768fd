#pragma once

// Finds objects as a journey names them: "Buy", or "Shop/Buy" for a Buy anywhere below a Shop, or "Shop/Buy[2]" for the
// second of those that are in view.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace tarnline::drive {

/// Active or not, in tree order.
std::vector<engine::Handle<engine::GameObject>> FindObjects(std::string_view name);

/// For a part of the interface: shown, and at least partly on the screen. For anything else: active.
bool IsInView(const engine::GameObject& object);

/// Whether a touch can land on exactly one control of that name, and work it.
bool CanTap(std::string_view name);
/// Where that touch goes. Throws a `Failure` that says why there is no such place.
engine::Vec2 TouchPoint(std::string_view name);

/// What the first text in view, at or below an object of that name, reads. Empty when there is none.
std::string TextOf(std::string_view name);

/// Every control that a finger can work now, in tree order.
std::vector<engine::Handle<engine::GameObject>> ReachableControls();
/// Those of them that a player finds: the developer's tools are left out, as they mint money.
std::vector<engine::Handle<engine::GameObject>> PlayersControls();
/// A touch there lands on none of the developer's tools.
bool IsPlayersPoint(engine::Vec2 point);

}  // namespace tarnline::drive
