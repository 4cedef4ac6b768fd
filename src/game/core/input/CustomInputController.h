#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Publishes the finger on the bus, once play has started in a league that is open to the player.
/// It does not ask the interface: a press on a button counts too, unless it is in the bottom band.
class CustomInputController : public Component {
private:
    void OnEnable() override;
    void Update() override;
    Routine StartNextFrame();
    static void CreateEventArg(bool onMouseDown, bool onMouseHold, bool onMouseUp);

    bool gameStarted = false;
    bool _isInteractable = false;
};

}  // namespace tarnline
