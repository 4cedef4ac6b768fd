/*
 * Turns WAV bytes into a Wave and back. A chunk is a four-byte tag, a 32-bit size and a body.
 * Decoding checks the outer header, finds the format and data chunks in whatever order they come,
 * and copies the samples out; encoding nests the same chunks in one string.
 */
#include "engine/audio/Wave.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/assets/Data.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from WAV files as they lie");

constexpr size_t tagSize = 4;
constexpr size_t chunkHeaderSize = tagSize + sizeof(uint32_t);
constexpr uint16_t pcmEncoding = 1;
constexpr uint16_t sampleBits = 16;

/// The body of the chunk "fmt ".
struct Format {
    // The members fill 16 bytes with no padding, which lets the struct be copied to and from a
    // file whole. Reordering them could break that.
    uint16_t encoding;
    uint16_t channels;
    int32_t rate;
    int32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bits;
};

template <class T>
T ReadRaw(std::string_view bytes) {
    // Copied rather than cast, because a number in the file may lie at an unaligned address. The
    // caller makes sure that enough bytes are there.
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class T>
std::string Raw(const T* values, size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

std::string Chunk(const char* tag, const std::string& body) {
    const auto size = static_cast<uint32_t>(body.size());
    // No pad byte is needed, as the bodies made here have even sizes: 16 bytes of format, and two
    // for each sample.
    return tag + Raw(&size) + body;
}

/// The body of the first chunk with that tag, if the whole of it is there.
std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view tag) {
    while (chunks.size() >= chunkHeaderSize) {
        const bool wanted = chunks.starts_with(tag);
        const size_t size = ReadRaw<uint32_t>(chunks.substr(tagSize));
        chunks.remove_prefix(chunkHeaderSize);
        if (size > chunks.size()) break;
        if (wanted) return chunks.substr(0, size);
        // A body of odd size is followed by a pad byte, so 5 bytes take up 6. The minimum allows
        // for a last chunk whose pad is absent.
        chunks.remove_prefix(std::min(size + size % 2, chunks.size()));
    }
    return std::nullopt;
}

}  // namespace

int16_t ToSample(float level) {
    // Both ends are symmetric: 1 gives 32767 and -1 gives -32767. Clamping first keeps the cast
    // within range.
    return static_cast<int16_t>(std::lround(std::clamp(level, -1.0f, 1.0f) * INT16_MAX));
}

Wave DecodeWav(std::string_view bytes, const std::string& fileName) {
    const auto require = [&](bool holds, const char* problem) {
        if (!holds) throw ContentError(fileName + ": " + problem);
    };
    constexpr size_t headerSize = chunkHeaderSize + tagSize;
    require(bytes.size() >= headerSize && bytes.starts_with("RIFF") && bytes.substr(chunkHeaderSize, tagSize) == "WAVE",
            "not a WAV file");

    const auto formatChunk = FindChunk(bytes.substr(headerSize), "fmt ");
    const auto data = FindChunk(bytes.substr(headerSize), "data");
    require(formatChunk && formatChunk->size() >= sizeof(Format) && data, "the file is cut short");

    const auto format = ReadRaw<Format>(*formatChunk);
    require(format.encoding == pcmEncoding && format.bits == sampleBits && format.rate > 0 &&
                (format.channels == 1 || format.channels == 2),
            "save it as 16-bit PCM, mono or stereo");

    // Rounds down to whole frames: 7 bytes of stereo make 3 samples and then 1 frame, and only its
    // 4 bytes are copied.
    const size_t frames = data->size() / sizeof(int16_t) / format.channels;
    require(frames > 0, "the sound is empty");
    Wave wave{format.rate, format.channels, std::vector<int16_t>(frames * format.channels)};
    std::memcpy(wave.samples.data(), data->data(), wave.samples.size() * sizeof(int16_t));
    return wave;
}

std::string EncodeWav(const Wave& wave) {
    const auto channels = static_cast<uint16_t>(wave.channels);
    const auto bytesPerFrame = static_cast<uint16_t>(channels * sizeof(int16_t));
    const Format format{pcmEncoding, channels, wave.rate, wave.rate * bytesPerFrame, bytesPerFrame, sampleBits};
    return Chunk("RIFF",
                 "WAVE" + Chunk("fmt ", Raw(&format)) + Chunk("data", Raw(wave.samples.data(), wave.samples.size())));
}

}  // namespace engine
