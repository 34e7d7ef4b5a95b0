#include "platform/gui/symbol_font.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>

#include "platform/rt/codepage.h"

namespace gui {

namespace {

constexpr double kDesignSize = 1000.0;

SymbolGlyph PlaceholderGlyph() {
    SymbolGlyph g;
    QPainterPath outer;
    outer.addRect(QRectF(0.08, -0.70, 0.44, 0.70));
    QPainterPath inner;
    inner.addRect(QRectF(0.14, -0.64, 0.32, 0.58));
    g.outline = outer.subtracted(inner);
    g.advance = 0.6;
    return g;
}

// The mark glyphs of the plan: "@" is the wrap mark that member labels and
// released beam ends show, a ring with a band wound across it.
SymbolGlyph WrapMarkGlyph() {
    SymbolGlyph g;
    const QPointF centre(0.36, -0.36);
    QPainterPath ring;
    ring.addEllipse(centre, 0.30, 0.30);
    QPainterPath hole;
    hole.addEllipse(centre, 0.21, 0.21);
    QPainterPath band;
    band.moveTo(0.02, -0.10);
    band.lineTo(0.62, -0.70);
    band.lineTo(0.70, -0.62);
    band.lineTo(0.10, -0.02);
    band.closeSubpath();
    g.outline = ring.subtracted(hole).united(band);
    g.advance = 0.74;
    return g;
}

// The starting glyphs: the code-page letters of a plain sans face. Its
// stems (about a tenth of the em) stay at least a pixel wide at the plan's
// smallest label height (11 pixels), where the strokes of an extra-light face
// fall between the pixel centres and vanish.
std::array<SymbolGlyph, 256> BuildGlyphs() {
    std::array<SymbolGlyph, 256> glyphs;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(kDesignSize));
    f.setWeight(QFont::Normal);
    f.setKerning(false);
    const QFontMetricsF fm(f);
    const rt::CodePage cp = rt::SystemCodePage();
    for (int code = 0; code < 256; ++code) {
        const char32_t u = rt::ByteToUnicode(static_cast<unsigned char>(code), cp);
        const bool printable = u >= 0x20 && u != 0x7F && !(u >= 0x80 && u < 0xA0) &&
                               !(u >= rt::UndefinedByteBase && u < rt::UndefinedByteBase + 0x100);
        if (!printable) {
            glyphs[code] = PlaceholderGlyph();
            continue;
        }
        // The soft hyphen shows as a hyphen, as text output draws it.
        const char32_t uu[1] = {u == 0xAD ? U'-' : u};
        const QString s = QString::fromUcs4(uu, 1);
        QPainterPath p;
        p.addText(0, 0, f, s);
        // Kept as straight edges, flattened as at a 64-pixel em (finer than
        // the largest plan label needs): a label is filled without
        // flattening curves again.
        QPainterPath flat;
        flat.setFillRule(Qt::WindingFill);
        const QTransform toFlat = QTransform::fromScale(64 / kDesignSize, 64 / kDesignSize);
        const QTransform fromFlat = QTransform::fromScale(1.0 / 64, 1.0 / 64);
        for (const QPolygonF& poly : toFlat.map(p).toSubpathPolygons()) flat.addPolygon(fromFlat.map(poly));
        glyphs[code].outline = flat;
        glyphs[code].advance = fm.horizontalAdvance(s) / kDesignSize;
        if (glyphs[code].advance <= 0) glyphs[code] = PlaceholderGlyph();
    }
    glyphs['@'] = WrapMarkGlyph();
    return glyphs;
}

std::array<SymbolGlyph, 256>& Glyphs() {
    static std::unique_ptr<std::array<SymbolGlyph, 256>> glyphs =
        std::make_unique<std::array<SymbolGlyph, 256>>(BuildGlyphs());
    return *glyphs;
}

// Plans write the same labels at the same size on every redraw: the outlines
// of recent texts are kept (at most TextPathLimit, all dropped when full,
// and all dropped when a glyph is replaced).
constexpr std::size_t TextPathLimit = 8192;

// Pages may be drawn on a thread of their own: the outlines are shared.
std::mutex textPathsMutex;

std::unordered_map<std::string, QPainterPath>& TextPaths() {
    static std::unordered_map<std::string, QPainterPath> paths;
    return paths;
}

}  // namespace

const SymbolGlyph& GetSymbolGlyph(unsigned char code) { return Glyphs()[code]; }

namespace {

std::uint64_t glyphsVersion = 1;

}  // namespace

void SetSymbolGlyph(unsigned char code, const SymbolGlyph& glyph) {
    Glyphs()[code] = glyph;
    std::lock_guard<std::mutex> lock(textPathsMutex);
    TextPaths().clear();
    ++glyphsVersion;
}

std::uint64_t SymbolGlyphsVersion() { return glyphsVersion; }

double SymbolTextWidth(std::string_view bytes, double emPx) {
    double w = 0;
    for (char c : bytes) w += GetSymbolGlyph(static_cast<unsigned char>(c)).advance;
    return w * emPx;
}

int SymbolCellHeight(double emPx) {
    return static_cast<int>(std::lround(SymbolAscent * emPx)) + static_cast<int>(std::lround(SymbolDescent * emPx));
}

namespace {

QPainterPath BuildTextPath(std::string_view bytes, double emPx, bool bold);

}  // namespace

QPainterPath SymbolTextPath(std::string_view bytes, double emPx, bool bold) {
    std::string key(bytes);
    key.push_back('\0');
    const auto em = static_cast<std::int64_t>(std::llround(emPx * 1024));
    key.append(reinterpret_cast<const char*>(&em), sizeof em);
    key.push_back(bold ? 'b' : 'n');
    std::lock_guard<std::mutex> lock(textPathsMutex);
    auto& paths = TextPaths();
    if (const auto found = paths.find(key); found != paths.end()) return found->second;
    if (paths.size() >= TextPathLimit) paths.clear();
    return paths.emplace(std::move(key), BuildTextPath(bytes, emPx, bold)).first->second;
}

namespace {

QPainterPath BuildTextPath(std::string_view bytes, double emPx, bool bold) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double baseline = std::lround(SymbolAscent * emPx);
    double x = 0;
    for (char c : bytes) {
        const SymbolGlyph& g = GetSymbolGlyph(static_cast<unsigned char>(c));
        if (!g.outline.isEmpty()) {
            QTransform t;
            t.translate(x, baseline);
            t.scale(emPx, emPx);
            path.addPath(t.map(g.outline));
        }
        x += g.advance * emPx;
    }
    if (bold && !path.isEmpty()) path.addPath(path.translated(1, 0));
    return path;
}

}  // namespace

}  // namespace gui
