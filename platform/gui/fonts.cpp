/*
 * Turns the fonts the program names into Qt fonts of installed families, and carries code-page
 * text into and out of QString. A picture font goes through ToLogFont, so both kinds of font
 * record end in one MakeQFont, which takes the family from StandInFamily and the pixel size from
 * EmPixels. Two ratios of a family, cell height and average width to the em, are measured through
 * Qt once and kept in maps guarded by one mutex.
 */
#include "platform/gui/fonts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <QFontDatabase>
#include <QFontMetricsF>

#include "platform/gui/report_glyphs.h"
#include "platform/gui/symbol_font.h"
#include "platform/rt/codepage.h"

namespace gui {

namespace {

// Whether a face name is `lowerName` (given in ASCII lower case), ignoring
// the case of ASCII letters and trailing blanks (of fixed-width name
// fields), without a copy: the text calls ask this for every text they
// draw. The fold is ASCII alone, whatever the locale: a Turkish locale's
// lower case of "I" is no "i".
bool IsFace(std::string_view face, std::string_view lowerName) {
    while (!face.empty() && face.back() == ' ') face.remove_suffix(1);
    if (face.size() != lowerName.size()) return false;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const char c = face[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerName[i]) return false;
    }
    return true;
}

const QString kSans = QStringLiteral("DejaVu Sans");
const QString kMono = QStringLiteral("DejaVu Sans Mono");

// (cell height) / (em height) of a stand-in family.
// Pages may be drawn on a thread of their own: the memos are shared.
std::mutex measuresMutex;

// Measured at 1000 pixels, where rounding to whole pixels costs little: an ascent of 930 and a
// descent of 230 give 1.16. The lock is held through the measurement, so two threads asking
// together measure a family once.
double CellPerEm(const QString& family) {
    static std::map<QString, double> cache;
    std::lock_guard<std::mutex> lock(measuresMutex);
    auto it = cache.find(family);
    if (it != cache.end()) return it->second;
    QFont f(family);
    f.setPixelSize(1000);
    QFontMetricsF fm(f);
    double r = (fm.ascent() + fm.descent()) / 1000.0;
    // The range is tested negated so that NaN fails it too; unusable metrics count as 1.16.
    if (!(r > 0.5 && r < 3.0)) r = 1.16;
    cache.emplace(family, r);
    return r;
}

double AverageCharPerEm(const QString& family) {
    static std::map<QString, double> cache;
    std::lock_guard<std::mutex> lock(measuresMutex);
    auto it = cache.find(family);
    if (it != cache.end()) return it->second;
    QFont f(family);
    f.setPixelSize(1000);
    QFontMetricsF fm(f);
    double r = fm.averageCharWidth() / 1000.0;
    if (!(r > 0.1)) r = 0.5;
    cache.emplace(family, r);
    return r;
}

}  // namespace

LogFont ToLogFont(const FontSpec& f) {
    LogFont lf;
    // Negative because a size in points names the em height: 8.25 points are 11 pixels, stored as
    // -11.
    lf.height = -PointsToPixels(f.size);
    lf.weight = f.bold ? FW_BOLD : FW_NORMAL;
    lf.italic = f.italic;
    lf.underline = f.underline;
    lf.strikeOut = f.strikethru;
    lf.charSet = f.charset;
    lf.faceName = f.name;
    return lf;
}

FaceKind FaceKindOf(std::string_view face) {
    if (IsFace(face, "courier zov")) return FaceKind::Report;
    if (IsFace(face, "zov light")) return FaceKind::Symbol;
    return FaceKind::Normal;
}

QString StandInFamily(std::string_view face) {
    if (IsFace(face, "arial")) return QStringLiteral("Liberation Sans");
    if (IsFace(face, "arial narrow")) {
        // The font database is asked once; a family installed later is not noticed while the
        // program runs.
        static const bool narrow = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans Narrow"));
        return narrow ? QStringLiteral("Liberation Sans Narrow") : QStringLiteral("Liberation Sans");
    }
    if (IsFace(face, "calibri")) return QStringLiteral("Carlito");
    if (IsFace(face, "times new roman")) return QStringLiteral("Liberation Serif");
    if (IsFace(face, "courier new") || IsFace(face, "courier")) return QStringLiteral("Liberation Mono");
    if (IsFace(face, "courier zov")) return kMono;
    return kSans;
}

int PointsToPixels(double points) {
    // MulDiv rounding: halves away from zero.
    const double px = points * 96.0 / 72.0;
    // Rounds the size without its sign, then puts the sign back: 10 points are 13.33 pixels, so
    // 13, and -10 points give -13.
    return static_cast<int>(std::floor(std::fabs(px) + 0.5)) * (px < 0 ? -1 : 1);
}

double PixelsToPoints(int pixels) { return pixels * 72.0 / 96.0; }

// 10 points become 13 pixels and read back as 9.75. Zero or less counts as one pixel, 0.75 points.
double RealisedFontSize(double points) {
    int px = PointsToPixels(points);
    if (px < 1) px = 1;
    return PixelsToPoints(px);
}

int EmPixels(const LogFont& f) {
    if (f.height < 0) return -f.height;
    if (f.height == 0) return 12;
    // A positive height is ascent plus descent, so it is divided by the face's ratio: 20 pixels at
    // 1.16 are 17.24, an em of 17.
    double cellPerEm;
    if (FaceKindOf(f.faceName) == FaceKind::Symbol) {
        cellPerEm = SymbolAscent + SymbolDescent;
    } else {
        cellPerEm = CellPerEm(StandInFamily(f.faceName));
    }
    const int em = static_cast<int>(std::lround(f.height / cellPerEm));
    return std::max(1, em);
}

QFont MakeQFont(const LogFont& f) {
    const QString family = StandInFamily(f.faceName);
    QFont q(family);
    const int em = EmPixels(f);
    q.setPixelSize(std::max(1, em));
    // Weight 0 means no preference and is drawn as normal; Qt takes weights from 1 to 1000.
    int w = f.weight == 0 ? FW_NORMAL : std::clamp(f.weight, 1, 1000);
    q.setWeight(static_cast<QFont::Weight>(w));
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikeOut);
    q.setKerning(false);
    q.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    q.setHintingPreference(QFont::PreferFullHinting);
    if (IsFace(f.faceName, "arial narrow") && family == QStringLiteral("Liberation Sans")) {
        q.setStretch(82);
    }
    // A width asked for replaces the stretch set above, so it comes second: width 8 with an em of
    // 20 and an average of 0.5 is 8 / 10, a stretch of 80.
    if (f.width > 0) {
        const double avg = AverageCharPerEm(family) * em;
        if (avg > 0) q.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * f.width / avg)), 1, 4000));
    }
    return q;
}

QFont MakeQFont(const FontSpec& f) { return MakeQFont(ToLogFont(f)); }

QString ToQString(std::string_view bytes) { return QString::fromStdString(rt::ToUnicode(bytes)); }

std::string FromQString(const QString& s) { return rt::FromUnicode(s.toStdString()); }

QString DisplayText(std::string_view bytes, FaceKind kind) {
    // Symbol faces take the code-page path like normal ones; only the report face has its own
    // conversion.
    if (kind == FaceKind::Report) return ReportText(bytes);
    return ToQString(bytes);
}

QString DisplayText(std::string_view bytes, std::string_view face) {
    return DisplayText(bytes, FaceKindOf(face));
}

}  // namespace gui
