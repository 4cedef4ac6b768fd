/*
 * Drives one run of the engine from start to teardown. The constructor opens the log and provides
 * the first services; each step then takes the shared services through one frame in a fixed order:
 * input, scene changes, physics, updates, routines, late updates, layout, sound, clean-up and
 * saving. Pausing turns steps into no-ops until Resume.
 */
#include "engine/Engine.h"

#include "engine/assets/Files.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Mixer.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/rig/CameraRig.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Touches.h"

namespace engine {
namespace {

void FreeTheDestroyed() {
    // Routines first: their locals may still point into components.
    Service<Scheduler>().Sweep();
    Service<World>().Sweep();
}

}  // namespace

// The world's tally includes the cached templates, so their trees are counted separately and
// subtracted: 120 objects with 20 in templates are reported as 100 and 20.
Census TakeCensus() {
    const World& world = Service<World>();
    const Scheduler& scheduler = Service<Scheduler>();
    const World::Tally all = world.CountAll();
    World::Tally templates;
    for (const Handle<GameObject>& root : Resources::Templates()) {
        const World::Tally tree = World::CountTree(*root->transform);
        templates.objects += tree.objects;
        templates.components += tree.components;
    }
    return {.objects = all.objects - templates.objects,
            .components = all.components - templates.components,
            .templates = templates.objects,
            .templateComponents = templates.components,
            .routines = scheduler.RoutineCount(),
            .delayedCalls = scheduler.DelayedCallCount(),
            .tweens = Service<Tweener>().Count(),
            .assets = Resources::Count(),
            .sounds = Service<Mixer>().Count()};
}

Engine::Engine(const EngineSetup& setup) {
    Log::Open(setup.log);
    Provide<Files>(std::make_shared<Files>(setup.assets));
    Provide<RandomStream>(std::make_shared<RandomStream>(setup.seed));
}

// Components hear of the quit while every service still exists. The services go only after the
// objects are swept, and the log closes last, so that the teardown can still write to it.
Engine::~Engine() {
    Service<World>().AnnounceQuit();
    Service<World>().ClearAll();
    FreeTheDestroyed();
    detail::DropServices();
    Log::Close();
}

void Engine::Step() {
    if (paused) return;
    Time& time = Service<Time>();
    World& world = Service<World>();
    Scheduler& scheduler = Service<Scheduler>();

    time.BeginFrame();
    Log::DeliverQueued();
    Service<Input>().BeginFrame();
    Service<Canvases>().FollowScreen();
    Service<Touches>().Dispatch();

    Service<SceneManager>().Advance();
    world.RunStarts();

    // Runs as often as the fixed clock is due, which may be not at all in a short frame or several
    // times in a long one.
    while (time.BeginFixedStep()) {
        world.RunFixedUpdates();
        Physics::Step();
    }
    Physics::Interpolate();

    world.RunUpdates();
    scheduler.ResumeRoutines();
    scheduler.RunDelayedCalls();
    Service<Tweener>().RunPass();

    world.RunLateUpdates();
    Service<CameraRig>().Advance();

    scheduler.ResumeAtEndOfFrame();
    Service<Layouts>().Update();
    Service<Mixer>().Advance();
    // Swept after the passes above, so that an object destroyed during the frame stays in memory
    // until they are done with it.
    FreeTheDestroyed();
    Service<Prefs>().Commit();
}

void Engine::Pause() {
    // The exchange makes a second Pause do nothing, so components are told once. Resume mirrors it
    // and ignores a call without a pause.
    if (std::exchange(paused, true)) return;
    Input::Cancel();
    Service<World>().AnnouncePause(true);
    Service<Mixer>().Hush();
    Service<Prefs>().Flush();
}

void Engine::Resume(double secondsAway) {
    if (!std::exchange(paused, false)) return;
    Service<Time>().secondsAway += secondsAway;
    Service<World>().AnnouncePause(false);
}

}  // namespace engine
