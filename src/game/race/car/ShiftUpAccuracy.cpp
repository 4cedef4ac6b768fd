#include "game/Prelude.h"

namespace tarnline {

/// A designer's note on a car of where a perfect shift begins. The race takes its windows from `GearProperties`.
class ShiftUpAccuracy : public Component {
public:
    void Describe(Fields& fields) override { fields("minPerfectShiftUp", minPerfectShiftUp); }

    float minPerfectShiftUp = 0;
};

CONTENT_TYPE(ShiftUpAccuracy);

}  // namespace tarnline
