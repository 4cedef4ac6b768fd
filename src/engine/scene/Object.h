#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Fields;

/// Names one object for good: a slot that is used again gets a new generation.
class ObjectId {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static std::vector<uint32_t> generations;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Whatever a `Handle` can point to: game objects, components and assets. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    bool IsAlive() const { return id.IsAlive(); }
    virtual const std::string& Name() const = 0;

    /// Names the settings that content may give. That one list loads, copies and checks the object.
    virtual void Describe(Fields&) {}

    /// Runs once the described fields are loaded or copied, and before any other hook. Templates get it too.
    virtual void OnLoaded() {}

protected:
    /// Empties every handle to this object, which may stay in memory a while longer.
    void Retire();

private:
    ObjectId id;
};

[[noreturn]] void ThrowEmptyHandle(const char* signature);

/// Points to an object, and reads as empty from the moment that its destruction is requested.
/// `T` may be an incomplete type wherever the handle is only kept.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* object) : pointer(object), id(object ? object->Id() : ObjectId()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : pointer(other.Get()), id(other.Id()) {}

    /// Null when empty.
    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    ObjectId Id() const { return id; }
    explicit operator bool() const { return id.IsAlive(); }

    /// Throws when empty.
    T* operator->() const {
        if (!id.IsAlive()) [[unlikely]] {
            ThrowEmptyHandle(__PRETTY_FUNCTION__);
        }
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the object is a `U`.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    ObjectId id;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine
