/*
 * Keeps an event's subscriptions and decides which of them a raise calls. Raises have rising
 * numbers, and a subscription holds the last number it answers to, so ending it shuts out later
 * raises only. Ended entries are cleared out when no raise is walking the list.
 */
#include "engine/events/Event.h"

#include <algorithm>

namespace engine {

void Subscription::End() {
    // Ended while the count is 7, it still answers raise 7 but not 8. The minimum keeps a second
    // call from extending it.
    lastRaise = std::min(lastRaise, raiseCount);
}

void EventBase::RemoveAll() {
    for (const auto& subscription : subscriptions) subscription->End();
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(subscriptions, &Subscription::IsActive);
}

std::shared_ptr<Subscription> EventBase::Append(std::shared_ptr<Subscription> subscription, ObjectId owner,
                                                MethodKey method) {
    Prune();
    subscription->owner = owner;
    subscription->method = method;
    return subscriptions.emplace_back(std::move(subscription));
}

void EventBase::End(ObjectId owner, MethodKey method, bool newest) {
    Subscription* found = nullptr;
    for (const auto& subscription : subscriptions) {
        const bool matches = subscription->IsActive() && subscription->owner == owner && subscription->method == method;
        if (matches && (newest || !found)) found = subscription.get();
    }
    if (found) found->End();
}

void EventBase::Prune() {
    if (depth == 0) std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->IsActive(); });
}

EventBase::Raise::Raise(EventBase& event) : event(event) {
    event.Prune();
    // Fixed here, so handlers added during this raise wait for the next one.
    count = event.subscriptions.size();
    ++event.depth;
}

Subscription* EventBase::Raise::Next() {
    while (next < count) {
        // The reference outlives a growing vector, because the subscription itself is on the heap.
        Subscription& subscription = *event.subscriptions[next++];
        if (number <= subscription.lastRaise && subscription.owner.IsAlive()) return &subscription;
    }
    return nullptr;
}

}  // namespace engine
