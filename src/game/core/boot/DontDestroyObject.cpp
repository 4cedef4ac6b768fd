/*
 * Keeps objects alive across scene changes, though only the first persistent root to wake.
 */
#include "game/core/boot/DontDestroyObject.h"

namespace tarnline {

CONTENT_TYPE(DontDestroyObject);
CONTENT_TYPE(DontDestroySDK);

void DontDestroyObject::Awake() {
    if (instance) return Destroy(gameObject);
    instance = this;
    gameObject->SurviveSceneChanges();
}

}  // namespace tarnline
