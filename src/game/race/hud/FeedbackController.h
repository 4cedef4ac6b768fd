#pragma once

#include "game/Prelude.h"

namespace tarnline {

class Gear;
class RPMText;

/// Grades the physical car's shifts: pops the badge of the needle's zone, and praises the good one.
class FeedbackController : public Component {
public:
    static inline Handle<FeedbackController> instance;

    void Describe(Fields& fields) override;

    /// Grades by where the needle stands now.
    void Feedbacker(Handle<Gear> gear);

private:
    void Awake() override;
    void OnEnable() override;
    void Announce(int zone);
    Routine Pop(Handle<Transform> badge);

    std::array<Handle<Transform>, 4> feedbacks;
    std::vector<std::string> positiveTexts;
    Handle<RPMText> _rpmTexter;
    Handle<Text> _text;
    Vec3 punchVector{0, 0, 10};
    Vec3 idealVector{1.25f, 1, 1};

    Handle<Transform> activeTransform;
    RoutineHandle _popRoutine;
};

}  // namespace tarnline
