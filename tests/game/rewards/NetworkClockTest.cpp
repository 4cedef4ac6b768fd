/*
 * Drives the network time client with a UDP socket on the loopback interface, so the test chooses
 * each reply, its timing and its absence. The fixture binds the socket and publishes its port as
 * the time server before SetUp spawns NtpDateTime. A test then waits for a question, answers the
 * address it came from, and reads the outcome from the log and from the clock object.
 */
#include <arpa/inet.h>

#include "engine/platform/Descriptor.h"
#include "engine/platform/SystemNetwork.h"
#include "game/rewards/clock/NtpDateTime.h"
#include "support/EngineTest.h"

namespace tarnline {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

std::string Answer(DateTime time = {2030, 1, 2, 3, 4, 5}) {
    return engine::TimeServerReply(time).bytes;
}

// Removes as many bytes as it puts in, so a patched reply keeps its length and is judged by the
// changed field alone.
std::string Patched(size_t at, std::string_view bytes) {
    return Answer().replace(at, bytes.size(), bytes);
}

/// The real clock and the real network, with a time server on the loopback interface that answers by hand.
class NetworkClockTest : public engine::EngineTest {
protected:
    NetworkClockTest() {
        // Bounds recvfrom, which would otherwise block for good if no question came. AwaitQuestion
        // then gets -1, treats it as length 0 and fails its comparison.
        const timeval patience{.tv_sec = 20};
        setsockopt(server.number, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        // The port stays zero, so the system picks a free one; getsockname reads it back for the
        // client's settings.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(server.number, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(server.number, reinterpret_cast<sockaddr*>(&address), &size);
        Service<engine::NetworkOptions>().timeServer = {"127.0.0.1", ntohs(address.sin_port)};
        engine::Provide<Network>(std::make_shared<engine::SystemNetwork>());
    }

    void SetUp() override { ntp = Spawn<NtpDateTime>(); }

    /// Who asked.
    sockaddr AwaitQuestion() {
        // Counted afresh on each call, because AwaitLine clears the log; only a request logged
        // from here on ends the wait.
        const auto asked = [&] { return std::ranges::count(Logged(LogLevel::Info), "NTP request started."); };
        const auto before = asked();
        StepUntil([&] { return asked() > before; }, 4);
        sockaddr client{};
        socklen_t size = sizeof(client);
        // Larger than the 48 bytes expected, so a longer question shows as a mismatch instead of
        // being cut to fit.
        std::string question(100, '?');
        question.resize(std::max<ssize_t>(0, recvfrom(server.number, question.data(), 100, 0, &client, &size)));
        EXPECT_EQ(question, '\x1B' + std::string(47, '\0'));
        return client;
    }

    void Send(const sockaddr& client, const std::string& answer) {
        sendto(server.number, answer.data(), answer.size(), 0, &client, sizeof(client));
    }

    /// Well before the next attempt, which would log a failure too.
    void AwaitLine(const std::string& line) {
        log.clear();
        const auto logged = [&] {
            // Sleeps in real time at each check, since the reply travels through the real network
            // and not through engine steps.
            std::this_thread::sleep_for(20ms);
            return std::ranges::count(Logged(LogLevel::Info), line) > 0;
        };
        StepUntil(logged, 2.5);
    }

    const engine::Descriptor server{socket(AF_INET, SOCK_DGRAM, 0)};
    Handle<NtpDateTime> ntp;
};

TEST_F(NetworkClockTest, BadAndLateRepliesSetNoTimeAndALaterGoodOneDoes) {
    // The refused case gives its length explicitly, because a literal holding just a zero byte
    // would convert to an empty view and patch nothing.
    const std::pair<const char*, std::string> replies[] = {
        {"empty", ""},
        {"short", Answer().substr(0, 47)},
        {"from a client", Patched(0, "\x1B")},
        {"not synchronized", Patched(0, "\xDC")},
        {"refused", Patched(1, {"\0", 1})},
        {"stratum 16", Patched(1, "\x10")},
        {"no timestamp", Patched(40, std::string(8, '\0'))},
        {"garbage", std::string(300, '\xFF')},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        Send(AwaitQuestion(), reply);
        AwaitLine("NTP sync failed.");
        ASSERT_FALSE(ntp->DateSynchronized());
    }

    // Leaving the first question unanswered until a second is asked makes the reply to it late. If
    // that reply were accepted, the last check would read 2099 instead of 2040.
    const sockaddr abandoned = AwaitQuestion();
    const sockaddr current = AwaitQuestion();
    Send(abandoned, Answer({2099, 1, 1}));
    // After the protocol's seconds have wrapped.
    Send(current, Answer({2040, 5, 6, 7, 8, 9}));
    AwaitLine("NTP response received.");
    // The local clock is moved only after the reply, so Now must go on from the network's time and
    // not follow the jump.
    clock->utc = {2001, 1, 1};
    EXPECT_EQ(ntp->Now().ToString(), "2040-05-06 07:08:09");
}

TEST_F(NetworkClockTest, ASilentServerHoldsUpNeitherFramesNorQuitting) {
    // Real time covers three unanswered questions and a restart, so a frame or a shutdown that
    // waited out even one request would break the limit.
    const auto start = steady_clock::now();
    for (int attempt = 0; attempt < 3; ++attempt) AwaitQuestion();
    EXPECT_FALSE(ntp->DateSynchronized());
    Restart();
    EXPECT_LT(steady_clock::now() - start, 2500ms) << "one attempt alone may wait for 3 s";
}

}  // namespace
}  // namespace tarnline
