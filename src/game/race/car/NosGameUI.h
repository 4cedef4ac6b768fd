#pragma once

#include "game/Prelude.h"
#include "game/core/boot/Scenes.h"

namespace tarnline {

class UIButton;

/// The nitro button. It wakes in second gear, fires once in a race, and takes its charge when the burn ends.
class NosGameUI : public Component {
public:
    static inline Handle<NosGameUI> instance;

    /// A stored mirror of the wallet's total.
    static int NitroCount();

    void Describe(Fields& fields) override;
    void IncreaseNitroCount();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void SetNitroCount(int count);
    void CanGroupActivate(bool active);
    void ShowCount();
    void SetReady(bool ready);
    void SetFills(float amount);
    void Pulse();

    void SceneLoadedAdapter(Scenes scene);
    void RaceStarted();
    void Fire();
    Routine NitroRoutine();
    void NitroEventAdapter(bool status);
    void ResetNitroStatus();
    void RaceFinishedAdapter();

    Handle<Button> nosButton;
    std::array<Handle<Image>, 2> nosFillerImages;
    Handle<Text> countText;

    Handle<CanvasGroup> nosCanvasUI;
    Handle<UIButton> uiButton;
    RoutineHandle _nitroRoutine;
    std::optional<std::array<Tween, 2>> drainTweens;
    bool alreadyUsed = false;
};

}  // namespace tarnline
