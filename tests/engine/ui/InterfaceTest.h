#pragma once

#include "engine/assets/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Interface.h"
#include "support/EngineTest.h"

namespace engine {

/// A screen of 400 by 800 pixels, under a canvas of two pixels to the unit.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() : EngineTest(Files::BesideProgram()) { Screen::SetSize({400, 800}); }

    /// `children` is a list in flow style, without its brackets.
    void OpenCanvas(const std::string& children) {
        OpenScene(
            "[{name: Canvas, rect: {}, components: {Canvas: {}, CanvasScaler: {referenceResolution: 200}},"
            " children: [" +
            children + "]}]");
        Step();
    }

    static Rect OnScreen(std::string_view name) { return Interface::ScreenRect(*Named<RectTransform>(name)); }

    /// Presses, moves evenly for that many frames, and lets go.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        Input::Press(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            Input::MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        Input::Release();
        Step();
    }
    void Tap(Vec2 point) { Swipe(point, point, 0); }
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    const Vec4 found(arg.min, arg.max);
    *result_listener << fmt::format("it spans {}, {}, {}, {}", found.x, found.y, found.z, found.w);
    return glm::distance(found, Vec4(left, bottom, right, top)) < 0.05f;
}

}  // namespace engine
