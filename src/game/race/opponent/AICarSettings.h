#pragma once

#include "game/Prelude.h"

namespace tarnline {

class AICarController;
class GearSystem;

/// The opponent of one race.
struct AICar {
    /// Its look, by name in the `AICarBuilder`.
    std::string path;
    /// In world units.
    float levelDistance = 0;
    /// The lowest power level at which the race reads as challenging.
    int difficultyLevel = 0;
    /// Its own power level, before the handicap.
    int powerUpgrade = 0;
    Handle<GearSystem> gear;

    // For the physical model only.
    Handle<AICarController> carController;
    int gearCount = 0;
    float maxSpeed = 0;
    float engineTorque = 0;

    void Describe(Fields& fields);
};

/// A league's opponents, by race level. Past the last, races go on against ever stronger copies of the player's car.
class AICarSettings : public UniqueAsset<AICarSettings> {
public:
    static constexpr std::string_view resourcePath = "Settings/AICarSettings";
    /// The power levels that an opponent gives away to a player who shifts by hand.
    static constexpr int manualHandicap = 2;
    static constexpr std::string_view noPath = "null";

    void Describe(Fields& fields) override;

    /// Once the tutorial is done, it also announces the record's distance.
    AICar GetCar(int i) const;
    float GetLevelDistance(int levelID) const;
    int GetPowerUpgrade(int levelID) const;
    int GetRaceDifficulty(int levelID) const;
    bool IsLevelExist(int levelID) const { return levelID < std::ssize(cars); }
    void RaceWin(int i) const;

    int GetRandomAiID() const { return Random::Range(0, static_cast<int>(cars.size())); }
    const AICar& GetRandomCar() const { return Listed(GetRandomAiID()); }
    /// This install has the variant in which the player's car shifts by itself.
    static bool autoMode();

    // Stored for the current league, until its next win.
    static std::string currentAIPath();
    static void SetCurrentAIPath(std::string_view path);
    /// -1 until one is chosen.
    static int colorID();
    static void SetColorID(int id);
    /// Always an index of `levelDistances`.
    int levelDistanceID() const;
    static void SetLevelDistanceID(int id);

    std::vector<AICar> cars;
    /// Taken in turn, past the end of `cars`.
    std::vector<float> levelDistances;
    AICar tutorialCar;

private:
    /// The last one for a level past the end.
    const AICar& Listed(int levelID) const;
    int GainPastTheEnd(int levelID) const;
};

}  // namespace tarnline
