#pragma once
// Two decorative controls of the printing program's dialogs: LabBack, the
// banded and framed background of a column of rows on which a window places
// its row labels, and ZOVbanner, the header band of a table made of three
// stretched parts. Both raise MouseUp for a right click on their surface.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

#include "platform/gui/controls.h"

namespace dralip {

class LabBack : public gui::PictureBox {
public:
    explicit LabBack(gui::Container& container);
    // Row height in pixels (24), number of rows (1), colour scheme: 0 the
    // button face, 1 light, any other value dark blue. Each change redraws.
    long LHeight() const { return lHeight_; }
    void SetLHeight(long v);
    long Y_Bay() const { return yBay_; }
    void SetY_Bay(long v);
    long Color() const { return color_; }
    void SetColor(long v);
    void Redraw();
    std::function<void(int button, int shift, float x, float y)> MouseUp;

private:
    long lHeight_ = 24;
    long yBay_ = 1;
    long color_ = 0;
    bool drawing_ = false;
};

class ZOVbanner : public gui::PictureBox {
public:
    explicit ZOVbanner(gui::Container& container);
    // Lays the three parts out for the control's size and paints them.
    void LayOut();
    // Where the left end, the middle and the right end lie (pixels).
    QRect PartRect(int part) const;
    std::function<void(int button, int shift, float x, float y)> MouseUp;

private:
    QImage parts_[3];
    QRect rects_[3];
};

}  // namespace dralip
