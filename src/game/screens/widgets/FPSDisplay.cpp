#include "engine/platform/Screen.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Overlay.h"
#include "game/Prelude.h"
#include "game/core/text/NumberText.h"

namespace tarnline {

/// A developer's overlay: the frame time, and the quality level.
class FPSDisplay : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Action("ShowFPS", this, &FPSDisplay::ShowFPS);
        fields.Action("ChangeQualityLevel", this, &FPSDisplay::ChangeQualityLevel);
    }

    void ShowFPS() { SetEnabled(!IsEnabled()); }

    /// One step a call: up to the highest level, down to the lowest, and up again.
    void ChangeQualityLevel() {
        Quality& quality = Quality::Current();
        if (quality.Level() == (isIncrease ? Quality::highestLevel : 0)) isIncrease = !isIncrease;
        quality.SetLevel(quality.Level() + (isIncrease ? 1 : -1));
    }

private:
    using Quality = engine::QualitySettings;

    static constexpr std::array<std::string_view, Quality::highestLevel + 1> levelNames{"Low", "Medium", "High"};
    /// The weight of the newest frame.
    static constexpr float smoothing = 0.1f;

    void Update() override {
        deltaTime += (Time::unscaledDelta - deltaTime) * smoothing;
        const Vec2 screen(Screen::Size());
        const int lineHeight = Screen::Height() * 3 / 100;
        const int fontSize = Screen::Height() * 3 / 130;
        const std::string text = fmt::format("{} ms ({} fps){}", FormatPattern(deltaTime * 1000, "0.0"),
                                             FormatPattern(1 / deltaTime, "0"), levelNames[Quality::Current().Level()]);
        engine::Overlay::Label({{0, screen.y - static_cast<float>(lineHeight)}, screen}, text,
                               static_cast<float>(fontSize));
    }

    float deltaTime = 0;
    bool isIncrease = false;
};

CONTENT_TYPE(FPSDisplay);

}  // namespace tarnline
