#include "platform/print/print_text.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform/gui/symbol_font.h"

namespace print {

PrintFont::PrintFont(const gui::FontSpec& spec, int dotsPerInch)
    : spec_(spec), kind_(gui::FaceKindOf(spec.name)),
      emDots_(std::max(1.0, spec.size * dotsPerInch / 72.0)), font_(gui::MakeQFont(spec)) {
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(emDots_))));
    font_.setHintingPreference(QFont::PreferNoHinting);
    font_.setStyleStrategy(QFont::PreferDefault);
    font_.setKerning(false);
    ascent_ = kind_ == gui::FaceKind::Symbol ? gui::SymbolAscent * emDots_ : QFontMetricsF(font_).ascent();
}

QSizeF PrintFont::Extent(std::string_view bytes) const {
    // Report pages repeat their headings, labels and many numbers; the memo
    // is dropped when it grows large, so a long job keeps a bounded memory.
    constexpr std::size_t MaxMemo = 1 << 16;
    const std::string key(bytes);
    if (const auto found = extents_.find(key); found != extents_.end()) return found->second;
    if (extents_.size() >= MaxMemo) extents_.clear();
    const QSizeF extent = Measured(bytes);
    extents_.emplace(key, extent);
    return extent;
}

QSizeF PrintFont::Measured(std::string_view bytes) const {
    if (kind_ == gui::FaceKind::Symbol) {
        return {gui::SymbolTextWidth(bytes, emDots_), static_cast<double>(gui::SymbolCellHeight(emDots_))};
    }
    QFontMetricsF metrics(font_);
    return {metrics.horizontalAdvance(gui::DisplayText(bytes, kind_)), metrics.height()};
}

double PrintFont::Ascent() const { return ascent_; }

void PrintFont::Draw(QPainter& painter, QPointF topLeft, std::string_view bytes, const QColor& colour) const {
    if (bytes.empty()) return;
    painter.save();
    if (kind_ == gui::FaceKind::Symbol) {
        QPainterPath path = gui::SymbolTextPath(bytes, emDots_, spec_.bold);
        path.translate(topLeft);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(path);
    } else {
        painter.setFont(font_);
        painter.setPen(colour);
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + ascent_),
                         gui::DisplayText(bytes, kind_));
    }
    painter.restore();
}

const PrintFont& PrintFonts::For(const gui::FontSpec& spec, int dotsPerInch) {
    if (last_ < fonts_.size() && fonts_[last_].dotsPerInch == dotsPerInch && fonts_[last_].spec == spec) {
        return *fonts_[last_].font;
    }
    for (last_ = 0; last_ < fonts_.size(); ++last_) {
        if (fonts_[last_].dotsPerInch == dotsPerInch && fonts_[last_].spec == spec) return *fonts_[last_].font;
    }
    fonts_.push_back({spec, dotsPerInch, std::make_unique<PrintFont>(spec, dotsPerInch)});
    return *fonts_.back().font;
}

}  // namespace print
