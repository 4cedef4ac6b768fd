#pragma once

#include <functional>
#include <optional>

#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Collider;
struct Collision;

/// A behaviour on an object. Override the hooks that you need; the others cost nothing.
///
/// `Awake` and `OnEnable` run when the object first becomes active, `Start` before the first `Update`. A component may
/// deactivate or destroy its object in any hook.
class Component : public Object {
public:
    const std::string& Name() const override { return gameObject->name; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return live; }

    /// Calls `handler` (a method or a lambda, taking all of the event's arguments or none) until this component is
    /// disabled. `event.Add(this, handler)` lasts until it is destroyed.
    template <class Handler, class... Args>
    void Listen(Event<Args...>& event, Handler handler) {
        KeepUntilDisabled(event.Add(this, std::move(handler)));
    }

    /// Runs the routine at once, to its first wait. It stops when this object is deactivated, though not when this
    /// component is only disabled. On an inactive object nothing starts.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Calls a method or a lambda after `delay` scaled seconds, also if the object is inactive by then.
    template <class Handler>
    void Invoke(Handler handler, float delay) {
        Schedule(MethodKey(handler), Bind(this, handler), delay, std::nullopt);
    }
    template <class Handler>
    void InvokeRepeating(Handler handler, float delay, float interval) {
        Schedule(MethodKey(handler), Bind(this, handler), delay, interval);
    }
    void CancelInvoke() { Unschedule(std::nullopt); }
    template <class Method, class Class>
    void CancelInvoke(Method Class::*method) {
        Unschedule(MethodKey(method));
    }
    bool IsInvoking() const { return IsScheduled(std::nullopt); }
    template <class Method, class Class>
    bool IsInvoking(Method Class::*method) const {
        return IsScheduled(MethodKey(method));
    }

    template <class T>
    Handle<T> GetComponent() const {
        return gameObject->GetComponent<T>();
    }
    template <class T>
    Handle<T> GetComponentInParent() const {
        return gameObject->GetComponentInParent<T>();
    }
    template <class T>
    Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return gameObject->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return gameObject->GetComponentsInChildren<T>(search);
    }

    /// `Describe`, with what every component has.
    void DescribeAll(Fields& fields);
    ObjectFactory Factory() const { return factory; }

    // Set before any hook, and good for as long as this component's own memory is.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;

private:
    friend class World;
    friend class Physics;

    enum FrameHook { fixedUpdate, update, lateUpdate, frameHookCount };

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. Its neighbours and handles are still whole.
    virtual void OnDestroy() {}

    // Reaching one of these shows that the class has no use for it, and it is not called again.
    virtual void FixedUpdate() { unused[fixedUpdate] = true; }
    virtual void Update() { unused[update] = true; }
    virtual void LateUpdate() { unused[lateUpdate] = true; }

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    void KeepUntilDisabled(std::shared_ptr<Subscription> subscription);
    void Schedule(MethodKey method, std::function<void()> call, float delay, std::optional<float> interval);
    void Unschedule(std::optional<MethodKey> method);
    bool IsScheduled(std::optional<MethodKey> method) const;

    enum class Stage : uint8_t { Asleep, Waking, Awake, Started };

    ObjectFactory factory = nullptr;
    std::vector<std::shared_ptr<Subscription>> subscriptions;
    Stage stage = Stage::Asleep;
    bool enabled = true;
    bool live = false;
    bool dying = false;
    bool hostsRoutines = false;
    bool unused[frameHookCount] = {};
    bool listed[frameHookCount] = {};
};

}  // namespace engine
