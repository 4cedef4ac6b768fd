#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// What to remember before a build for each kind of phone.
class WarningPopUp : public UniqueAsset<WarningPopUp> {
public:
    static constexpr std::string_view resourcePath = "Settings/WarningPopUp";

    void Describe(Fields& fields) override;

    std::vector<std::string> androidWarnings;
    std::vector<std::string> iosWarnings;
};

}  // namespace tarnline
