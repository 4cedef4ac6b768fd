#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/highway/EnvironmentType.h"

namespace tarnline::highway {

/// Chooses the road sets that the spawners lay, never the same one twice running when a look has more.
class EnvironmentController : public Component {
public:
    /// The first one to wake, until it is destroyed.
    static inline Handle<EnvironmentController> instance;

    void Describe(Fields& fields) override;

    /// The piece ids of a road set of that look; none when the look has no sets.
    std::vector<int> GetRandomEnvironment(EnvironmentType environmentType);

    /// The road set chosen last.
    int selectedIndex = -1;

private:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tarnline::highway
