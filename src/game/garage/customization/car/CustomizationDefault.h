#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// On a league's car: which of every catalogue's defaults are its own.
class CustomizationDefault : public Component {
public:
    void Describe(Fields& fields) override {
        fields("DefaultID", DefaultID).Check(DefaultID >= 0, "DefaultID is a place in the list of defaults");
    }

    int DefaultID = 0;
};

}  // namespace tarnline
