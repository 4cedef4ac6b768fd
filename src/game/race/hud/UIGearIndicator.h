#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// A carousel of the previous, the current and the next gear. Four labels take turns in its three slots.
class UIGearIndicator : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(int gearCount);
    /// `currentGear` counts from 0.
    void SetGear(int currentGear, bool anim);
    bool ShiftingAvailable() const { return gear < totalGear; }

private:
    /// Where a label stands, and how it looks there.
    struct Slot {
        Vec2 position;
        Vec3 scale;
        Color color;
    };
    enum Role { previous, current, next, spare, roleCount };

    void Start() override;
    void SetCurrentGear();
    void OnAnimComplete();
    void Seat();

    std::array<Handle<Text>, roleCount> labels;
    std::array<Slot, roleCount> slots;
    Handle<RectTransform> inRect;
    Handle<RectTransform> outRect;
    float animTime = 0.25f;
    int totalGear = 0;
    /// As shown: from 1.
    int gear = 0;
};

}  // namespace tarnline
