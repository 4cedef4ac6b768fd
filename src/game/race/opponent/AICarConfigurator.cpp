/*
 * Puts a look from the builder onto the renderers that the opponent already has, and can read one
 * back from them. Dressing swaps meshes, shared materials and wheel poses in place, then paints
 * the slots that take the colour. Reading back takes names, materials and local poses off the same
 * renderers, so that a look can be set up by hand and kept.
 */
#include "game/race/opponent/AICarConfigurator.h"

#include "engine/render/MeshRenderer.h"

namespace tarnline {

CONTENT_TYPE(AICarConfigurator);

void AICarConfigurator::Describe(Fields& fields) {
    fields("Chasis", Chasis)("FL", FL)("FR", FR)("RL", RL)("RR", RR)("Shadow", Shadow)("body", body);
}

// An unknown look throws in GetCar, before anything on the opponent has changed.
void AICarConfigurator::Init(std::string_view path) {
    AICarBuilder& builder = *AICarBuilder::Instance();
    const CarProp& prop = builder.GetCar(path);
    mainMaterialIndex = prop.mainMaterialIndex;
    const auto meshNamed = [&](const std::string& name) {
        return builder.GetMesh(name)->GetComponent<MeshRenderer>()->mesh;
    };

    Chasis->mesh = meshNamed(prop.ChasisPath);
    Chasis->SetSharedMaterials(prop.chasisMaterials);
    if (Shadow && !prop.ShadowPath.empty()) Shadow->mesh = meshNamed(prop.ShadowPath);

    // The wheels share one mesh, one set of materials and one scale, and differ only in position
    // and rotation.
    const auto fit = [&](Handle<MeshRenderer> wheel, Vec3 position, Vec3 rotation) {
        wheel->mesh = meshNamed(prop.WheelPath);
        wheel->SetSharedMaterials(prop.wheelMaterials);
        wheel->transform->SetLocalPosition(position);
        wheel->transform->SetLocalEulerAngles(rotation);
        wheel->transform->SetLocalScale(prop.WheelScale);
    };
    fit(FL, prop.WheelFLPos, prop.WheelFLRot);
    fit(FR, prop.WheelFRPos, prop.WheelFRRot);
    fit(RL, prop.WheelRLPos, prop.WheelRLRot);
    fit(RR, prop.WheelRRPos, prop.WheelRRRot);

    // The colour goes into the shared material itself, so whatever else uses that material changes
    // with it.
    for (const int slot : mainMaterialIndex) body->SharedMaterial(slot)->color = builder.GetRandomColor();
}

CarProp AICarConfigurator::GetCarProps() const {
    CarProp prop;
    prop.CarName = Name();
    prop.ChasisPath = Chasis->mesh->Name();
    prop.WheelPath = FL->mesh->Name();
    if (Shadow) prop.ShadowPath = Shadow->mesh->Name();
    prop.chasisMaterials = Chasis->SharedMaterials();
    prop.wheelMaterials = FL->SharedMaterials();
    prop.WheelScale = FL->transform->LocalScale();

    const auto poseOf = [](Handle<MeshRenderer> wheel) {
        return std::pair(wheel->transform->LocalPosition(), wheel->transform->LocalEulerAngles());
    };
    std::tie(prop.WheelFLPos, prop.WheelFLRot) = poseOf(FL);
    std::tie(prop.WheelFRPos, prop.WheelFRRot) = poseOf(FR);
    std::tie(prop.WheelRLPos, prop.WheelRLRot) = poseOf(RL);
    std::tie(prop.WheelRRPos, prop.WheelRRRot) = poseOf(RR);
    return prop;
}

}  // namespace tarnline
