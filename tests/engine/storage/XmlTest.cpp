/*
 * Checks that ToXml and FromXml agree with each other and with a fixed text, through two structs
 * that list their fields in Describe. One Describe serves both directions: it passes names and
 * members in order to whatever is writing or reading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Math.h"
#include "engine/storage/Xml.h"

namespace engine {
namespace {

using testing::HasSubstr;

enum class Tyre { Soft, Hard };

struct Lap {
    void Describe(auto& fields) {
        fields("seconds", seconds);
        fields("tyre", tyre);
    }
    bool operator==(const Lap&) const = default;

    float seconds = 0;
    Tyre tyre = Tyre::Soft;
};

struct Stint {
    void Describe(auto& fields) {
        fields("place", place);
        fields("wet", wet);
        fields("driver", driver);
        fields("note", note);
        fields("best", best);
        fields("laps", laps);
        fields("purses", purses);
    }
    bool operator==(const Stint&) const = default;

    int place = 0;
    bool wet = false;
    std::optional<std::string> driver;
    std::optional<std::string> note;
    Lap best;
    std::vector<Lap> laps;
    std::vector<double> purses;
};

TEST(Xml, WritesOneElementAFieldAndLeavesOutAnAbsentText) {
    // The empty driver becomes an empty element and the absent note none at all, so the two stay
    // apart when read back. Items of a list take the name of their type.
    const Stint stint{-2, true, "", std::nullopt, {0.1f, Tyre::Hard}, {{-infinity}}, {5e21}};
    EXPECT_EQ(ToXml(stint), R"(<?xml version="1.0" encoding="utf-16"?>
<Stint xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <place>-2</place>
  <wet>true</wet>
  <driver />
  <best>
    <seconds>0.1</seconds>
    <tyre>Hard</tyre>
  </best>
  <laps>
    <Lap>
      <seconds>-INF</seconds>
      <tyre>Soft</tyre>
    </Lap>
  </laps>
  <purses>
    <double>5E+21</double>
  </purses>
</Stint>)");
}

TEST(Xml, ReadsBackExactlyWhatWasWritten) {
    // An XML parser turns a bare \r\n into \n, so the writer has to escape the carriage return for
    // the text to come back equal.
    for (const char* text : {"", " ", " <a> & \"é\"\r\n"}) {
        const Stint stint{7, true, text, std::nullopt, {1.0f / 3}, {{infinity}, {1e-30f, Tyre::Hard}}, {0.1 + 0.2}};
        EXPECT_EQ(FromXml<Stint>(ToXml(stint)), stint) << text;
    }
    // NaN is unequal to itself, so the comparison above could not check it.
    EXPECT_TRUE(std::isnan(FromXml<Lap>(ToXml(Lap{std::nanf("")})).seconds));
}

TEST(Xml, SkipsWhatItDoesNotKnowAndDefaultsWhatIsMissing) {
    // The unknown colour and Pit are passed over, and the spaces around 3 do not matter.
    EXPECT_EQ(FromXml<Stint>("<Stint><colour>red</colour><place> 3 </place><laps><Pit/></laps></Stint>"),
              Stint{.place = 3});
}

TEST(Xml, DamagedTextIsAnErrorThatNamesTheFault) {
    // A text, and a part of the message it must give. 4000000000 is a whole number, but above the
    // 2147483647 that a 32-bit int can hold.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not XML"},
        {"<Stint><place>3</pl", "not XML"},
        {"<Lap/>", "expected a <Stint>"},
        {"<Stint><place>3.5</place></Stint>", "<place> holds \"3.5\", expected a whole number"},
        {"<Stint><place>4000000000</place></Stint>", "expected a whole number"},
        {"<Stint><wet>yes</wet></Stint>", "expected true or false"},
        {"<Stint><best><tyre>Slick</tyre></best></Stint>", "expected a member of Tyre"},
    };
    for (const auto& pair : cases) {
        EXPECT_THAT([&] { FromXml<Stint>(pair.first); }, testing::ThrowsMessage<XmlError>(HasSubstr(pair.second)));
    }
}

}  // namespace
}  // namespace engine
