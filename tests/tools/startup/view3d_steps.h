#pragma once
// Steps of the 3D view's start-up tests: running the window's events for a
// while, opening the docked view as its button does, and counting the pixels
// two pictures differ in.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>

#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"
#include "virmon/view3d/view_driver.h"

namespace virmon::test {

inline void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The docked view opened as the 3D button opens it, at 640 x 480 pixels (the
// start-up may have attached it already: the button then closes it first),
// and its scene's lists waited for; its driver, or null.
inline CXXX* OpenView3DAt640By480() {
    View3D.SizeWidth = 640 * 15;
    View3D.SizeHeight = 480 * 15;
    if (View3D.ViewState != 0) Command8Press();
    Command8Press();
    const auto driver = [] { return View3DWindow() ? View3DWindow()->Driver() : nullptr; };
    for (int i = 0; i < 100 && !(driver() && driver()->ListCount() > 1); ++i) Pump(20);
    return driver();
}

// The pixels in which a and b differ; -1 when their sizes differ.
inline int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

}  // namespace virmon::test
