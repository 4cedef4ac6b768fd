/*
 * Steers an AI car across the road by choosing a target x and passing it to the movement
 * controller. Awake offers the checks and actions to a behaviour tree on the same object, and
 * Initialize finds the parts they work with. Three fields carry a decision from call to call:
 * targetX is the goal, reachedTarget tells whether the car is still on its way there, and closest
 * remembers the obstacle last dealt with, so that the same one does not set off a new move each
 * time.
 */
#include "game/highway/ai/AIBrain.h"

#include <fmt/format.h>

#include "engine/ai/BehaviourTree.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/ai/AIMovementController.h"
#include "game/highway/ai/FieldOfView.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {
namespace {

constexpr float wanderRange = 5.3f;
constexpr float arrivedWithin = 0.22f;
constexpr float closeAlongRoad = 10;
constexpr float escapeDistance = 20;
constexpr float wanderAboveSpeed = 80;
constexpr float tutorialLead = 10;
constexpr float lengthMargin = 20;
// Starting value for the search for the nearest lane, so a lane 100 or more away is never picked.
constexpr float noLane = 100;
constexpr float safeRange = 5.2f;
constexpr int safeCandidates = 5;
constexpr int safeRedraws = 10;
constexpr float noCandidate = 1000;

}  // namespace

CONTENT_TYPE(AIBrain);

void AIBrain::Awake() {
    const auto tree = GetComponent<engine::BehaviourTree>();
    if (!tree) return;
    tree->Bind("IsGameStarted", this, &AIBrain::IsGameStarted);
    tree->Bind("InDanger", this, &AIBrain::InDanger);
    tree->Bind("InMoveProgress", this, &AIBrain::InMoveProgress);
    tree->Bind("InBestRideProcess", this, &AIBrain::InBestRideProcess);
    tree->Bind("DriveCar", this, &AIBrain::DriveCar);
    tree->Bind("CheckTarget", this, &AIBrain::CheckTarget);
    tree->Bind("RideBest", this, &AIBrain::RideBest);
    tree->Bind("IdleMovement", this, &AIBrain::IdleMovement);
}

// Any of the lookups may come back empty, and the methods below test for that. The brain is moved
// onto its parent before X is read, so the first target is the car's own place, already reached.
void AIBrain::Initialize() {
    carLen = RaceProperties::Instance()->carLength + lengthMargin;
    fieldOfView = GetComponent<FieldOfView>();
    movementController = GetComponentInParent<AIMovementController>();
    car = GetComponentInParent<PlayerVehicle>();
    transform->SetLocalPosition(Vec3(0));
    targetX = X();
    if (const auto parent = transform->Parent()) self = parent->GetComponent<AITarget>();
    reachedTarget = true;
}

float AIBrain::X() const {
    return transform->Position().x;
}

// Sorts the visible list in place. CheckClosest reads the front of that list without sorting it
// again.
Handle<AITarget> AIBrain::Nearest() {
    if (!fieldOfView) return {};
    fieldOfView->SortTargets();
    return fieldOfView->visibleTargets.empty() ? Handle<AITarget>() : fieldOfView->visibleTargets.front();
}

void AIBrain::HeadFor(float x) {
    targetX = x;
    reachedTarget = false;
    if (movementController) movementController->RaceModeMovement(targetX);
}

// Forgetting the last obstacle makes the next car seen count as new, even if it is the same one.
void AIBrain::Wander() {
    currentState = AIState::IDLE;
    HeadFor(Random::Range(-wanderRange, wanderRange));
    closest = {};
}

bool AIBrain::IsGameStarted() {
    return RaceController::RaceStarted();
}

bool AIBrain::InDanger() {
    return fieldOfView && !fieldOfView->visibleTargets.empty();
}

bool AIBrain::InMoveProgress() {
    return !reachedTarget;
}

bool AIBrain::InBestRideProcess() {
    return movementController && movementController->moveProcess;
}

void AIBrain::BrainUpdate() {
    if (InDanger()) {
        // The dodge for this car is already chosen. GetSafePos records it in closest.
        if (closest == Nearest()) return;
        currentState = AIState::MOVE;
        HeadFor(GetSafePos());
        return;
    }
    Wander();
}

void AIBrain::DriveCar() {
    if (!IsGameStarted()) return;
    // A move under way is finished before another is chosen, so this call only tests for arrival.
    if (!reachedTarget) return CheckTarget();
    if (InDanger()) {
        if (closest != Nearest()) HeadFor(GetSafePos());
        return;
    }
    const auto race = RaceController::instance;
    // In the tutorial the car wanders only while the player is more than 10 behind: at z 50 it
    // does so for a player at 39, but not at 40. Otherwise its own speed decides, and without a
    // car it holds its line.
    const bool wander = race->tutorialLevel ? race->GetPlayerPos() < transform->Position().z - tutorialLead
                                            : car && car->currentSpeed > wanderAboveSpeed;
    if (wander) Wander();
}

// A move ends on arrival or when CheckClosest finds a car in the way. For a target of 2.0, an x of
// 1.8 has arrived and 1.7 has not.
void AIBrain::CheckTarget() {
    if (CheckClosest() || (!reachedTarget && std::abs(X() - targetX) <= arrivedWithin)) reachedTarget = true;
}

bool AIBrain::CheckClosest() {
    if (!InDanger()) return false;
    const auto& first = fieldOfView->visibleTargets.front();
    // The listed car may be gone, so its handle is tested before use.
    if (!first) return false;
    const bool near = std::abs(first->transform->Position().z - transform->Position().z) <= closeAlongRoad;
    return first->GetBounds().IsInside(X()) && near;
}

void AIBrain::RideBest() {
    if (!InDanger()) return;
    const auto nearest = Nearest();
    // The same obstacle is answered again only if the field of view reports this car itself in
    // danger.
    if (nearest == closest && !(self && fieldOfView->InDanger(*self, escapeDistance))) return;
    targetX = 0;
    reachedTarget = false;
    // HeadFor is not used here because this move passes the extra flag.
    if (movementController) movementController->RaceModeMovement(0, true);
    closest = nearest;
}

// Unlike Wander, this leaves currentState and closest as they were.
void AIBrain::IdleMovement() {
    HeadFor(Random::Range(-wanderRange, wanderRange));
}

// Picks the free lane nearest to the car. With lanes at -4, 0 and 4, the car at 1 and a target in
// the middle lane, the distances are 5 and 3, so the answer is 4. Every path also updates closest.
// Callers check InDanger first, which ensures that there is a field of view to read.
float AIBrain::GetSafePos() {
    const auto race = RaceController::instance;
    const auto nearest = Nearest();
    if (!race || race->trafficLines.empty()) {
        closest = nearest;
        return X();
    }
    const int lanes = static_cast<int>(race->trafficLines.size());
    std::vector<bool> occupied(lanes, false);
    // The line ID is used as an index unchecked, so it must lie between 0 and lanes - 1.
    for (const auto& target : fieldOfView->visibleTargets) occupied[target->GetLineID()] = true;

    int chosen = -1;
    float best = noLane;
    for (int i = 0; i < lanes; ++i) {
        if (occupied[i]) continue;
        const float distance = std::abs(race->trafficLines[i]->Position().x - X());
        if (distance < best) {
            best = distance;
            chosen = i;
        }
    }
    // Every lane is taken, so any one will do.
    if (chosen < 0) chosen = Random::Range(0, lanes);
    closest = nearest;
    return race->trafficLines[chosen]->Position().x;
}

// Records a goal without telling the movement controller, as HeadFor would.
void AIBrain::SetTarget(float x) {
    targetX = x;
    reachedTarget = false;
}

// Returns the lane's index, not its x: with lanes at -4, 0 and 4, a car at 3 gives 2. No race or
// no lanes gives 0, the same as the first lane.
float AIBrain::GetClosestLinePos() {
    const auto race = RaceController::instance;
    if (!race) return 0;
    float best = noLane;
    int line = 0;
    for (int i = 0; i < std::ssize(race->trafficLines); ++i) {
        const float distance = std::abs(race->trafficLines[i]->Position().x - X());
        if (distance < best) {
            best = distance;
            line = i;
        }
    }
    return static_cast<float>(line);
}

void AIBrain::ShowDangerousPoints(float selected) {
    std::string bounds;
    for (const auto& span : dangerousBounds) bounds += span.ToString();
    Log::Error(fmt::format("{} Select >> {:.1f} ({})", bounds, selected, debugId));
    ++debugId;
}

// Looks for a free x anywhere across the road rather than a lane, and leaves closest alone. With
// nothing in sight the car stays where it is.
float AIBrain::GetSafeLocation() {
    dangerousBounds.clear();
    estimatedMovePoints.clear();
    const auto nearest = Nearest();
    if (!nearest) return X();
    const float nearZ = nearest->transform->Position().z;
    for (const auto& target : fieldOfView->visibleTargets) {
        // Only cars level with the nearest one block the way. With a carLen of 24 and the nearest
        // at z 100, a car at 120 counts and one at 130 does not.
        if (target == nearest || std::abs(target->transform->Position().z - nearZ) <= carLen)
            dangerousBounds.push_back(target->GetBounds());
    }
    const auto safe = [this](float x) {
        return std::none_of(dangerousBounds.begin(), dangerousBounds.end(),
                            [x](const DangerousBounds& span) { return x >= span.minX && x <= span.maxX; });
    };
    // Each candidate is drawn again, a few times at most, while it lies on a car.
    for (int i = 0; i < safeCandidates; ++i) {
        float candidate = Random::Range(-safeRange, safeRange);
        for (int redraw = 0; redraw < safeRedraws && !safe(candidate); ++redraw)
            candidate = Random::Range(-safeRange, safeRange);
        // The last draw is kept even if it still lies on a car, so there are always five
        // candidates.
        estimatedMovePoints.push_back(candidate);
    }
    // The smallest sideways move wins: from x 1, candidates -3, 2.5 and 4 give 2.5.
    float best = noCandidate;
    float chosen = X();
    for (const float candidate : estimatedMovePoints) {
        const float distance = std::abs(candidate - X());
        if (distance < best) {
            best = distance;
            chosen = candidate;
        }
    }
    return chosen;
}

}  // namespace tarnline::highway
