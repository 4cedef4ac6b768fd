/*
 * Runs one advert card from opening to closing. Play picks the poster, pauses the audio listener
 * and draws the first countdown; Update adds real time until the end is reached; Close restores
 * the sound, destroys the card and reports whether the countdown had finished. Play has to come
 * before Close, as it stores the callback and the sound state that Close uses.
 */
#include "game/services/outside/local/HouseAdvert.h"

#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tarnline {
namespace {

PerRun<size_t> advertsPlayed;

}  // namespace

CONTENT_TYPE(HouseAdvert);

void HouseAdvert::Describe(Fields& fields) {
    fields("seconds", seconds)("posters", posters)("progress", progress)("secondsLeft", secondsLeft);
    fields("whileCounting", whileCounting)("whenOver", whenOver);
    fields.Check(seconds > 0, "seconds must be above 0");
    fields.Check(!posters.empty(), "needs at least one poster");
    fields.Action("Close", this, &HouseAdvert::Close);
}

void HouseAdvert::Play(Closed whenClosed) {
    closed = std::move(whenClosed);
    gameObject->SurviveSceneChanges();
    // The counter runs on across cards: with three posters, plays 0, 1, 2 and 3 show posters 0, 1,
    // 2 and 0. An empty list would divide by zero, hence the check in Describe.
    const Handle<GameObject> shown = posters[(*advertsPlayed)++ % posters.size()];
    for (const Handle<GameObject>& poster : posters) poster->SetActive(poster == shown);

    // Stopping game time does not stop an engine's hum.
    soundWasPaused = AudioListener::IsPaused();
    AudioListener::SetPaused(true);
    ShowCountdown();
}

void HouseAdvert::Update() {
    if (IsOver()) return;
    elapsed += Time::unscaledDelta;
    ShowCountdown();
}

void HouseAdvert::ShowCountdown() {
    progress->fillAmount = static_cast<float>(elapsed / seconds);
    // With 5 seconds and 1.2 elapsed, the fill is 0.24 and the text is 4, as 3.8 is rounded up.
    secondsLeft->SetText(std::to_string(SaturatingCast(std::ceil(seconds - elapsed))));
    whileCounting->SetActive(!IsOver());
    whenOver->SetActive(IsOver());
}

void HouseAdvert::Close() {
    AudioListener::SetPaused(soundWasPaused);
    Destroy(gameObject);
    closed(IsOver());
}

}  // namespace tarnline
