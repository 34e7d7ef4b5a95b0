/*
 * Copies colour or depth from the bound framebuffer into memory. Each read first checks for a
 * current context, then holds a PackState so that GL writes tightly packed rows whatever the
 * caller had set. ReadPixel goes through ReadColour and so shares its checks and row handling.
 */
#include "platform/gl/read_back.h"

#include <QOpenGLContext>

#include <GL/gl.h>

namespace gl {

namespace {

bool HaveContext() { return QOpenGLContext::currentContext() != nullptr; }

// Pixel-transfer state that the caller may have changed, set to what the
// reads below expect and put back afterwards.
class PackState {
public:
    // Needs a current context, so the readers construct it only after HaveContext; the destructor
    // restores the caller's values on every way out.
    PackState() {
        glGetIntegerv(GL_PACK_ALIGNMENT, &alignment_);
        glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength_);
        glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows_);
        glGetIntegerv(GL_PACK_SKIP_PIXELS, &skipPixels_);
        // Pixels and depths are 4 bytes each, so alignment 4 adds no padding. A row length or skip
        // left by the caller could make GL write past the end of a buffer of width * height
        // values.
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, 0);
        glPixelStorei(GL_PACK_SKIP_ROWS, 0);
        glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    }
    ~PackState() {
        glPixelStorei(GL_PACK_ALIGNMENT, alignment_);
        glPixelStorei(GL_PACK_ROW_LENGTH, rowLength_);
        glPixelStorei(GL_PACK_SKIP_ROWS, skipRows_);
        glPixelStorei(GL_PACK_SKIP_PIXELS, skipPixels_);
    }
    PackState(const PackState&) = delete;
    PackState& operator=(const PackState&) = delete;

private:
    GLint alignment_ = 4, rowLength_ = 0, skipRows_ = 0, skipPixels_ = 0;
};

}  // namespace

QImage ReadColour(int x, int y, int width, int height) {
    if (!HaveContext() || width <= 0 || height <= 0) return {};
    PackState pack;
    // Bottom-up rows of 32-bit pixels; on a little-endian machine GL_BGRA bytes
    // read as 0xAARRGGBB, the layout of QImage::Format_RGB32.
    std::vector<quint32> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
    glReadPixels(x, y, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    QImage image(width, height, QImage::Format_RGB32);
    for (int r = 0; r < height; ++r) {
        // GL's first row is the bottom one, so rows are flipped: with height 3, image row 0 comes
        // from source row 2.
        const quint32* src = rows.data() + static_cast<size_t>(height - 1 - r) * width;
        auto* dst = reinterpret_cast<quint32*>(image.scanLine(r));
        // The framebuffer's alpha may be anything, so it is forced to 0xFF.
        for (int c = 0; c < width; ++c) dst[c] = src[c] | 0xFF000000u;
    }
    return image;
}

unsigned ReadPixel(int x, int y) {
    QImage one = ReadColour(x, y, 1, 1);
    if (one.isNull()) return 0;
    return one.pixel(0, 0) & 0xFFFFFFu;
}

float ReadDepth(int x, int y) {
    if (!HaveContext()) return 1.0f;
    PackState pack;
    GLfloat depth = 1.0f;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

std::vector<float> ReadDepthBlock(int x, int y, int width, int height) {
    if (!HaveContext() || width <= 0 || height <= 0) return {};
    PackState pack;
    // Prefilled with the far value, which stays wherever GL writes nothing.
    std::vector<float> values(static_cast<size_t>(width) * static_cast<size_t>(height), 1.0f);
    glReadPixels(x, y, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, values.data());
    return values;
}

}  // namespace gl
