#pragma once
// Test support for the drawn controls: the pointer probe (where the pointer
// is, as the controls' hover test asks for it) and small pixel helpers.

#include <optional>

#include <QPoint>
#include <QWidget>

#include "common/controls/drawn_control.h"
#include "platform/gui/picture.h"

namespace controls_test {

// While it lives, the controls see the pointer over the window `over` at
// `at` (nullptr: over no control).
class PointerProbe {
public:
    PointerProbe() {
        common::SetPointerProbe([this](const QWidget* w) -> std::optional<QPoint> {
            if (w != nullptr && w == over) return at;
            return std::nullopt;
        });
    }
    ~PointerProbe() { common::SetPointerProbe(nullptr); }
    void Over(const QWidget* w, QPoint p = {1, 1}) {
        over = w;
        at = p;
    }
    void Away() { over = nullptr; }
    const QWidget* over = nullptr;
    QPoint at;
};

// A pixel of a picture as 0x00BBGGRR.
inline gui::Color Px(const gui::Picture& p, int x, int y) { return p.GetPixel(x, y); }

}  // namespace controls_test
