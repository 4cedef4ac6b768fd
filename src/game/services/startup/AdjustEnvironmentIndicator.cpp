/*
 * After a short delay, sets the marker by the manager's current environment, unless the marker has
 * been hidden or disabled by then.
 */
#include "game/services/startup/AdjustEnvironmentIndicator.h"

#include "game/services/startup/AdjustManager.h"

namespace tarnline {
namespace {

constexpr float checkDelay = 5;

}  // namespace

CONTENT_TYPE(AdjustEnvironmentIndicator);

void AdjustEnvironmentIndicator::Start() {
    Invoke(
        [this] {
            if (IsActiveAndEnabled()) Apply(AdjustManager::Instance->Environment());
        },
        checkDelay);
}

}  // namespace tarnline
