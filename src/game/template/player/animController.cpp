#include "engine/physics/Rigidbody.h"
#include "engine/tween/Animator.h"
#include "game/Prelude.h"

namespace tarnline::runner {

/// Poses a rider by the speed and the roll of the body at the root of its tree.
class animController : public Component {
    /// The degrees of roll over which a turn's clip plays.
    static constexpr float fullLean = 40;
    // Blends in seconds, whatever the length of the clip: a quick one into a lean, a slow one back to the cruise.
    static constexpr float paceFadeSeconds = 0.3f;
    static constexpr float leanFadeSeconds = 0.05f;
    static constexpr float cruiseFadeSeconds = 0.5f;

    static bool Between(float value, float low, float high) { return low < value && value < high; }

    void Awake() override {
        animator = GetComponent<Animator>();
        body = transform->Root().GetComponent<Rigidbody>();
    }

    void Update() override {
        const float speed = glm::length(body->velocity);
        if (speed < 1) animator->CrossFadeSeconds("Idle", paceFadeSeconds);
        if (Between(speed, 1, 5)) animator->CrossFadeSeconds("acc", paceFadeSeconds);
        if (Between(speed, 5, 10)) animator->CrossFadeSeconds("InSpeed", paceFadeSeconds);

        const float roll = body->transform->EulerAngles().z;
        if (Between(roll, 271, 359)) {
            animator->CrossFadeSeconds("RightTurn", leanFadeSeconds, (359 - roll) / fullLean);
        } else if (Between(roll, 1, 89)) {
            animator->CrossFadeSeconds("LeftTurn", leanFadeSeconds, (roll - 1) / fullLean);
        } else if (Between(roll, 0, 1) || (Between(roll, 359.1f, 359.9f) && speed > 10)) {
            animator->CrossFadeSeconds("InSpeedCont", cruiseFadeSeconds);
        }
    }

    Handle<Animator> animator;
    Handle<Rigidbody> body;
};

CONTENT_TYPE(animController);

}  // namespace tarnline::runner
