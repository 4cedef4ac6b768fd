#pragma once

#include "game/core/storage/Settings.h"
#include "game/core/storage/SubjectBase.h"

namespace tarnline {

/// Holds the `Settings`, and reads and publishes them again with every scene.
class GameSettings : public SubjectBase<Settings> {
public:
    void Describe(Fields& fields) override;

    // Each takes only its own value from `settings`.
    void UpdateSoundState(const Settings& settings);
    void UpdateHapticState(const Settings& settings);
    void UpdateSpeedUnit(const Settings& settings);

    /// The scene's values until the first load, and from then on the held record itself. Never null.
    std::shared_ptr<Settings> initialSettings = std::make_shared<Settings>();

private:
    void OnEnable() override;
    void OnLoadComplete() override;
    void ZeroizeData() override { UpdateData(initialSettings); }
};

}  // namespace tarnline
