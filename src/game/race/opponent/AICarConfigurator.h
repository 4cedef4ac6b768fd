#pragma once

#include "game/race/opponent/AICarBuilder.h"

namespace tarnline {

/// Dresses the opponent in one of the builder's looks.
class AICarConfigurator : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::string_view path);
    /// Reads the present look back, for authoring.
    CarProp GetCarProps() const;

private:
    Handle<MeshRenderer> Chasis, FL, FR, RL, RR;
    /// What takes the colour.
    Handle<Renderer> body;
};

}  // namespace tarnline
