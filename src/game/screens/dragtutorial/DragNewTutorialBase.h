#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// One step of the drag tutorial, on the button that is its panel.
class DragNewTutorialBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// The player has acted on the step.
    virtual void Function();
    /// Shows the step; with `status` it also pauses the race.
    virtual void Activate(bool status);
    /// Hides the step, and resumes the race.
    virtual void Deactivate();

private:
    void Start() override;
    void SetShown(bool shown);

    /// Shown and hidden with the step.
    std::vector<Handle<GameObject>> stepObjects;
};

}  // namespace tarnline
