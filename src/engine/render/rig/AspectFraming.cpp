/*
 * Interpolates a field of view and an offset from a sorted list of framings, and writes them to
 * the `VirtualCamera` of the same object. Fitting happens on enabling, and again in the late
 * update whenever the screen's aspect differs from the one last fitted, so `fittedAspect` decides
 * whether there is work to do.
 */
#include "engine/render/rig/AspectFraming.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/render/rig/VirtualCamera.h"

namespace engine {

CONTENT_TYPE(AspectFraming);

void Framing::Describe(Fields& fields) {
    fields("aspect", aspect)("fieldOfView", fieldOfView)("offset", offset);
    fields.Check(aspect > 0, "the aspect is a width over a height, and above 0");
    fields.Check(fieldOfView > 0 && fieldOfView < 180, "the field of view must lie between 0 and 180 degrees");
}

Framing FramingFor(std::span<const Framing> framings, float aspect) {
    const auto above =
        std::ranges::find_if(framings, [aspect](const Framing& framing) { return framing.aspect > aspect; });
    if (above == framings.begin()) return framings.front();
    if (above == framings.end()) return framings.back();
    const Framing& below = *(above - 1);
    // With 60 degrees at aspect 0.5 and 40 at 1, an aspect of 0.75 gives a share of 0.5 and 50
    // degrees.
    const float share = InverseLerp(below.aspect, above->aspect, aspect);
    return {aspect, Lerp(below.fieldOfView, above->fieldOfView, share), Lerp(below.offset, above->offset, share)};
}

void AspectFraming::Describe(Fields& fields) {
    fields("framings", framings);
    fields.Check(!framings.empty(), "needs at least one framing");
    fields.Check(std::ranges::adjacent_find(framings, std::ranges::greater_equal{}, &Framing::aspect) == framings.end(),
                 "the framings must be in ascending order of aspect, each aspect once");
}

void AspectFraming::OnEnable() {
    camera = GetComponent<VirtualCamera>();
    if (!camera) throw std::logic_error(gameObject->Path() + " needs a VirtualCamera beside its AspectFraming");
    fittedAspect = 0;
    Fit();
}

void AspectFraming::LateUpdate() {
    if (Screen::Aspect() != fittedAspect) Fit();
}

void AspectFraming::Fit() {
    // Returns before `fittedAspect` is set, so an object enabled without framings is fitted by the
    // first `LateUpdate` that finds some.
    if (framings.empty()) return;
    fittedAspect = Screen::Aspect();
    const Framing framing = FramingFor(framings, fittedAspect);
    camera->fieldOfView = framing.fieldOfView;
    camera->offset = framing.offset;
}

}  // namespace engine
