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
}

QSizeF PrintFont::Extent(std::string_view bytes) const {
    if (kind_ == gui::FaceKind::Symbol) {
        return {gui::SymbolTextWidth(bytes, emDots_), static_cast<double>(gui::SymbolCellHeight(emDots_))};
    }
    QFontMetricsF metrics(font_);
    return {metrics.horizontalAdvance(gui::DisplayText(bytes, kind_)), metrics.height()};
}

double PrintFont::Ascent() const {
    if (kind_ == gui::FaceKind::Symbol) return gui::SymbolAscent * emDots_;
    return QFontMetricsF(font_).ascent();
}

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
        painter.drawText(QPointF(topLeft.x(), topLeft.y() + QFontMetricsF(font_).ascent()),
                         gui::DisplayText(bytes, kind_));
    }
    painter.restore();
}

}  // namespace print
