#pragma once

#include "engine/render/QualitySettings.h"
#include "game/core/util/Singleton.h"

namespace tarnline {

class VantrelQualitySettings : public Asset {
public:
    void Describe(Fields& fields) override { values.Describe(fields); }

    engine::QualitySettings values;
};

/// The quality level for a device with that much memory; nothing where the level is to stay as it is.
std::optional<int> QualityLevelFor(int memoryMegabytes);

/// Sets the picture's quality when it is asked to, and never by itself.
class SimpleOptimizer : public Singleton<SimpleOptimizer> {
public:
    void Describe(Fields& fields) override;

    void AddVantrelSettings();
    void Optimizer();

    /// In megabytes, as `Optimizer` found them.
    int deviceMemory = 0;
    int deviceVRam = 0;

private:
    Handle<VantrelQualitySettings> settings;
};

/// Takes its object out of the scene on a platform that it is not meant for.
class ObjectOptimizer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;

    bool android = true;
    bool iOS = true;
};

}  // namespace tarnline
