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
/// A picture of the flat triangles that has not been drawn for a while is let go as well: `Prepare` decodes it again
/// ahead of need, and the atlases are most of what a software rasteriser holds.
class Uploads {
public:
    /// Blending between mip levels doubles what a software rasteriser pays for a texture.
    explicit Uploads(bool blendsMipLevels);

    /// Sets workers to decode the pictures that are new in the batch. True once none is left to wait for.
    bool Prepare(const FlatBatch& batch);

    /// Drops the copies of what is gone, and sends this picture's flat triangles.
    void BeginPicture(const FlatBatch& batch);

    /// Lets go of the flat pictures that no picture has drawn for a while.
    void EndPicture();

    void Bind(const Mesh& mesh);
    /// `prepared` for a texture of the flat triangles, which `Prepare` has seen to.
    void Bind(const Texture& texture, bool prepared = false);
    void BindFlats() const { glBindVertexArray(flats.layout); }
    /// Counts the texture as drawn in this picture, as one that a picture kept from an earlier one shows.
    void Touch(const Texture& texture);

    /// What the graphics side holds for the textures, in bytes.
    size_t TextureBytes() const;

private:
    struct MeshCopy {
        ObjectId original;
        Triangles triangles;
    };
    struct TextureCopy {
        ObjectId original;
        uint32_t revision = 0;
        TextureName name;
        size_t bytes = 0;
        uint64_t lastPicture = 0;
        bool prepared = false;
    };

    /// A picture that a worker is making ready: all its mip levels, the largest first.
    struct Decoding {
        ObjectId original;
        std::future<std::vector<Bitmap>> levels;
    };

    void DropTheGone();
    /// Lets go of the least recently drawn flat pictures, until that many more bytes fit in the budget.
    void MakeRoom(size_t bytes);
    std::vector<Bitmap> TakeLevels(const Texture& texture);
    void UploadPicture(const Texture& texture, TextureCopy& copy, const std::vector<Bitmap>& levels);

    std::unordered_map<const Texture*, Decoding> decoding;
    std::unordered_map<const Mesh*, MeshCopy> meshes;
    std::unordered_map<const Texture*, TextureCopy> textures;
    Triangles flats;
    bool blendsMipLevels;
    uint64_t picture = 0;
};

}  // namespace engine::gl
