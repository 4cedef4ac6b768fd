/*
 * Binds the cues PlaySound and AnimationEnd by name, so the badge's animation can play its sound
 * and report its end.
 */
#include "game/services/boosts/Ticket.h"

#include "engine/audio/AudioSource.h"

namespace tarnline {

CONTENT_TYPE(Ticket);

void Ticket::Describe(Fields& fields) {
    fields("audioSource", audioSource);
    fields.Action("PlaySound", this, &Ticket::PlaySound);
    fields.Action("AnimationEnd", this, &Ticket::AnimationEnd);
}

void Ticket::PlaySound() {
    if (audioSource) audioSource->Play();
}

}  // namespace tarnline
