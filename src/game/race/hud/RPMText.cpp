/*
 * Turns the tachometer needle and sorts angles into four zones. Rpm events set the angle at once,
 * while SetRPMTextBackup eases it. The angle is kept only in the needle's transform, from which
 * the easing and the zone are read back.
 */
#include "game/race/hud/RPMText.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventManager.h"
#include "game/core/util/GameUtil.h"

namespace tarnline {
namespace {

constexpr float topRpm = 3600;
constexpr float topAngle = 180;
/// The share of the way that an eased needle makes up in a second.
constexpr float easeRate = 5;
constexpr float highlightFrom = 200;
constexpr float highlightTo = 260;

/// Where zones 0, 1 and 2 end.
using ZoneEnds = std::array<float, 3>;
constexpr ZoneEnds needleZones{64, 110, 175};
constexpr ZoneEnds angleZones{60, 125, 155};

int ZoneOf(float angle, const ZoneEnds& ends) {
    // An end belongs to the zone after it: with ends 64, 110 and 175, an angle of 64 is in zone 1
    // and 175 in zone 3. A negative angle counts as zone 3, not 0.
    return static_cast<int>(angle < 0 ? std::ssize(ends) : std::ranges::upper_bound(ends, angle) - ends.begin());
}

}  // namespace

CONTENT_TYPE(RPMText);

void RPMText::Describe(Fields& fields) {
    fields("rectTransform", rectTransform)("greenArea", greenArea)("backup", backup)("highlighted", highlighted);
}

void RPMText::OnEnable() {
    Listen(EventManager::OnSetRPM, [this](float rpm) { SetAngle(AngleOf(rpm)); });
}

float RPMText::AngleOf(float rpm) {
    return GameUtil::Normalize(rpm, 0, topRpm, 0, topAngle);
}

int RPMText::GetCursorStatus() const {
    return ZoneOf(rectTransform->LocalEulerAngles().z, needleZones);
}

int RPMText::GetCursorStatus(float angle) {
    return ZoneOf(angle, angleZones);
}

void RPMText::SetRPMTextBackup(float v) {
    const float target = topAngle * v;
    // Zero is reached at once, without easing, and a target that is not finite must not get into
    // the rotation, which the next step reads back.
    if (target == 0 || !std::isfinite(target)) {
        rectTransform->SetLocalEulerAngles(Vec3(0));
        return;
    }
    const float angle = rectTransform->LocalEulerAngles().z;
    // Goes the shorter way round. With a fixed step of 0.02 the share is 0.1, so a needle at 50
    // with a target of 90 moves to 54.
    SetAngle(angle + DeltaAngle(angle, target) * Clamp01(easeRate * Time::fixedDelta));
}

void RPMText::GreenAreaHighlighter(float t) {
    greenArea->color = t >= highlightFrom && t <= highlightTo ? highlighted : backup;
}

void RPMText::SetAngle(float degrees) {
    rectTransform->SetLocalEulerAngles({Vec2(rectTransform->LocalEulerAngles()), degrees});
}

}  // namespace tarnline
