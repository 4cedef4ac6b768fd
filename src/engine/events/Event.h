#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/events/Callback.h"
#include "engine/scene/Object.h"

namespace engine {

/// One handler's place in one event. Both sides share it, so either may go first.
class Subscription {
public:
    /// Raises that have already begun still call the handler, as long as its owner lives.
    void End();
    bool IsActive() const { return lastRaise == never && owner.IsAlive(); }

private:
    friend class EventBase;
    static constexpr uint64_t never = std::numeric_limits<uint64_t>::max();
    /// Numbers the raises of all events.
    static inline uint64_t raiseCount = 0;

    ObjectId owner;
    MethodKey method;
    uint64_t lastRaise = never;
};

class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Takes out the newest registration of that method of that object, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "end a lambda through its Subscription");
        End(owner->Id(), MethodKey(method), true);
    }

    /// As `Remove`, for the oldest registration.
    template <class Method>
    void RemoveFirst(const Object* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "end a lambda through its Subscription");
        End(owner->Id(), MethodKey(method), false);
    }

    void RemoveAll();
    bool HasListeners() const;

protected:
    /// Walks the list as it stood when the raise began. Nothing leaves the list while a raise is under way.
    class Raise {
    public:
        explicit Raise(EventBase& event);
        ~Raise() { --event.depth; }
        Subscription* Next();

    private:
        EventBase& event;
        uint64_t number = ++Subscription::raiseCount;
        size_t next = 0;
        size_t count = 0;
    };

    std::shared_ptr<Subscription> Append(std::shared_ptr<Subscription> subscription, ObjectId owner, MethodKey method);

private:
    void End(ObjectId owner, MethodKey method, bool newest);
    void Prune();

    std::vector<std::shared_ptr<Subscription>> subscriptions;
    int depth = 0;
};

/// Synchronous and re-entrant, in subscription order. What a handler throws ends the raise and reaches the raiser.
template <class... Args>
class Event : public EventBase {
public:
    /// Calls `handler` (a method of `owner`, or a lambda) until it is removed or the owner is destroyed.
    /// A component usually wants `Listen`, which also ends on disable.
    template <class Owner, class Handler>
    std::shared_ptr<Subscription> Add(Owner* owner, Handler handler) {
        const MethodKey method(handler);
        auto listener = std::make_shared<Listener>();
        listener->call = Bind<Args...>(owner, std::move(handler));
        return Append(std::move(listener), owner->Id(), method);
    }

    void operator()(Args... args) {
        Raise raise(*this);
        while (Subscription* next = raise.Next()) static_cast<Listener*>(next)->call(args...);
    }

private:
    struct Listener : Subscription {
        std::function<void(Args...)> call;
    };
};

}  // namespace engine
