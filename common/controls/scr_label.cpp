#include "common/controls/scr_label.h"

#include <QWidget>

namespace common {

namespace {

gui::FontSpec LabelFont() {
    gui::FontSpec f;
    f.name = "Arial";
    f.size = 8.25;
    f.charset = 162;
    return f;
}

}  // namespace

ScrLabel::ScrLabel(gui::Container& container) : DrawnControl(container) {
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    Surface().SetFont(LabelFont());
    LayoutLabel();
}

void ScrLabel::ReadProperties(const PropertyStore& bag) {
    labelType_ = bag.Read<std::int32_t>("LabelType", 0);
    LayoutLabel();
}

void ScrLabel::WriteProperties(PropertyStore& bag) const { bag.Write("LabelType", labelType_); }

std::string ScrLabel::Caption() const {
    if (caption_ != shown_) const_cast<ScrLabel*>(this)->LayoutLabel();
    return caption_;
}

void ScrLabel::SetCaption(std::string_view caption) {
    caption_ = std::string(caption);
    if (OnPropertyChanged) OnPropertyChanged("Caption");
    if (caption_ != shown_) LayoutLabel();
}

void ScrLabel::SetLabelType(std::int32_t type) {
    labelType_ = type;
    if (OnPropertyChanged) OnPropertyChanged("LabelType");
    LayoutLabel();
}

QSize ScrLabel::TextSize() const {
    gui::Picture probe(1, 1);
    probe.SetFont(LabelFont());
    const QSize s = probe.GetTextExtentPoint(shown_);
    return QSize(s.width(), s.height());
}

void ScrLabel::ResizeEvent() {
    if (!laying_) LayoutLabel();
}

void ScrLabel::LayoutLabel() {
    if (laying_) return;
    laying_ = true;
    shown_ = caption_;
    const QSize t = TextSize();
    const int W = t.width() + 6;
    const int H = t.height() + 2;
    if (PixelWidth() != W || PixelHeight() != H || !laidOut_) SetPixelSize(W, H);
    laidOut_ = true;
    gui::Picture& s = Surface();
    const bool dark = labelType_ == 1;
    s.SetBackColor(dark ? 0x800000 : 0xC0FFFF);
    s.SetFont(LabelFont());
    s.SetForeColor(dark ? 0xDCC8C8 : 0);
    s.SetFontTransparent(true);
    s.SetCurrentX(3);
    s.SetCurrentY(1);
    s.PrintInline(shown_);
    if (dark) {
        const gui::Color c = 0xDCC8C8;
        s.Line(0, 0, W - 1, 0, c);
        s.Line(0, 0, 0, H - 1, c);
        s.Line(0, H - 1, W - 1, H - 1, c);
        s.Line(W - 1, 0, W - 1, H, c);
    } else {
        const gui::Color c = 0x00C0C0;
        s.Line(1, 1, W - 2, 1, c);
        s.Line(1, 1, 1, H - 2, c);
        s.Line(1, H - 2, W - 2, H - 2, c);
        s.Line(W - 2, 1, W - 2, H - 1, c);
    }
    Present();
    laying_ = false;
}

}  // namespace common
