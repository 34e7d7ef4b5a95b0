/*
 * Keeps a context, its off-screen surface and a framebuffer object together as one render target.
 * Create builds surface and context and makes them current before MakeFramebuffer runs, since that
 * needs a current context; Resize repeats only the last step. Drawing and reading go through
 * MakeCurrent, which binds the framebuffer again, and Release takes everything down in reverse
 * order.
 */
#include "platform/gl/offscreen_target.h"

#include <algorithm>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFramebufferObjectFormat>

#include "platform/gl/display_close.h"
#include "platform/gl/read_back.h"
#include "platform/gl/surface_format.h"

namespace gl {

OffscreenTarget::OffscreenTarget() = default;

OffscreenTarget::~OffscreenTarget() { Release(); }

bool OffscreenTarget::Create(int width, int height) {
    Release();
    FinishRenderingBeforeDisplayCloses();
    QSurfaceFormat format = DefaultSurfaceFormat();
    format.setSwapBehavior(QSurfaceFormat::SingleBuffer);

    // Surface and context stay in locals until the context is current, so an early return frees
    // them and leaves the target empty.
    auto surface = std::make_unique<QOffscreenSurface>();
    surface->setFormat(format);
    surface->create();
    if (!surface->isValid()) return false;

    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(format);
    if (!context->create()) return false;
    if (!context->makeCurrent(surface.get())) return false;

    surface_ = std::move(surface);
    context_ = std::move(context);
    if (!MakeFramebuffer(width, height)) {
        Release();
        return false;
    }
    return true;
}

bool OffscreenTarget::Resize(int width, int height) {
    if (!context_) return false;
    if (!context_->makeCurrent(surface_.get())) return false;
    return MakeFramebuffer(width, height);
}

bool OffscreenTarget::MakeFramebuffer(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The old framebuffer goes first. If the new one fails, the target is invalid but keeps its
    // context, so Resize can be tried again.
    framebuffer_.reset();
    QOpenGLFramebufferObjectFormat fboFormat;
    // The combined attachment is the one that guarantees a 24-bit depth buffer.
    fboFormat.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    // glReadPixels cannot read a multisampled framebuffer directly, and ToImage reads this one.
    fboFormat.setSamples(0);
    auto fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, fboFormat);
    if (!fbo->isValid() || !fbo->bind()) {
        width_ = height_ = 0;
        return false;
    }
    framebuffer_ = std::move(fbo);
    width_ = width;
    height_ = height;
    return true;
}

bool OffscreenTarget::MakeCurrent() {
    if (!IsValid()) return false;
    if (!context_->makeCurrent(surface_.get())) return false;
    return framebuffer_->bind();
}

void OffscreenTarget::DoneCurrent() {
    if (context_ && QOpenGLContext::currentContext() == context_.get()) context_->doneCurrent();
}

void OffscreenTarget::Release() {
    if (context_ && surface_ && framebuffer_) {
        // The frame buffer's GL objects belong to the context: free them while it is current.
        context_->makeCurrent(surface_.get());
    }
    framebuffer_.reset();
    // The context is released before it is destroyed, and the surface it was current on goes last.
    DoneCurrent();
    context_.reset();
    surface_.reset();
    width_ = height_ = 0;
}

bool OffscreenTarget::IsValid() const { return context_ && framebuffer_ && surface_; }

QImage OffscreenTarget::ToImage() {
    if (!MakeCurrent()) return {};
    return ReadColour(0, 0, width_, height_);
}

}  // namespace gl
