#pragma once

#include "game/services/startup/AdjustManager.h"

namespace tarnline {

/// A hidden overlay: the frame time, the build, and how the outside services have started. It comes on by itself on the
/// developers' own devices, and otherwise from the debug console.
class DeveloperMode : public Component {
public:
    /// The key, the message, and whether all is well.
    static inline Event<const std::string&, const std::string&, bool> OnSendLogs;
    /// Adds a line to the overlay. A key keeps its first message.
    static void SetLogs(const std::string& key, const std::string& msg, bool status) { OnSendLogs(key, msg, status); }

    /// Starts the debug console, if the mode is on.
    static void InitDebugConsole();

    void Describe(Fields& fields) override { fields("deviceList", deviceList); }

    /// Switches the mode on, or off again.
    void OpenDeveloperMode();

    /// The name of the selected experiment's group: with none selected, that of the default group.
    static std::string_view GroupName();

    /// Read by nothing.
    std::string deviceID;
    /// The frame time, smoothed in every frame while the mode is on, whether or not the overlay is drawn.
    float deltaTime = 0;

private:
    void OnEnable() override { Listen(OnSendLogs, &DeveloperMode::AddLog); }
    void Start() override;
    void Update() override;

    Routine RecognizeDevice();
    void SetMode(bool on);
    void AddLog(const std::string& key, const std::string& msg, bool status);
    void DrawStatus() const;
    void DrawLogs() const;

    /// The advertising ids of the developers' devices.
    std::vector<std::string> deviceList;

    std::vector<quarrow::Log> Logs;
    bool enableLogUI = false;
};

}  // namespace tarnline
