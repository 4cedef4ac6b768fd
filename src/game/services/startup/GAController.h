#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Starts the design analytics and the social service in a scene that has no `QuarrowSDK`.
class GAController : public Component {
public:
    static inline Handle<GAController> instance;

    void InitGA();
    static void SetDimensions(std::string_view dimension);

    // A stored dimension.
    static bool HasDimension();
    static std::string Dimension();
    static void SetDimension(std::string dimension);

    bool initCompleted = false;

private:
    void Awake() override;
    /// The analytics start when the services do, not when the loading screen goes.
    void OnEnable() override;
    Routine InitializeAfterAsking();
};

}  // namespace tarnline
