#pragma once
// Small aids of the 3D view's start-up tests: running the window's events
// for a while, and counting the pixels two pictures differ in.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>

namespace virmon::test {

inline void Pump(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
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
