#pragma once

#include "game/Prelude.h"

namespace tarnline {

class LeagueSettings;
class UIDynamicArea;

/// The three pictures that present a league.
struct LeaguePictures {
    Handle<Image> car;
    Handle<Image> header;
    Handle<Image> cup;

    void Describe(Fields& fields);
    void Show(const LeagueSettings& league) const;
};

/// A window about the next league, which slides in over the garage.
class LeaguePanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Hide();

protected:
    void Awake() override;
    void Open();

    LeaguePictures next;

private:
    Handle<UIDynamicArea> uiArea;
    Handle<CanvasGroup> canvasGroup;
};

}  // namespace tarnline
