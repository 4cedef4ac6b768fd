/*
 * Turns the enabled cameras and the scene's renderers and flat sources into one ordered list of
 * draw commands. For each camera, back to front, a pass gathers what its layers, frustum and fog
 * let through into two shared scratch lists, sorts them, and appends their commands as one
 * contiguous range. World flats write their triangles into the shared batch while their commands
 * are appended, so commands and batch runs grow in step. The screen's flats come last and get no
 * commands: they are read as runs of the batch.
 */
#include "engine/render/DrawList.h"

#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SkyDome.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

/// Keeps equals in their order, and unlike `std::stable_sort` allocates nothing. For lists that are short, and mostly
/// in order already.
template <class T, class Key>
void InsertionSort(std::vector<T>& list, Key key) {
    for (auto item = list.begin(); item != list.end(); ++item) {
        // The upper bound lies past equal keys, which keeps them in order. Depths 0, 2, 1: the 1
        // goes before the 2, and the rotation gives 0, 1, 2.
        std::rotate(std::ranges::upper_bound(list.begin(), item, std::invoke(key, *item), {}, key), item, item + 1);
    }
}

/// How far a box reaches from its centre along the view.
float Reach(const Bounds& bounds, const View& view) {
    return glm::dot(bounds.Size() * 0.5f, glm::abs(view.forward));
}

}  // namespace

void DrawList::Build(IVec2 pictureSize) {
    // At least one pixel a side, so that the aspect in `AddPass` never divides by zero.
    size = glm::max(pictureSize, 1);
    lighting = Lighting::Current();
    passes.clear();
    commands.clear();
    // Leaves the batch's memory of the last screen in place, which `EndScreen` needs to find what
    // is still.
    flats.Clear();

    const std::vector<Camera*>& enabled = Service<RenderScene>().cameras;
    cameras.assign(enabled.begin(), enabled.end());
    InsertionSort(cameras, &Camera::depth);
    for (const Camera* camera : cameras) AddPass(*camera);
    AddScreen();
}

// The still pieces count as their patches, which are what a picture draws of them once they are kept.
DrawStatistics DrawList::Statistics() const {
    uint32_t stillIndices = 0;
    for (const FlatBatch::Run& run : StillRuns()) stillIndices += run.indexCount;
    const int patchCalls = (flats.StillPatches().indexCount > 0) + (flats.OpaquePatches().indexCount > 0);
    // The batch's indices also hold the covers and the still runs, which are taken off. With 600
    // indices, 60 of covers and 240 still, 100 triangles remain.
    DrawStatistics statistics{
        static_cast<int>(commands.size() + ScreenRuns().size() + patchCalls),
        static_cast<int>((flats.Indices().size() - flats.Covers().indexCount - stillIndices) / 3)};
    for (const Command& command : commands) {
        if (command.mesh) statistics.triangles += command.mesh->Submeshes()[command.index].indexCount / 3;
    }
    return statistics;
}

void DrawList::AddPass(const Camera& camera) {
    Pass pass;
    pass.view = camera.ViewFor(static_cast<float>(size.x) / static_cast<float>(size.y));
    pass.clearsDepth = camera.clear != ClearMode::Nothing;
    const bool showsSky = camera.clear == ClearMode::Sky && lighting.hasSky;
    if (showsSky) {
        pass.clearColor = {lighting.horizon.x, lighting.horizon.y, lighting.horizon.z};
    } else if (camera.clear == ClearMode::Sky || camera.clear == ClearMode::Color) {
        // The other two modes leave the colour unset, so the earlier picture stays.
        pass.clearColor = camera.background;
    }

    Gather(camera, pass.view);
    pass.firstCommand = commands.size();
    for (const Seen& seen : opaque) commands.push_back(seen.command);
    // After the opaque things, so that it is shaded only where it shows.
    if (showsSky) commands.push_back({Command::Kind::Sky, &Service<SkyDome>().mesh});
    AddTransparent(pass.view);
    pass.commandCount = commands.size() - pass.firstCommand;
    passes.push_back(pass);
}

void DrawList::Gather(const Camera& camera, const View& view) {
    const RenderScene& scene = Service<RenderScene>();
    const Frustum frustum(view.worldToClip);
    opaque.clear();
    transparent.clear();

    for (const MeshRenderer* renderer : scene.meshRenderers) {
        if (!camera.cullingMask.Contains(renderer->gameObject->layer)) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Touches(bounds)) GatherSlots(*renderer, view.Depth(bounds.Center()), Reach(bounds, view));
    }
    for (WorldFlat* flat : scene.worldFlats) {
        const auto [bounds, layer, order] = flat->Place();
        if (!camera.cullingMask.Contains(layer) || !frustum.Touches(bounds)) continue;
        const float depth = view.Depth(bounds.Center());
        // Tests the nearest end of the box: with a limit of 100, a depth of 120 and a reach of 30
        // it stays, since it begins at 90.
        if (depth - Reach(bounds, view) > lighting.fogLimit) continue;
        // The negated depth sorts the farthest first within an order, as blending needs.
        transparent.push_back({order, -depth, transparent.size(), {}, flat});
    }

    std::sort(opaque.begin(), opaque.end());
    std::sort(transparent.begin(), transparent.end());
}

void DrawList::GatherSlots(const MeshRenderer& renderer, float depth, float reach) {
    const bool lostInFog = depth - reach > lighting.fogLimit;
    for (int slot = 0; slot < renderer.SlotCount(); ++slot) {
        const Material& material = *renderer.SharedMaterial(slot);
        if (lostInFog && material.fogged) continue;
        const Command command{Command::Kind::Mesh, renderer.mesh.Get(), static_cast<uint32_t>(slot), &material,
                              &renderer.transform->LocalToWorld()};
        if (material.blend == BlendMode::Opaque && material.Queue() < Material::transparentQueue) {
            // By the far end, so that the ground comes after what stands on it and is not shaded there.
            opaque.push_back({material.Queue(), depth + reach, opaque.size(), command, nullptr});
        } else {
            // Puts meshes on the same scale as the flats' order: a sorting order of 2 and a queue
            // 5 past the transparent one give 7.
            const int order = renderer.sortingOrder + material.Queue() - Material::transparentQueue;
            transparent.push_back({order, -depth, transparent.size(), command, nullptr});
        }
    }
}

void DrawList::AddTransparent(const View& view) {
    // Otherwise this camera's first flat could join a run that an earlier pass already draws.
    flats.EndRun();
    for (const Seen& seen : transparent) {
        if (!seen.flat) {
            flats.EndRun();
            commands.push_back(seen.command);
            continue;
        }
        auto run = static_cast<uint32_t>(flats.Runs().size());
        Guarded(nullptr, "Draw", [&] { seen.flat->Draw(flats, view); });
        // A flat that only joined the open run adds no command, since the run's existing command
        // draws the longer run.
        for (; run < flats.Runs().size(); ++run) commands.push_back({Command::Kind::Flat, nullptr, run});
    }
}

void DrawList::AddScreen() {
    flats.BeginScreen();
    // Screen pieces become runs only in `EndScreen`, so this counts the world's runs alone.
    firstScreenRun = flats.Runs().size();
    screenFlats = Service<RenderScene>().screenFlats;
    InsertionSort(screenFlats, &ScreenFlat::DrawOrder);
    for (ScreenFlat* flat : screenFlats) Guarded(nullptr, "Draw", [&] { flat->Draw(flats); });
    flats.EndScreen(Vec2(size));
}

}  // namespace engine
