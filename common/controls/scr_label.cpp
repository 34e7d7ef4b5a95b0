#include "common/controls/scr_label.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "common/controls/stored_field.h"

namespace common {

namespace {

// The caption's lines: a carriage return (or a line feed, or the pair)
// starts a new one.
std::vector<std::string> CaptionLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

// The height of one line of the caption (an empty line is as high as a blank).
int LineHeight(const gui::Picture& p, const std::string& line) {
    return p.GetTextExtentPoint(line.empty() ? std::string(" ") : line).height();
}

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

void ScrLabel::WriteProperties(PropertyStore& bag) const {
    WriteStoredField<std::int32_t>(bag, "LabelType", labelType_, 0);
}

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
    // An auto-sizing label: as wide as its widest line, as high as its lines.
    const std::vector<std::string> lines = CaptionLines(shown_);
    if (lines.size() == 1) return probe.GetTextExtentPoint(shown_);
    int width = 0;
    int height = 0;
    for (const std::string& line : lines) {
        width = std::max(width, probe.GetTextExtentPoint(line).width());
        height += LineHeight(probe, line);
    }
    return QSize(width, height);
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
    // Every line starts at the inner label's left.
    const std::vector<std::string> lines = CaptionLines(shown_);
    int top = 1;
    for (const std::string& line : lines) {
        s.SetCurrentX(3);
        s.SetCurrentY(top);
        s.PrintInline(line);
        top += LineHeight(s, line);
    }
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
