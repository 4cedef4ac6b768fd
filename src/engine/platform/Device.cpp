#include "engine/platform/Device.h"

namespace engine {

std::string Device::AppVersion() {
    return TARNLINE_VERSION;
}

}  // namespace engine
