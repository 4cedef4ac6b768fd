#pragma once

#include "game/Prelude.h"

namespace tarnline {

class LeagueSettings;
class UIDynamicArea;

/// Puts the three pictures that present a league on those images.
void ShowLeaguePictures(const LeagueSettings& league, Handle<Image> car, Handle<Image> header, Handle<Image> cup);

/// A window about the next league, which slides in over the garage.
class LeaguePanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide();

protected:
    void Awake() override;
    void Open();

    Handle<Image> nextCarImage;
    Handle<Image> nextLeagueHeaderImage;
    Handle<Image> nextCupImage;

private:
    Handle<UIDynamicArea> uiArea;
    Handle<CanvasGroup> canvasGroup;
};

}  // namespace tarnline
