#pragma once

#include "game/Prelude.h"

namespace tarnline {

class CustomizationApplier;

/// One wheel's mount. Its first child is the wheel that the car was built with.
class WheelHolder : public Component {
public:
    /// Nothing happens while the wheel tab is closed.
    void ChangeWheel(Handle<GameObject> wheelObject, float scaleMultiplier);

    Handle<Transform> CurrentWheel;
    /// Those of the wheel's active children.
    std::vector<Handle<MeshRenderer>> MeshRenderers;

private:
    void Awake() override;
    void UpdateMeshRenderers();

    Handle<GameObject> latestWheelObject;
};

class WheelController : public Component {
public:
    /// That of the present car.
    static inline Handle<WheelController> Instace;

    void Describe(Fields& fields) override;

    /// Mounts the equipped wheels.
    void Initialize();
    /// Mounts the previewed wheels. The catalogue knows which they are, so the index goes unread.
    void UpdateWheel(int wheelIndex);
    std::vector<Handle<MeshRenderer>> GetWheelRenderers() const;
    /// The car that it belongs to. Nothing in the game asks.
    Handle<tarnline::CustomizationApplier> CustomizationApplier();
    Handle<tarnline::CustomizationApplier> _customizationApplier;

    /// The car's own wheel in the catalogue.
    int DefaultWheelID = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void Mount(Handle<GameObject> wheelObject);

    std::vector<Handle<WheelHolder>> wheelHolders;
    float scaleMultiplier = 1;
};

}  // namespace tarnline
