#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The physical car's needle: half a turn over its engine's range.
class RPMText : public Component {
public:
    void Describe(Fields& fields) override;

    static float AngleOf(float rpm);
    /// The zone, 0 to 3, in which the needle stands.
    int GetCursorStatus() const;
    /// The zone of an angle. Its bounds are not those of the needle's zones.
    static int GetCursorStatus(float angle);

    /// Eases the needle one step towards that share of its range.
    void SetRPMTextBackup(float v);
    void GreenAreaHighlighter(float t);

private:
    void OnEnable() override;
    void SetAngle(float degrees);

    Handle<RectTransform> rectTransform;
    Handle<Image> greenArea;
    Color backup;
    Color highlighted;
};

}  // namespace tarnline
