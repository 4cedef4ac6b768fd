#pragma once

#include "game/Prelude.h"

namespace tarnline {

/// Knows, to within two seconds, whether the device has any network.
class ConnectionManager : public Component {
public:
    static inline Handle<ConnectionManager> instance;

    void CheckConnection();

    bool internetConnection = false;

private:
    void Awake() override;
    void Start() override;
};

}  // namespace tarnline
