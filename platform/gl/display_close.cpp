#include "platform/gl/display_close.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>

#include "platform/gl/surface_format.h"

namespace gl {

namespace {

// The application the wait is registered with: each Qt application runs its
// end routines once.
QPointer<QCoreApplication>& RegisteredWith() {
    static QPointer<QCoreApplication> app;
    return app;
}

}  // namespace

void FinishRendering() {
    // No screen: no window application, or its platform layer has gone.
    if (!QGuiApplication::primaryScreen()) return;
    // The renderer rasterizes the frames of all contexts one after the other,
    // but finishing a context waits only for that context's own frames. So a
    // context of its own hands over one frame more (a clear) and waits for it:
    // when it is done, so is every frame before it.
    QOpenGLContext* before = QOpenGLContext::currentContext();
    QSurface* beforeSurface = before ? before->surface() : nullptr;
    {
        QOffscreenSurface surface;
        surface.setFormat(DefaultSurfaceFormat());
        surface.create();
        QOpenGLContext context;
        context.setFormat(DefaultSurfaceFormat());
        if (surface.isValid() && context.create() && context.makeCurrent(&surface)) {
            QOpenGLFunctions* f = context.functions();
            f->glClearColor(0, 0, 0, 0);
            f->glClear(GL_COLOR_BUFFER_BIT);
            f->glFinish();
            context.doneCurrent();
        }
    }
    if (before && beforeSurface) before->makeCurrent(beforeSurface);
}

void FinishRenderingBeforeDisplayCloses() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || RegisteredWith() == app) return;
    RegisteredWith() = app;
    qAddPostRoutine(FinishRendering);
}

}  // namespace gl
