#pragma once

#include <memory>
#include <type_traits>

namespace engine {

namespace detail {
template <class T>
inline T* service = nullptr;

/// Keeps `object` until the engine is torn down, and then calls `forget`.
void AdoptService(std::shared_ptr<void> object, void (*forget)());
[[noreturn]] void ThrowMissingService(const char* signature);

/// Ends the services, the newest first.
void DropServices();
}  // namespace detail

/// Hands the running engine its one `T`: a back end, or a test's stand-in for the outside world.
/// Name the interface: `Provide<Clock>(std::make_shared<ManualClock>())`.
template <class T>
T& Provide(std::type_identity_t<std::shared_ptr<T>> object) {
    detail::service<T> = object.get();
    detail::AdoptService(std::move(object), [] { detail::service<T> = nullptr; });
    return *detail::service<T>;
}

/// The running engine's one `T`, made on first use unless it was provided. It ends with the engine, which makes this
/// the place for all state that would otherwise be static. Main thread only.
template <class T>
T& Service() {
    if (detail::service<T>) [[likely]] {
        return *detail::service<T>;
    }
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide<T>(std::make_shared<T>());
    } else {
        detail::ThrowMissingService(__PRETTY_FUNCTION__);
    }
}

/// Null unless the service exists.
template <class T>
T* FindService() {
    return detail::service<T>;
}

/// For a static variable of the game: it has its first value again in the next run of the engine.
template <class T>
class PerRun {
public:
    PerRun(T first = {}) : first(first), value(first) {}

    T& operator*() {
        if (run.expired()) {
            value = first;
            run = Service<Run>().token;
        }
        return value;
    }
    T* operator->() { return &**this; }
    operator T() { return **this; }
    PerRun& operator=(T newValue) {
        **this = std::move(newValue);
        return *this;
    }

private:
    struct Run {
        std::shared_ptr<bool> token = std::make_shared<bool>();
    };

    const T first;
    T value;
    std::weak_ptr<bool> run;
};

}  // namespace engine
