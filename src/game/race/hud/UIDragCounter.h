#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"

namespace tarnline {

class UITextEffects;

/// "3", "2", "1", "GO!", on two labels that take turns. It is what starts the race.
class UIDragCounter : public Component {
public:
    static inline Handle<UIDragCounter> instance;

    void Describe(Fields& fields) override;

    /// In the tutorial race, it first waits for the tutorial's leave.
    void StartTimer();

    /// False from the race scene's load until the countdown has finished.
    bool timerOK = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnSceneLoaded(Scenes scene);

    Routine TimerRoutine();
    void Place(UITextEffects& label, std::string_view text) const;
    void SlideIn(UITextEffects& label) const;
    void Swap(UITextEffects& leaving, UITextEffects& coming) const;

    Handle<RectTransform> timeCounterRect;
    Handle<UITextEffects> textEffectA;
    Handle<UITextEffects> textEffectB;
    Handle<GameObject> timerArea;
    Vec2 boundXIn{75, 0};
    Vec2 boundXOut{-140, 0};
    Vec2 mid{0};
};

}  // namespace tarnline
