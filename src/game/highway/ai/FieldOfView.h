#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/Prelude.h"

namespace tarnline::highway {

class AIBrain;
class AITarget;

/// A rival's eyes: five times a second it looks ahead for traffic within its cone, and tells the brain whenever what
/// it sees changes. Each frame it also traces its cone against what blocks sight.
class FieldOfView : public Component {
public:
    void Describe(Fields& fields) override;

    struct ViewCastInfo {
        bool hit = false;
        Vec3 point{0};
        float dst = 0;
        float angle = 0;
    };
    struct EdgeInfo {
        Vec3 pointA{0};
        Vec3 pointB{0};
    };

    void FindVisibleTargets();
    /// Nearest first.
    void SortTargets();
    /// Whether a visible car within `dangerDist` of `self` along the road lies across its width.
    bool InDanger(const AITarget& self, float dangerDist) const;
    Vec3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;
    void DrawFieldOfView();
    ViewCastInfo ViewCast(float globalAngle) const;
    EdgeInfo FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const;

    float viewRadius = 30;
    float viewAngle = 60;
    LayerMask treasureMask;
    LayerMask obstacleMask = LayerMask::None();
    std::vector<Handle<AITarget>> visibleTargets;
    int currentAmount = 0;
    float meshResoultion = 0.2f;
    int edgeResolveIterations = 4;
    float edgeDstThreshold = 0.5f;
    /// The cone's triangles about the eyes, in their own space; nothing draws it.
    engine::Geometry viewMesh;
    const std::string viewMeshName = "View Mesh";
    Handle<AIBrain> brain;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Routine FindTargetsWithDelay(float delay);
    void Notify();
    bool Listed(const Handle<AITarget>& target) const;

    RoutineHandle _detectRoutine;
    std::vector<Handle<Collider>> found;
    std::vector<Vec3> viewPoints;
};

}  // namespace tarnline::highway
