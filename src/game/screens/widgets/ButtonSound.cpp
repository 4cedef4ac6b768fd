/*
 * Plays a clip when a button is clicked: Awake settles which button, Start subscribes to it, and
 * each click goes to the sound manager if one exists.
 */
#include "game/screens/widgets/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/presentation/sound/SoundManager.h"

namespace tarnline {

CONTENT_TYPE(ButtonSound);

void ButtonSound::Describe(Fields& fields) {
    fields("canPlay", canPlay)("myButton", myButton)("clipType", clipType);
    fields.Action("PlayButtonSound", this, &ButtonSound::PlayButtonSound);
}

void ButtonSound::Awake() {
    if (!myButton) myButton = GetComponentInParent<Button>();
}

void ButtonSound::Start() {
    // `canPlay` is read once, here, so changing it later neither adds nor removes the click sound.
    if (myButton && canPlay) myButton->onClick.Add(this, &ButtonSound::PlayButtonSound);
}

void ButtonSound::PlayButtonSound() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(clipType);
}

}  // namespace tarnline
