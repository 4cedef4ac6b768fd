#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "game/services/config/QuarrowABModule.h"

namespace tarnline {

/// Shows the version, and after it the letter of the experiment's group, so that a screenshot tells both.
class VersionHandler : public Component {
public:
    void Describe(Fields& fields) override { fields("testUI", testUI); }

private:
    void Start() override {
        const std::string& dimension = QuarrowABModule::Instance->GADimension;
        const std::string version = Device::AppVersion();
        testUI->SetText(dimension.empty() ? version : version + '.' + dimension.back());
    }

    Handle<Text> testUI;
};

CONTENT_TYPE(VersionHandler);

}  // namespace tarnline
