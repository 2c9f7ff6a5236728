/*
 * Copies the particle mesh's vertices and indices into GL buffers and issues its triangle and
 * point draws. The vertex array set up once in the constructor remembers the attribute layout and
 * both buffers, so Upload refills the stores and Draw binds just that one object. Draw takes its
 * ranges from the mesh it is given, so that must be the mesh last uploaded, unchanged since.
 */
#include "backends/gl/ParticleCubesGl.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>

#include "backends/gl/StreamBuffer.h"

namespace vg {

namespace {

using Vertex = ParticleCubeMesh::Vertex;

void* Offset(size_t bytes) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(bytes));
}

}  // namespace

ParticleCubesGl::ParticleCubesGl() {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The element buffer binding belongs to the bound vertex array, so it is made after _vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, pointSize)));
    glEnableVertexAttribArray(2);
    // Normalised signed bytes: 127 reaches the shader as 1.0.
    glVertexAttribPointer(2, 3, GL_BYTE, GL_TRUE, stride, Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

ParticleCubesGl::~ParticleCubesGl() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
}

void ParticleCubesGl::Upload(const ParticleCubeMesh& mesh) {
    // An empty mesh leaves the old contents in place.
    if (mesh.Vertices().empty())
        return;
    // Bound first, so that the index refill lands in this vertex array's element buffer.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    RefillStreamBuffer(GL_ARRAY_BUFFER, mesh.Vertices().data(), mesh.Vertices().size() * sizeof(Vertex),
                       _vertexCapacity);
    if (!mesh.Indices().empty())
        RefillStreamBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices().data(),
                           mesh.Indices().size() * sizeof(uint32_t), _indexCapacity);
    glBindVertexArray(0);
}

int ParticleCubesGl::Draw(const ParticleCubeMesh& mesh, bool translucent) {
    const ParticleCubeMesh::Range triangles = mesh.Triangles(translucent), points = mesh.Points(translucent);
    if (triangles.count == 0 && points.count == 0)
        return 0;
    glBindVertexArray(_vao);
    int calls = 0;
    if (triangles.count > 0) {
        // The start is a byte offset: a first index of 36 becomes 144.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.count), GL_UNSIGNED_INT,
                       Offset(triangles.first * sizeof(uint32_t)));
        ++calls;
    }
    if (points.count > 0) {
        // Points bypass the index buffer, so first counts vertices here.
        glDrawArrays(GL_POINTS, static_cast<GLint>(points.first), static_cast<GLsizei>(points.count));
        ++calls;
    }
    return calls;
}

}  // namespace vg
