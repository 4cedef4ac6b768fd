// Listening to the game.

#include <fstream>

#include "drive/Vocabulary.h"
#include "engine/audio/AudioDevice.h"

namespace tarnline::drive {
namespace {

using namespace engine;

// Works if the current audio device is the recorder that `record` put in place; with any other
// device the cast gives null and the command fails. The folder is made before the file is opened.
void SaveSound(const std::filesystem::path& file) {
    auto* recorder = dynamic_cast<Recorder*>(FindService<AudioDevice>());
    if (!recorder) throw Failure("there has been no `record` since the game started");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << EncodeWav(recorder->Take()) << std::flush)) throw Failure("cannot write " + file.string());
}

const Command record("record", [](Words&) -> Action {
    return [](Driver& driver) {
        // The game is started first, and then the recorder takes the place of its audio device.
        driver.Start();
        Provide<AudioDevice>(Recorder::Open());
    };
});

const Command save("save", [](Words& words) -> Action {
    return [name = words.Text("a name for the sound")](Driver& driver) {
        SaveSound(driver.OutputFolder() / (name + ".wav"));
    };
});

}  // namespace
}  // namespace tarnline::drive
