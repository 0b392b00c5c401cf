#pragma once

#include <memory>
#include <string>

#include "Engine/render/MeshData.h"

namespace Engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles that renderers share. Renderers with the same mesh and alike materials are one draw.
class Mesh {
public:
    /// Another form of the mesh, with the same vertices in the same order.
    struct BlendShape {
        std::string name;
        std::vector<Vertex> vertices;
    };
    std::vector<BlendShape> blendShapes;

    static MeshPtr Create(MeshData data = {}) { return std::make_shared<Mesh>(std::move(data)); }
    /// `MeshData::Quad` of size 1, shared by every sprite. Not to be edited.
    static const MeshPtr& UnitQuad();

    explicit Mesh(MeshData data);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const MeshData& Data() const { return data; }
    /// The data, to be changed now; it is sent to the device again before the next draw.
    MeshData& Edit();
    const Bounds& LocalBounds() const;
    int SectionCount() const { return static_cast<int>(data.sectionStarts.size()) + 1; }

    /// Changes whenever the content does, and is never the same for two meshes.
    uint64_t Revision() const { return revision; }
    /// For the renderer: brings the device's copy up to date and binds it.
    void Bind() const;

private:
    struct Buffers;

    MeshData data;
    uint64_t revision;
    mutable std::optional<Bounds> bounds;
    mutable std::unique_ptr<Buffers> buffers;
};

}  // namespace Engine
