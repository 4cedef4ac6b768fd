#pragma once

#include "game/services/outside/Attribution.h"

namespace tarnline {

/// A marker that is in view only while attribution runs in its sandbox. Once hidden, it stays so.
class AdjustEnvironmentIndicator : public Component {
public:
    static inline Event<AdjustEnvironment> OnChangeAdjustMode;
    static void ChangeAdjustEnvironment(AdjustEnvironment environment) { OnChangeAdjustMode(environment); }

private:
    void OnEnable() override { Listen(OnChangeAdjustMode, &AdjustEnvironmentIndicator::Apply); }
    void Start() override;
    void Apply(AdjustEnvironment environment) { gameObject->SetActive(environment == AdjustEnvironment::Sandbox); }
};

}  // namespace tarnline
