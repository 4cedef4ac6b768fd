// The three ways in which an offer's prop comes apart.

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/garage/drift/CarController.h"
#include "game/rewards/offers/OfferBase.h"

namespace tarnline {
namespace {

constexpr float coneForce = 400;
constexpr float lidForce = 650;
constexpr float pieceForce = 350;
constexpr float blastRadius = 10;
/// Without it the pieces would only slide along the ground.
constexpr float blastLift = 2.5f;

bool IsCar(const Collider& collider) {
    return static_cast<bool>(collider.GetComponentInParent<CarController>());
}

void Throw(Rigidbody& body, float force, const Collider& car) {
    body.isKinematic = false;
    body.AddExplosionForce(force, car.transform->Position(), blastRadius, blastLift);
}

}  // namespace

/// A prop whose pieces are the rigid bodies on and below it.
class BreakableOffer : public OfferBase {
public:
    void Describe(Fields& fields) override {
        OfferBase::Describe(fields);
        fields("hitSound", hitSound);
    }

    void ResetStatus() override {
        OfferBase::ResetStatus();
        Clear();
    }

protected:
    struct Piece {
        Handle<Rigidbody> body;
        Vec3 startPosition;
        Quat startRotation;
    };

    virtual void Clear() {
        for (const Piece& piece : myObjects) {
            piece.body->isKinematic = true;
            piece.body->velocity = piece.body->angularVelocity = {};
            piece.body->transform->SetLocalPosition(piece.startPosition);
            piece.body->transform->SetLocalRotation(piece.startRotation);
        }
    }

    void PlayHit() const {
        if (hitSound) hitSound->Play();
    }

    std::vector<Piece> myObjects;

private:
    void Awake() override {
        for (const Handle<Rigidbody>& body : GetComponentsInChildren<Rigidbody>()) {
            myObjects.push_back({body, body->transform->LocalPosition(), body->transform->LocalRotation()});
        }
    }

    Handle<AudioSource> hitSound;
};

/// Barrels. The first body stays, and the second flies furthest. Every pass of the car throws them again.
class MoneyOffer : public BreakableOffer {
    void OnTriggerEnter(Collider& other) override {
        if (!IsCar(other)) return;
        for (size_t i = 1; i < myObjects.size(); ++i) Throw(*myObjects[i].body, i == 1 ? lidForce : pieceForce, other);
        PlayHit();
        PopSoon();
    }
};

/// A pile that bursts once.
class TireOffer : public BreakableOffer {
public:
    void Init() override {
        BreakableOffer::Init();
        _triggered = false;
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsCar(other) || std::exchange(_triggered, true)) return;
        for (const Piece& piece : myObjects) Throw(*piece.body, pieceForce, other);
        PlayHit();
        PopSoon();
    }

    bool _triggered = false;
};

class Cone;

/// A ring of cones round the whole pad. It pops when the last of them is down.
class SpeedOffer : public BreakableOffer {
public:
    void Init() override {
        transform->SetPosition({});
        BreakableOffer::Init();
    }

    void IncreaseHitCount() {
        PlayHit();
        if (++hitCount == myObjects.size()) PopSoon();
    }

private:
    void Clear() override;

    size_t hitCount = 0;
};

/// One piece of a `SpeedOffer`. It counts once, at the car's first touch, until the offer stands it up again.
class Cone : public Component {
public:
    bool alreadyCrashed = false;

private:
    void Awake() override {
        rb = GetComponent<Rigidbody>();
        speedOffer = GetComponentInParent<SpeedOffer>();
    }

    void OnTriggerEnter(Collider& other) override {
        if (alreadyCrashed || !IsCar(other)) return;
        alreadyCrashed = true;
        speedOffer->IncreaseHitCount();
        Throw(*rb, coneForce, other);
    }

    Handle<Rigidbody> rb;
    Handle<SpeedOffer> speedOffer;
};

void SpeedOffer::Clear() {
    BreakableOffer::Clear();
    hitCount = 0;
    for (const Handle<Cone>& cone : GetComponentsInChildren<Cone>(Search::IncludeInactive))
        cone->alreadyCrashed = false;
}

CONTENT_TYPE(MoneyOffer);
CONTENT_TYPE(TireOffer);
CONTENT_TYPE(SpeedOffer);
CONTENT_TYPE(Cone);

}  // namespace tarnline
