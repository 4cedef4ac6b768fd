#include "game/highway/ai/AIBrain.h"

#include <limits>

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

void AIBrain::Wander() {
    currentState = AIState::IDLE;
    HeadFor(Random::Range(-wanderRange, wanderRange));
    closest = {};
}

bool AIBrain::IsGameStarted() {
    return RaceController::instance && RaceController::instance->gameStarted;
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
        // A plan stands while the car it was made for is still the nearest, unless a car has come into sight in the
        // rival's own lane: a nearer one beside it would otherwise keep the rival driving straight into it.
        if (closest == Nearest() && !LaneAheadTaken()) return;
        currentState = AIState::MOVE;
        Replan();
        return;
    }
    Wander();
}

void AIBrain::Replan() {
    const float x = GetSafePos();
    // Already there or on its way: starting the glide again would only slow it.
    if (std::abs(x - targetX) <= arrivedWithin) return;
    HeadFor(x);
}

void AIBrain::DriveCar() {
    if (!IsGameStarted()) return;
    if (!reachedTarget) return CheckTarget();
    if (InDanger()) {
        if (closest != Nearest() || LaneAheadTaken()) Replan();
        return;
    }
    const auto race = RaceController::instance;
    const bool wander = race->tutorialLevel ? race->GetPlayerPos() < transform->Position().z - tutorialLead
                                            : car && car->currentSpeed > wanderAboveSpeed;
    if (wander) Wander();
}

void AIBrain::CheckTarget() {
    if (CheckClosest()) {
        reachedTarget = true;
    } else if (!reachedTarget && std::abs(X() - targetX) <= arrivedWithin) {
        reachedTarget = true;
    }
}

bool AIBrain::CheckClosest() {
    if (!InDanger()) return false;
    const auto& first = fieldOfView->visibleTargets.front();
    if (!first) return false;
    const bool near = std::abs(first->transform->Position().z - transform->Position().z) <= closeAlongRoad;
    return first->GetBounds().IsInside(X()) && near;
}

void AIBrain::RideBest() {
    if (!InDanger()) return;
    const auto nearest = Nearest();
    if (nearest == closest && !(self && fieldOfView->InDanger(*self, escapeDistance))) return;
    targetX = 0;
    reachedTarget = false;
    if (movementController) movementController->RaceModeMovement(0, true);
    closest = nearest;
}

void AIBrain::IdleMovement() {
    HeadFor(Random::Range(-wanderRange, wanderRange));
}

int AIBrain::LaneOf(float x) const {
    const auto race = RaceController::instance;
    if (!race) return 0;
    float best = noLane;
    int line = 0;
    for (int i = 0; i < std::ssize(race->trafficLines); ++i) {
        const float distance = std::abs(race->trafficLines[i]->Position().x - x);
        if (distance < best) {
            best = distance;
            line = i;
        }
    }
    return line;
}

bool AIBrain::LaneAheadTaken() {
    if (!InDanger() || !RaceController::instance || RaceController::instance->trafficLines.empty()) return false;
    const int lane = LaneOf(targetX);
    return std::any_of(fieldOfView->visibleTargets.begin(), fieldOfView->visibleTargets.end(),
                       [lane](const Handle<AITarget>& target) { return target && target->GetLineID() == lane; });
}

float AIBrain::GetSafePos() {
    const auto race = RaceController::instance;
    const auto nearest = Nearest();
    closest = nearest;
    if (!race || race->trafficLines.empty()) return X();

    // The room ahead in each lane: up to the nearest car in sight there, none at all for a car alongside.
    const int lanes = static_cast<int>(race->trafficLines.size());
    std::vector<float> room(lanes, std::numeric_limits<float>::infinity());
    const float z = transform->Position().z;
    for (const auto& target : fieldOfView->visibleTargets) {
        float& lane = room[target->GetLineID()];
        lane = std::min(lane, std::max(target->transform->Position().z - z, 0.0f));
    }
    // A lane is as open as the tightest lane on the way to it, the rival's own aside, which it leaves. The most open
    // wins, and of those the nearest, the lower lane on a tie: a free lane beside the rival is taken before any
    // other, and without one the rival does not cut across a car to reach a lane that is only a little clearer.
    const int own = LaneOf(X());
    int chosen = own;
    float bestRoom = -1;
    float bestDistance = noLane;
    for (int i = 0; i < lanes; ++i) {
        float open = room[i];
        for (int crossed = std::min(own, i) + 1; crossed < std::max(own, i); ++crossed)
            open = std::min(open, room[crossed]);
        const float distance = std::abs(race->trafficLines[i]->Position().x - X());
        if (open > bestRoom || (open == bestRoom && distance < bestDistance)) {
            bestRoom = open;
            bestDistance = distance;
            chosen = i;
        }
    }
    return race->trafficLines[chosen]->Position().x;
}

void AIBrain::SetTarget(float x) {
    targetX = x;
    reachedTarget = false;
}

float AIBrain::GetClosestLinePos() {
    return static_cast<float>(LaneOf(X()));
}

void AIBrain::ShowDangerousPoints(float selected) {
    std::string bounds;
    for (const auto& span : dangerousBounds) bounds += span.ToString();
    Log::Error(fmt::format("{} Select >> {:.1f} ({})", bounds, selected, debugId));
    ++debugId;
}

float AIBrain::GetSafeLocation() {
    dangerousBounds.clear();
    estimatedMovePoints.clear();
    const auto nearest = Nearest();
    if (!nearest) return X();
    const float nearZ = nearest->transform->Position().z;
    for (const auto& target : fieldOfView->visibleTargets) {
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
        estimatedMovePoints.push_back(candidate);
    }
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
