/*
 * Draws one numbered box by resetting it to a plain look and then adding at most one state on top:
 * SetCurrent and SetComplete both start from SetDefault, which starts from ResetAll. The cup is a
 * separate layer that ResetAll leaves alone, so a caller clears it with ClearCups first and sets
 * it after the state.
 */
#include "game/economy/progress/ProgressionBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventManager.h"
#include "game/economy/leagues/LeagueManager.h"

namespace tarnline {
namespace {

constexpr Vec3 currentScale{1.2f};
constexpr Vec3 goalScale{1.15f};

}  // namespace

CONTENT_TYPE(ProgressionBox);

void ProgressionBox::Describe(Fields& fields) {
    fields("text", text)("cupImage", cupImage);
    fields("currentIcon", currentIcon)("defaultIcon", defaultIcon)("completeIcon", completeIcon);
}

void ProgressionBox::OnEnable() {
    // The league's colour is taken when the league is loaded and not on a redraw; ResetAll leaves
    // it as it is.
    Listen(EventManager::OnLeagueLoaded,
           [this] { defaultIcon->color = LeagueManager::instance->currentLeague->LeagueProgressColor; });
}

void ProgressionBox::SetText(std::string_view number) {
    text->SetText(number);
}

void ProgressionBox::ResetAll() {
    transform->SetLocalScale(Vec3(1));
    currentIcon->SetActive(false);
    defaultIcon->gameObject->SetActive(true);
    completeIcon->SetActive(false);
    SetText("");
}

void ProgressionBox::SetDefault(std::string_view number) {
    ResetAll();
    SetText(number);
}

void ProgressionBox::SetCurrent(std::string_view number) {
    SetDefault(number);
    currentIcon->SetActive(true);
    transform->SetLocalScale(currentScale);
}

void ProgressionBox::SetComplete(std::string_view number) {
    SetDefault(number);
    completeIcon->SetActive(true);
}

void ProgressionBox::SetNextLeagueIcon(Handle<Sprite> cup) {
    cupImage->sprite = cup;
    cupImage->gameObject->SetActive(true);
    text->gameObject->SetActive(false);
    // A current box that also carries the cup keeps its scale of 1.2, while another box grows from
    // 1 to 1.15.
    if (transform->LocalScale() != currentScale) transform->SetLocalScale(goalScale);
}

void ProgressionBox::ClearCups() {
    cupImage->gameObject->SetActive(false);
    text->gameObject->SetActive(true);
}

}  // namespace tarnline
