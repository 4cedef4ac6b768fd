/*
 * Types a new stack count into its text digit by digit, as a short tween over the number of
 * characters shown.
 */
#include "game/template/player/PlayerUINotifier.h"

#include "engine/ui/Text.h"

namespace tarnline::runner {

CONTENT_TYPE(PlayerUINotifier);

void PlayerUINotifier::Describe(Fields& fields) {
    fields("stackCountText", stackCountText);
}

void PlayerUINotifier::OnStackCountChanged(int count) {
    constexpr float typingSeconds = 0.11f;
    const std::string digits = std::to_string(count);
    // The digits are captured by value because the tween outlives this call; 125 grows from
    // nothing to "125".
    tween::Value(this, size_t{0}, digits.size(), typingSeconds,
                 [this, digits](size_t typed) { stackCountText->SetText(std::string_view(digits).substr(0, typed)); });
}

}  // namespace tarnline::runner
