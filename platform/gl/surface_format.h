#pragma once
// The OpenGL surface format every window and off-screen target of the program uses.

#include <QSurfaceFormat>

namespace gl {

// A legacy (compatibility) OpenGL context with the fixed-function pipeline:
// 24-bit colour with alpha, a 24-bit depth buffer, an 8-bit stencil buffer and
// double buffering. The program sets it as Qt's default format before the
// QApplication is created:
//     QSurfaceFormat::setDefaultFormat(gl::DefaultSurfaceFormat());
QSurfaceFormat DefaultSurfaceFormat();

}  // namespace gl
