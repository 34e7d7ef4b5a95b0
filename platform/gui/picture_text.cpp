// gui::Picture text: Print, TextOut, ExtTextOut, DrawText and measuring.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QTransform>

#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture_impl.h"
#include "platform/gui/symbol_font.h"

namespace gui {

namespace {

// Splits at line ends (CR LF, LF or CR).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A rectangle of the text's own axes as it lies on the picture.
QPainterPath Turned(const QTransform& t, const QRectF& r) {
    QPainterPath path;
    path.addPolygon(t.map(QPolygonF(r)));
    return path;
}

// The pixels a symbol-face text covers, filled at a whole-pixel place: the
// same for every place, so the outline is filled once and its row runs are
// then stamped. An entry keeps the version of the glyphs it was filled from;
// once a glyph is replaced the text is filled anew.
struct SymbolStamp {
    std::uint64_t glyphs = 0;
    std::vector<Span> runs;  // rows and columns from the text's place
};

constexpr std::size_t SymbolStampLimit = 4096;

std::unordered_map<std::string, SymbolStamp>& SymbolStamps() {
    static std::unordered_map<std::string, SymbolStamp> stamps;
    return stamps;
}

// Fills the outline under the turn on a scratch of the area's size and keeps its row runs.
void FillStamp(SymbolStamp& stamp, const QPainterPath& path, const QTransform& turn, const QRect& area) {
    QImage coverage(area.size(), QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setTransform(turn * QTransform::fromTranslate(-area.left(), -area.top()));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(path);
    }
    stamp.runs.clear();
    for (int r = 0; r < coverage.height(); ++r) {
        const uchar* m = coverage.constScanLine(r);
        for (int c = 0; c < coverage.width();) {
            if (!m[c]) {
                ++c;
                continue;
            }
            int e = c;
            while (e + 1 < coverage.width() && m[e + 1]) ++e;
            stamp.runs.push_back({area.top() + r, area.left() + c, area.left() + e});
            c = e + 1;
        }
    }
}

}  // namespace

const QFont& Picture::State::QFontFor(const LogFont& lf) {
    // The turn is not part of the Qt font.
    LogFont key = lf;
    key.escapement = 0;
    key.orientation = 0;
    if (!cachedFontKey || !(*cachedFontKey == key)) {
        cachedFontKey = key;
        auto kept = std::find_if(keptFonts.begin(), keptFonts.end(), [&](const KeptFont& k) { return k.key == key; });
        if (kept == keptFonts.end()) {
            // The fonts made from the same record are the same font: kept, at most eight.
            constexpr std::size_t KeptFontLimit = 8;
            if (keptFonts.size() >= KeptFontLimit) keptFonts.erase(keptFonts.begin());
            const QFont made = MakeQFont(lf);
            keptFonts.push_back(KeptFont{key, made, QFontMetrics(made)});
            kept = keptFonts.end() - 1;
        }
        cachedFont = kept->font;
        cachedMetrics = std::make_unique<QFontMetrics>(kept->metrics);
    }
    return cachedFont;
}

int Picture::State::CellHeight(const LogFont& lf) {
    if (FaceKindOf(lf.faceName) == FaceKind::Symbol) return SymbolCellHeight(EmPixels(lf));
    QFontFor(lf);
    return cachedMetrics->ascent() + cachedMetrics->descent();
}

QSize Picture::State::TextExtent(std::string_view text, const LogFont& lf) {
    const FaceKind kind = FaceKindOf(lf.faceName);
    if (kind == FaceKind::Symbol) {
        const int em = EmPixels(lf);
        return QSize(static_cast<int>(std::lround(SymbolTextWidth(text, em))), SymbolCellHeight(em));
    }
    QFontFor(lf);
    return QSize(cachedMetrics->horizontalAdvance(DisplayText(text, kind)),
                 cachedMetrics->ascent() + cachedMetrics->descent());
}

void Picture::State::DrawTextCell(int x, int y, std::string_view text, const LogFont& lf, Color colour, bool opaque,
                                  Color bk) {
    if (recorder) {
        DrawRecord r;
        r.kind = DrawKind::Text;
        r.coords = {double(x), double(y)};
        r.colour = TranslateColor(colour);
        r.text = std::string(text);
        r.font = lf.faceName;
        r.fontSize = EmPixels(lf);
        r.angle = lf.escapement;
        recorder->Add(std::move(r));
    }
    if (text.empty()) return;
    // A position past the device range (a current position scaled beyond
    // it comes here as the largest int) is far off any picture: nothing
    // shows, and the cell's sums below would overflow.
    constexpr int FarOff = 1 << 24;
    if (x > FarOff || x < -FarOff || y > FarOff || y < -FarOff) return;
    const FaceKind kind = FaceKindOf(lf.faceName);
    const int em = EmPixels(lf);
    // The exact extent only where it is painted; otherwise a bound (measuring shapes the text).
    QSize ext;
    if (opaque || kind == FaceKind::Symbol || lf.underline || lf.strikeOut) {
        ext = TextExtent(text, lf);
    } else {
        QFontFor(lf);
        ext = QSize(static_cast<int>(text.size()) * cachedMetrics->maxWidth(),
                    cachedMetrics->ascent() + cachedMetrics->descent());
    }
    // Plain text: straight onto the image.
    if (lf.escapement == 0 && kind != FaceKind::Symbol && clipMask.empty() && callClip.isNull()) {
        if (opaque) {
            PaintSource bs;
            bs.colour = ToQRgb(bk);
            for (int yy = y; yy < y + ext.height(); ++yy) FillSpan(yy, x, x + ext.width() - 1, bs, R2_COPYPEN);
        }
        const QFont& f = QFontFor(lf);
        QPainter& ip = ImagePainter();
        ip.setFont(f);
        ip.setPen(ToQColor(colour));
        ip.drawText(QPointF(x, y + cachedMetrics->ascent()), DisplayText(text, kind));
        return;
    }
    QTransform t;
    t.translate(x, y);
    if (lf.escapement != 0) t.rotate(-lf.escapement / 10.0);
    // The opaque cell and outlines (the symbol face's glyphs, turned glyphs)
    // are filled on the 8-bit text scratch, or on the shape scratch when
    // tall: Qt hands the spans of a tall fill of an 8-bit image to its thread
    // pool. Glyphs drawn as such go on the text scratch.
    auto fill = [&](const QRectF& within, const PaintSource& s, const std::function<void(QPainter&)>& draw) {
        const QRect area = t.mapRect(within.adjusted(-2, -2, 2, 2)).toAlignedRect();
        const bool tall = area.height() > 64;
        QPainter& p = tall ? ShapePainter() : TextPainter();
        p.setTransform(t);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        draw(p);
        p.resetTransform();
        if (tall) CompositeShapeInside(Turned(t, within.adjusted(0, -em / 2.0, 0, em / 2.0)), s, R2_COPYPEN);
        else CompositeText(area, s, R2_COPYPEN);
    };
    if (opaque) {
        PaintSource bs;
        bs.colour = ToQRgb(bk);
        const QRectF cell(0, 0, ext.width(), ext.height());
        fill(cell, bs, [&](QPainter& p) { p.drawRect(cell); });
    }
    PaintSource src;
    src.colour = ToQRgb(colour);
    // What the glyphs can cover: the cell, widened by an em at either end for
    // overhangs (and by half an em above and below on the shape scratch,
    // which is cleared only where looked at).
    const QRectF reach(-em, 0, ext.width() + 2 * em, ext.height());
    if (kind == FaceKind::Symbol) {
        // Texts up to 64 pixels tall across are stamped from their row runs.
        const bool bold = lf.weight >= 600;
        std::string& key = symbolKey;
        key.assign(text);
        const int parts[5] = {em, lf.escapement, bold ? 1 : 0, lf.underline ? 1 : 0, lf.strikeOut ? 1 : 0};
        key.push_back('\0');
        key.append(reinterpret_cast<const char*>(parts), sizeof parts);
        auto& stamps = SymbolStamps();
        auto found = stamps.find(key);
        if (found == stamps.end() || found->second.glyphs != SymbolGlyphsVersion()) {
            QPainterPath path = SymbolTextPath(text, em, bold);
            const int base = static_cast<int>(std::lround(SymbolAscent * em));
            if (lf.underline) path.addRect(QRectF(0, base + 1, ext.width(), std::max(1, em / 12)));
            if (lf.strikeOut) path.addRect(QRectF(0, base - em / 3, ext.width(), std::max(1, em / 12)));
            QTransform turn;
            if (lf.escapement != 0) turn.rotate(-lf.escapement / 10.0);
            const QRect area = turn.mapRect(reach.adjusted(-2, -2, 2, 2)).toAlignedRect();
            if (area.height() > 64) {
                fill(reach, src, [&](QPainter& p) { p.drawPath(path); });
                return;
            }
            if (found == stamps.end()) {
                if (stamps.size() >= SymbolStampLimit) stamps.clear();
                found = stamps.emplace(key, SymbolStamp{}).first;
            }
            found->second.glyphs = SymbolGlyphsVersion();
            FillStamp(found->second, path, turn, area);
        }
        // Stamped run by run as the text scratch would be composited.
        const QRect draw = DrawArea();
        BeginWrite();
        for (const Span& run : found->second.runs) {
            const int yy = y + run.y;
            if (yy < draw.top() || yy > draw.bottom()) continue;
            const int x0 = std::max(x + run.x0, draw.left()), x1 = std::min(x + run.x1, draw.right());
            if (x0 > x1) continue;
            if (clipMask.empty()) {
                std::uint32_t* row = px + static_cast<std::size_t>(yy) * static_cast<std::size_t>(stride);
                FillPixels(row + x0, row + x1 + 1, 0xFF000000u | (src.colour & 0xFFFFFFu));
            } else {
                FillSpan(yy, x0, x1, src, R2_COPYPEN);
            }
        }
        return;
    }
    const QFont& f = QFontFor(lf);
    if (lf.escapement == 0) {
        QPainter& p = TextPainter();
        p.setTransform(t);
        p.setFont(f);
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawText(QPointF(0, cachedMetrics->ascent()), DisplayText(text, kind));
        p.resetTransform();
        CompositeText(t.mapRect(reach.adjusted(-2, -2, 2, 2)).toAlignedRect(), src, R2_COPYPEN);
        return;
    }
    // Turned text: the glyph outlines, filled under the turn.
    QPainterPath path;
    path.addText(QPointF(0, cachedMetrics->ascent()), f, DisplayText(text, kind));
    if (lf.underline || lf.strikeOut) {
        const qreal lw = std::max(1, cachedMetrics->lineWidth());
        if (lf.underline)
            path.addRect(QRectF(0, cachedMetrics->ascent() + cachedMetrics->underlinePos(), ext.width(), lw));
        if (lf.strikeOut)
            path.addRect(QRectF(0, cachedMetrics->ascent() - cachedMetrics->strikeOutPos(), ext.width(), lw));
    }
    path.setFillRule(Qt::WindingFill);
    fill(reach, src, [&](QPainter& p) { p.drawPath(path); });
}

// ---- Picture-box text ---------------------------------------------------------

void Picture::Print(std::string_view text) {
    const LogFont lf = d_->DeviceFont();
    for (std::string_view line : SplitLines(text)) {
        d_->DrawTextCell(DeviceX(d_->curX), DeviceY(d_->curY), line, lf, d_->fore, !d_->fontTransparent, d_->back);
        d_->curY += d_->CellHeight(lf) * d_->scaleHeight / d_->h;
        d_->curX = d_->scaleMode == vbUser ? d_->scaleLeft : 0.0;
    }
    d_->Touch();
}

void Picture::PrintInline(std::string_view text) {
    const LogFont lf = d_->DeviceFont();
    const auto lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        d_->DrawTextCell(DeviceX(d_->curX), DeviceY(d_->curY), lines[i], lf, d_->fore, !d_->fontTransparent, d_->back);
        if (i + 1 < lines.size()) {
            d_->curY += d_->CellHeight(lf) * d_->scaleHeight / d_->h;
            d_->curX = d_->scaleMode == vbUser ? d_->scaleLeft : 0.0;
        } else {
            d_->curX += d_->TextExtent(lines[i], lf).width() * d_->scaleWidth / d_->w;
        }
    }
    d_->Touch();
}

double Picture::TextWidth(std::string_view text) const {
    const LogFont lf = d_->DeviceFont();
    int widest = 0;
    for (std::string_view line : SplitLines(text)) widest = std::max(widest, d_->TextExtent(line, lf).width());
    return widest * d_->scaleWidth / d_->w;
}

double Picture::TextHeight(std::string_view text) const {
    const LogFont lf = d_->DeviceFont();
    const auto lines = SplitLines(text);
    return static_cast<double>(lines.size()) * d_->CellHeight(lf) * d_->scaleHeight / d_->h;
}

// ---- Device text ----------------------------------------------------------------

void Picture::TextOut(int x, int y, std::string_view text) {
    d_->DrawTextCell(x, y, text, d_->DeviceFont(), d_->textColor, d_->bkMode == OPAQUE, d_->bkColor);
    d_->Touch();
}

void Picture::ExtTextOut(int x, int y, int options, const RectApi* rect, std::string_view text) {
    if (rect && (options & ETO_OPAQUE)) {
        PaintSource bs;
        bs.colour = ToQRgb(d_->bkColor);
        for (int yy = rect->top; yy < rect->bottom; ++yy) d_->FillSpan(yy, rect->left, rect->right - 1, bs, R2_COPYPEN);
    }
    if (rect && (options & ETO_CLIPPED))
        d_->SetCallClip(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    d_->DrawTextCell(x, y, text, d_->DeviceFont(), d_->textColor, d_->bkMode == OPAQUE, d_->bkColor);
    d_->SetCallClip(QRect());
    d_->Touch();
}

QSize Picture::GetTextExtentPoint(std::string_view text) const { return d_->TextExtent(text, d_->DeviceFont()); }

int Picture::DrawText(std::string_view text, RectApi& rect, unsigned format) {
    const LogFont lf = d_->DeviceFont();
    const int cell = d_->CellHeight(lf);
    if (text.empty()) {
        if (format & DT_CALCRECT) {
            rect.right = rect.left;
            rect.bottom = rect.top;
        }
        return 0;
    }

    // Lines with their prefix marks removed; the underlined character of each line.
    struct LineOut {
        std::string text;
        int underlineAt = -1;
    };
    auto stripPrefix = [&](std::string_view s) {
        LineOut out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (!(format & DT_NOPREFIX) && s[i] == '&' && i + 1 < s.size()) {
                ++i;
                if (s[i] != '&') out.underlineAt = static_cast<int>(out.text.size());
            }
            out.text += s[i];
        }
        return out;
    };
    auto width = [&](const std::string& s) { return d_->TextExtent(s, lf).width(); };

    std::vector<LineOut> lines;
    const int boxWidth = rect.right - rect.left;
    const std::vector<std::string_view> paragraphs =
        (format & DT_SINGLELINE) ? std::vector<std::string_view>{text} : SplitLines(text);
    for (std::string_view para : paragraphs) {
        LineOut whole = stripPrefix(para);
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || width(whole.text) <= boxWidth) {
            lines.push_back(std::move(whole));
            continue;
        }
        // Break between words at the box width; a word wider than the box stands alone.
        const std::string& s = whole.text;
        std::size_t pos = 0;
        while (pos < s.size()) {
            std::size_t lineEnd = pos;   // end of the last word that fits
            std::size_t scan = pos;
            while (scan < s.size()) {
                std::size_t wordEnd = scan;
                while (wordEnd < s.size() && s[wordEnd] == ' ') ++wordEnd;
                while (wordEnd < s.size() && s[wordEnd] != ' ') ++wordEnd;
                if (lineEnd > pos && width(s.substr(pos, wordEnd - pos)) > boxWidth) break;
                lineEnd = wordEnd;
                scan = wordEnd;
                if (width(s.substr(pos, lineEnd - pos)) > boxWidth) break;
            }
            LineOut l;
            l.text = s.substr(pos, lineEnd - pos);
            while (!l.text.empty() && l.text.back() == ' ') l.text.pop_back();
            if (whole.underlineAt >= static_cast<int>(pos) && whole.underlineAt < static_cast<int>(lineEnd))
                l.underlineAt = whole.underlineAt - static_cast<int>(pos);
            lines.push_back(std::move(l));
            pos = lineEnd;
            while (pos < s.size() && s[pos] == ' ') ++pos;
        }
    }

    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, width(l.text));
    const int textHeight = static_cast<int>(lines.size()) * cell;
    if (format & DT_CALCRECT) {
        rect.right = rect.left + widest;
        rect.bottom = rect.top + textHeight;
        return textHeight;
    }

    int top = rect.top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) top = rect.top + (rect.bottom - rect.top - cell) / 2;
        else if (format & DT_BOTTOM) top = rect.bottom - cell;
    }
    if (!(format & DT_NOCLIP))
        d_->SetCallClip(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
    const bool opaque = d_->bkMode == OPAQUE;
    int y = top;
    for (const auto& l : lines) {
        const int lw = width(l.text);
        int x = rect.left;
        if (format & DT_CENTER) x = rect.left + (boxWidth - lw) / 2;
        else if (format & DT_RIGHT) x = rect.right - lw;
        d_->DrawTextCell(x, y, l.text, lf, d_->textColor, opaque, d_->bkColor);
        if (l.underlineAt >= 0) {
            const int ux = x + width(l.text.substr(0, static_cast<std::size_t>(l.underlineAt)));
            const int uw = width(l.text.substr(static_cast<std::size_t>(l.underlineAt), 1));
            const int uy = y + (FaceKindOf(lf.faceName) == FaceKind::Symbol
                                    ? static_cast<int>(std::lround(SymbolAscent * EmPixels(lf)))
                                    : (d_->QFontFor(lf), d_->cachedMetrics->ascent())) + 1;
            d_->ThinLine(ux, uy, ux + uw, uy, ToQRgb(d_->textColor) & 0xFFFFFFu, PS_SOLID, R2_COPYPEN);
        }
        y += cell;
    }
    d_->SetCallClip(QRect());
    d_->Touch();
    return (top - rect.top) + textHeight;
}

}  // namespace gui
