/*
 * Builds the static index buffer that splits each four-corner quad into two triangles.
 */
#include "quad_stream.h"

namespace kapur {

GLuint createQuadIndexBuffer() {
    std::vector<GLushort> indices;
    indices.reserve(size_t(kMaxQuadsPerDraw) * 6);
    for (int quad = 0; quad < kMaxQuadsPerDraw; ++quad) {
        // Quad 1 becomes 4, 5, 6, 6, 7, 4. The last quad, 8191, starts at 32764 and ends at 32767,
        // so every index fits 16 bits.
        const GLushort first = GLushort(quad * 4);
        const GLushort corners[6] = {first, GLushort(first + 1), GLushort(first + 2),
                                     GLushort(first + 2), GLushort(first + 3), first};
        indices.insert(indices.end(), corners, corners + 6);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    return buffer;
}

}  // namespace kapur
