// The time server's datagram, whole: any length, any bytes.

#include "fuzz/Fuzz.h"
#include "game/rewards/clock/Sntp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::DateTime;
    const engine::Reply reply{.bytes = std::string(fuzz::Bytes(data, size))};
    const std::optional<DateTime> answer = tarnline::sntp::TransmitTime(reply);
    if (!answer) return 0;

    // The seconds cover 2^32 from 1968-01-20 03:14:08, which the era's turn puts halfway.
    const DateTime earliest(1968, 1, 20, 3, 14, 8);
    const DateTime latest(2104, 2, 26, 9, 42, 24);
    fuzz::Expect(earliest <= *answer && *answer < latest, "an answer lies in the 136 years that the seconds cover");
    fuzz::Expect(DateTime::Parse(answer->ToString()).has_value(), "an answer is written as a time that reads back");
    return 0;
}
