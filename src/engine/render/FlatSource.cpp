#include "engine/render/FlatSource.h"

#include "engine/render/RenderScene.h"

namespace engine {
namespace {

template <class T>
void SetListed(std::vector<T*> RenderScene::*member, T* source, bool listed) {
    // A source that belongs to a service may outlive the scene.
    if (!listed && !FindService<RenderScene>()) return;
    std::vector<T*>& list = Service<RenderScene>().*member;
    if (!listed) {
        std::erase(list, source);
    } else if (std::ranges::find(list, source) == list.end()) {
        list.push_back(source);
    }
}

}  // namespace

void WorldFlat::SetDrawn(bool drawn) {
    SetListed(&RenderScene::worldFlats, this, drawn);
}

void ScreenFlat::SetDrawn(bool drawn) {
    SetListed(&RenderScene::screenFlats, this, drawn);
}

}  // namespace engine
