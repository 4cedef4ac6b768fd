/*
 * Runs each HTTP request and each UDP exchange on a thread of its own, and delivers the reply
 * through the Transfer that thread and caller share. StartHttp and StartExchange pack their
 * arguments into a closure for Start, which clears away finished threads before it adds one. The
 * work waits in short slices and looks at the abandoned flag between them, which is how the
 * destructor stops it. curl's global state is set up before the first worker and taken down only
 * when no worker can still use it.
 */
#include "engine/platform/SystemNetwork.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/platform/Descriptor.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

/// How soon a worker notices that it was abandoned.
constexpr int pollMilliseconds = 20;
constexpr auto surveyInterval = 1s;
constexpr auto patienceAtQuit = 500ms;
// The rest of a longer datagram is cut off.
constexpr size_t largestDatagram = 2048;
constexpr size_t largestBody = 8 << 20;
// A long, because curl_easy_setopt is variadic and reads this option as one.
constexpr long mostRedirections = 5;

bool AnyInterfaceIsUp() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both bits and comparing with one asks two things at once: running is set, and
        // loopback is clear.
        const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (running && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

// curl passes 1 as the second argument, so count is in bytes. Returning fewer than it delivered
// makes curl fail the transfer, which is how a body above 8 MiB ends.
size_t AppendToBody(char* data, size_t, size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    if (body.size() + count > largestBody) return 0;
    body.append(data, count);
    return count;
}

/// Through the multi interface, which can be left at any moment.
CURLcode Perform(CURL* request, const Transfer& transfer) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), request);
    int running = 0;
    while (!transfer.abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        // Returns early when the connection has something to do, and otherwise after 20 ms, so
        // that the flag is looked at again.
        curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // An abandoned request has left no message, and so counts as aborted. The result is copied out
    // first, because the message does not outlive the removal of the handle.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), request);
    return result;
}

Reply Fetch(const Transfer& transfer, HttpMethod method, const std::string& url, float timeoutSeconds) {
    Reply reply;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    // Turns the request into a POST with an empty body. Of the options below, FAILONERROR makes a
    // status of 400 or more an error, and the timeout is kept at 1 ms or above because curl takes
    // 0 for no limit at all.
    if (method == HttpMethod::Post) set(CURLOPT_POSTFIELDS, "");
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirections);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000)));
    set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    set(CURLOPT_WRITEDATA, &reply.bytes);

    // CURLE_OK is 0, so only a failure gets a text.
    if (const CURLcode result = Perform(request.get(), transfer)) reply.error = curl_easy_strerror(result);
    long status = 0;
    // Asked for after a failure too: a 404 yields both an error and its status, while a server
    // that never answered leaves 0.
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    reply.status = static_cast<int>(status);
    return reply;
}

// Reads errno, so it has to come straight after the call that failed.
Reply SystemFailure() {
    return Reply::Failure(std::generic_category().message(errno));
}

Reply Receive(const Transfer& transfer, int socket, float timeoutSeconds) {
    const auto deadline = steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!transfer.abandoned && steady_clock::now() < deadline) {
        pollfd readable{.fd = socket, .events = POLLIN};
        // Zero means that this slice ran out and a negative number that the wait was interrupted
        // or failed; both go back to check the flag and the deadline.
        if (poll(&readable, 1, pollMilliseconds) <= 0) continue;

        std::string bytes(largestDatagram, '\0');
        // A datagram can still be dropped after poll has announced it. A blocking recv would then
        // wait without regard to the deadline.
        const ssize_t count = recv(socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (count < 0) return SystemFailure();
        bytes.resize(static_cast<size_t>(count));
        return {.bytes = std::move(bytes)};
    }
    return Reply::Failure("no answer came in time");
}

Reply SendAndReceive(const Transfer& transfer, const Endpoint& server, const std::string& datagram,
                     float timeoutSeconds) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &wanted, &first)) {
        // getaddrinfo has error codes of its own, which gai_strerror explains.
        return Reply::Failure(gai_strerror(error));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(first, freeaddrinfo);

    const Descriptor link(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // Connecting a UDP socket sends nothing. It fixes the peer, so that datagrams from elsewhere
    // are not received and a refused port can show up as an error instead of silence.
    if (link.number < 0 || connect(link.number, first->ai_addr, first->ai_addrlen) != 0) return SystemFailure();
    if (send(link.number, datagram.data(), datagram.size(), 0) < 0) return SystemFailure();
    return Receive(transfer, link.number, timeoutSeconds);
}

}  // namespace

SystemNetwork::SystemNetwork() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

SystemNetwork::~SystemNetwork() {
    // All are told before any is waited for, so that they wind down side by side.
    for (const Worker& worker : workers) worker.transfer->abandoned = true;

    // Nothing can interrupt the lookup of a name, and a dead name server must not hold up the player who quits.
    const auto deadline = steady_clock::now() + patienceAtQuit;
    // The 500 ms are for all workers together, not for each.
    bool allEnded = true;
    for (Worker& worker : workers) {
        while (!worker.transfer->done && steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        if (worker.transfer->done) {
            worker.thread.join();
        } else {
            // The thread keeps its own share of the transfer and copies of its arguments, so it
            // can outlive this object. Destroying a thread that is neither joined nor detached
            // would end the program.
            worker.thread.detach();
            allEnded = false;
        }
    }
    // A detached worker may still be inside curl.
    if (allEnded) curl_global_cleanup();
}

bool SystemNetwork::HasConnection() {
    // The interfaces are surveyed at most once a second; calls in between get the last answer.
    if (const auto now = steady_clock::now(); now >= nextSurvey) {
        nextSurvey = now + surveyInterval;
        connected = AnyInterfaceIsUp();
    }
    return connected;
}

void SystemNetwork::StartHttp(std::shared_ptr<Transfer> transfer, HttpMethod method, std::string url,
                              float timeoutSeconds) {
    // Captures by value, since the work outlasts this call.
    Start(transfer, [=] { return Fetch(*transfer, method, url, timeoutSeconds); });
}

void SystemNetwork::StartExchange(std::shared_ptr<Transfer> transfer, Endpoint server, std::string datagram,
                                  float timeoutSeconds) {
    Start(transfer, [=] { return SendAndReceive(*transfer, server, datagram, timeoutSeconds); });
}

void SystemNetwork::Start(const std::shared_ptr<Transfer>& transfer, std::function<Reply()> work) {
    for (Worker& worker : workers) {
        // Joining makes a thread no longer joinable, and that is the mark by which the next
        // statement removes it.
        if (worker.transfer->done) worker.thread.join();
    }
    std::erase_if(workers, [](const Worker& worker) { return !worker.thread.joinable(); });
    workers.push_back({transfer, std::thread([transfer, work = std::move(work)] { transfer->Finish(work()); })});
}

}  // namespace engine
