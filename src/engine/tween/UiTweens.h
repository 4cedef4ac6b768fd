#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::tween {

// The component is the target, so killing its rectangle's tweens leaves these running.

inline Tween Fade(Handle<CanvasGroup> group, float alpha, float seconds) {
    return To(group, group->alpha, alpha, seconds);
}

/// Writes only the alpha.
inline Tween Fade(Handle<Graphic> graphic, float alpha, float seconds) {
    return To(graphic, graphic->color.a, alpha, seconds);
}

inline Tween Tint(Handle<Graphic> graphic, Color color, float seconds) {
    return To(graphic, graphic->color, color, seconds);
}

inline Tween Fill(Handle<Image> image, float amount, float seconds) {
    return To(image, image->fillAmount, amount, seconds);
}

}  // namespace engine::tween
