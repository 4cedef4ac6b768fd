#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The badge of a rewarded button. It passes on the two cues of the animation in which a ticket is spent.
class Ticket : public Component {
public:
    void Describe(Fields& fields) override;

    Event<> OnAnimationEnd;

private:
    void PlaySound();
    void AnimationEnd() { OnAnimationEnd(); }

    Handle<AudioSource> audioSource;
};

}  // namespace tarnline
