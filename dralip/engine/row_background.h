#pragma once
// Two decorative controls of the printing program's dialogs: LabBack, the
// banded and framed background of a column of rows on which a window places
// its row labels, and ZOVbanner, the header band of a table made of three
// stretched parts. Both raise MouseUp for a right click on their surface.

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <string>

#include "common/controls/property_store.h"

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
    // Stored properties "LHeight" (24), "Y_Bay" (1, written as "Y_bay") and
    // "Color" (0); a missing key keeps the default.
    void ReadProperties(const common::PropertyStore& bag);
    void WriteProperties(common::PropertyStore& bag) const;
    void Redraw();
    std::function<void(int button, int shift, float x, float y)> MouseUp;
    // The name of a property that was set ("LHeight", "Y_Bay", "Color").
    std::function<void(const std::string& name)> OnPropertyChanged;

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
