#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

/// Keeps a callable in place, where `std::function` would allocate for anything as large as a bound method.
/// Only one of more than `capacity` bytes goes to the heap.
template <size_t capacity, class... Args>
class InlineFunction {
public:
    InlineFunction() = default;
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Clear(); }

    template <class Callable>
    void Set(Callable callable) {
        if constexpr (sizeof(Callable) > capacity) {
            Set([large = std::make_unique<Callable>(std::move(callable))](Args... args) { (*large)(args...); });
        } else {
            Clear();
            new (storage) Callable(std::move(callable));
            call = [](void* stored, Args... args) { (*static_cast<Callable*>(stored))(args...); };
            destroy = [](void* stored) { static_cast<Callable*>(stored)->~Callable(); };
        }
    }

    void Clear() {
        if (std::exchange(call, nullptr)) destroy(storage);
    }

    explicit operator bool() const { return call != nullptr; }
    void operator()(Args... args) { call(storage, args...); }

private:
    void (*call)(void*, Args...) = nullptr;
    void (*destroy)(void*) = nullptr;
    alignas(std::max_align_t) std::byte storage[capacity];
};

}  // namespace engine
