#pragma once

#include "game/Prelude.h"

namespace tarnline {

class LeagueSettings;
class UILeagueItem;

/// The screen of the event leagues: their cards, below what the wallet holds.
class EventMapScreen : public Component {
public:
    static inline Handle<EventMapScreen> instance;

    /// Swells the icon and lets it shrink back, over `time` each way.
    static void ImageScaleUpDown(Handle<Transform> image, float time, float delay);

    void Describe(Fields& fields) override;

    void CloseButton();
    void InitializeLeaguesUI();
    Handle<UILeagueItem> SpawnLeagueItemUI(Handle<LeagueSettings> league);

private:
    /// One currency's display. One with no text is left alone.
    struct Counter {
        Handle<Text> text;
        Handle<Image> image;
        double total = -1;
        bool isMoney = false;

        void CountTo(double newTotal, float seconds);
        void Settle();
    };

    void Awake() override;
    void OnEnable() override;

    Handle<UILeagueItem> leagueItemReference;
    /// The cards are its children.
    Handle<Transform> content;
    Handle<Button> closeButton;
    Counter gold;
    Counter money{.isMoney = true};
    Counter ticket;
    Counter nos;
    bool _initialized = false;
};

}  // namespace tarnline
