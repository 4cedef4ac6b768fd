/*
 * Folds a tree of nodes into one mesh, posing each child before its parent's pose moves them
 * together.
 */
#include "bake/mesh/Model.h"

namespace bake {

Mesh Node::Flattened() const {
    Mesh all = mesh;
    for (const Node& child : children) all.Append(child.Flattened());
    return all.Transform(Pose(position, rotation, scale));
}

Mesh Model::Flattened() const {
    Mesh all;
    for (const Node& node : nodes) all.Append(node.Flattened());
    return all;
}

}  // namespace bake
