#pragma once

#include <future>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlName.h"

namespace engine::gl {

/// Vertices and their indices on the graphics side.
struct Triangles {
    /// Draws from whichever are bound.
    static void Draw(uint32_t firstIndex, uint32_t indexCount);

    VertexArrayName layout;
    BufferName vertices;
    BufferName indices;
};

/// The graphics side's copies of meshes and textures. Each is made when it is first bound, and goes with its original.
class Uploads {
public:
    /// Blending between mip levels doubles what a software rasteriser pays for a texture.
    explicit Uploads(bool blendsMipLevels);

    /// Sets workers to decode the pictures that are new in the batch. True once none is left to wait for.
    bool Prepare(const FlatBatch& batch);

    /// Drops the copies of what is gone, and sends this picture's flat triangles.
    void BeginPicture(const FlatBatch& batch);

    void Bind(const Mesh& mesh);
    void Bind(const Texture& texture, int unit);
    void BindFlats() const { glBindVertexArray(flats.layout); }

private:
    struct MeshCopy {
        ObjectId original;
        Triangles triangles;
    };
    struct TextureCopy {
        ObjectId original;
        uint32_t revision = 0;
        TextureName name;
    };

    /// A picture that a worker is making ready: all its mip levels, the largest first.
    struct Decoding {
        ObjectId original;
        std::future<std::vector<Bitmap>> levels;
    };

    void DropTheGone();
    std::vector<Bitmap> TakeLevels(const Texture& texture);

    std::unordered_map<const Texture*, Decoding> decoding;
    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Texture*, TextureCopy> textures;
    Triangles flats;
    bool blendsMipLevels;
};

}  // namespace engine::gl
