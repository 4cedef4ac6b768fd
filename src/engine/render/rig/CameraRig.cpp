/*
 * Tracks all the cameras before any brain films, so that the brains see this frame's positions.
 */
#include "engine/render/rig/CameraRig.h"

#include "engine/render/rig/CameraBrain.h"
#include "engine/scene/Time.h"

namespace engine {

void CameraRig::Advance() {
    for (VirtualCamera* camera : cameras) camera->Track(Time::Delta());
    for (CameraBrain* brain : brains) brain->Film(cameras, Time::Delta());
}

}  // namespace engine
