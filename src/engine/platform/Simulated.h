#pragma once

// An outside world that lives in memory, for tests and driven runs.

#include <functional>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Network.h"

namespace engine {

/// Writes down what it is asked to do.
class SimulatedDevice final : public Device {
public:
    struct Vibration {
        float strength;
        float seconds;
    };

    /// With no folder, it makes a temporary one when first asked, and removes it at its own end.
    explicit SimulatedDevice(std::filesystem::path dataFolder = {});
    ~SimulatedDevice() override;

    std::filesystem::path Folder() override;

    using Device::info;
    using Device::quitting;
    std::vector<std::string> openedUrls;
    std::vector<Vibration> vibrations;

private:
    void Open(const std::string& url) override { openedUrls.push_back(url); }
    void Rumble(float strength, float seconds) override { vibrations.push_back({strength, seconds}); }

    std::filesystem::path folder;
    bool temporary;
};

/// Starts with no connection. A request fails unless there is one, and a function to answer it.
class SimulatedNetwork final : public Network {
public:
    bool connected = false;
    std::function<Reply(const std::string& url)> answerGet;
    std::function<Reply(const std::string& url)> answerPost;
    std::function<Reply(const Endpoint& server, const std::string& datagram)> answerDatagram;

private:
    bool HasConnection() override { return connected; }
    void StartHttp(std::shared_ptr<Transfer> transfer, HttpMethod method, std::string url,
                   float timeoutSeconds) override;
    void StartExchange(std::shared_ptr<Transfer> transfer, Endpoint server, std::string datagram,
                       float timeoutSeconds) override;
};

/// What a time server sends back when its clock reads `utc`: an SNTP datagram.
Reply TimeServerReply(DateTime utc);

}  // namespace engine
