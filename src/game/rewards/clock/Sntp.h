#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/Network.h"

/// The simple network time protocol: one datagram out, and one back.
namespace tarnline::sntp {

constexpr std::string_view publicServer = "pool.ntp.org";
constexpr uint16_t port = 123;

/// Asks `host` for the time, or the server that the command line names in its place.
engine::Request Ask(std::string_view host, float timeoutSeconds);

/// When the server sent its answer, in UTC. Nothing for a failure, a refusal, a server that does not know the time
/// itself, or anything else that is no answer: a wrong time would be stored with the next claim.
std::optional<engine::DateTime> TransmitTime(const engine::Reply& reply);

}  // namespace tarnline::sntp
