/*
 * Holds triangles in ordinary memory and copies them to the device when they are bound. Edit takes
 * a new revision and forgets the bounds; Bind compares that revision with the one last sent and
 * uploads only if they differ. Bind needs a current GL context.
 */
#include "Engine/render/Mesh.h"

#include "Engine/render/gl/Gl.h"

namespace Engine {

struct Mesh::Buffers {
    Gl::Name layout{Gl::Name::Kind::VertexArray};
    Gl::Name vertices{Gl::Name::Kind::Buffer};
    Gl::Name indices{Gl::Name::Kind::Buffer};
    uint64_t revision = 0;

    Buffers() {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        // The vertex array remembers this binding, which is why Bind can fill the indices without
        // binding their buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        GLuint location = 0;
        // In bytes the offsets come to 0, 12, 24, 32 and 48.
        size_t offset = 0;
        // The fields of `Vertex`, in order.
        for (const int floats : {3, 3, 2, 4, 1}) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                  reinterpret_cast<const void*>(offset));
            offset += floats * sizeof(float);
        }
        static_assert(sizeof(Vertex) == 13 * sizeof(float));
    }
};

Mesh::Mesh(MeshData data) : data(std::move(data)), revision(Gl::NextRevision()) {}
// Defined here because the unique_ptr needs the whole of Buffers to delete it.
Mesh::~Mesh() = default;

const MeshPtr& Mesh::UnitQuad() {
    static const MeshPtr quad = Create(MeshData::Quad());
    return quad;
}

MeshData& Mesh::Edit() {
    revision = Gl::NextRevision();
    bounds.reset();
    return data;
}

const Bounds& Mesh::LocalBounds() const {
    if (!bounds) bounds = data.CalculateBounds();
    return *bounds;
}

void Mesh::Bind() const {
    if (!buffers) buffers = std::make_unique<Buffers>();
    glBindVertexArray(buffers->layout);
    if (buffers->revision == revision) return;
    // The old revision is 0 at the first upload, which is taken as static; a mesh sent again is
    // expected to keep changing.
    const GLenum usage =
        std::exchange(buffers->revision, revision) ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, buffers->vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(data.vertices).size_bytes(), data.vertices.data(),
                 usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(data.indices).size_bytes(), data.indices.data(),
                 usage);
}

}  // namespace Engine
