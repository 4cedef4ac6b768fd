/*
 * Routes each input message to walking or running, depending on the game mode at that moment.
 * Awake gathers the parts from the object and its children, and OnEnable subscribes to the input.
 * Messages are dropped until the base class has seen the movement start, and again once it stops.
 * An accepted message goes to the mover first and then to the animation, with an optional lean
 * between them while running.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/core/util/Logger.h"
#include "game/template/GameModManager.h"
#include "game/template/player/PlayerAnimationController.h"
#include "game/template/player/PlayerComponentBase.h"
#include "game/template/player/PlayerMover.h"
#include "game/template/player/PlayerPathFollower.h"

namespace tarnline::runner {

/// Turns touches into the player's moves: sideways while running, anywhere while walking.
class PlayerController : public PlayerComponentBase {
public:
    void Describe(Fields& fields) override {
        fields("character", character)("idleSpeed", idleSpeed)("rotateChar", rotateChar);
        fields("horizontalMoveTransform", horizontalMoveTransform);
        fields.Check(static_cast<bool>(horizontalMoveTransform), "needs a horizontalMoveTransform");
    }

private:
    static constexpr float leanDegrees = 45;
    static constexpr float leanSeconds = 0.1f;
    /// A slower swipe leaves the lean where it is.
    static constexpr float leanThreshold = 0.05f;

    void Awake() override {
        _playerPathFollower = GetComponent<PlayerPathFollower>();
        _playerAnimationController.emplace(GetComponentInChildren<Animator>());
        // The mover can be built only now: its default form holds no transforms, and
        // horizontalMoveTransform comes from the described fields.
        _mover = PlayerMover(transform, horizontalMoveTransform);
        _rigidbody = GetComponent<Rigidbody>();
    }

    void OnEnable() override {
        // The base subscribes to the events that set movementStarted; without this call
        // HandleInput would drop every message.
        PlayerComponentBase::OnEnable();
        Listen(PubSub::On<InputEventArgs>, &PlayerController::HandleInput);
        Listen(EventManager::OnGameModeChanged,
               [](GameMode mode) { Logger::Log(fmt::format("Game Mode : {}", EnumName(mode))); });
    }

    void OnStartMovement() override {
        PlayerComponentBase::OnStartMovement();
        Logger::Log("Movement Start!");
    }

    void OnStopMovement() override {
        PlayerComponentBase::OnStopMovement();
        Logger::Log("Movement Stop!");
    }

    void HandleInput(const InputEventArgs& message) {
        if (!movementStarted) return;
        if (GameModManager::Instance->GetCurrentGameMode() == GameMode::IDLE) {
            _mover.JoystickMover(message.normalizeVec, idleSpeed);
            // The stick's x ends up as the animation's turn; its y plays no part there.
            _playerAnimationController->IdleToWalk(Vec3(message.normalizeVec, 0), 0);
        } else {
            _mover.HorizontalMover(message.magnitude);
            if (rotateChar) Lean(message);
            _playerAnimationController->IdleToWalk(message.magnitude, message.magnitude);
        }
    }

    // A move of 0.2 leans to 45 degrees and one of -0.2 to -45, while 0.03 starts no new lean. A
    // phase other than MOVED turns the child straight again.
    void Lean(const InputEventArgs& message) const {
        // The old tween must go before a new one starts, or both would write the same rotation. As
        // this precedes the threshold test, a slow swipe also halts a lean that is still under
        // way.
        tween::Kill(horizontalMoveTransform);
        const bool moved = message.inputPhase == InputPhase::MOVED;
        if (moved && std::abs(message.magnitude) <= leanThreshold) return;
        const float lean = moved ? std::copysign(leanDegrees, message.magnitude) : 0;
        tween::LocalRotate(horizontalMoveTransform, {0, lean, 0}, leanSeconds).SetEase(Ease::Linear);
    }

    /// The model, for a designer's reference: nothing here moves it by name.
    Handle<GameObject> character;
    /// Units a second at full stick.
    float idleSpeed = 3;
    /// Lean into each swipe.
    bool rotateChar = false;
    /// The child that carries the sideways offset and the lean.
    Handle<Transform> horizontalMoveTransform;
    Handle<PlayerPathFollower> _playerPathFollower;
    // Optional because it cannot be constructed without an animator handle, which is looked up in
    // Awake.
    std::optional<PlayerAnimationController> _playerAnimationController;
    PlayerMover _mover;
    Handle<Rigidbody> _rigidbody;
};

CONTENT_TYPE(PlayerController);

}  // namespace tarnline::runner
