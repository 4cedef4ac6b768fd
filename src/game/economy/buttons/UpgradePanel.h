#pragma once

#include "game/Prelude.h"
#include "game/economy/upgrades/UpgradeTypes.h"

namespace tarnline {

/// How the player makes the car drift: by holding the screen, or with a wheel.
enum class DriftType { STANDARD, STEER };

/// The panel around the upgrade buttons.
class UpgradePanel : public Component {
public:
    /// Nothing sets it, so it stays empty.
    static inline Handle<UpgradePanel> instance;

    void Describe(Fields& fields) override;
    /// Does nothing.
    void PanelHandler() {}

    bool GetSteerStatus() const { return _driftType == DriftType::STEER; }
    /// The upgrade that was bought last.
    UpgradeTypes GetCurrentType() const { return currentType; }

private:
    void OnEnable() override;
    void Start() override;

    int abGroup = 0;
    DriftType _driftType = DriftType::STANDARD;
    UpgradeTypes currentType = UpgradeTypes::Power;
};

}  // namespace tarnline
