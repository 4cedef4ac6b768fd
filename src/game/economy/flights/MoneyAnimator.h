#pragma once

#include "game/Prelude.h"
#include "game/core/events/UIScreenType.h"
#include "game/economy/flights/UIDiamondAnimationType.h"

namespace tarnline {

/// The coins that fly for an amount: 10 to 25, and none for what is no number.
int FlyingCoinCount(double amount);

/// Pays a reward with a flight of coins to the counter. One amount is in flight at a time.
///
/// What is in flight is owed, and the store knows it from the frame in which the flight begins: a game that ends before
/// the credit pays it when it next loads a league. So a race's prize, or the offline earnings, are never had by halves.
class MoneyAnimator : public Component {
public:
    static inline Handle<MoneyAnimator> instance;
    static constexpr std::string_view owedKey = "UnpaidMoney";

    void Describe(Fields& fields) override;

    /// Credits the amount once the last coin has left. One that is still owed is credited first.
    void PlayAnimation(double toAddMoney, UIScreenType activeScreen);
    /// One coin of the running flight. `win` is true on both of the race's end panels, `isWin` only on the winner's.
    void InstatiateUIImage(bool win, bool isWin);
    /// Coins from a place in the world. They pay nothing.
    void PlayAnimationSingleMoney(int toAddMoney, Vec3 startPos);
    /// Stores that amount as owed, until a flight takes its place. For a prize that is earned before it is paid.
    static void Owe(double amount);

    /// The last flight is over. The end panels wait for it.
    bool moveStatus = false;
    /// A counter for a layout that has its own, and whether flights keep their default target. Nothing reads them.
    Handle<RectTransform> diamodImageEndAB;
    bool defPos = true;

private:
    void Awake() override;
    void OnEnable() override;
    Routine MoneyRoutine(double amount);
    Routine SingleMoneyRoutine(int count, Vec3 startPos);
    void Credit(bool animated);
    /// What an earlier run owed, once a league is there to be paid in.
    void PayWhatIsOwed();
    Handle<RectTransform> StartAnchor() const;

    UIDiamondAnimationType animationType = UIDiamondAnimationType::LINEAR;
    // The seconds of a coin's flight.
    float speed = 0.75f;
    float winScreenSpeed = 0.75f;

    // Where coins start: on the win screen, the bonus screen, the fail panel and the garage's screen.
    Handle<RectTransform> diamodImageStart;
    Handle<RectTransform> diamodImageStart2;
    Handle<RectTransform> diamodImageStartFAIL;
    Handle<RectTransform> punchRewStart;
    // Where they land.
    Handle<RectTransform> diamodImageEnd;
    Handle<RectTransform> diamodImageEndAlternateWin;
    Handle<RectTransform> diamodImageEndAlternateFail;
    // The parent and the target of coins from the world.
    Handle<RectTransform> m_Parent;
    Handle<RectTransform> punchRewardedUI;

    UIScreenType runScreen = UIScreenType::GAME;
    /// `currentAddOn` is still owed.
    bool moneyActive = false;
    double currentAddOn = 0;
    bool settled = false;
};

}  // namespace tarnline
