#pragma once

// Turns scenes and prefabs into dormant objects. docs/content.md describes the files.

#include <string>
#include <vector>

#include "engine/assets/Data.h"
#include "engine/scene/GameObject.h"

namespace engine {

std::string PrefabFile(const std::string& path);

/// The roots of content/scenes/<name>.yaml, in file order.
std::vector<GameObject*> BuildScene(const std::string& name);

/// Sets `root` before any field is read, so that a field may name the template that it is part of.
void BuildTemplate(const Data& node, const std::string& defaultName, Handle<GameObject>& root);

}  // namespace engine
