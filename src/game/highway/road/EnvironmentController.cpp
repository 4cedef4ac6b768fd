/*
 * Draws one of a look's road sets at random and returns its piece ids, remembering the index in
 * selectedIndex so that the next draw differs.
 */
#include "game/highway/road/EnvironmentController.h"

#include "game/highway/road/EnvironmentProperties.h"

namespace tarnline::highway {

CONTENT_TYPE(EnvironmentController);

void EnvironmentController::Describe(Fields& fields) {
    fields("selectedIndex", selectedIndex);
}

void EnvironmentController::Awake() {
    if (!instance) instance = this;
}

void EnvironmentController::OnDestroy() {
    // A second controller that goes away must not clear the first one's registration.
    if (instance.Get() == this) instance = {};
}

std::vector<int> EnvironmentController::GetRandomEnvironment(EnvironmentType environmentType) {
    const auto properties = EnvironmentProperties::Instance();
    const EnvironmentMap* map = properties ? properties->Find(environmentType) : nullptr;
    if (!map || map->environmentOrder.empty()) return {};
    const int count = static_cast<int>(map->environmentOrder.size());
    // Drawn again while it matches the last index; with a single set that would never end, hence
    // the test on the count. The index is kept without its look, so the same number is also passed
    // over after a change of look.
    int index = Random::Range(0, count);
    while (count > 1 && index == selectedIndex) index = Random::Range(0, count);
    selectedIndex = index;
    return ParseRoadSet(map->environmentOrder[index]);
}

}  // namespace tarnline::highway
