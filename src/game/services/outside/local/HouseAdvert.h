#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// The game's own full-screen advert: one of a few posters, and a countdown in real time. The cross closes it at any
/// moment; once the countdown is over, so does the large button, and either counts as watched.
class HouseAdvert : public Component {
public:
    /// Whether it was watched to its end. The card is gone by then.
    using Closed = std::function<void(bool watched)>;

    void Describe(Fields& fields) override;
    void Play(Closed whenClosed);

private:
    void Update() override;
    void ShowCountdown();
    void Close();
    bool IsOver() const { return elapsed >= seconds - Time::tolerance; }

    float seconds = 5;
    /// They take turns.
    std::vector<Handle<GameObject>> posters;
    Handle<Image> progress;
    Handle<Text> secondsLeft;
    Handle<GameObject> whileCounting;
    Handle<GameObject> whenOver;

    Closed closed;
    double elapsed = 0;
    bool soundWasPaused = false;
};

}  // namespace tarnline
