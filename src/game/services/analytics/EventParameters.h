#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarnline {

struct EventParameter {
    std::string name;
    /// Empty when nobody has published it. The parameter is sent all the same.
    std::optional<std::string> value;

    bool operator==(const EventParameter&) const = default;
};

/// In the order in which they are sent.
using EventParameters = std::vector<EventParameter>;

}  // namespace tarnline
