/*
 * Tries the system network against real sockets on the loopback interface. A test starts a
 * request, has the Server answer it on the test's own thread, and then lets Await step the engine
 * until the request is done. The server's reads block, so the request has to be started before the
 * answer is given.
 */
#include <arpa/inet.h>

#include "engine/platform/Descriptor.h"
#include "engine/platform/SystemNetwork.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

/// A socket on a free port of the loopback interface. It never waits for longer than a test may take.
class Server {
public:
    explicit Server(int type) : socket(::socket(AF_INET, type, 0)) {
        const timeval patience{.tv_sec = 20};
        // With this limit a request that never arrives ends in an empty read, not a hang.
        setsockopt(socket.number, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
        EXPECT_EQ(bind(socket.number, Address(), size), 0);
        // The address was bound with port 0, for which the system picks a free port. This call
        // writes the chosen one back.
        getsockname(socket.number, Address(), &size);
        endpoint = {"localhost", ntohs(address.sin_port)};
        // From here on the system completes connections by itself, so a client can connect before
        // AnswerHttp accepts it.
        if (type == SOCK_STREAM) listen(socket.number, 1);
    }

    std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", endpoint.port, path); }

    /// Each gives what was asked.
    std::string AnswerDatagram(const std::string& answer) {
        std::string asked = Read(socket.number);
        // The read above has replaced the address with the sender's, so the answer goes back to
        // whoever asked.
        sendto(socket.number, answer.data(), answer.size(), 0, Address(), size);
        return asked;
    }
    std::string AnswerHttp(const std::string& answer) {
        const Descriptor client(accept(socket.number, nullptr, nullptr));
        std::string asked = Read(client.number);
        // If the client has already gone, the flag turns the signal that would end the process
        // into a plain error.
        send(client.number, answer.data(), answer.size(), MSG_NOSIGNAL);
        return asked;
    }

    Endpoint endpoint;

private:
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }
    std::string Read(int from) {
        std::string bytes(4096, '\0');
        // A failed or timed out read returns -1, which becomes an empty string.
        bytes.resize(std::max<ssize_t>(0, recvfrom(from, bytes.data(), bytes.size(), 0, Address(), &size)));
        return bytes;
    }

    Descriptor socket;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
};

class NetworkTest : public EngineTest {
protected:
    static constexpr float longTimeout = 60;

    NetworkTest() {
        // Keeps a proxy set in the environment from taking the requests meant for this machine.
        setenv("no_proxy", "127.0.0.1", 1);
        Provide<Network>(std::make_shared<SystemNetwork>());
    }

    Reply Await(const Request& request) {
        const auto isDone = [&] {
            // Steps pass faster than real time, so each check leaves the network a real
            // millisecond to work.
            std::this_thread::sleep_for(1ms);
            return request.IsDone();
        };
        StepUntil(isDone, 600);
        return request.Result();
    }
};

TEST_F(NetworkTest, ADatagramGoesToANamedHostAndItsAnswerComesBack) {
    Server server(SOCK_DGRAM);
    // The length is given because the text holds zero bytes, at which it would otherwise end.
    const std::string question("\x1B\0\0?", 4);
    const Request request = Network::Exchange(server.endpoint, question, longTimeout);
    EXPECT_EQ(server.AnswerDatagram(TimeServerReply(DateTime(2023, 11, 16, 2, 42, 8).AddSeconds(0.5)).bytes), question);
    // The answer is already sent, but a request becomes done only as the engine steps.
    EXPECT_FALSE(request.IsDone());

    const Reply reply = Await(request);
    ASSERT_EQ(reply.bytes.size(), 48u);
    // Big-endian seconds since 1900 and then a 32-bit fraction: 0xE9000000 is 3,909,091,328
    // seconds, and 0x80000000 is one half.
    EXPECT_EQ(reply.bytes.substr(40), std::string("\xE9\x00\x00\x00\x80\x00\x00\x00", 8));
}

TEST_F(NetworkTest, SilenceAndRefusalAreFailures) {
    const Server silent(SOCK_DGRAM);
    EXPECT_EQ(Await(Network::Exchange(silent.endpoint, "?", 0.05f)).error, "no answer came in time");
    // The temporary server is gone after this statement, which leaves a port with nobody behind
    // it.
    const Endpoint closed = Server(SOCK_DGRAM).endpoint;
    EXPECT_FALSE(Await(Network::Exchange(closed, "?", 1)).Succeeded());
    EXPECT_FALSE(Await(Network::Get("file:///etc/hostname")).Succeeded());
}

TEST_F(NetworkTest, GetGivesTheBodyOrTheStatusThatFailed) {
    Server server(SOCK_STREAM);
    Request request = Network::Get(server.Url("/event?name=" + Network::EscapeUrl("a b&é")), longTimeout);
    // A bare "&" would begin another parameter. The "é" is two bytes in UTF-8 and is escaped as
    // both.
    EXPECT_THAT(server.AnswerHttp("HTTP/1.0 200 OK\r\n\r\nnoted"), StartsWith("GET /event?name=a%20b%26%C3%A9 "));
    EXPECT_EQ(Await(request).bytes, "noted");

    request = Network::Get(server.Url("/"), longTimeout);
    server.AnswerHttp("HTTP/1.0 404 Not Found\r\n\r\n");
    EXPECT_FALSE(Await(request).Succeeded());
    EXPECT_EQ(request.Result().status, 404);
}

TEST_F(NetworkTest, QuittingDoesNotWaitForAnswers) {
    const Server datagrams(SOCK_DGRAM);
    const Server pages(SOCK_STREAM);
    // Neither server ever answers, and both requests may wait for 60 seconds, so a restart within
    // 20 cannot have waited for them.
    const Request exchange = Network::Exchange(datagrams.endpoint, "?", longTimeout);
    const Request get = Network::Get(pages.Url("/"), longTimeout);

    const auto before = std::chrono::steady_clock::now();
    Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 20s);
}

TEST(Endpoint, ReadsAHostWithOrWithoutAPort) {
    EXPECT_EQ(Endpoint::Parse("clock.example", 123).value().port, 123);
    EXPECT_EQ(Endpoint::Parse("127.0.0.1:8123", 123).value().port, 8123);
    // A port has to be a whole number from 1 to 65535, with nothing after it.
    for (const char* text : {"", ":5", "a:", "a:0", "a:70000", "a:5x"})
        EXPECT_FALSE(Endpoint::Parse(text, 123)) << text;
}

}  // namespace
}  // namespace engine
