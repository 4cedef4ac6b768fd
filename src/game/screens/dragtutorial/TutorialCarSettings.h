#pragma once

#include "game/race/opponent/AICarSettings.h"

namespace tarnline {

/// A first opponent for the physical car model. The scripted race takes its own from the league.
class TutorialCarSettings : public UniqueAsset<TutorialCarSettings> {
public:
    static constexpr std::string_view resourcePath = "Settings/TutorialCarSettings";
    void Describe(Fields& fields) override { fields("tutorialCar", tutorialCar); }

    /// With its gearbox built.
    Handle<AICarController> GetCar() const;

    AICar tutorialCar;
};

}  // namespace tarnline
