/*
 * Steps an engine of its own through a fixed scene and returns what one frame costs. Populate
 * fills the scene once, the first 120 frames run unmeasured, and each of the 3000 after them is
 * timed and has its allocations counted by itself. The time is given as a median, which a few slow
 * frames hardly move, but the allocations as a maximum, so that a single frame that allocates
 * shows.
 */
#include "drive/EngineBench.h"

#include "drive/Allocations.h"
#include "drive/Samples.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace tarnline::drive {

using namespace engine;

namespace {

constexpr int idleObjects = 3000;
constexpr int updatingComponents = 50;
constexpr int tweens = 100;
constexpr int routines = 20;
constexpr int warmUpFrames = 120;
constexpr int measuredFrames = 3000;

class Idler : public Component {};

class Walker : public Component {
    void Update() override { transform->SetLocalPosition(transform->LocalPosition() + worldForward * Time::Delta()); }
};

class Ticker : public Component {
    void Start() override { StartCoroutine(Tick()); }

    Routine Tick() {
        while (true) {
            co_await NextFrame();
            co_await Seconds(0.1);
        }
    }
};

template <class T>
Handle<T> Spawn() {
    return GameObject::Create("Object")->AddComponent<T>();
}

void Populate() {
    for (int i = 0; i < idleObjects; ++i) Spawn<Idler>();
    for (int i = 0; i < updatingComponents; ++i) Spawn<Walker>();
    for (int i = 0; i < routines; ++i) Spawn<Ticker>();
    // Spawn gives each tween an object of its own, which makes 3000 + 50 + 20 + 100 = 3170 in all.
    // The loops are endless because a tween that ended would make the later frames cheaper.
    for (int i = 0; i < tweens; ++i) {
        tween::LocalMove(Spawn<Idler>()->transform, worldUp, 1).SetLoops(Tween::forever, Loop::Yoyo);
    }
}

}  // namespace

EngineCost MeasureEngine() {
    Engine engine({});
    Populate();
    for (int frame = 0; frame < warmUpFrames; ++frame) engine.Step();

    Samples microseconds;
    int64_t mostAllocations = 0;
    for (int frame = 0; frame < measuredFrames; ++frame) {
        const int64_t before = AllocationCount();
        const Stopwatch watch;
        engine.Step();
        // Time and allocations are both read before the sample is stored, so what Add costs falls
        // between two frames and is charged to neither.
        const double elapsed = watch.Microseconds();
        mostAllocations = std::max(mostAllocations, AllocationCount() - before);
        microseconds.Add(elapsed);
    }
    return {microseconds.Median(), mostAllocations};
}

}  // namespace tarnline::drive
