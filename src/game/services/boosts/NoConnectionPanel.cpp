/*
 * Polls the network and switches the panel on or off to match, so it goes away by itself once the
 * connection is back.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "engine/ui/Button.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"

namespace tarnline {

/// Covers the game while a phone has no connection. A desktop is never covered.
class NoConnectionPanel : public Component {
public:
    void Describe(Fields& fields) override {
        fields("noConnectionPanel", noConnectionPanel)("_tryAgainButton", _tryAgainButton);
    }

private:
    static constexpr float firstCheckSeconds = 1;
    static constexpr float checkSeconds = 3;

    void Start() override {
        // On Linux no check is made and the button gets no handler.
        if (Device::Info().platform == engine::Platform::Linux) return;
        CheckConnection();
        _tryAgainButton->onClick.Add(this, &NoConnectionPanel::CheckConnection);
        // Timed checks come at 1, 4 and 7 s and so on, besides those the button asks for.
        InvokeRepeating(&NoConnectionPanel::CheckConnection, firstCheckSeconds, checkSeconds);
    }

    void CheckConnection() {
        const bool offline = !Network::IsReachable();
        noConnectionPanel->SetActive(offline);
        // Published on every failed check, not just the first.
        if (offline) PubSub::Publish(InputEventArgs::ForcedRelease());
    }

    Handle<GameObject> noConnectionPanel;
    Handle<Button> _tryAgainButton;
};

CONTENT_TYPE(NoConnectionPanel);

}  // namespace tarnline
