#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// One race of the garage's strip.
class ProgressionBox : public Component {
public:
    void Describe(Fields& fields) override;

    void SetText(std::string_view number);
    void ResetAll();
    void SetDefault(std::string_view number);
    void SetCurrent(std::string_view number);
    void SetComplete(std::string_view number);
    /// The cup stands in for the number.
    void SetNextLeagueIcon(Handle<Sprite> cup);
    void ClearCups();

private:
    void OnEnable() override;

    Handle<Text> text;
    Handle<GameObject> currentIcon;
    Handle<Image> defaultIcon;
    Handle<GameObject> completeIcon;
    Handle<Image> cupImage;
};

}  // namespace tarnline
