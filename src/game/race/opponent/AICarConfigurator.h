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
    /// The opponent cannot be repainted, so the colour that it answers with is none: -1.
    static int ChangeColors(int /*color*/) { return -1; }

    /// The body's slots that took the colour of the present look.
    std::vector<int> mainMaterialIndex;

private:
    Handle<MeshRenderer> Chasis, FL, FR, RL, RR;
    /// On the ground, apart from the body, which pitches and rolls.
    Handle<MeshRenderer> Shadow;
    /// What takes the colour.
    Handle<Renderer> body;
};

}  // namespace tarnline
