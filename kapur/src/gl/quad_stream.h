// Quads staged on the CPU and sent to one dynamic vertex buffer per flush. Every quad is four
// vertices (bottom-left, bottom-right, top-right, top-left) drawn through the shared index
// buffer, so a flush is one draw call.
#pragma once
#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kapur {

// Most quads one draw call takes: 16-bit indices reach 65535, and 8192 quads keep the
// staging buffer small.
constexpr int kMaxQuadsPerDraw = 8192;

// The index buffer (0 1 2, 2 3 0 for every quad) both streams draw with. Returns its name.
GLuint createQuadIndexBuffer();

template <class VertexType>
class QuadStream {
public:
    QuadStream() { staged_.reserve(size_t(kMaxQuadsPerDraw) * 4); }

    bool empty() const { return staged_.empty(); }
    bool full() const { return staged_.size() >= size_t(kMaxQuadsPerDraw) * 4; }
    void add(const VertexType corners[4]) { staged_.insert(staged_.end(), corners, corners + 4); }
    void discard() { staged_.clear(); }

    // Uploads the staged quads and draws them with the bound program and index buffer.
    // `bindAttributes` sets the vertex layout for the bound array buffer. Returns the number of
    // draw calls made (0 or 1).
    template <class BindAttributes>
    int flush(BindAttributes bindAttributes) {
        if (staged_.empty()) return 0;
        if (!buffer_) glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staged_.size() * sizeof(VertexType)), staged_.data(),
                     GL_STREAM_DRAW);
        bindAttributes();
        glDrawElements(GL_TRIANGLES, GLsizei(staged_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        staged_.clear();
        return 1;
    }

    void deleteBuffer() {
        if (buffer_) glDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }
    // The context is gone: the name is no longer ours to delete.
    void forgetBuffer() {
        buffer_ = 0;
        staged_.clear();
    }

private:
    std::vector<VertexType> staged_;
    GLuint buffer_ = 0;
};

}  // namespace kapur
