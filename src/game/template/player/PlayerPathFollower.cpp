/*
 * Carries the player along the road's paths by adding up the distance travelled and placing the
 * root at that point of the current path. A loaded level or a restart collects the paths again and
 * clears the pause. Update then runs once movement has started, and hands over to the next path at
 * each end. After the last path the pause flag holds the player in place.
 */
#include "game/template/player/PlayerPathFollower.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/Logger.h"

namespace tarnline::runner {
namespace {

constexpr float turnRate = 7.5f;
constexpr float hopLength = 1;
constexpr float hopHeight = 1;
constexpr float hopSeconds = 0.2f;
constexpr float doorDistance = 2;
constexpr float doorSeconds = 0.5f;

}  // namespace

CONTENT_TYPE(PlayerPathFollower);

void PlayerPathFollower::Describe(Fields& fields) {
    fields("endOfPathInstruction", endOfPathInstruction)("speed", speed)("zOffset", zOffset)("idleDoor", idleDoor);
}

void PlayerPathFollower::OnEnable() {
    PlayerComponentBase::OnEnable();
    Listen(EventManager::OnLevelLoaded, &PlayerPathFollower::Rewind);
    // Entering the idle mode pauses the follower, but leaving it does not resume: the flag is only
    // ever raised here.
    Listen(EventManager::OnGameModeChanged, [this](GameMode mode) { pause |= mode == GameMode::IDLE; });
}

// The paths go first: a level change destroys the old level in the same frame, and a follower that kept its paths
// when no road is found would go on running the old one's.
void PlayerPathFollower::Init() {
    index = 0;
    distanceTravelled = 0;
    pathTransformParent = {};
    pathCreators.clear();
    pathCreator = {};

    // The search skips a road that awaits destruction.
    const auto road = FindObjectOfType<RoadManager>();
    if (!road) return Logger::Log(" PlayerPathFollower -> RoadManager missing!");
    pathTransformParent = road->transform;
    for (const Transform* child : road->transform->Children()) {
        const auto path = child->GetComponent<PathCreator>();
        // Children without a path and those switched off are skipped. If none remain, pathCreator
        // stays empty and Update does nothing.
        if (path && child->gameObject->IsActiveSelf()) pathCreators.push_back(path);
    }
    if (!pathCreators.empty()) pathCreator = pathCreators.front();
}

void PlayerPathFollower::OnDestroy() {
    PlayerComponentBase::OnDestroy();
    smoothSpeedTween.Kill();
}

void PlayerPathFollower::Rewind() {
    Init();
    pause = false;
}

void PlayerPathFollower::OnGameRestart() {
    PlayerComponentBase::OnGameRestart();
    Rewind();
}

void PlayerPathFollower::OnStartMovement() {
    PlayerComponentBase::OnStartMovement();
    // Until this runs, smoothSpeed holds its initial value and not the authored speed.
    smoothSpeed = speed;
}

void PlayerPathFollower::OnLevelCompleted() {
    PlayerComponentBase::OnLevelCompleted();
    isGameStart = false;
}

void PlayerPathFollower::Update() {
    if (!movementStarted || pause || !pathCreator) return;
    distanceTravelled += smoothSpeed * Time::Delta();
    transform->SetPosition(pathCreator->GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    const Quat heading =
        pathCreator->GetRotationAtDistance(distanceTravelled, endOfPathInstruction) * FromEuler(zOffset);
    // At 60 frames a second each frame closes 1/60 * 7.5 = 0.125 of the remaining turn. The clamp
    // keeps a long frame from turning past the heading.
    transform->SetRotation(glm::slerp(transform->Rotation(), heading, Clamp01(Time::Delta() * turnRate)));
    // Checked last, so the player is placed on the current path before the switch.
    if (distanceTravelled >= pathCreator->Length()) ChangePath();
}

void PlayerPathFollower::ChangePath() {
    // With two paths, the first end raises index to 1 and goes on; the second raises it to 2 and
    // completes the run.
    if (++index >= static_cast<int>(pathCreators.size())) return OnPathsComplete();
    pathCreator = pathCreators[static_cast<size_t>(index)];
    // Any overshoot is dropped: the next path starts from 0.
    distanceTravelled = 0;
}

void PlayerPathFollower::PlayerJump(int /*level*/) {
    // Update would overwrite the position that the hop is tweening, so it has to stand still
    // meanwhile.
    pause = true;
    // A jump is linear unless told; the hop takes the kit's usual ease.
    tween::Jump(transform, transform->Position() - worldForward * hopLength, hopHeight, 1, hopSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete(this, [this] {
            // The distance goes back by the hop's length, from 5.5 to 4.5 for example; otherwise
            // Update would snap the player forward to where the hop began.
            distanceTravelled -= hopLength;
            pause = false;
        });
}

void PlayerPathFollower::IdleStartAnimation() {
    tween::MoveZ(transform, transform->Position().z + doorDistance, doorSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete(this, [this] {
            // The door object is switched on only once the walk is over, and it may be left unset.
            if (idleDoor) idleDoor->SetActive(true);
        });
}

void PlayerPathFollower::OnPathChanged() {
    Logger::Error("OnPathChanged");
}

}  // namespace tarnline::runner
