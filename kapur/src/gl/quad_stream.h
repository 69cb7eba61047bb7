// Quads staged on the CPU and sent to one dynamic vertex buffer per flush, so a flush is one
// draw call. Every quad is given as four vertices (bottom-left, bottom-right, top-right,
// top-left) and goes out as two triangles of three vertices each, without an index buffer:
// Mesa's software rasteriser recognises axis-aligned rectangles only in plain triangle lists
// and fills them on its rectangle path, which took a fifth off the colour chooser's frame
// (indexed, every quad was rasterised as two triangles). The same pictures either way.
#pragma once
#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kapur {

// Most quads one draw call takes: keeps the staging buffers small.
constexpr int kMaxQuadsPerDraw = 8192;

template <class VertexType>
class QuadStream {
public:
    QuadStream() {
        staged_.reserve(size_t(kMaxQuadsPerDraw) * 4);
        triangles_.reserve(size_t(kMaxQuadsPerDraw) * 6);
    }

    bool empty() const { return staged_.empty(); }
    bool full() const { return staged_.size() >= size_t(kMaxQuadsPerDraw) * 4; }
    void add(const VertexType corners[4]) { staged_.insert(staged_.end(), corners, corners + 4); }
    void discard() { staged_.clear(); }

    // Uploads the staged quads and draws them with the bound program. `bindAttributes` sets
    // the vertex layout for the bound array buffer. Returns the number of draw calls made (0
    // or 1).
    template <class BindAttributes>
    int flush(BindAttributes bindAttributes) {
        if (staged_.empty()) return 0;
        triangles_.clear();
        for (size_t quad = 0; quad < staged_.size(); quad += 4) {
            const VertexType* c = &staged_[quad];
            const VertexType corners[6] = {c[0], c[1], c[2], c[2], c[3], c[0]};
            triangles_.insert(triangles_.end(), corners, corners + 6);
        }
        if (!buffer_) glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(triangles_.size() * sizeof(VertexType)), triangles_.data(),
                     GL_STREAM_DRAW);
        bindAttributes();
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(triangles_.size()));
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
    std::vector<VertexType> staged_;     // four corners a quad
    std::vector<VertexType> triangles_;  // six vertices a quad, what is drawn
    GLuint buffer_ = 0;
};

}  // namespace kapur
