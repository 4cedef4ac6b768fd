/*
 * Starts requests through the `Network` service and hands their answers to the game. Each start
 * creates a `Transfer` shared by the service and the returned `Request`: the service fills in the
 * reply, and the request polls for it or marks it abandoned.
 */
#include "engine/platform/Network.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/Time.h"

namespace engine {

std::optional<Endpoint> Endpoint::Parse(std::string_view text, uint16_t defaultPort) {
    const size_t colon = text.find(':');
    Endpoint endpoint{std::string(text.substr(0, colon)), defaultPort};
    if (colon != std::string_view::npos) {
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(text.data() + colon + 1, last, endpoint.port);
        // Digits must fill the rest of the text and fit 16 bits: "host:", "host:80x" and
        // "host:70000" all fail, as does an address with several colons.
        if (error != std::errc() || end != last) return std::nullopt;
    }
    if (endpoint.host.empty() || endpoint.port == 0) return std::nullopt;
    return endpoint;
}

Request::Request(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)), firstFrame(Time::Frame()) {}

Request& Request::operator=(Request&& other) noexcept {
    // The old transfer is abandoned here because releasing the pointer alone would not tell its
    // server. The comparison spares a request assigned to itself.
    if (transfer && transfer != other.transfer) transfer->abandoned = true;
    transfer = std::move(other.transfer);
    firstFrame = other.firstFrame;
    return *this;
}

Request::~Request() {
    if (transfer) transfer->abandoned = true;
}

bool Request::IsDone() const {
    // `Finish` sets `done` after the reply, so the reply is complete once this reads true. The
    // frame check delays even an answer that came during the start.
    return transfer && transfer->done && Time::Frame() > firstFrame;
}

const Reply& Request::Result() const {
    if (!IsDone()) throw std::logic_error("the request has no result yet: wait for IsDone");
    return transfer->reply;
}

Request Network::Get(std::string url, float timeoutSeconds) {
    const auto transfer = std::make_shared<Transfer>();
    Service<Network>().StartHttp(transfer, HttpMethod::Get, std::move(url), timeoutSeconds);
    return Request(transfer);
}

Request Network::Post(std::string url, float timeoutSeconds) {
    const auto transfer = std::make_shared<Transfer>();
    Service<Network>().StartHttp(transfer, HttpMethod::Post, std::move(url), timeoutSeconds);
    return Request(transfer);
}

Request Network::Exchange(Endpoint server, std::string datagram, float timeoutSeconds) {
    const auto transfer = std::make_shared<Transfer>();
    Service<Network>().StartExchange(transfer, std::move(server), std::move(datagram), timeoutSeconds);
    return Request(transfer);
}

std::string Network::EscapeUrl(std::string_view text) {
    constexpr std::string_view safeMarks = "-._~";
    std::string escaped;
    for (const char letter : text) {
        // `isalnum` is undefined for negative values, which a plain `char` may hold. Bytes are
        // escaped one by one: a space becomes "%20".
        const auto byte = static_cast<unsigned char>(letter);
        const bool safe = std::isalnum(byte) || safeMarks.find(letter) != std::string_view::npos;
        escaped += safe ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

}  // namespace engine
