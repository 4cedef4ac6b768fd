#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/platform/Network.h"

namespace engine {

/// The real network. Each request has a thread, which shares nothing with the game but its `Transfer`.
class SystemNetwork final : public Network {
public:
    SystemNetwork();
    /// Abandons what is under way.
    ~SystemNetwork() override;

private:
    struct Worker {
        std::shared_ptr<Transfer> transfer;
        std::thread thread;
    };

    bool HasConnection() override;
    void StartHttp(std::shared_ptr<Transfer> transfer, HttpMethod method, std::string url,
                   float timeoutSeconds) override;
    void StartExchange(std::shared_ptr<Transfer> transfer, Endpoint server, std::string datagram,
                       float timeoutSeconds) override;
    void Start(const std::shared_ptr<Transfer>& transfer, std::function<Reply()> work);

    std::vector<Worker> workers;
    std::chrono::steady_clock::time_point nextSurvey;
    bool connected = false;
};

}  // namespace engine
