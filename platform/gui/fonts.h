#pragma once
// Fonts: the picture/control font (face, size in points, bold, italic,
// underline, strike-out, character set), the created-font record of the
// device calls (cell or character height in pixels, escapement), and the
// stand-in faces that draw the Windows faces the program names.
//
// Sizes are turned into pixels at 96 dots per inch: a font of s points has a
// character (em) height of round(s * 96 / 72) pixels.

#include <string>
#include <string_view>

#include <QFont>
#include <QString>

namespace gui {

// The font of a picture, form or control, as its Font properties hold it.
struct FontSpec {
    std::string name = "MS Sans Serif";
    double size = 8.25;          // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    int charset = 0;             // 0 default, 162 Turkish ...

    bool operator==(const FontSpec&) const = default;
};

// A created font (CreateFontIndirect): heights in pixels.
struct LogFont {
    int height = 0;          // > 0 cell height, < 0 character (em) height, 0 default (12 pixels)
    int width = 0;           // 0: the face's own width for the height
    int escapement = 0;      // tenths of a degree, counter-clockwise
    int orientation = 0;
    int weight = 0;          // 0 or 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int charSet = 0;
    std::string faceName;

    bool operator==(const LogFont&) const = default;
};

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

// The created-font record of a picture font (negative height = em height).
LogFont ToLogFont(const FontSpec& f);

// How a face is drawn.
enum class FaceKind {
    Normal,   // an installed stand-in face
    Report,   // "Courier Zov": DejaVu Sans Mono with the report symbols at their codes
    Symbol,   // "ZOV Light": drawn by the symbol glyph code (symbol_font.h)
};
// Faces are compared without regard to case ("Courier ZOV" = "Courier Zov").
FaceKind FaceKindOf(std::string_view face);

// The installed family that stands in for a face: "Arial" -> "Liberation Sans",
// "Calibri" -> "Carlito", "Times New Roman" -> "Liberation Serif",
// "Courier New" -> "Liberation Mono", "Courier Zov" -> "DejaVu Sans Mono",
// "Arial Narrow" -> "Liberation Sans Narrow" when installed, else Liberation
// Sans; every other face -> "DejaVu Sans".
QString StandInFamily(std::string_view face);

// Em height in pixels of a size in points, and the size a pixel height shows
// (the size read back after setting one).
int PointsToPixels(double points);
double PixelsToPoints(int pixels);
// The size a picture reports after being given `points` (rounded to whole pixels).
double RealisedFontSize(double points);

// The Qt font for a created font / a picture font: stand-in family, em size in
// whole pixels, weight, italic, underline, strike-out, no anti-aliasing (GDI
// draws pixel-exact text). Escapement is not part of the QFont; the drawing
// code rotates. Symbol faces get the family that measures like the symbol
// glyphs (their drawing goes through symbol_font.h).
QFont MakeQFont(const LogFont& f);
QFont MakeQFont(const FontSpec& f);

// Em height in pixels that a created font's height gives for its face
// (a positive cell height is turned into the em height of the stand-in).
int EmPixels(const LogFont& f);

// Code-page text -> the Unicode text a face shows: the report face shows its
// symbols at their codes (report_glyphs.h), other faces the code-page letters.
QString DisplayText(std::string_view bytes, FaceKind kind);
QString DisplayText(std::string_view bytes, std::string_view face);
// Code-page text -> Unicode (no symbols) and back: the one place text crosses
// into and out of Qt.
QString ToQString(std::string_view bytes);
std::string FromQString(const QString& s);

}  // namespace gui
