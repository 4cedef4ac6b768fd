#include "drive/RaceDriver.h"

#include "drive/Controls.h"
#include "game/core/events/UIEventManager.h"
#include "game/race/car/GearProperties.h"
#include "game/race/car/PlayerCarMovement.h"
#include "game/screens/dragtutorial/DragNewTutorialManager.h"

namespace tarnline::drive {
namespace {

constexpr double longestRaceSeconds = 90;
/// Above the buttons, as a share of the screen.
constexpr Vec2 touchPlace{0.5f, 0.45f};

// In rpm outside the window.
constexpr float nearMiss = 110;
constexpr float farMiss = 500;
/// The standard deviation of a person's timing.
constexpr float scatterSeconds = 0.08f;
/// About how fast the needle moves at the start line.
constexpr float revRpmPerSecond = 2000;
/// More than any gear climbs. The first look at the needle has nothing to compare with, and reads higher.
constexpr float fastestRpmPerSecond = 6000;

constexpr int nitroGear = 2;
constexpr std::string_view nitroButton = "NitroButton";

UIScreenType CurrentScreen() {
    return UIEventManager::instance->GetCurrentScreen();
}

bool IsOver() {
    return CurrentScreen() == UIScreenType::WIN || CurrentScreen() == UIScreenType::FAIL;
}

/// A bell curve with a standard deviation of 1.
float Scatter(engine::RandomStream stream) {
    return stream.Range(-1.0f, 1.0f) + stream.Range(-1.0f, 1.0f) + stream.Range(-1.0f, 1.0f);
}

}  // namespace

RaceDriver::RaceDriver(Driver& driver, RaceStyle style) : driver(driver), style(style) {
    driver.Start();
    seed = engine::RandomStream(static_cast<uint64_t>(Time::Frame())).Next();
}

bool RaceDriver::Finish() {
    DriveUntil(IsOver);
    return CurrentScreen() == UIScreenType::WIN;
}

void RaceDriver::DriveUntil(const std::function<bool()>& done) {
    const double deadline = driver.SecondsPlayed() + longestRaceSeconds;
    bool racing = false;
    while (!done()) {
        // After a retry, the last race's panel is still up for a moment.
        racing |= !IsOver();
        if (racing && IsOver()) throw Failure("the race was over first");
        if (driver.SecondsPlayed() > deadline) throw Failure("the race does not end");
        Step();
    }
    if (fingerDown) SetFinger(false);
}

void RaceDriver::Step() {
    if (!player) player = FindObjectOfType<PlayerCarMovement>();
    if (!player || !player->canInput) return SetFinger(false);
    // Each step of the tutorial pauses the race, and waits for a tap.
    if (player->paused) return SetFinger(!fingerDown);
    player->engineStart ? Race(*player) : Rev(*player);
}

// The tutorial holds the countdown until the needle has been in the middle, so there even a poor driver goes for that.
void RaceDriver::Rev(const PlayerCarMovement& car) {
    const RpmWindow window = GearProperties::Instance()->LaunchWindow();
    const bool taught = DragNewTutorialManager::GetTutorialStatus();
    SetFinger(car.engineRPM < (taught ? Aim(window, 0, revRpmPerSecond) : window.Middle()));
}

void RaceDriver::Race(const PlayerCarMovement& car) {
    const float rpmPerSecond = (car.engineRPM - std::exchange(lastRpm, car.engineRPM)) * Time::framesPerSecond;
    if (fingerDown) return SetFinger(false);
    if (style.nitro && car.currentGear >= nitroGear && car.shiftUpAvailable && CanTap(nitroButton)) {
        style.nitro = false;
        return driver.Tap(TouchPoint(nitroButton));
    }

    const GearProperties& rules = *GearProperties::Instance();
    const float aim = Aim(rules.GetShiftBoundsByGearID(car.currentGear).Window(), car.currentGear + 1, rpmPerSecond);
    const bool due = car.engineRPM >= std::min(aim, (rules.shiftRpmMin + rules.shiftRpmMax) / 2);
    SetFinger(due && car.GetGearStatus() && DragNewTutorialManager::GetTutorialStatus());
}

float RaceDriver::Aim(RpmWindow window, int attempt, float rpmPerSecond) const {
    if (style.skill == Skill::Green) return window.Middle();
    if (style.skill == Skill::Human) {
        const float late = Scatter(engine::RandomStream(seed + static_cast<uint64_t>(attempt))) * scatterSeconds;
        return window.Middle() + late * std::clamp(rpmPerSecond, 0.0f, fastestRpmPerSecond);
    }
    const float miss = style.skill == Skill::Near ? nearMiss : farMiss;
    return attempt % 2 == 0 ? window.min - miss : window.max + miss;
}

/// Takes one frame.
void RaceDriver::SetFinger(bool down) {
    if (std::exchange(fingerDown, down) == down) {
        driver.Step();
    } else if (down) {
        driver.Press(touchPlace * Vec2(Screen::Size()));
    } else {
        driver.Release();
    }
}

}  // namespace tarnline::drive
