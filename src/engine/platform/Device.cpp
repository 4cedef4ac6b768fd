/*
 * Answers with two strings fixed at compile time through macros.
 */
#include "engine/platform/Device.h"

namespace engine {

std::string Device::AppVersion() {
    return TARNLINE_VERSION;
}

std::string Device::AppIdentifier() {
    return TARNLINE_IDENTIFIER;
}

}  // namespace engine
