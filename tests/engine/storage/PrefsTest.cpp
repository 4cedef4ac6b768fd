/*
 * Drives Prefs over a DiskStore through restarts, damaged files, failing writes and a killed
 * process, and compares what is read back with what was set. A value goes from Prefs to the store
 * at the end of a frame or on a pause, and a restart opens a new store on the folder the last one
 * left. Tests that damage the file restart first, so that no store has it open. The killed writer
 * is a forked child that reports its progress through shared memory.
 */
#include <csignal>
#include <fstream>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/math/Random.h"
#include "engine/platform/FramePacer.h"
#include "engine/storage/DiskStore.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PrefsTest : public EngineTest {
protected:
    void RestartOnDisk() {
        // The old store has to go first: a second DiskStore on a folder in use throws.
        Restart();
        Provide<Prefs>(std::make_shared<Prefs>(std::make_shared<DiskStore>(folder)));
    }

    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    void StepUntilLogged(LogLevel level) {
        const auto isLogged = [&] {
            // Step does not wait for real time, while the store writes on a thread of its own, so
            // a short sleep in each frame gives that thread a chance to work.
            std::this_thread::sleep_for(1ms);
            return !Logged(level).empty();
        };
        StepUntil(isLogged, 600);
    }

    const std::filesystem::path folder = device->Folder() / "new" / "save";
    const std::filesystem::path file = folder / DiskStore::fileName;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesThroughARestart) {
    // The length is given because the text holds a zero byte: a, the zero and the two UTF-8 bytes
    // of é make 4.
    const std::string text("a\0é", 4);
    RestartOnDisk();
    Prefs::SetInt("", -7);
    Prefs::SetFloat("whole", 3);
    Prefs::SetFloat("odd", std::nanf(""));
    Prefs::SetString("digits", "007");
    Prefs::SetString("text", text);
    Prefs::SetInt("deleted", 1);
    // Hands the key to the store, so that the deletion after it has something to remove there. The
    // deletion itself gets no Step and relies on the restart to be written.
    Step();
    Prefs::DeleteKey("deleted");

    RestartOnDisk();
    EXPECT_EQ(Prefs::GetInt(""), -7);
    EXPECT_EQ(Prefs::GetFloat("whole"), 3);
    // A float is not turned into an int, even a whole one: the default of 9 comes back.
    EXPECT_EQ(Prefs::GetInt("whole", 9), 9);
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("odd")));
    EXPECT_EQ(Prefs::GetString("digits"), "007");
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_FALSE(Prefs::HasKey("deleted"));

    Prefs::DeleteAll();
    RestartOnDisk();
    EXPECT_FALSE(Prefs::HasKey("digits"));
}

TEST_F(PrefsTest, AValueWrittenOverOneOfAnotherKindKeepsThatOneAsideOnce) {
    Prefs::SetString("gold", "lots");
    Prefs::SetInt("gold", 5);
    Prefs::SetString("gold", "lots");
    Prefs::SetInt("gold", 5);
    Prefs::SetInt("gold", 6);
    Prefs::DeleteKey("gold");
    // The first change of kind keeps lots, the second keeps 5. The third would keep lots again,
    // which is already aside, and 6 over 5 changes no kind, so there is no damaged3 and no third
    // error.
    EXPECT_EQ(Prefs::Get("gold.damaged"), StoredValue("lots"));
    EXPECT_EQ(Prefs::Get("gold.damaged2"), StoredValue(5));
    EXPECT_FALSE(Prefs::HasKey("gold.damaged3"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr(R"("gold.damaged")"), HasSubstr("gold.damaged2")));
}

TEST_F(PrefsTest, WritesReachTheStoreAtTheEndOfTheFrameOrOnAPause) {
    Prefs::SetInt("gold", 1);
    EXPECT_TRUE(store->Load().empty());
    Step();
    EXPECT_EQ(store->Load()["gold"], StoredValue(1));
    Prefs::SetInt("gold", 2);
    engine->Pause();
    EXPECT_EQ(store->Load()["gold"], StoredValue(2));
}

TEST_F(PrefsTest, AnUnreadableFileIsSetAsideUntouchedAndReported) {
    RestartOnDisk();
    Prefs::SetString("long", std::string(50'000, 'x'));
    Restart();
    const std::string whole = Contents(file);

    int number = 0;
    for (const std::string& damaged : {std::string(5000, '?'), whole.substr(0, whole.size() / 2)}) {
        Restart();
        log.clear();
        std::ofstream(file) << damaged;
        RestartOnDisk();

        const std::string aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
        EXPECT_TRUE(Contents(aside) == damaged);
        EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr(aside)));
        EXPECT_FALSE(Prefs::HasKey("long"));
    }
}

// SQLite reads the bytes that a file cut inside a page has lost as zeros, and its own checks find nothing wrong: the
// last cell of the last page, a key or a value, would read as another.
TEST_F(PrefsTest, AFileCutInsideAPageIsSetAsideAndNotReadWithALastByteLost) {
    const std::pair<StoredValue, char> fixtures[] = {{1, 'g'}, {std::string("on"), 'n'}};
    for (const auto& [value, lastByte] : fixtures) {
        Restart();
        std::filesystem::remove_all(folder);
        RestartOnDisk();
        Prefs::Set("flag", value);
        Restart();
        const std::string whole = Contents(file);
        // Where the cut falls: the end of the key, when its value takes no bytes, or the end of the value.
        ASSERT_EQ(whole.back(), lastByte);

        log.clear();
        const std::string cut = whole.substr(0, whole.size() - 1);
        std::ofstream(file) << cut;
        RestartOnDisk();

        const std::string aside = file.string() + ".unreadable-1";
        EXPECT_TRUE(Contents(aside) == cut);
        EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("cut short")));
        EXPECT_FALSE(Prefs::HasKey("flag"));
        // The key that would appear if the lost g were read as a zero byte.
        EXPECT_FALSE(Prefs::HasKey(std::string_view("fla\0", 4)));
    }
}

TEST_F(PrefsTest, ASecondCopyAndAnUnusableFolderAreRefused) {
    RestartOnDisk();
    EXPECT_THAT([&] { DiskStore second(folder); }, ThrowsMessage<StoreError>(HasSubstr("already running")));
    EXPECT_THAT([&] { DiskStore blocked(file / "below"); }, ThrowsMessage<StoreError>(HasSubstr("cannot save")));
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceAndRetried) {
    RestartOnDisk();
    // As good as a full disk: no file may grow.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    // Must come before the limit: a write past it raises SIGXFSZ, which by default ends the
    // process. With the signal ignored, the write fails with an error that the store can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);

    Prefs::SetInt("first", 1);
    StepUntilLogged(LogLevel::Error);
    Prefs::SetInt("second", 2);
    engine->Pause();
    engine->Resume(0);

    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    StepUntilLogged(LogLevel::Warning);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(HasSubstr("cannot save")));
    RestartOnDisk();
    EXPECT_EQ(Prefs::GetInt("first"), 1);
    EXPECT_EQ(Prefs::GetInt("second"), 2);
}

class KilledWriterTest : public PrefsTest {
protected:
    enum class Pace { FlatOut, RealTime };

    ~KilledWriterTest() override { munmap(framesDone, sizeof(*framesDone)); }

    /// The frames whose writes the killing cost.
    int KillAWriter(Pace pace, std::chrono::microseconds life) {
        // The child opens its own store on the folder, so the parent's has to be closed before the
        // fork.
        Restart();
        *framesDone = 0;
        const pid_t writer = fork();
        if (writer == 0) WritePairs(pace);
        if (writer < 0) throw std::runtime_error("cannot fork");
        // Counts the life from the first finished frame, not from the start-up. waitpid returns 0
        // as long as the child runs.
        while (*framesDone == 0) {
            if (waitpid(writer, nullptr, WNOHANG) != 0) throw std::runtime_error("the writer died by itself");
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(life);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        RestartOnDisk();
        EXPECT_EQ(Prefs::GetInt("bought"), Prefs::GetInt("paid"));
        EXPECT_THAT(Logged(LogLevel::Error), testing::IsEmpty());
        // With 120 frames done and paid at 115, five were lost. The result can be -1, when the
        // kill falls after a frame's write and before its count.
        return *framesDone - Prefs::GetInt("paid");
    }

    RandomStream random{7};

private:
    // Runs in the child and must not return, or the child would carry on with the parent's tests.
    // noexcept makes an exception end the process instead of climbing into them.
    [[noreturn]] void WritePairs(Pace pace) noexcept {
        RestartOnDisk();
        for (int count = Prefs::GetInt("paid") + 1;; ++count) {
            Prefs::SetInt("bought", count);
            // Sorts between the two, and keeps them on different pages of the file.
            Prefs::SetString("filler", std::string(20'000, static_cast<char>('a' + count % 26)));
            Prefs::SetInt("paid", count);
            Step();
            *framesDone = count;
            if (pace == Pace::RealTime) std::this_thread::sleep_for(FramePacer::frameLength);
        }
    }

    // Shared and anonymous, so that what the child counts after the fork shows in the parent;
    // ordinary memory would be copied.
    std::atomic<int>* framesDone =
        new (mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) std::atomic<int>;
};

TEST_F(KilledWriterTest, LeavesBothOfAPairOrNeither) {
    for (int round = 0; round < 30; ++round) KillAWriter(Pace::FlatOut, random.Range(0, 20'000) * 1us);
}

TEST_F(KilledWriterTest, LosesAtMostATenthOfASecond) {
    constexpr int rounds = 8;
    int lateRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        // At 60 frames a second a round is late when more than 6 frames are lost, and 2 late
        // rounds of the 8 are let pass.
        lateRounds += KillAWriter(Pace::RealTime, random.Range(250, 400) * 1ms) > Time::framesPerSecond / 10;
    }
    // A busy machine may starve the writing thread now and then. A store that hoards its writes is late nearly always.
    EXPECT_LE(lateRounds, rounds / 4);
}

}  // namespace
}  // namespace engine
