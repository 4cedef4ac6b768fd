#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The garage's anchor: it knows where the car goes, and its object carries the camera.
class DriftLevelManager : public Component {
public:
    static inline Handle<DriftLevelManager> Instance;

    void Describe(Fields& fields) override;

    Handle<Transform> GetParent() const { return playerDriftParent; }
    Vec3 GetDriftOffset() const { return playerOffset; }
    static int LevelID();
    static void SetLevelID(int level);

    Handle<Transform> playerDriftParent;
    Vec3 playerOffset;

private:
    void Awake() override;
};

}  // namespace tarnline
