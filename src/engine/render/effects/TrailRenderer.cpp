/*
 * Records where the object has been and draws a ribbon through those points. Each `LateUpdate`
 * first drops expired points and then lays the present position; life, width and colour are worked
 * out from a point's age when it is drawn. The points form one list, oldest first, in which a
 * point that does not join the previous one begins a separate ribbon.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

CONTENT_TYPE(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    FlatRenderer::Describe(fields);
    fields("time", time)("width", width)("widthOverLife", widthOverLife);
    fields("color", color)("colorOverLife", colorOverLife)("blend", blend)("faceCamera", faceCamera);
    fields("minVertexDistance", minVertexDistance)("emitting", emitting);
    fields.Check(time > 0 && minVertexDistance > 0, "time and minVertexDistance must be above 0");
}

void TrailRenderer::OnEnable() {
    FlatRenderer::OnEnable();
    // One for each frame of its time, and the two ends.
    points.reserve(SaturatingCast<size_t>(std::ceil(time * Time::framesPerSecond)) + 2);
}

void TrailRenderer::OnDisable() {
    FlatRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    // The newest of the expired points stays as the end of the oldest piece.
    auto firstKept = std::ranges::find_if(points, [&](const Point& point) { return LifeOf(point) < 1; });
    // An expired point is worth keeping only if a living one joins it. If all have expired, none
    // stays.
    if (firstKept != points.begin() && firstKept != points.end() && firstKept->joinsPrevious) --firstKept;
    points.erase(points.begin(), firstKept);

    if (emitting) Lay(transform->Position());
    // Set after `Lay`, which needs the value of the frame before to tell whether emission has just
    // resumed.
    wasEmitting = emitting;
}

void TrailRenderer::Lay(Vec3 position) {
    if (points.empty() || !wasEmitting) return points.push_back({position, Time::Now(), false});
    // Standing still adds nothing, since a piece without length has no direction to set its width
    // against.
    if (position == points.back().position) return;

    // The last point moves along with the object until its piece is long enough. With a minimum of
    // 0.5 and steps of 0.2 from 0, the point at 0.2 gives way to 0.4 and then 0.6, which stays
    // when 0.8 is added.
    const bool lastPieceIsShort = points.size() > 1 && points.back().joinsPrevious &&
                                  glm::distance(points.back().position, points.end()[-2].position) < minVertexDistance;
    if (lastPieceIsShort) points.pop_back();
    points.push_back({position, Time::Now(), true});
}

float TrailRenderer::LifeOf(const Point& point) const {
    return Clamp01(static_cast<float>(Time::Now() - point.laidAt) / time);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    if (points.size() < 2) return bounds;
    for (const Point& point : points) bounds.Include(point.position);
    // Half the width lies on each side of a point, so this margin holds the ribbon while
    // `widthOverLife` is at most 2.
    return {bounds.min - width, bounds.max + width};
}

std::array<FlatVertex, 2> TrailRenderer::Rung(size_t index, const View& view, Color tint) const {
    const Point& point = points[index];
    // Within a ribbon, the direction runs from the point before to the point after, which smooths
    // the bend. At an end, the point itself stands in for the missing neighbour.
    const Point& before = index > 0 && point.joinsPrevious ? points[index - 1] : point;
    const Point& after = index + 1 < points.size() && points[index + 1].joinsPrevious ? points[index + 1] : point;
    const Vec3 normal = faceCamera ? view.position - point.position : worldUp;

    const float life = LifeOf(point);
    const float widthNow = width * (widthOverLife.Keys().empty() ? 1 : widthOverLife.Evaluate(life));
    // At right angles to both the ribbon and the normal, so the flat side turns to the camera, or
    // upwards.
    const Vec3 side = Normalized(glm::cross(normal, after.position - before.position)) * (widthNow / 2);
    const Color colorNow = tint * colorOverLife.Evaluate(life);
    return {FlatVertex{point.position - side, {}, colorNow}, FlatVertex{point.position + side, {}, colorNow}};
}

void TrailRenderer::Draw(FlatBatch& batch, const View& view) {
    const Color tint = color * SharedMaterial()->color;
    batch.SetStyle({.blend = blend});
    std::array<FlatVertex, 2> previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const std::array<FlatVertex, 2> rung = Rung(i, view, tint);
        // The new rung is taken in reverse so that the corners run round the edge; in the same
        // order as the old one, the sides would cross.
        if (i > 0 && points[i].joinsPrevious) batch.AddQuad({previous[0], previous[1], rung[1], rung[0]});
        previous = rung;
    }
}

}  // namespace engine
