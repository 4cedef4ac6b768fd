#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Service.h"

namespace engine {

struct Endpoint {
    /// Reads "HOST" or "HOST:PORT".
    static std::optional<Endpoint> Parse(std::string_view text, uint16_t defaultPort);

    std::string host;
    uint16_t port = 0;
};

struct Reply {
    static Reply Failure(std::string error) { return {.error = std::move(error)}; }
    bool Succeeded() const { return error.empty(); }

    /// The body, or the datagram.
    std::string bytes;
    /// The HTTP status. One of 400 or more is an error too.
    int status = 0;
    std::string error;
};

/// What a request and the thread that serves it share.
struct Transfer {
    void Finish(Reply answer) {
        reply = std::move(answer);
        done = true;
    }

    Reply reply;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;
};

/// An answer on its way. Dropping or replacing the request abandons it, so keep it in the routine that waits:
///
///     const Request request = Network::Get(url);
///     co_await WaitUntil([&] { return request.IsDone(); });
class Request {
public:
    Request() = default;
    explicit Request(std::shared_ptr<Transfer> transfer);
    Request(Request&&) = default;
    Request& operator=(Request&& other) noexcept;
    ~Request();

    /// Never in the frame that made the request.
    bool IsDone() const;
    /// Throws before `IsDone`.
    const Reply& Result() const;

private:
    std::shared_ptr<Transfer> transfer;
    int64_t firstFrame = 0;
};

enum class HttpMethod { Get, Post };

/// The way out of the device. Nothing here blocks, and a failure is a `Reply` with an error.
class Network {
public:
    virtual ~Network() = default;

    /// The device has a connection. That does not promise that anybody answers.
    static bool IsReachable() { return Service<Network>().HasConnection(); }
    /// Over HTTP or HTTPS.
    static Request Get(std::string url, float timeoutSeconds = 10);
    /// As `Get`, with an empty form for a body.
    static Request Post(std::string url, float timeoutSeconds = 10);
    /// Looks the host up, sends one UDP datagram over IPv4, and waits for one in answer.
    static Request Exchange(Endpoint server, std::string datagram, float timeoutSeconds);

    /// For one value of a URL's query.
    static std::string EscapeUrl(std::string_view text);

private:
    virtual bool HasConnection() = 0;
    virtual void StartHttp(std::shared_ptr<Transfer> transfer, HttpMethod method, std::string url,
                           float timeoutSeconds) = 0;
    virtual void StartExchange(std::shared_ptr<Transfer> transfer, Endpoint server, std::string datagram,
                               float timeoutSeconds) = 0;
};

/// What the command line asks of the game's use of the network. A service.
struct NetworkOptions {
    /// Takes the place of the time server that content names.
    std::optional<Endpoint> timeServer;
};

}  // namespace engine
