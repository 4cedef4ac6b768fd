#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sun, which shines along its object's z. Of several that are enabled, the last to be enabled counts.
class Light : public Component {
public:
    void Describe(Fields& fields) override;

    Color color;
    float intensity = 1;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
