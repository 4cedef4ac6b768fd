#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// What the probes have seen, such as "Car.Awake". A service.
struct Trace {
    /// The lines since the last call, joined by blanks.
    std::string Take();
    void Add(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
    /// Runs inside the hook that writes that line.
    std::map<std::string, std::function<void(Component&)>> reactions;
};

/// Writes each of its hooks to the `Trace`.
class Probe : public Component {
public:
    void Note(const std::string& hook);

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
};

}  // namespace engine
