#include "platform/print/print_text.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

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

namespace {
// Report pages repeat their headings, labels and many numbers; a memo of
// them is dropped when it grows large, so a long job keeps a bounded memory.
constexpr std::size_t MaxMemo = 1 << 16;
}  // namespace

QSizeF PrintFont::Extent(std::string_view bytes) const {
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

const QList<QGlyphRun>& PrintFont::GlyphRuns(std::string_view bytes) const {
    const std::string key(bytes);
    if (const auto found = glyphRuns_.find(key); found != glyphRuns_.end()) return found->second;
    if (glyphRuns_.size() >= MaxMemo) glyphRuns_.clear();
    // Laid out as the painter lays out a text drawn at a point: one line,
    // no wrapping, the font's own fall-backs for letters it lacks.
    QTextLayout layout(gui::DisplayText(bytes, kind_), font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs;
    if (line.isValid()) {
        line.setPosition(QPointF(0, 0));
        runs = layout.glyphRuns();
        // Each run's glyphs placed about the base line, not the line's top.
        // A space draws nothing, and report lines are half spaces: the page
        // leaves them out (a reader of the file finds the gaps between the
        // words as it finds them between the columns of a table).
        QList<QGlyphRun> drawn;
        for (QGlyphRun& run : runs) {
            const QList<quint32> space = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
            const quint32 spaceGlyph = space.size() == 1 ? space.front() : 0;
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            QList<quint32> kept;
            QList<QPointF> positions;
            for (qsizetype g = 0; g < glyphs.size() && g < places.size(); ++g) {
                if (spaceGlyph != 0 && glyphs[g] == spaceGlyph) continue;
                kept.push_back(glyphs[g]);
                positions.push_back(QPointF(places[g].x(), places[g].y() - line.ascent()));
            }
            if (kept.isEmpty()) continue;
            run.setGlyphIndexes(kept);
            run.setPositions(positions);
            drawn.push_back(run);
        }
        runs = std::move(drawn);
    }
    return glyphRuns_.emplace(key, std::move(runs)).first->second;
}

const QRawFont& PrintFont::OwnFace() const {
    if (!ownFaceMade_) {
        ownFace_ = QRawFont::fromFont(font_);
        ownFaceMade_ = true;
    }
    return ownFace_;
}

std::shared_ptr<const LaidOutText> PrintFont::LaidOut(std::string_view bytes) const {
    if (kind_ == gui::FaceKind::Symbol) return nullptr;
    const std::string key(bytes);
    if (const auto found = laidOut_.find(key); found != laidOut_.end()) return found->second;
    if (laidOut_.size() >= MaxMemo) laidOut_.clear();
    std::shared_ptr<const LaidOutText> text;
    const QList<QGlyphRun>& runs = GlyphRuns(bytes);
    if (runs.empty()) {
        text = std::make_shared<const LaidOutText>();
    } else if (runs.size() == 1 && OwnFace().isValid() && runs.front().rawFont() == OwnFace()) {
        const QGlyphRun& run = runs.front();
        text = std::make_shared<const LaidOutText>(LaidOutText{run.glyphIndexes(), run.positions(), run.flags()});
    }
    laidOut_.emplace(key, text);
    return text;
}

void PrintFont::DrawLaidOut(QPainter& painter, QPointF topLeft, const LaidOutText& text, const QColor& colour) const {
    painter.setPen(colour);
    if (!text.indexes.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(OwnFace());
        run.setGlyphIndexes(text.indexes);
        run.setPositions(text.positions);
        run.setFlags(text.flags);
        painter.drawGlyphRun(QPointF(topLeft.x(), topLeft.y() + ascent_), run);
    }
}

void PrintFont::Draw(QPainter& painter, QPointF topLeft, std::string_view bytes, const QColor& colour) const {
    if (bytes.empty()) return;
    if (kind_ == gui::FaceKind::Symbol) {
        painter.save();
        QPainterPath path = gui::SymbolTextPath(bytes, emDots_, spec_.bold);
        path.translate(topLeft);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(path);
        painter.restore();
        return;
    }
    const QPointF baseLine(topLeft.x(), topLeft.y() + ascent_);
    const QPaintEngine* engine = painter.paintEngine();
    if (engine != nullptr && engine->type() == QPaintEngine::Pdf) {
        // A PDF page takes each text from its glyphs laid out once: the
        // pages repeat most of their texts, and laying them out again
        // cost more than writing the page. Pictures keep the painter's
        // own placing, which rounds glyphs to pixels its own way.
        // The text's colour is its only state: every other drawing of a
        // page sets its own pen and fill, so a run of texts in one colour
        // writes that colour once.
        painter.setPen(colour);
        for (const QGlyphRun& run : GlyphRuns(bytes)) painter.drawGlyphRun(baseLine, run);
        return;
    }
    painter.save();
    painter.setPen(colour);
    painter.setFont(font_);
    painter.drawText(baseLine, gui::DisplayText(bytes, kind_));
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
