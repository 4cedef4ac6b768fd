/*
 * Puts together one run of the game from the back ends it is given. The engine is made first, the
 * requested scene is checked, the services are provided, and only then is a scene opened. The
 * parser for window sizes also lives here and answers with nothing when the text is malformed.
 */
#include "app/Session.h"

#include <charconv>

#include "engine/assets/Project.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "game/services/outside/local/Outages.h"

namespace tarnline {

using namespace engine;

namespace {

constexpr int shortestSide = 64;
constexpr int longestSide = 8192;

// The error code needs no test of its own: on failure from_chars leaves pixels at 0, which is
// below shortestSide. Comparing end refuses trailing text, as in "540px".
std::optional<int> ParseSide(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pixels);
    if (end != text.data() + text.size() || pixels < shortestSide || pixels > longestSide) return std::nullopt;
    return pixels;
}

/// The scenes that the project lists after the first take their services from it, so the game cannot start in them.
void CheckFirstScene(const std::string& scene) {
    // Counting starts at 1, so the first scene passes, and so does a name that the project does
    // not list.
    const std::vector<std::string>& listed = Service<Project>().scenes;
    for (size_t index = 1; index < listed.size(); ++index) {
        if (listed[index] != scene) continue;
        throw std::invalid_argument(
            fmt::format("the game enters the scene {} from {}, so it cannot start there: name no scene to start in {}",
                        scene, listed[0], listed[0]));
    }
}

}  // namespace

std::unique_ptr<Engine> StartSession(const SessionSetup& setup) {
    auto engine = std::make_unique<Engine>(setup.engine);
    CheckFirstScene(setup.scene);
    Provide<Clock>(setup.clock);
    Provide<Device>(setup.device);
    Provide<Network>(setup.network);
    Provide<Prefs>(std::make_shared<Prefs>(setup.store));
    if (setup.audio) Provide<AudioDevice>(setup.audio);
    if (setup.outages) Provide<Outages>(setup.outages);
    Service<NetworkOptions>().timeServer = setup.timeServer;
    Screen::SetSize(setup.screenSize);

    // Opened last, because components may ask for the services above as soon as they wake.
    SceneManager::Open(setup.scene.empty() ? SceneManager::NameOf(0) : setup.scene);
    return engine;
}

std::optional<IVec2> ParseScreenSize(std::string_view text) {
    // Splits at the first x. In "540x1170x2" the second half is "1170x2", which ParseSide refuses.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return IVec2(*width, *height);
}

}  // namespace tarnline
