#include "engine/render/gl/Uploads.h"

#include <bit>

#include <SDL_thread.h>

#include "engine/platform/Log.h"

namespace engine::gl {
namespace {

/// At smaller levels, the neighbours in an atlas would run into each other.
constexpr int lastAtlasLevel = 2;
/// Two seconds of pictures: long enough that a panel opened and closed again keeps its atlas.
constexpr uint64_t idlePictures = 120;
/// About what one screen of the game draws at once. Past it, a new picture first takes the place of those that the
/// last pictures did not draw, so that a change of scene never holds the atlases of both.
constexpr size_t textureBudgetBytes = size_t{32} << 20;

struct Attribute {
    GLint width;
    GLenum type;
    size_t offset;
};

/// In the order of the shaders' locations.
constexpr Attribute meshLayout[] = {
    {3, GL_FLOAT, offsetof(MeshVertex, position)},
    {2, GL_FLOAT, offsetof(MeshVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)},
    {3, GL_FLOAT, offsetof(MeshVertex, normal)},
};
constexpr Attribute flatLayout[] = {
    {3, GL_FLOAT, offsetof(FlatBatch::PackedVertex, position)},
    {2, GL_FLOAT, offsetof(FlatBatch::PackedVertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(FlatBatch::PackedVertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(FlatBatch::PackedVertex, outlineColor)},
    {4, GL_UNSIGNED_BYTE, offsetof(FlatBatch::PackedVertex, field)},
};

void SetLayout(const Triangles& triangles, std::span<const Attribute> layout, GLsizei stride) {
    glBindVertexArray(triangles.layout);
    glBindBuffer(GL_ARRAY_BUFFER, triangles.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
    for (GLuint location = 0; location < layout.size(); ++location) {
        const auto [width, type, offset] = layout[location];
        glEnableVertexAttribArray(location);
        // With a buffer bound, GL takes the offset into it in the place of a pointer.
        glVertexAttribPointer(location, width, type, type != GL_FLOAT, stride,
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

template <class Vertex>
void Fill(const Triangles& triangles, std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum use) {
    glBindVertexArray(triangles.layout);
    glBindBuffer(GL_ARRAY_BUFFER, triangles.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), use);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), use);
}

void SetSampling(const Texture& texture, GLint minification) {
    const GLint wrap = texture.WrapMode() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
}

/// A mask that grows a glyph at a time is sent again into the storage that it has, which a rasteriser need not make
/// anew.
size_t SendMask(const Texture& mask, bool again) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (again) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, mask.Size().x, mask.Size().y, GL_RED, GL_UNSIGNED_BYTE,
                        mask.Alpha().data());
        return mask.Alpha().size();
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, mask.Size().x, mask.Size().y, 0, GL_RED, GL_UNSIGNED_BYTE,
                 mask.Alpha().data());
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    SetSampling(mask, GL_LINEAR);
    return mask.Alpha().size();
}

/// The mean of each two by two pixels.
Bitmap Halved(const Bitmap& whole) {
    Bitmap half{glm::max(whole.size / 2, 1), {}};
    half.pixels.reserve(half.size.x * half.size.y);
    const int right = whole.size.x > 1;
    const int down = whole.size.y > 1 ? whole.size.x : 0;
    for (int y = 0; y < half.size.y; ++y) {
        for (int x = 0; x < half.size.x; ++x) {
            const Color32* corner = &whole.pixels[2 * (y * whole.size.x + x)];
            const auto mean = [&](uint8_t Color32::*channel) {
                const int sum =
                    corner[0].*channel + corner[right].*channel + corner[down].*channel + corner[down + right].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            Color32& pixel = half.pixels.emplace_back();
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
                pixel.*channel = mean(channel);
        }
    }
    return half;
}

// Made here, because a software rasteriser is slow to make them itself.
std::vector<Bitmap> MipLevels(Bitmap bitmap, Texture::Wrap wrap) {
    size_t count = std::bit_width(static_cast<unsigned>(std::max(bitmap.size.x, bitmap.size.y)));
    if (wrap == Texture::Wrap::Clamp) count = std::min<size_t>(count, lastAtlasLevel + 1);
    std::vector<Bitmap> levels;
    levels.push_back(std::move(bitmap));
    while (levels.size() < count) levels.push_back(Halved(levels.back()));
    return levels;
}

std::future<std::vector<Bitmap>> DecodeOnAWorker(const Texture& texture) {
    return std::async(std::launch::async, [decode = texture.Decoder(), wrap = texture.WrapMode()] {
        // SDL frees what it keeps for a thread only if it has started that thread itself.
        const struct Tidy {
            ~Tidy() { SDL_TLSCleanup(); }
        } tidy;
        return MipLevels(decode(), wrap);
    });
}

size_t SendPicture(const Texture& texture, const std::vector<Bitmap>& levels, bool blendsMipLevels) {
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].size.x, levels[0].size.y);
    size_t bytes = 0;
    for (GLint level = 0; const auto& [size, pixels] : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        bytes += pixels.size() * sizeof(Color32);
    }
    SetSampling(texture, blendsMipLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    return bytes;
}

}  // namespace

void Triangles::Draw(uint32_t firstIndex, uint32_t indexCount) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));  // NOLINT(performance-no-int-to-ptr)
}

Uploads::Uploads(bool blendsMipLevels) : blendsMipLevels(blendsMipLevels) {
    SetLayout(flats, flatLayout, sizeof(FlatBatch::PackedVertex));
}

void Uploads::DropTheGone() {
    const auto isGone = [](const auto& entry) { return !entry.second.original.IsAlive(); };
    std::erase_if(meshes, isGone);
    std::erase_if(textures, isGone);
    std::erase_if(decoding, isGone);
}

void Uploads::BeginPicture(const FlatBatch& batch) {
    DropTheGone();
    ++picture;
    if (!batch.Indices().empty()) Fill(flats, batch.Vertices(), batch.Indices(), GL_STREAM_DRAW);
}

void Uploads::Touch(const Texture& texture) {
    if (const auto entry = textures.find(&texture); entry != textures.end()) entry->second.lastPicture = picture;
}

void Uploads::EndPicture() {
    std::erase_if(textures, [&](const auto& entry) {
        return entry.second.prepared && picture - entry.second.lastPicture > idlePictures;
    });
}

void Uploads::MakeRoom(size_t bytes) {
    for (size_t held = TextureBytes(); held + bytes > textureBudgetBytes;) {
        auto oldest = textures.end();
        for (auto entry = textures.begin(); entry != textures.end(); ++entry) {
            const TextureCopy& copy = entry->second;
            if (!copy.prepared || copy.lastPicture == picture) continue;
            if (oldest == textures.end() || copy.lastPicture < oldest->second.lastPicture) oldest = entry;
        }
        if (oldest == textures.end()) return;
        held -= oldest->second.bytes;
        textures.erase(oldest);
    }
}

size_t Uploads::TextureBytes() const {
    size_t bytes = 0;
    for (const auto& entry : textures) bytes += entry.second.bytes;
    return bytes;
}

bool Uploads::Prepare(const FlatBatch& batch) {
    DropTheGone();
    // What a worker has finished goes to the graphics side at once, so that no decoded picture waits in memory.
    for (auto entry = decoding.begin(); entry != decoding.end();) {
        if (entry->second.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++entry;
            continue;
        }
        const Texture& texture = *entry->first;
        auto finished = decoding.extract(entry++);
        std::vector<Bitmap> levels{{{1, 1}, {Color32()}}};
        Guarded(&texture, "Decode", [&] { levels = finished.mapped().levels.get(); });
        TextureCopy& copy = textures[&texture];
        copy.lastPicture = picture;
        copy.prepared = true;
        UploadPicture(texture, copy, levels);
    }

    // One at a time: each holds its picture twice while it is decoded, and the first screen wants several.
    bool ready = true;
    for (const FlatBatch::Run& run : batch.Runs()) {
        const Texture* texture = run.texture;
        if (!texture || texture->IsMask() || textures.contains(texture)) continue;
        ready = false;
        if (decoding.empty()) decoding.try_emplace(texture, Decoding{texture->Id(), DecodeOnAWorker(*texture)});
    }
    return ready;
}

// A picture that turns out to be damaged is reported, and drawn white.
std::vector<Bitmap> Uploads::TakeLevels(const Texture& texture) {
    std::vector<Bitmap> levels{{{1, 1}, {Color32()}}};
    const auto ahead = decoding.extract(&texture);
    Guarded(&texture, "Decode",
            [&] { levels = ahead ? ahead.mapped().levels.get() : MipLevels(texture.Decode(), texture.WrapMode()); });
    return levels;
}

void Uploads::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(&mesh);
    MeshCopy& copy = entry->second;
    if (isNew) {
        copy.original = mesh.Id();
        SetLayout(copy.triangles, meshLayout, sizeof(MeshVertex));
        Fill(copy.triangles, mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
    }
    glBindVertexArray(copy.triangles.layout);
}

void Uploads::Bind(const Texture& texture, bool prepared) {
    const auto [entry, isNew] = textures.try_emplace(&texture);
    TextureCopy& copy = entry->second;
    copy.lastPicture = picture;
    // One that a mesh draws too is kept, for nothing decodes it ahead of the mesh.
    copy.prepared = (isNew || copy.prepared) && prepared && !texture.IsMask();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (!isNew && copy.revision == texture.Revision()) return;
    if (texture.IsMask()) {
        copy.original = texture.Id();
        copy.revision = texture.Revision();
        copy.bytes = SendMask(texture, !isNew);
        return;
    }
    UploadPicture(texture, copy, TakeLevels(texture));
}

void Uploads::UploadPicture(const Texture& texture, TextureCopy& copy, const std::vector<Bitmap>& levels) {
    copy.original = texture.Id();
    copy.revision = texture.Revision();
    copy.bytes = 0;
    size_t bytes = 0;
    for (const Bitmap& level : levels) bytes += level.pixels.size() * sizeof(Color32);
    MakeRoom(bytes);
    // Making room may have unbound it.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    copy.bytes = SendPicture(texture, levels, blendsMipLevels);
}

}  // namespace engine::gl
