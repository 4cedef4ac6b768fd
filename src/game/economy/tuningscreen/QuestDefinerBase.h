#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// On a car: shows some of its league's tunings. Keep it on an object that is never disabled, for afterwards it would
/// hear only of purchases.
class QuestDefinerBase : public Component {
public:
    void CheckQuestStatus() { CheckQuestComplete(0); }

protected:
    /// As the current league has it stored.
    static bool IsCompleted(int questID);

    void Awake() override;
    /// The tuning has just been bought.
    virtual void QuestClaimed(int questID);
    /// The tuning screen says that the tuning was bought at some time.
    virtual void CheckQuestComplete(int questID) = 0;
    /// A switch was flipped or restored. `id` is its tuning's on-id or off-id.
    virtual void ReverseQuest(int id, bool toggleValue) = 0;

private:
    void OnEnable() override;
};

}  // namespace tarnline
