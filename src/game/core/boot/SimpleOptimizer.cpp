/*
 * Adjusts picture quality in two independent ways: by copying a settings asset over the live
 * settings, or by choosing a level from the device's memory.
 */
#include "game/core/boot/SimpleOptimizer.h"

#include "engine/platform/Device.h"

namespace tarnline {

CONTENT_TYPE(VantrelQualitySettings);
CONTENT_TYPE(SimpleOptimizer);
CONTENT_TYPE(ObjectOptimizer);

std::optional<int> QualityLevelFor(int memoryMegabytes) {
    // The division drops the remainder: 2900 MB counts as 2 gigabytes and gives level 0, while
    // 5800 MB counts as 5 and leaves the level alone.
    const int gigabytes = memoryMegabytes / 1024;
    if (gigabytes < 3) return 0;
    if (gigabytes == 4 || gigabytes == 5) return std::nullopt;
    return 2;
}

void SimpleOptimizer::Describe(Fields& fields) {
    fields("settings", settings);
}

void SimpleOptimizer::AddVantrelSettings() {
    // Without an asset there is nothing to copy: the device keeps the quality it has.
    if (!settings) return Log::Warning("SimpleOptimizer has no quality settings to apply.");
    // This must stay a reference, since a copy would leave the live settings untouched. The asset
    // forwards to the same `Describe`, so both sides list the same fields.
    engine::QualitySettings& current = engine::QualitySettings::Current();
    Fields target;
    Fields source;
    current.Describe(target);
    settings->Describe(source);
    target.CopyFrom(source, {});
}

void SimpleOptimizer::Optimizer() {
    deviceMemory = Device::Info().memoryMegabytes;
    deviceVRam = Device::Info().graphicsMemoryMegabytes;
    if (const auto level = QualityLevelFor(deviceMemory)) engine::QualitySettings::Current().SetLevel(*level);
}

void ObjectOptimizer::Describe(Fields& fields) {
    fields("android", android)("iOS", iOS);
}

void ObjectOptimizer::Awake() {
    if (Device::Info().platform == engine::Platform::Android) gameObject->SetActive(android);
}

}  // namespace tarnline
