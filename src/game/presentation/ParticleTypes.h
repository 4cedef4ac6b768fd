#pragma once

namespace tarnline {

/// The keys of the pooled and broadcast effects.
enum class ParticleTypes { Upgrade, DragTireSmoke, DriftTireSmoke, NOS, ExhaustFlame };

}  // namespace tarnline
