#pragma once

#include "game/Prelude.h"

namespace tarnline {

struct AttributionData;

/// Starts the cloud services and fetches the remote configuration. Whatever happens, it releases the A/B module.
class FirebaseController : public Component {
public:
    static inline Handle<FirebaseController> Instance;

    void Describe(Fields& fields) override { fields("debug", debug); }

    void Initialize();
    void FetchData() { StartCoroutine(FetchDataAsync()); }
    void ApplyRemoteConfig();
    void SkipRemoteConfig();

    void GetFirebaseToken() { StartCoroutine(AwaitInstallationToken()); }
    void FirebaseMessagingSubscriber();
    static void SendAdjustAttributeEvent(const std::optional<AttributionData>& attribution);

    /// The dependencies are there and the first fetch has started. Until then the cloud's analytics get nothing.
    bool isFirebaseInitialized = false;

private:
    void Awake() override;
    Routine Init();
    Routine FetchDataAsync();
    Routine AwaitInstallationToken();
    void Trace(const std::string& line) const;

    bool debug = false;
    bool subscribed = false;
};

}  // namespace tarnline
