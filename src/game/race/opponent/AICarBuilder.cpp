/*
 * Holds the rivals' looks and colours, and finds, picks or steps through them. Model parts come
 * from a bundle that is opened on first use and then kept. A look or mesh that can't be found by
 * name throws, and the random picks rely on neither list being empty, which Describe checks.
 */
#include "game/race/opponent/AICarBuilder.h"

#include "engine/assets/Bundle.h"
#include "engine/render/Material.h"
#include "game/core/util/Logger.h"
#include "game/race/flow/DragLevelManager.h"

namespace tarnline {

CONTENT_TYPE(AICarBuilder);

void CarProp::Describe(Fields& fields) {
    fields("CarName", CarName)("ChasisPath", ChasisPath)("WheelPath", WheelPath)("ShadowPath", ShadowPath);
    fields("chasisPosition", chasisPosition)("chasisRotation", chasisRotation)("WheelScale", WheelScale);
    fields("WheelFLPos", WheelFLPos)("WheelFRPos", WheelFRPos)("WheelRLPos", WheelRLPos)("WheelRRPos", WheelRRPos);
    fields("WheelFLRot", WheelFLRot)("WheelFRRot", WheelFRRot)("WheelRLRot", WheelRLRot)("WheelRRRot", WheelRRRot);
    fields("chasisMaterials", chasisMaterials)("wheelMaterials", wheelMaterials);
    fields("mainMaterialIndex", mainMaterialIndex);
}

void AICarBuilder::Describe(Fields& fields) {
    fields("cars", cars)("colors", colors);
    fields.Check(!cars.empty() && !colors.empty(), "needs at least one look and one colour");
}

void AICarBuilder::LoadAICarBundle() {
    // If opening gives nothing, the pointer stays empty and the next call tries again.
    if (!bundle) bundle = engine::Bundle::Open("newaicars");
}

std::shared_ptr<engine::Bundle> AICarBuilder::GetCarBundle() {
    LoadAICarBundle();
    return bundle;
}

Handle<GameObject> AICarBuilder::GetMesh(const std::string& name) {
    // Each look's own part alone: the whole catalogue would load every rival's model for the one that races.
    const Handle<GameObject> found = GetCarBundle() ? bundle->LoadPart("aicars", name) : nullptr;
    // A bundle that did not open ends here too, with the same message as a missing part.
    if (!found) throw std::runtime_error("the bundle newaicars has no mesh " + name);
    return found;
}

bool AICarBuilder::HasCar(std::string_view name) const {
    return std::ranges::count(cars, name, &CarProp::CarName) > 0;
}

// The reference points into `cars`, so don't keep it across AddCar, which can move the elements.
const CarProp& AICarBuilder::GetCar(std::string_view name) const {
    const auto found = std::ranges::find(cars, name, &CarProp::CarName);
    if (found == cars.end()) throw std::runtime_error("AICarBuilder has no look " + std::string(name));
    return *found;
}

const std::string& AICarBuilder::GetRandomCarPath() const {
    return cars[static_cast<size_t>(Random::Range(0, static_cast<int>(cars.size())))].CarName;
}

Color AICarBuilder::GetRandomColor() const {
    int index = DragLevelManager::GetColorID();
    // The stored index wins while it fits the list: with 6 colours, 5 is kept, but -1 or 6 is
    // drawn anew. Storing the draw gives later calls the same colour.
    if (index < 0 || index >= std::ssize(colors)) {
        index = Random::Range(0, static_cast<int>(colors.size()));
        DragLevelManager::SetColorID(index);
    }
    return colors[static_cast<size_t>(index)];
}

void AICarBuilder::AddCar(CarProp carProp) {
    // Names are the lookup key, so a second look with the same name is logged and dropped.
    if (HasCar(carProp.CarName)) return Logger::Error("Builder Contains this car");
    cars.push_back(std::move(carProp));
}

const std::string& AICarBuilder::Browse(int step) {
    const auto count = static_cast<int>(cars.size());
    // Adding the count keeps a backward step from going negative: with 4 looks, stepping -1 from 0
    // gives 3 % 4 = 3. This holds for steps down to minus the count, and the list must not be
    // empty.
    carID = (carID + step + count) % count;
    return cars[static_cast<size_t>(carID)].CarName;
}

}  // namespace tarnline
