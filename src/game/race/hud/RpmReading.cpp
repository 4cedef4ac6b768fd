#include "game/race/hud/RpmReading.h"

namespace tarnline {
namespace {

constexpr float nearBand = 200;
constexpr float readyBand = 1000;
/// The window's width over that of the margin on each side of its middle.
constexpr float widthPerMargin = 2.5f;

}  // namespace

RpmReading ReadRpm(float rpm, float min, float max, bool launchWindow) {
    using enum DragFeedback;
    if (rpm == min || rpm == max) return {};
    if (rpm > max) {
        const bool near = rpm < max + nearBand;
        return {false, near, near ? RED2 : GREY2};
    }
    if (rpm > min) {
        const float margin = (max - min) / widthPerMargin;
        return {true, false, GREEN, rpm > min + margin && rpm < max - margin};
    }
    const bool near = rpm > min - nearBand;
    if (launchWindow) return {false, near, near ? RED1 : GREY1};
    return {false, near, rpm > min - readyBand ? std::optional(READY) : std::nullopt};
}

}  // namespace tarnline
