#include "game/garage/dyno/DynoCar.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/PubSub.h"
#include "game/core/input/InputEventArgs.h"
#include "game/economy/income/MoneyTextSpawner.h"
#include "game/garage/drift/DriftRules.h"
#include "game/garage/drift/PlayerSettings.h"
#include "game/garage/dyno/Dynamometer.h"
#include "game/presentation/sound/EngineVoice.h"

namespace tarnline {
namespace {

// How the chassis sits on the rollers.
constexpr Vec3 benchChassisPosition{0, 0.063f, 0};
constexpr Vec3 benchChassisAngles{0.44f, 0, 0};

/// The bench, unless it is gone or switched off.
Handle<Dynamometer> LiveBench() {
    const auto bench = Dynamometer::instance;
    return bench && bench->IsActiveAndEnabled() ? bench : Handle<Dynamometer>();
}

/// 0 without a bench.
float BenchTopSpeed() {
    const auto bench = LiveBench();
    return bench ? bench->carSpeed : 0;
}

/// The rollers' share of their top speed.
float BenchEffort() {
    const float top = BenchTopSpeed();
    return top > 0 ? Clamp01(LiveBench()->RollerSpeed() / top) : 0;
}

}  // namespace

CONTENT_TYPE(DynoCam);
CONTENT_TYPE(DynoCar);

void DynoCar::Describe(Fields& fields) {
    fields("f1", f1)("chasis", chasis)("tires", tires)("rotateAxis", rotateAxis)("rotateDir", rotateDir);
    fields("moneyLeft", moneyLeft)("moneyRight", moneyRight)("carBody", carBody);
    fields("initialBodyPos", initialBodyPos)("endBodyPos", endBodyPos);
    fields("initialRotation", initialRotation)("endRotation", endRotation);
    fields("bodyAnimationSpeed", bodyAnimationSpeed)("backupBarValue", backupBarValue);
    fields.Check(chasis && moneyLeft && moneyRight, "needs a chassis and two places for the money");
}

void DynoCar::OnEnable() {
    Listen(PubSub::On<InputEventArgs>, &DynoCar::HandleInput);
    Listen(EventManager::OnLeagueLoaded, &DynoCar::GetPlayerSettings);
    Listen(EventManager::OnSceneLoaded, &DynoCar::SceneLoadedAdapter);
    Listen(OnSetSpeed, [this](float speed) { _carSpeed = speed; });
    Listen(OnSetMaxSpeed, [this](float speed) { _maxSpeed = speed; });

    _carSpeed = 0;
    // The tyres are turned in the world's axes, and must keep facing the way that the car does.
    if (!tires.empty()) _rotateVec = tires.front()->EulerAngles();
    if (const auto voice = GetComponent<EngineVoice>(); voice && !f1) voice->maxRPMLimit = rpmLimit;
}

// A routine outlives its component's switch, and nobody would hear the release that ends it.
void DynoCar::OnDisable() {
    _moneyCollectRoutine.Stop();
    tween::Kill(carBody);
}

void DynoCar::Update() {
    // Only a bench tells the speed, each frame: the one that has gone would leave the tyres and the revs running.
    if (!LiveBench()) _carSpeed = 0;
    const float direction = rotateDir[static_cast<int>(rotateAxis)];
    RotateCylinders(tires, _rotateVec, rotateAxis, direction * _carSpeed, Space::World);
    if (carBody) PoseBody(BenchEffort());
    EventManager::instance->SetRPM(_carSpeed);
}

void DynoCar::GetPlayerSettings() {
    const auto settings = PlayerSettings::Current();
    moneyCollectStartInterval = settings->moneyCollectStartInterval;
    _moneyCollectCount = settings->moneyCollectCount;
    _maxSpeed = BenchTopSpeed();
}

void DynoCar::SceneLoadedAdapter(Scenes scene) {
    const bool onBench = scene == Scenes::DRIFT;
    chasis->SetLocalPosition(onBench ? benchChassisPosition : Vec3(0));
    chasis->SetLocalEulerAngles(onBench ? benchChassisAngles : Vec3(0));
    if (onBench) SetSpeed(0);
}

void DynoCar::PoseBody(float effort) {
    const float seconds = bodyAnimationSpeed * std::abs(effort - backupBarValue);
    tween::Kill(carBody);
    tween::LocalMove(carBody, Lerp(initialBodyPos, endBodyPos, effort), seconds).SetEase(Ease::Linear);
    tween::LocalRotate(carBody, Lerp(initialRotation, endRotation, effort), seconds).SetEase(Ease::Linear);
}

void DynoCar::HandleInput(const InputEventArgs& input) {
    if (input.onMouseUp) _moneyCollectRoutine.Stop();
    if (!input.onMouseDown || _moneyCollectRoutine.IsRunning() || BenchTopSpeed() <= 0) return;
    // The bench may have arrived after this car.
    if (_maxSpeed <= 0) _maxSpeed = BenchTopSpeed();
    _moneyCollectRoutine = StartCoroutine(CollectMoney(PayoutInterval(_maxSpeed, _moneyCollectCount)));
}

Routine DynoCar::CollectMoney(float interval) {
    co_await Seconds(moneyCollectStartInterval);
    while (LiveBench() && MoneyTextSpawner::Instance) {
        PayHalfTick(moneyLeft);
        PayHalfTick(moneyRight);
        EventManager::instance->SendHapticPulse(HapticType::Light);
        co_await Seconds(interval);
    }
}

void DynoCar::PayHalfTick(Handle<Transform> anchor) {
    if (!cam) cam = FindObjectOfType<DynoCam>();
    const auto text = MoneyTextSpawner::Instance->Get();
    text->transform->SetPosition(anchor->Position());
    // Text reads from behind its z axis.
    if (cam) text->transform->SetRotation(LookRotation(anchor->Position() - cam->transform->Position()));
    text->Init(false, f1, false, 0.5f);
}

}  // namespace tarnline
