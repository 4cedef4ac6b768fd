#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Starts the outside services, in their order. It waits for none of them to answer.
class QuarrowSDK : public Component {
public:
    static inline engine::Handle<QuarrowSDK> Handle;

    void Describe(Fields& fields) override { fields("isFirebaseEnabled", isFirebaseEnabled); }

    /// Everything after the adverts.
    void Initialize();
    /// Starts the social service for `owner`, and stops game time whenever that covers the game.
    static void StartSocial(Component& owner);
    static void OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }
    /// No phone of ours asks for tracking consent.
    static void RequestTrackingPermission() {}

    bool isSdksReady = false;

private:
    void Awake() override;
    void Start() override { StartCoroutine(StartRoutine()); }
    Routine StartRoutine();

    bool isFirebaseEnabled = true;
};

}  // namespace tarnline
