/*
 * Stands in for the device and the network without leaving the process, apart from a temporary
 * folder. Requests are answered inside the call that starts them, by functions that the test sets,
 * so timeouts play no part.
 */
#include "engine/platform/Simulated.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* noAnswer = "nobody answered";

std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tarnline-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `name` holds the real path afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    return name;
}

void AppendBigEndian(std::string& bytes, uint32_t word) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
}

}  // namespace

// `temporary` reads the member `folder`, not the emptied parameter, and so relies on `folder`
// being declared first.
SimulatedDevice::SimulatedDevice(std::filesystem::path dataFolder)
    : folder(std::move(dataFolder)), temporary(folder.empty()) {
    info = {.platform = Platform::Android,
            .model = "Simulated phone",
            .systemVersion = "1",
            .uniqueId = "simulated-device",
            .memoryMegabytes = 4096,
            .graphicsMemoryMegabytes = 1024};
}

SimulatedDevice::~SimulatedDevice() {
    std::error_code ignored;
    // `folder` is still empty if nobody asked for it. The error code keeps a failed removal from
    // throwing out of the destructor.
    if (temporary && !folder.empty()) std::filesystem::remove_all(folder, ignored);
}

std::filesystem::path SimulatedDevice::Folder() {
    if (folder.empty()) folder = MakeTemporaryFolder();
    return folder;
}

void SimulatedNetwork::StartHttp(std::shared_ptr<Transfer> transfer, HttpMethod method, std::string url, float) {
    const auto& answer = method == HttpMethod::Get ? answerGet : answerPost;
    transfer->Finish(connected && answer ? answer(url) : Reply::Failure(noAnswer));
}

void SimulatedNetwork::StartExchange(std::shared_ptr<Transfer> transfer, Endpoint server, std::string datagram, float) {
    transfer->Finish(connected && answerDatagram ? answerDatagram(server, datagram) : Reply::Failure(noAnswer));
}

Reply TimeServerReply(DateTime utc) {
    constexpr char version3Server = 0x1C;
    constexpr char primaryStratum = 1;
    constexpr size_t transmitTimeOffset = 40;
    constexpr int fractionBits = 32;

    const int64_t ticks = (utc - DateTime(1900, 1, 1)).Ticks();
    // The fraction counts units of 1/2^32 second: half a second is 5,000,000 ticks and gives
    // 0x80000000. The remainder is below 2^24, so the shift fits 64 bits.
    const int64_t fraction = (ticks % TimeSpan::ticksPerSecond << fractionBits) / TimeSpan::ticksPerSecond;
    std::string bytes{version3Server, primaryStratum};
    // Fills the fields between with zeros, so that the eight bytes of the time end the datagram at
    // 48.
    bytes.resize(transmitTimeOffset);
    AppendBigEndian(bytes, static_cast<uint32_t>(ticks / TimeSpan::ticksPerSecond));
    AppendBigEndian(bytes, static_cast<uint32_t>(fraction));
    return {.bytes = bytes};
}

}  // namespace engine
