/*
 * Turns a highway car's transform and side markers into the numbers that steering needs: the
 * stretch of road it covers, its nearest lane, its speed and its gap to something ahead.
 * Initialize supplies the kind and the vehicle, while the markers come in through the described
 * fields. The geometry methods read the markers directly, so these must be set before the first
 * call.
 */
#include "game/highway/ai/AITarget.h"

#include <fmt/format.h>

#include "game/highway/RaceProperties.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/flow/RaceController.h"

namespace tarnline::highway {
namespace {

/// The room beside a car that a rival keeps.
constexpr float sideMargin = 0.8f;
/// Farther than any lane lies.
constexpr float noLane = 100;

}  // namespace

CONTENT_TYPE(AITarget);

bool DangerousBounds::IsInside(float x) const {
    // With a carWidth of 1 the reach is 1.8, so against a stretch of [-1, 1] an x of 2.5 counts as
    // inside: 2.5 - 1.8 = 0.7 lies in it.
    const float reach = RaceProperties::Instance()->carWidth + sideMargin;
    const auto within = [this](float at) { return at >= minX && at <= maxX; };
    return within(x - reach) || within(x + reach);
}

std::string DangerousBounds::ToString() const {
    return fmt::format("[{:.1f},{:.1f}]", minX, maxX);
}

void AITarget::Describe(Fields& fields) {
    fields("carRear", carRear)("carFront", carFront)("carLeft", carLeft)("carRight", carRight);
    fields.Check(carRear && carFront && carLeft && carRight, "needs its four markers: rear, front, left and right");
}

void AITarget::Initialize(CarType type, Handle<Vehicle> carVehicle) {
    carType = type;
    vehicle = carVehicle;
}

DangerousBounds AITarget::GetBounds() const {
    const float left = carLeft->Position().x;
    const float right = carRight->Position().x;
    return {std::min(left, right), std::max(left, right)};
}

bool AITarget::IsInside(const AITarget& rider) const {
    const DangerousBounds span = GetBounds();
    const auto within = [&span](float at) { return at >= span.minX && at <= span.maxX; };
    return within(rider.carRight->Position().x) || within(rider.carLeft->Position().x);
}

int AITarget::GetLineID() const {
    const auto race = RaceController::instance;
    if (!race) return 0;
    const float x = transform->Position().x;
    float best = noLane;
    int line = 0;
    // The strict comparison lets the lower index win a tie, and with no lanes listed the answer
    // stays 0.
    for (int i = 0; i < std::ssize(race->trafficLines); ++i) {
        const float distance = std::abs(race->trafficLines[i]->Position().x - x);
        if (distance < best) {
            best = distance;
            line = i;
        }
    }
    return line;
}

float AITarget::GetSpeed() const {
    return vehicle ? vehicle->currentSpeed : 0;
}

float AITarget::GetDistance(Handle<Transform> front) const {
    // Measured along z, so the result turns negative once `front` is behind the rear marker.
    return front->Position().z - carRear->Position().z;
}

}  // namespace tarnline::highway
