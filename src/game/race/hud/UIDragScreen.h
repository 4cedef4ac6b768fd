#pragma once

#include "game/Prelude.h"

namespace tarnline {

class UIDynamicArea;

/// The root of the race screen. Its areas stay hidden until the player's car stands at the line.
class UIDragScreen : public Component {
public:
    static inline Handle<UIDragScreen> instance;

    void ShowUIs();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void ResetAreas();

    std::vector<Handle<UIDynamicArea>> dynamicAreas;
};

}  // namespace tarnline
