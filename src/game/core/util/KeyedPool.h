#pragma once

#include <deque>
#include <map>

#include "game/Prelude.h"

namespace tarnline {

/// Copies that are not in use, inactive, queued by the id of their template, oldest first. A subclass says how a copy
/// of an id is made, in `AddToPool`.
template <class T>
class KeyedPool : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_DefaultMaximumObjects", m_DefaultMaximumObjects)("poolParent", poolParent);
    }

    /// Queues one new copy of that id; none when nothing can be made for it.
    virtual void AddToPool(int ID) = 0;

    /// The oldest waiting copy of that id, made when none waits; none when none can be made.
    Handle<T> Get(int ID) {
        auto& queue = PoolDictionary[ID];
        if (queue.empty()) AddToPool(ID);
        if (queue.empty()) return {};
        const auto copy = queue.front();
        queue.pop_front();
        return copy;
    }

    /// Puts it to wait, inactive, under the keeper.
    void ReturnToPool(int ID, Handle<T> returnedObject) {
        if (!returnedObject) return;
        returnedObject->transform->SetParent(Keeper());
        returnedObject->gameObject->SetActive(false);
        PoolDictionary[ID].push_back(returnedObject);
    }

    bool HasKey(int Id) const { return PoolDictionary.contains(Id); }
    /// Deactivates only.
    void Remove(Handle<T> target) {
        if (target) target->gameObject->SetActive(false);
    }

    /// The copies made so far, in use or waiting.
    int InstanceCount() const { return instances; }

    std::map<int, std::deque<Handle<T>>> PoolDictionary;
    /// Read by nothing.
    int m_DefaultMaximumObjects = 50;
    Handle<Transform> poolParent;

protected:
    /// Where waiting copies are kept: the pool parent, or the pool itself.
    Handle<Transform> Keeper() const { return poolParent ? poolParent : transform; }

    /// Counts a copy that has just been made, and leaves it inactive.
    Handle<T> Counted(Handle<T> made) {
        made->gameObject->SetActive(false);
        ++instances;
        return made;
    }

private:
    int instances = 0;
};

}  // namespace tarnline
