#pragma once

#include <deque>

#include "game/Prelude.h"

namespace tarnline {

/// Idle copies, oldest first. A copy that was destroyed while it waited is forgotten.
template <class T>
class IdleQueue {
public:
    void Push(Handle<T> copy) { copies.push_back(copy); }

    /// Empty when none waits.
    Handle<T> Pop() {
        Handle<T> copy;
        for (; !copy && !copies.empty(); copies.pop_front()) copy = copies.front();
        return copy;
    }

private:
    std::deque<Handle<T>> copies;
};

/// Copies of one template. It grows by one when none is idle, and never shrinks. Return each copy once.
template <class T>
class ObjectPool : public Component {
public:
    static inline Handle<ObjectPool> Instance;

    void Describe(Fields& fields) override {
        fields("prefab", prefab)("parent", parent);
        fields.Check(static_cast<bool>(prefab), "needs a prefab");
    }

    /// An active copy with no parent, in the template's pose.
    Handle<T> Get() { return Activated(Detached(TakeOrMake())); }
    /// As `Get`, but the caller parents and activates the copy: one that has been used before is still inactive.
    Handle<T> Get(Handle<Transform> /*parent*/) { return Detached(TakeOrMake()); }
    /// As `Get`, but empty when no copy is idle.
    Handle<T> GetNew() {
        const Handle<T> copy = objects.Pop();
        return copy ? Activated(Detached(copy)) : copy;
    }
    /// A new, active copy under the keeper.
    Handle<T> GetNewObject() {
        const Handle<T> copy = Instantiate(prefab);
        PutUnderKeeper(copy);
        return Activated(copy);
    }

    void ReturnToPool(Handle<T> objectToReturn) {
        PutUnderKeeper(objectToReturn);
        objectToReturn->gameObject->SetActive(false);
        objects.Push(objectToReturn);
    }

protected:
    void Awake() override {
        if (!Instance) Instance = this;
    }

    Handle<T> prefab;
    /// Where idle copies wait. Without it they wait under the pool.
    Handle<Transform> parent;

private:
    Handle<T> TakeOrMake() {
        const Handle<T> idle = objects.Pop();
        return idle ? idle : GetNewObject();
    }

    void PutUnderKeeper(Handle<T> copy) {
        if (parent || gameObject->IsActiveInHierarchy()) copy->transform->SetParent(parent ? parent : transform);
    }

    Handle<T> Detached(Handle<T> copy) const {
        const Transform& pattern = *prefab->transform;
        copy->transform->SetParent({});
        copy->transform->SetPosition(pattern.Position());
        copy->transform->SetEulerAngles(pattern.EulerAngles());
        copy->transform->SetLocalScale(pattern.LocalScale());
        return copy;
    }

    static Handle<T> Activated(Handle<T> copy) {
        copy->gameObject->SetActive(true);
        return copy;
    }

    IdleQueue<T> objects;
};

}  // namespace tarnline
