/*
 * Checks that a worker's log message reaches the hook in the next step, on the main thread.
 */
#include <thread>

#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using Logging = EngineTest;

TEST_F(Logging, TheHookHearsAWorkerOnTheMainThreadAndNotItself) {
    std::vector<std::string> heard;
    Spawn<Probe>()->Listen(Log::OnMessage, [&, main = std::this_thread::get_id()](const LogEntry& entry) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        heard.push_back(entry.message);
        // Were the hook to hear this, it would call itself again and "echo" would appear in the
        // list.
        Log::Info("echo");
    });
    // Joining first ensures the message was sent before the list is found empty.
    std::thread([] { Log::Warning("from afar"); }).join();
    EXPECT_THAT(heard, testing::IsEmpty());
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("from afar"));
}

}  // namespace
}  // namespace engine
