/*
 * Turns trigger contacts into crashes, damage, body moves, sparks and sound, and watches both
 * sides of a car for overtakes. OnTriggerEnter settles which of two cars handles a contact: a
 * rival leaves a contact with the player to the player's side, which handles it or hands it over
 * through AIAttacker. Both ways end in HandleContact, which closes the handling car to new
 * contacts until a timer reopens it. Contacts and overtakes share the name of the car last
 * touched. Initialize has to run first: until then the type is TRAFFIC and no trigger is handled.
 */
#include "game/highway/contact/CarInteractionController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/util/GameUtil.h"
#include "game/highway/RaceEventManager.h"
#include "game/highway/RaceProperties.h"
#include "game/highway/car/Car.h"
#include "game/highway/car/Vehicle.h"
#include "game/highway/contact/CarAnimation.h"
#include "game/highway/contact/StaticObstacle.h"
#include "game/highway/flow/InGameDataController.h"
#include "game/highway/flow/RaceController.h"
#include "game/presentation/sound/HapticManager.h"
#include "game/presentation/sound/SoundManager.h"

namespace tarnline::highway {

CONTENT_TYPE(StaticObstacle);
CONTENT_TYPE(CarInteractionController);

namespace {
/// Below this speed nothing counts as overtaken.
constexpr float overtakeSpeed = 100;
constexpr float sideClosedSeconds = 0.33f;
// How long the handling car stays closed after a contact from its own trigger; the next value is
// for a contact handed to it by AIAttacker.
constexpr float reopenSeconds = 0.2f;
constexpr float attackedReopenSeconds = 0.25f;
/// Along the road: a car this far behind another runs into it, and closer than this they are side by side.
constexpr float attackGap = 2;
/// Across the road: closer than this, a contact is straight from behind.
constexpr float sideGap = 0.8f;
/// Along the road: closer than this, the other car is hit in the side.
constexpr float sideHitGap = 3.6f;
constexpr float particleCentreGap = 0.5f;
constexpr float particleShift = 0.5f;
constexpr float playerDamage = 5;
constexpr float rivalDamage = 20;
constexpr float impossibleRivalDamage = 4;
constexpr float bounceTopSpeed = 260;
// The two bounds below add up to this base, so subtracting one gives the other: 0.275 - 0.075 =
// 0.2 and 0.275 - 0.2 = 0.075.
constexpr float bounceBase = 0.275f;
constexpr float bounceFast = 0.075f;
constexpr float bounceSlow = 0.2f;

void Buzz() {
    if (HapticManager::Instance) HapticManager::Instance->TriggerMediumImpact();
}

/// The name that the cars know each other by: their root's.
std::string CarName(const Collider& collider) {
    // The same name that contactTransformName holds, so that SideRay can compare the two. The
    // root's name serves only for a collider without this component above it.
    if (const auto car = collider.gameObject->GetComponentInParent<CarInteractionController>())
        return car->gameObject->name;
    return collider.transform->Root().gameObject->name;
}

}  // namespace

void StaticObstacle::Describe(Fields& fields) {
    fields("direction", direction);
}

void CarInteractionController::Describe(Fields& fields) {
    fields("explosionParticle", explosionParticle)("contactParticle", contactParticle)("rayPoint", rayPoint);
}

void CarInteractionController::Initialize(CarType carType) {
    type = carType;
    carAnimation = GetComponent<CarAnimation>();
    carController = GetComponent<Car>();
    vehicle = GetComponent<Vehicle>();
    initialized = true;
    // Kept as the fixed starting point for the sparks, since both kinds of contact move the
    // particle afterwards.
    if (contactParticle) initialContactParticlePos = contactParticle->transform->LocalPosition();
    leftOvertakeAvailable = true;
    rightOvertakeAvailable = true;
}

// Traffic never handles its own triggers; it takes part only when another car handles the contact
// or calls its AIAttacker. A car without a Car component does not count as dead.
bool CarInteractionController::Reacts() const {
    return RaceController::RaceStarted() && type != CarType::TRAFFIC && !(carController && carController->IsDeath());
}

void CarInteractionController::OnTriggerEnter(Collider& other) {
    if (!Reacts()) return;
    if (other.gameObject->tag == "StaticObstacle") {
        StaticObstacle(other);
        return;
    }
    if (other.gameObject->tag != "Player") return;
    // A collider so tagged that belongs to no car touches nothing.
    const auto otherCar = other.gameObject->GetComponentInParent<CarInteractionController>();
    if (!otherCar || otherCar.Get() == this) return;
    contactTransformName = otherCar->gameObject->name;
    // Left to the player's own trigger, so that one contact is not handled from both ends. The
    // name is already stored by then.
    if (otherCar->IsPlayer()) return;

    const bool attacker = DecideAttacker(other.transform);
    if (IsPlayer() && !attacker) {
        // With the player at z 10 and a rival at z 7 the rival is the attacker, and its own
        // available flag decides whether the contact counts, not the player's. With the rival at z
        // 13 the player attacks and handles it below.
        otherCar->AIAttacker(transform);
    } else if ((otherCar->type == CarType::TRAFFIC || attacker) && available) {
        // Between two rivals only the attacker gets here. Against traffic a rival does so in
        // either role, because the traffic car will not handle the contact itself.
        HandleContact(*otherCar, reopenSeconds);
    }
}

void CarInteractionController::AIAttacker(Handle<Transform> other) {
    if (!other) return;
    const auto otherCar = other->gameObject->GetComponentInParent<CarInteractionController>();
    if (!otherCar) return;
    contactTransformName = otherCar->gameObject->name;
    // Reacts is not asked here, so a traffic car can handle a contact that the player hands to it.
    if (available) HandleContact(*otherCar, attackedReopenSeconds);
}

void CarInteractionController::HandleContact(CarInteractionController& other, float reopen) {
    // Only this car is closed; the other one may still handle a contact of its own in the
    // meantime.
    available = false;
    CarAnimationType selfAnimation{};
    CarAnimationType otherAnimation{};
    // Both moves are chosen from the positions before either vehicle is told of the crash.
    DecideAnimationType(other, selfAnimation, otherAnimation);
    if (vehicle) vehicle->Crash(other.transform);
    if (const auto otherVehicle = other.gameObject->GetComponentInParent<Vehicle>()) otherVehicle->Crash(transform);
    ContactOtherCar(other);
    PlayAnimation(selfAnimation);
    other.PlayAnimation(otherAnimation);

    // Damage goes to the car that was run into, except that traffic passes it back to the car
    // handling the contact. A player who hits traffic takes 5, a rival hit by the player takes 20,
    // or 4 in an IMPOSSIBLE race.
    CarInteractionController& victim = other.type == CarType::TRAFFIC ? *this : other;
    if (victim.carController) victim.carController->TakeDamage(DecideDamage(victim.IsPlayer()));
    if (!RaceController::RaceComplete() && (IsPlayer() || other.IsPlayer())) {
        Buzz();
        if (SoundManager::instance) SoundManager::instance->PlaySound(AudioClipType::Metal);
    }
    Invoke(&CarInteractionController::InteractionTimer, reopen);
}

bool CarInteractionController::DecideAttacker(Handle<Transform> other) const {
    // Positive when this car is ahead. The car 2 or more behind attacks, but within 2 it is the
    // one slightly ahead: -3 and 1 give true, while 3, -1 and 0 give false. Seen from the other
    // car the sign flips, so exactly one of the pair attacks, or neither when they are level.
    const float d = transform->Position().z - other->Position().z;
    return d <= -attackGap || (std::abs(d) < attackGap && d > 0);
}

void CarInteractionController::DecideAnimationType(const CarInteractionController& other,
                                                   CarAnimationType& selfAnimation,
                                                   CarAnimationType& otherAnimation) const {
    // The gap across the road is tested first and wins whatever the gap along it. For example, a
    // delta of x -1.5 and z -2 gives ATTACKER_BACK_L and SIDEHITLEFT; with z -4 the other car
    // plays DEFENDER_LEFT instead.
    const Vec3 delta = transform->Position() - other.transform->Position();
    const bool sideHit = std::abs(delta.z) < sideHitGap;
    if (std::abs(delta.x) < sideGap) {
        selfAnimation = CarAnimationType::ATTACKER_BACK;
        otherAnimation = CarAnimationType::DEFENDER_BACK;
    } else if (delta.x < 0) {
        selfAnimation = CarAnimationType::ATTACKER_BACK_L;
        otherAnimation = sideHit ? CarAnimationType::SIDEHITLEFT : CarAnimationType::DEFENDER_LEFT;
    } else {
        selfAnimation = CarAnimationType::ATTACKER_BACK_R;
        otherAnimation = sideHit ? CarAnimationType::SIDEHITRIGHT : CarAnimationType::DEFENDER_RIGHT;
    }
}

void CarInteractionController::ContactOtherCar(const CarInteractionController& other) {
    if (!contactParticle) return;
    const float dx = other.transform->Position().x - transform->Position().x;
    // Starts from the stored place each time, so shifts do not add up and a spot left by
    // OnCollisionEnter is undone. A car 0.9 to the left moves the sparks by -0.5; one 0.3 away
    // leaves them in the centre.
    Vec3 position = initialContactParticlePos;
    if (std::abs(dx) >= particleCentreGap) position.x += dx < 0 ? -particleShift : particleShift;
    contactParticle->transform->SetLocalPosition(position);
    contactParticle->gameObject->SetActive(true);
    contactParticle->Play();
}

float CarInteractionController::DecideDamage(bool isPlayer) const {
    if (isPlayer) return playerDamage;
    const bool impossible = InGameDataController::instance &&
                            InGameDataController::instance->GetRaceDifficulty() == RaceDifficulty::IMPOSSIBLE;
    return impossible ? impossibleRivalDamage : rivalDamage;
}

void CarInteractionController::PlayAnimation(CarAnimationType animationType) {
    if (carAnimation) carAnimation->PlayAnimation(animationType);
}

void CarInteractionController::Death() {
    if (!explosionParticle) return;
    explosionParticle->gameObject->SetActive(true);
    explosionParticle->Play();
}

// Shows sparks at the point of impact and nothing more: crashes and damage come from the triggers.
// The point is in world space, unlike the local place that ContactOtherCar uses.
void CarInteractionController::OnCollisionEnter(const Collision& collision) {
    if (!RaceController::RaceStarted() || !contactParticle) return;
    contactParticle->transform->SetPosition(collision.point);
    contactParticle->gameObject->SetActive(true);
    contactParticle->Play();
}

void CarInteractionController::StaticObstacle(Collider& other) {
    // The qualifier is needed because inside this class the plain name means the method.
    const auto obstacle = other.gameObject->GetComponent<highway::StaticObstacle>();
    if (!obstacle || !vehicle) return;
    const float carX = transform->Position().x;
    int direction = obstacle->direction;
    // With the car at x 2 and the obstacle at x 3 this gives -1, so the car is sent to x 1.
    if (direction == 0) direction = other.transform->Position().x > carX ? -1 : 1;
    // The clamp keeps the speed inside the range that Normalize is given.
    const float t = bounceBase - GameUtil::Normalize(std::clamp(vehicle->currentSpeed, 0.0f, bounceTopSpeed), 0,
                                                     bounceTopSpeed, bounceFast, bounceSlow);
    PlayAnimation(direction == 1 ? CarAnimationType::ATTACKER_BACK_L : CarAnimationType::ATTACKER_BACK_R);
    // No available flag is checked on this path, so each trigger entry with an obstacle bounces
    // and damages the car.
    vehicle->StaticObstacle(carX + static_cast<float>(direction), t);
    if (carController) carController->TakeDamage(DecideDamage(IsPlayer()));
    if (!RaceController::RaceComplete() && IsPlayer()) Buzz();
}

void CarInteractionController::OvertakeController() {
    if (!vehicle || vehicle->currentSpeed < overtakeSpeed) return;
    // The flag is tested before the ray, so a closed side casts none and its remembered name stays
    // as it was until the side reopens.
    if (leftOvertakeAvailable && SideRay(-transform->Right(), rayTransformNameLeft)) {
        leftOvertakeAvailable = false;
        RaceEventManager::Overtake(OvertakeSide::LEFT);
        Invoke(&CarInteractionController::LeftAvInv, sideClosedSeconds);
    }
    if (rightOvertakeAvailable && SideRay(transform->Right(), rayTransformNameRight)) {
        rightOvertakeAvailable = false;
        RaceEventManager::Overtake(OvertakeSide::RIGHT);
        Invoke(&CarInteractionController::RightAvInv, sideClosedSeconds);
    }
}

// An overtake is the moment when the ray stops seeing a car: hits only store the name, and the
// first miss after them reports it. If the ray passes from one car to the next without a miss, the
// newer name replaces the older and the two count once.
bool CarInteractionController::SideRay(Vec3 direction, std::string& seen) {
    const auto properties = RaceProperties::Instance();
    const Vec3 origin = rayPoint ? rayPoint->Position() : transform->Position();
    if (const auto hit = engine::Physics::Raycast(origin, direction, properties->nosOvertakeDistance,
                                                  properties->trafficCarsLayer)) {
        seen = CarName(*hit->collider);
        return false;
    }
    if (seen.empty()) return false;
    // Passing the car just touched is no overtake.
    const bool overtaken = seen != contactTransformName;
    // Cleared on the first miss after any car, so a contact cancels at most one overtake.
    contactTransformName.clear();
    seen.clear();
    return overtaken;
}

}  // namespace tarnline::highway
