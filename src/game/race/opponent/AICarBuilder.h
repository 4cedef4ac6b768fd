#pragma once

#include "game/Prelude.h"

namespace engine {
class Bundle;
}

namespace tarnline {

/// One look for the opponent.
struct CarProp {
    std::string CarName;
    // Children of the bundle's object.
    std::string ChasisPath;
    std::string WheelPath;
    /// The shadow that fits the look's footprint. Without one, the opponent keeps the shadow that it was made with.
    std::string ShadowPath;
    /// Kept with the look, and not applied: the body sits where the template has it.
    Vec3 chasisPosition, chasisRotation;
    Vec3 WheelFLPos, WheelFRPos, WheelRLPos, WheelRRPos;
    Vec3 WheelFLRot, WheelFRRot, WheelRLRot, WheelRRRot;
    Vec3 WheelScale{1};
    std::vector<Handle<Material>> chasisMaterials;
    std::vector<Handle<Material>> wheelMaterials;
    /// The body's slots that take the opponent's colour. The player's car must not share their materials.
    std::vector<int> mainMaterialIndex;

    void Describe(Fields& fields);
};

/// The looks and colours that opponents come in.
class AICarBuilder : public UniqueAsset<AICarBuilder> {
public:
    static constexpr std::string_view resourcePath = "Settings/AICarBuilder";
    void Describe(Fields& fields) override;

    void LoadAICarBundle();
    /// Null when it cannot be opened.
    std::shared_ptr<engine::Bundle> GetCarBundle();
    /// Throws when there is no such mesh.
    Handle<GameObject> GetMesh(const std::string& name);

    bool HasCar(std::string_view name) const;
    /// Throws when there is no such look.
    const CarProp& GetCar(std::string_view name) const;
    const std::string& GetRandomCarPath() const;
    /// The same one until the league's next win.
    Color GetRandomColor() const;

    // For authoring.
    void AddCar(CarProp carProp);
    const std::string& NextCar() { return Browse(1); }
    const std::string& PreviousCar() { return Browse(-1); }

    std::vector<CarProp> cars;
    std::vector<Color> colors;

private:
    const std::string& Browse(int step);

    int carID = 0;
    std::shared_ptr<engine::Bundle> bundle;
};

}  // namespace tarnline
