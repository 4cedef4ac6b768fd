#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FlatSource.h"
#include "engine/render/Lighting.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// All that one picture shows, culled and in order. Building it is the processor's share of drawing, and needs no GL.
/// It points into the scene, so it is good until the engine's next step. Keep one: it reuses its memory.
class DrawList {
public:
    struct Command {
        enum class Kind { Mesh, Sky, Flat };

        Kind kind = Kind::Mesh;
        const Mesh* mesh = nullptr;
        /// The slot of the mesh, or the run of the flat batch.
        uint32_t index = 0;
        const Material* material = nullptr;
        const Mat4* matrix = nullptr;
    };

    /// One camera's share.
    struct Pass {
        View view;
        std::optional<Color> clearColor;
        bool clearsDepth = true;
        size_t firstCommand = 0;
        size_t commandCount = 0;
    };

    /// Looks at the running engine's scene, for a picture of `pictureSize` pixels.
    void Build(IVec2 pictureSize);

    DrawStatistics Statistics() const;

    IVec2 Size() const { return size; }
    const Lighting& Light() const { return lighting; }
    std::span<const Pass> Passes() const { return passes; }
    std::span<const Command> Commands(const Pass& pass) const {
        return std::span(commands).subspan(pass.firstCommand, pass.commandCount);
    }
    const FlatBatch& Flats() const { return flats; }
    /// The screen's runs of what moves: drawn anew in every picture, over the still pieces (`FlatBatch::StillKey`).
    std::span<const FlatBatch::Run> ScreenRuns() const {
        return flats.Runs().subspan(firstScreenRun + flats.StillRunCount());
    }
    /// The screen's runs of its still pieces, drawn before the rest when they are not kept.
    std::span<const FlatBatch::Run> StillRuns() const {
        return flats.Runs().subspan(firstScreenRun, flats.StillRunCount());
    }

private:
    /// A slot of a mesh or a flat source that a camera sees, until it is sorted.
    struct Seen {
        int order;
        float distance;
        /// Keeps equals in the order of their enabling.
        size_t serial;
        Command command;
        WorldFlat* flat;

        bool operator<(const Seen& other) const {
            return std::tie(order, distance, serial) < std::tie(other.order, other.distance, other.serial);
        }
    };

    void AddPass(const Camera& camera);
    void Gather(const Camera& camera, const View& view);
    void GatherSlots(const MeshRenderer& renderer, float depth, float reach);
    void AddTransparent(const View& view);
    void AddScreen();

    IVec2 size;
    Lighting lighting;
    std::vector<Pass> passes;
    std::vector<Command> commands;
    FlatBatch flats;
    size_t firstScreenRun = 0;
    std::vector<const Camera*> cameras;
    std::vector<ScreenFlat*> screenFlats;
    std::vector<Seen> opaque;
    std::vector<Seen> transparent;
};

}  // namespace engine
