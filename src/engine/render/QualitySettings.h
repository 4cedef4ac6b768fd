#pragma once

namespace engine {

class Fields;

enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
enum class ShadowmaskMode { Shadowmask, DistanceShadowmask };
enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowProjection { CloseFit, StableFit };
enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4 };

/// What the device is asked to afford. The renderer acts on `antiAliasing`. It has no shadow maps, probes or skinning,
/// and keeps the other settings only for those who read them back.
struct QualitySettings {
    static constexpr int highestLevel = 2;

    static QualitySettings& Current();

    void Describe(Fields& fields);

    int Level() const { return level; }
    /// From 0 to `highestLevel`; others are clamped. It sets `antiAliasing` to 0, 2 or 4.
    void SetLevel(int newLevel);

    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Disable;
    /// Samples a pixel. A software rasteriser ignores it.
    int antiAliasing = 4;
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = false;
    ShadowmaskMode shadowmaskMode = ShadowmaskMode::Shadowmask;
    ShadowQuality shadows = ShadowQuality::Disable;
    ShadowResolution shadowResolution = ShadowResolution::Low;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    int shadowDistance = 0;
    int shadowNearPlaneOffset = 0;
    int shadowCascades = 1;
    SkinWeights skinWeights = SkinWeights::OneBone;
    int asyncUploadTimeSlice = 2;
    int asyncUploadBufferSize = 16;

private:
    int level = highestLevel;
};

}  // namespace engine
