#pragma once

#include "game/Prelude.h"

namespace tarnline::runner {

/// A label for the size of the player's stack.
class PlayerUINotifier : public Component {
public:
    void Describe(Fields& fields) override;

    /// Types the count in, digit by digit.
    void OnStackCountChanged(int count);

private:
    Handle<Text> stackCountText;
};

}  // namespace tarnline::runner
