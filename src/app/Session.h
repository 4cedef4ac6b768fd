#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Store.h"

namespace tarnline {

class Outages;

/// The outside world of one run of the game, real or simulated.
struct SessionSetup {
    engine::EngineSetup engine;
    std::shared_ptr<engine::Clock> clock;
    std::shared_ptr<engine::Device> device;
    std::shared_ptr<engine::Network> network;
    std::shared_ptr<engine::Store> store;
    /// With none, the game plays silently.
    std::shared_ptr<engine::AudioDevice> audio;
    /// With none, the outside services all work.
    std::shared_ptr<Outages> outages;
    std::optional<engine::Endpoint> timeServer;
    engine::IVec2 screenSize = engine::Screen::defaultSize;
    /// Empty for the project's first.
    std::string scene;
};

/// An engine whose first scene has woken. Throws a `ContentError` when that cannot be built, and an
/// `std::invalid_argument` for a scene that the project lists after its first.
std::unique_ptr<engine::Engine> StartSession(const SessionSetup& setup);

/// Reads a size in pixels, such as "540x1170".
std::optional<engine::IVec2> ParseScreenSize(std::string_view text);

}  // namespace tarnline
