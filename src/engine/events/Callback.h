#pragma once

#include <array>
#include <cstring>
#include <type_traits>

namespace engine {

/// Tells one method from another, whatever its class and signature. Lambdas all have the empty key.
class MethodKey {
public:
    MethodKey() = default;

    template <class Handler>
    explicit MethodKey(const Handler& handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof(handler) == sizeof(bytes));
            std::memcpy(bytes.data(), &handler, sizeof(bytes));
        }
    }

    bool operator==(const MethodKey&) const = default;

private:
    std::array<char, 2 * sizeof(void*)> bytes{};
};

/// The class that a pointer to a method belongs to.
template <class Member, class Class>
Class* ClassOf(Member Class::*);

/// Makes a callable of `handler`, which is a method of `owner` or a lambda, and takes all of `Args` or none.
template <class... Args, class Owner, class Handler>
auto Bind(Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        using Target = decltype(ClassOf(handler));
        return [target = static_cast<Target>(owner), handler]([[maybe_unused]] Args... args) {
            if constexpr (std::is_invocable_v<Handler, Target, Args...>) {
                static_assert(std::is_void_v<std::invoke_result_t<Handler, Target, Args...>>,
                              "a handler returns nothing; a routine must be started with StartCoroutine");
                (target->*handler)(args...);
            } else {
                (target->*handler)();
            }
        };
    } else if constexpr (std::is_invocable_v<Handler, Args...>) {
        return handler;
    } else {
        return [handler = std::move(handler)](Args...) mutable { handler(); };
    }
}

}  // namespace engine
