#pragma once

#include "game/Prelude.h"

namespace tarnline {

class NotifierIdleAnimation;

/// The marks on a button of the bottom bar: a wiggling one that says "look here", and one that says "all done".
struct AttentionBadge {
    void Describe(Fields& fields);

    /// Shows the first mark, and starts its wiggle afresh.
    void Raise() const;
    /// Hides both.
    void Clear() const;
    void Tick() const;
    bool IsTicked() const;

    // Either may be left out.
    Handle<NotifierIdleAnimation> attention;
    Handle<GameObject> done;
};

}  // namespace tarnline
