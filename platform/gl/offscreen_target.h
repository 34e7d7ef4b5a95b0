#pragma once
// An OpenGL render target without a window: its own context on an off-screen
// surface, drawing into a frame buffer object with a colour buffer and a
// 24-bit depth buffer. The result is read back as an image.

#include <memory>

#include <QImage>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace gl {

class OffscreenTarget {
public:
    OffscreenTarget();
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Makes a new context (the default surface format) and a frame buffer of
    // width x height pixels (sizes below 1 count as 1), and leaves the context
    // current with the frame buffer bound. Releases what an earlier Create
    // made. False when OpenGL cannot provide either; the target is then empty.
    bool Create(int width, int height);

    // Replaces the frame buffer by one of the new size; the context, and so its
    // display lists, stays. Leaves the context current. False when the target
    // has no context or the frame buffer cannot be made.
    bool Resize(int width, int height);

    // Makes the context current on the off-screen surface and binds the frame
    // buffer, so that drawing and reads go to it. False for an empty target.
    bool MakeCurrent();

    // Releases the context from the calling thread when it is current.
    void DoneCurrent();

    // Frees the frame buffer and the context. Safe to call more than once.
    void Release();

    bool IsValid() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    QOpenGLContext* Context() const { return context_.get(); }

    // The colour buffer as an opaque image, top row first (makes the context
    // current). An empty image for an empty target.
    QImage ToImage();

private:
    bool MakeFramebuffer(int width, int height);

    std::unique_ptr<QOffscreenSurface> surface_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace gl
