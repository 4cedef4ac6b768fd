#pragma once

#include "game/Prelude.h"

namespace tarnline {

enum class ABType { DEFAULT, A, B, C, D };

struct ABMap {
    void Describe(Fields& fields) { fields("type", type)("abConfigValue", abConfigValue)("abRemoteKey", abRemoteKey); }

    ABType type = ABType::DEFAULT;
    /// The remote value of `ABManager::AbKey` that selects it.
    std::string abConfigValue;
    /// A remote key that switches it on beside the selected one.
    std::string abRemoteKey;
};

/// Picks a group from the design analytics' own remote values. The game uses `QuarrowABModule` instead.
class ABManager : public Component {
public:
    static inline Handle<ABManager> instance;

    void Describe(Fields& fields) override;

    Routine SelectGroup();
    bool GetCurrentAB(ABType type) const;

    std::vector<ABMap> abList;
    ABType ForcedAB = ABType::DEFAULT;
    /// A build for testers, which is always in `ForcedAB`.
    bool diawiCheck = false;
    std::string AbKey;

private:
    void Awake() override;

    float initializationThreshold = 1;
    bool CustomID = false;

    ABMap currentAB;
    std::vector<ABMap> remoteList;
};

}  // namespace tarnline
