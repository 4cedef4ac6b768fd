/*
 * Builds a time request and turns the reply into a UTC date. Ask sends a packet that is empty but
 * for its header byte; TransmitTime checks the reply with IsAnswer before it reads the two halves
 * of the timestamp.
 */
#include "game/rewards/clock/Sntp.h"

namespace tarnline::sntp {
namespace {

using engine::DateTime, engine::TimeSpan;

constexpr size_t packetSize = 48;
/// No leap warning, version 3, from a client.
constexpr char requestHeader = 0x1B;
constexpr unsigned serverMode = 4;
constexpr unsigned unsynchronizedLeap = 3;
/// Stratum 0 is a refusal.
constexpr unsigned lowestStratum = 1;
constexpr unsigned highestStratum = 15;
constexpr size_t secondsAt = 40;
constexpr size_t fractionAt = 44;
/// The seconds start again from 0 in 2036.
constexpr uint64_t era = uint64_t{1} << 32;

uint64_t BigEndianWord(std::string_view bytes) {
    uint64_t word = 0;
    // The cast keeps a byte above 127 from being sign-extended over the higher bits. The bytes 0,
    // 0, 1, 2 give 258.
    for (const char byte : bytes.substr(0, 4)) word = word << 8 | static_cast<uint8_t>(byte);
    return word;
}

bool IsAnswer(std::string_view packet) {
    if (packet.size() < packetSize) return false;
    const unsigned header = static_cast<uint8_t>(packet[0]);
    const unsigned stratum = static_cast<uint8_t>(packet[1]);
    // The leap warning is in the top two bits and the mode in the lowest three: 0x24 is leap 0,
    // version 4, mode 4.
    const unsigned leap = header >> 6;
    const unsigned mode = header & 0b111;
    return mode == serverMode && leap != unsynchronizedLeap && lowestStratum <= stratum && stratum <= highestStratum;
}

}  // namespace

engine::Request Ask(std::string_view host, float timeoutSeconds) {
    std::string packet(packetSize, '\0');
    packet[0] = requestHeader;
    const auto& chosen = engine::Service<engine::NetworkOptions>().timeServer;
    return engine::Network::Exchange(chosen.value_or(engine::Endpoint{std::string(host), port}), std::move(packet),
                                     timeoutSeconds);
}

std::optional<DateTime> TransmitTime(const engine::Reply& reply) {
    const std::string_view packet = reply.bytes;
    // IsAnswer also proves the length, which the reads at 40 and 44 rely on.
    if (!reply.Succeeded() || !IsAnswer(packet)) return std::nullopt;

    uint64_t seconds = BigEndianWord(packet.substr(secondsAt));
    const uint64_t fraction = BigEndianWord(packet.substr(fractionAt));
    if (seconds == 0 && fraction == 0) return std::nullopt;
    // A small count is taken as one from after the restart, so 100 means 100 seconds into the new
    // era, not into 1900.
    if (seconds < era / 2) seconds += era;

    // The fraction counts in units of 1/2^32 second: 0x80000000 becomes 500 milliseconds.
    const auto milliseconds = static_cast<int64_t>(seconds * 1000 + (fraction * 1000 >> 32));
    return DateTime(1900, 1, 1) + TimeSpan::FromTicks(milliseconds * TimeSpan::ticksPerMillisecond);
}

}  // namespace tarnline::sntp
