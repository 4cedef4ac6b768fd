#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// On a league's car: which of every catalogue's defaults are its own.
class CustomizationDefault : public Component {
public:
    void Describe(Fields& fields) override;

    /// A place among the `defaults` of the catalogues, counted from 0 in their order: not a league's id.
    int DefaultID = 0;
};

}  // namespace tarnline
