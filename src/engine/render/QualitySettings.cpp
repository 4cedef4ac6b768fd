/*
 * Holds the quality settings as one service, which content can fill and code can change by level.
 * Describing the fields leaves the level out, so an `antiAliasing` value read from content does
 * not alter what `Level` reports.
 */
#include "engine/render/QualitySettings.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Service.h"

namespace engine {

QualitySettings& QualitySettings::Current() {
    return Service<QualitySettings>();
}

void QualitySettings::Describe(Fields& fields) {
    fields("anisotropicFiltering", anisotropicFiltering)("antiAliasing", antiAliasing)("softParticles", softParticles);
    fields("realtimeReflectionProbes", realtimeReflectionProbes);
    fields("billboardsFaceCameraPosition", billboardsFaceCameraPosition);
    fields("shadowmaskMode", shadowmaskMode)("shadows", shadows)("shadowResolution", shadowResolution);
    fields("shadowProjection", shadowProjection)("shadowDistance", shadowDistance);
    fields("shadowNearPlaneOffset", shadowNearPlaneOffset)("shadowCascades", shadowCascades);
    fields("skinWeights", skinWeights);
    fields("asyncUploadTimeSlice", asyncUploadTimeSlice)("asyncUploadBufferSize", asyncUploadBufferSize);
    fields.Check(antiAliasing >= 0, "antiAliasing cannot be negative");
}

void QualitySettings::SetLevel(int newLevel) {
    // Sized by `highestLevel`, so the clamped level is a valid index. Level 5 becomes 2 and gives
    // 4 samples; level -1 becomes 0 and gives none.
    constexpr int samplesByLevel[highestLevel + 1] = {0, 2, 4};
    level = std::clamp(newLevel, 0, highestLevel);
    antiAliasing = samplesByLevel[level];
}

}  // namespace engine
