#pragma once

#include "game/Prelude.h"

namespace tarnline {

class LeagueSettings;
class UIDynamicArea;

/// The win screen's league block: a cup flies in, and the next league's car fills up towards the goal.
class LeagueWinUIManager : public Component {
public:
    static inline Handle<LeagueWinUIManager> instance;

    void Describe(Fields& fields) override;

    /// After the level has advanced.
    void Initialize();
    /// The same block, standing still, for a lost race.
    void FailInitialize();

    void AddCup();
    void AnimateProgression();
    void ShineAnimation();
    /// How far to the left the flying cup swings.
    static float GetStarXPos();

    /// The block names no league; a layout may place a label here, which stays as the scene wrote it.
    Handle<Text> nextLeagueNameText;

private:
    void Awake() override;
    void OnEnable() override;

    /// Shows the block at `shownLevel`. False when the goal was passed earlier.
    bool Present(const LeagueSettings& league, int shownLevel);
    void ShowCups(bool shown);
    void ShowBottomArea();

    Handle<GameObject> mid;
    Handle<GameObject> disableOnTuto;
    Handle<GameObject> progressTexts;
    Handle<Text> currentProgressionText;
    Handle<Text> maxProgressionText;
    Handle<GameObject> checkIconObject;
    Handle<Image> carImageDummy;
    Handle<Image> carImageFiller;
    std::vector<Handle<Image>> cupImages;
    Handle<RectTransform> animatedCup;
    Handle<RectTransform> orginalCup;
    Handle<RectTransform> targetCup;
    Handle<RectTransform> shineRect;
    /// The claim buttons, which wait for the cup.
    Handle<UIDynamicArea> bottomArea;
    /// The block serves the highway mode.
    bool racingAB = false;

    /// As it stood when the race button was pressed.
    bool IsTutorialCompleted = false;
};

}  // namespace tarnline
