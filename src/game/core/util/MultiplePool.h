#pragma once

#include "game/core/util/ObjectPool.h"

namespace tarnline {

template <class T>
struct GenericPoolObject {
    std::string key;
    IdleQueue<T> pool;
};

/// Copies of several templates, each kind under a key.
template <class T>
class MultiplePool : public Component {
public:
    void Describe(Fields& fields) override { fields("parent", parent); }

protected:
    /// The oldest idle copy of that key, or a new copy of `sample`. It is neither activated nor moved.
    Handle<T> Get(std::string_view key, Handle<T> sample) {
        if (!Find(key)) genericPool.push_back({std::string(key), {}});
        if (const Handle<T> idle = Find(key)->Pop()) return idle;

        const Handle<T> copy = Instantiate(sample, transform);
        copy->transform->SetParent(Keeper());
        return copy;
    }

    /// A copy under a key that was never asked for is left as it is.
    void ReturnPool(Handle<T> objectToReturn, std::string_view key) {
        if (!Find(key)) return;
        objectToReturn->transform->SetParent(Keeper());
        objectToReturn->gameObject->SetActive(false);
        Find(key)->Push(objectToReturn);
    }

private:
    Handle<Transform> Keeper() const { return parent ? parent : transform; }

    IdleQueue<T>* Find(std::string_view key) {
        const auto entry = std::ranges::find(genericPool, key, &GenericPoolObject<T>::key);
        return entry == genericPool.end() ? nullptr : &entry->pool;
    }

    Handle<Transform> parent;
    std::vector<GenericPoolObject<T>> genericPool;
};

}  // namespace tarnline
