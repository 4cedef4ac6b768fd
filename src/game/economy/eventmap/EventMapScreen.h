#pragma once

#include "game/Prelude.h"

namespace tarnline {

class LeagueSettings;
class UILeagueItem;

/// The screen of the event leagues: their cards, below what the wallet holds.
class EventMapScreen : public Component {
public:
    static inline Handle<EventMapScreen> instance;

    void Describe(Fields& fields) override;

    void CloseButton();
    void InitializeLeaguesUI();
    Handle<UILeagueItem> SpawnLeagueItemUI(Handle<LeagueSettings> league);
    /// Swells the icon and lets it shrink back, over `time` each way.
    void ImageScaleUpDown(Handle<RectTransform> image, float time, float delay);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // A currency whose text is not set is left alone.
    void OnPublishTotalGold(int total);
    void PublishTotalCoin();
    void OnPublishTotalTicket(int total);
    void OnPublishTotalNos(int total);
    void OnLeagueLoaded();
    /// The map shows the main money's own icon, whatever league is current.
    void OnUpdateMoneySprite(Handle<Sprite>) {}
    void SettleCounters();

    Handle<UILeagueItem> leagueItemReference;
    /// The cards are its children.
    Handle<Transform> content;
    Handle<Button> closeButton;
    bool _initialized = false;

    Handle<Text> goldText;
    Handle<Text> moneyText;
    Handle<Text> ticketText;
    Handle<Text> nosText;
    Handle<Image> goldImage;
    Handle<Image> moneyImage;
    Handle<Image> ticketImage;
    Handle<Image> nosImage;
    // What the texts last counted to. Each first total counts up from -1.
    int currentGold = -1;
    int currentTicket = -1;
    int currentNos = -1;
    double currentMoney = -1;
    /// The last icon pulse.
    Tween scaleTween;
};

}  // namespace tarnline
