#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

/// Calls that content binds to something, such as a button. The methods are those named with `Fields::Action`.
class Calls {
public:
    /// Runs them in order. One whose target is gone is skipped.
    void operator()() const;
    bool IsEmpty() const { return calls.empty(); }

private:
    friend struct Codec<Calls>;

    struct Call {
        Handle<Object> target;
        /// Set when content names no target: the first component of this type in the scene is meant.
        const ContentType* anyOfType = nullptr;
        std::string action;
        const Data* argument = nullptr;
    };

    std::vector<Call> calls;
};

template <>
struct Codec<Calls> {
    static void Read(const Data& data, Calls& calls, const ReadContext& context);
    static void Redirect(Calls& calls, const Remap& remap);

private:
    static Calls::Call ReadCall(const Data& data, const ReadContext& context);
};

}  // namespace engine
