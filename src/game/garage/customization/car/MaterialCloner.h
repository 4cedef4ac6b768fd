#pragma once

#include "engine/render/Material.h"
#include "game/Prelude.h"
#include "game/garage/customization/CustomizationType.h"

namespace tarnline {

/// A car's private copies of its materials, so that colouring it changes no other car.
class MaterialCloner : public Component {
public:
    /// That of the newest car; empty once that car is gone.
    static inline Handle<MaterialCloner> Instance;

    void Describe(Fields& fields) override;

    Handle<Material> GetBodyMaterial() { return body.Copy(); }
    Handle<Material> GetRimMaterial() { return rim.Copy(); }
    Handle<Material> GetWindowMaterial() { return window.Copy(); }
    /// Empty but for `PAINT`, `WHEELCOLOR` and `WINDOW`.
    Handle<Material> GetMaterial(CustomizationType type);

    /// Puts this car's paint on whatever is painted at or below `part`: models come in the shared one.
    void ShareBodyPaint(Handle<GameObject> part);

private:
    struct Cloned {
        Handle<Material> Copy();

        Handle<Material> original;
        std::unique_ptr<Material> clone;
    };

    void Awake() override;

    Cloned body;
    Cloned rim;
    Cloned window;
};

}  // namespace tarnline
