/*
 * Keeps a list of the traffic a rival can see and rebuilds a mesh of its view cone. A coroutine
 * started in OnEnable repeats the search: it gathers colliders in a sphere, filters them by kind,
 * angle and blocked sight, and calls the brain as cars join or leave the list. InDanger reads that
 * list between searches. LateUpdate works apart from this, casting rays across the cone, and
 * shares only the eyes' transform, the view settings and obstacleMask with the search.
 */
#include "game/highway/ai/FieldOfView.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "game/highway/ai/AIBrain.h"
#include "game/highway/ai/AITarget.h"

namespace tarnline::highway {
namespace {

constexpr float searchSeconds = 0.2f;

// Heading about the vertical axis in degrees: 0 looks along +z and 90 along +x, the same
// convention as DirFromAngle.
float Yaw(const Transform& transform) {
    const Vec3 forward = transform.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

CONTENT_TYPE(FieldOfView);

void FieldOfView::Describe(Fields& fields) {
    fields("viewRadius", viewRadius)("viewAngle", viewAngle)("treasureMask", treasureMask);
    fields("obstacleMask", obstacleMask)("meshResoultion", meshResoultion);
    fields("edgeResolveIterations", edgeResolveIterations)("edgeDstThreshold", edgeDstThreshold);
    fields.Check(viewRadius > 0 && viewAngle > 0, "needs a sight radius and a view angle above 0");
    // The defaults give 60 x 0.2 = 12 steps; a product that rounds to 0 would leave
    // DrawFieldOfView nothing to divide the cone by.
    fields.Check(viewAngle * meshResoultion >= 1, "needs at least one cone ray: viewAngle x meshResoultion >= 1");
    fields.Check(edgeResolveIterations >= 0, "needs edgeResolveIterations of 0 or more");
    const LayerMask cars = LayerMask::Only(Layer::Named("Traffic")) | LayerMask::Only(Layer::Named("Car"));
    fields.Check((obstacleMask & cars) == LayerMask::None(),
                 "an obstacleMask with the cars' layers would hide every car behind the one in front");
}

void FieldOfView::Awake() {
    brain = GetComponent<AIBrain>();
}

void FieldOfView::OnEnable() {
    // A loop that is still running is kept, so enabling twice does not double the searches.
    if (!_detectRoutine || !_detectRoutine.IsRunning())
        _detectRoutine = StartCoroutine(FindTargetsWithDelay(searchSeconds));
}

void FieldOfView::OnDisable() {
    if (_detectRoutine) _detectRoutine.Stop();
    _detectRoutine = {};
}

Routine FieldOfView::FindTargetsWithDelay(float delay) {
    while (true) {
        // The wait comes first, so the first search runs 0.2 s after enabling rather than at once.
        co_await Seconds(delay);
        FindVisibleTargets();
    }
}

void FieldOfView::Notify() {
    if (brain) brain->BrainUpdate();
}

bool FieldOfView::Listed(const Handle<AITarget>& target) const {
    return std::find(visibleTargets.begin(), visibleTargets.end(), target) != visibleTargets.end();
}

void FieldOfView::SortTargets() {
    const Vec3 eyes = transform->Position();
    // Destroyed cars must go before the sort, because the comparison reads the transform of both
    // handles.
    std::erase_if(visibleTargets, [](const Handle<AITarget>& target) { return !target; });
    std::stable_sort(visibleTargets.begin(), visibleTargets.end(), [&eyes](const auto& a, const auto& b) {
        return glm::distance(eyes, a->transform->Position()) < glm::distance(eyes, b->transform->Position());
    });
}

void FieldOfView::FindVisibleTargets() {
    currentAmount = 0;
    const Vec3 eyes = transform->Position();
    const Vec3 forward = transform->Forward();
    // The eyes sit on a child of the rival's car, so the parent's transform identifies the rival's
    // own collider, which the loop skips.
    const Handle<Transform> own = transform->Parent();
    Physics::OverlapSphere(eyes, viewRadius, treasureMask, found);
    for (const auto& collider : found) {
        if (!collider || collider->transform == own) continue;
        const Handle<AITarget> target = collider->GetComponent<AITarget>();
        if (!target || static_cast<int>(target->carType) < static_cast<int>(CarType::TRAFFIC)) continue;
        const Vec3 offset = target->transform->Position() - eyes;
        const float distance = glm::length(offset);
        // A car exactly at the eyes has no direction; taking it as straight ahead avoids a
        // division by zero.
        const Vec3 toTarget = distance > 0 ? offset / distance : forward;
        // Rounding can push the dot product slightly past 1, where acos would give NaN; the clamp
        // prevents that.
        const float angle = glm::degrees(std::acos(std::clamp(glm::dot(forward, toTarget), -1.0f, 1.0f)));
        // The view angle spans both sides, so 60 degrees admits cars up to 30 degrees off the
        // forward direction.
        if (angle < viewAngle / 2) {
            if (Physics::Raycast(eyes, toTarget, distance, obstacleMask)) continue;
            ++currentAmount;
            if (Listed(target)) continue;
            visibleTargets.push_back(target);
            // Sorting comes before the call, so the brain finds the nearest car at the front when
            // it reads the list.
            SortTargets();
            Notify();
        } else if (Listed(target)) {
            std::erase(visibleTargets, target);
            Notify();
        }
    }
    // A car that left the sphere, or was destroyed, leaves the list; the brain hears of each.
    const auto gathered = [this](const Handle<AITarget>& target) {
        return target && std::any_of(found.begin(), found.end(), [&target](const Handle<Collider>& collider) {
                   return collider && collider->transform == target->transform;
               });
    };
    // The leavers are collected first, since erasing from visibleTargets while looping over it
    // would invalidate the iterators.
    std::vector<Handle<AITarget>> gone;
    for (const auto& target : visibleTargets) {
        if (!gathered(target)) gone.push_back(target);
    }
    for (const auto& target : gone) {
        std::erase(visibleTargets, target);
        Notify();
    }
    if (currentAmount == 0) visibleTargets.clear();
}

bool FieldOfView::InDanger(const AITarget& self, float dangerDist) const {
    const float z = self.transform->Position().z;
    // The distance is absolute, so a listed car slightly behind `self` counts as much as one
    // ahead; it must also overlap sideways.
    return std::any_of(visibleTargets.begin(), visibleTargets.end(), [&](const Handle<AITarget>& target) {
        return target && std::abs(target->transform->Position().z - z) <= dangerDist && target->IsInside(self);
    });
}

Vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += Yaw(*transform);
    const float radians = glm::radians(angleInDegrees);
    return {std::sin(radians), 0, std::cos(radians)};
}

FieldOfView::ViewCastInfo FieldOfView::ViewCast(float globalAngle) const {
    const Vec3 dir = DirFromAngle(globalAngle, true);
    const Vec3 eyes = transform->Position();
    if (const auto hit = Physics::Raycast(eyes, dir, viewRadius, obstacleMask))
        return {true, hit->point, hit->distance, globalAngle};
    // A miss still yields a point, at the full radius, so the cone's outline has no gaps.
    return {false, eyes + dir * viewRadius, viewRadius, globalAngle};
}

// Halves the angle between two neighbouring rays to close in on the place where an obstacle begins
// or ends. Over a 5 degree step, four rounds narrow the gap to 5 / 16, about 0.31 degrees. Each
// middle ray is compared with the original `minViewCast`; a side that never moves keeps its zero
// point, which the caller takes as not found.
FieldOfView::EdgeInfo FieldOfView::FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge;
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2;
        const ViewCastInfo middle = ViewCast(angle);
        const bool sameDistance = std::abs(minViewCast.dst - middle.dst) <= edgeDstThreshold;
        if (middle.hit == minViewCast.hit && sameDistance) {
            minAngle = angle;
            edge.pointA = middle.point;
        } else {
            maxAngle = angle;
            edge.pointB = middle.point;
        }
    }
    return edge;
}

void FieldOfView::LateUpdate() {
    DrawFieldOfView();
}

void FieldOfView::DrawFieldOfView() {
    const int stepCount = static_cast<int>(std::nearbyint(viewAngle * meshResoultion));
    if (stepCount <= 0) return;
    const float stepAngleSize = viewAngle / static_cast<float>(stepCount);
    const float yaw = Yaw(*transform);
    viewPoints.clear();
    ViewCastInfo previous;
    // Both borders of the cone get a ray, so 12 steps of 5 degrees make 13 rays.
    for (int i = 0; i <= stepCount; ++i) {
        const float angle = yaw - viewAngle / 2 + stepAngleSize * static_cast<float>(i);
        const ViewCastInfo cast = ViewCast(angle);
        if (i > 0) {
            const bool jump = std::abs(previous.dst - cast.dst) > edgeDstThreshold;
            // An edge lies between two rays when just one of them hits, or when both hit at
            // clearly different distances, as with one obstacle in front of another.
            if (previous.hit != cast.hit || (previous.hit && cast.hit && jump)) {
                const EdgeInfo edge = FindEdge(previous, cast);
                if (edge.pointA != Vec3(0)) viewPoints.push_back(edge.pointA);
                if (edge.pointB != Vec3(0)) viewPoints.push_back(edge.pointB);
            }
        }
        viewPoints.push_back(cast.point);
        previous = cast;
    }

    // Vertex 0 stays at the local origin, where the eyes are, and the outline points follow from
    // index 1.
    viewMesh.vertices.resize(viewPoints.size() + 1);
    for (auto& vertex : viewMesh.vertices) vertex = {};
    for (size_t i = 0; i < viewPoints.size(); ++i)
        viewMesh.vertices[i + 1].position = transform->InverseTransformPoint(viewPoints[i]);
    viewMesh.indices.clear();
    // A fan around vertex 0: 13 outline points make 14 vertices and 12 triangles, hence 36
    // indices. With fewer than two outline points the loop adds none.
    for (uint32_t k = 1; k + 1 < viewMesh.vertices.size(); ++k)
        viewMesh.indices.insert(viewMesh.indices.end(), {0, k, k + 1});
    viewMesh.submeshes.assign(1, engine::Submesh{0, static_cast<uint32_t>(viewMesh.indices.size()), {}});
    viewMesh.RecalculateNormals();
}

}  // namespace tarnline::highway
