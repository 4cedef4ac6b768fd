#include "engine/physics/Rigidbody.h"
#include "engine/tween/Animator.h"
#include "game/Prelude.h"

namespace tarnline::runner {

/// Poses a rider by the speed and the roll of the body at the root of its tree.
class animController : public Component {
    /// The degrees of roll over which a turn's clip plays.
    static constexpr float fullLean = 40;

    static bool Between(float value, float low, float high) { return low < value && value < high; }

    void Awake() override {
        animator = GetComponent<Animator>();
        body = transform->Root().GetComponent<Rigidbody>();
    }

    void Update() override {
        const float speed = glm::length(body->velocity);
        if (speed < 1) animator->CrossFade("Idle", 0.3f);
        if (Between(speed, 1, 5)) animator->CrossFade("acc", 0.3f);
        if (Between(speed, 5, 10)) animator->CrossFade("InSpeed", 0.3f);

        const float roll = body->transform->EulerAngles().z;
        if (Between(roll, 271, 359)) {
            animator->CrossFade("RightTurn", 0.05f, (359 - roll) / fullLean);
        } else if (Between(roll, 1, 89)) {
            animator->CrossFade("LeftTurn", 0.05f, (roll - 1) / fullLean);
        } else if (Between(roll, 0, 1) || (Between(roll, 359.1f, 359.9f) && speed > 10)) {
            animator->CrossFade("InSpeedCont", 0.5f);
        }
    }

    Handle<Animator> animator;
    Handle<Rigidbody> body;
};

CONTENT_TYPE(animController);

}  // namespace tarnline::runner
