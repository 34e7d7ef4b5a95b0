#pragma once
// gui::Picture: a picture box's persistent image (auto-redraw) with the
// picture-box drawing state and the device calls the drawing code makes on
// its device context, giving the classic device's pixels:
//  - thin lines leave out their last pixel (Line, LineTo, Polyline ...),
//  - polygons fill odd-even unless the winding mode is set,
//  - text is placed by the top-left corner of its cell and rotates about it,
//  - hatch brushes leave their gaps untouched and align to the image origin,
//  - the 16 mix modes (copy, XOR, invert ...) and the raster operations of the
//    block copies work on the pixels,
//  - flood fill, pixel and bit access, regions and clipping.
//
// Coordinates of the picture-box methods (Line, PSet, Circle, Print, ...) are
// in the scale units (ScaleMode: twips at 15 per pixel, pixels, or a user
// scale); device calls (MoveToEx, LineTo, Polygon, TextOut, BitBlt, ...) take
// pixels. Texts are single-byte code-page strings.
//
// The defaults are those of a new picture box: twips, button-face background,
// button-text foreground, transparent fill, draw width 1, solid lines, copy
// pen, transparent text, "MS Sans Serif" 8.25.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/gui/picture_region.h"

namespace gui {

class DrawRecorder;

// ScaleMode values.
enum ScaleModeValue : int {
    vbUser = 0, vbTwips = 1, vbPoints = 2, vbPixels = 3, vbCharacters = 4,
    vbInches = 5, vbMillimeters = 6, vbCentimeters = 7,
};

// DrawMode values; they are the mix modes (SetROP2) of the device.
enum DrawModeValue : int {
    vbBlackness = 1, vbNotMergePen = 2, vbMaskNotPen = 3, vbNotCopyPen = 4, vbMaskPenNot = 5,
    vbInvert = 6, vbXorPen = 7, vbNotMaskPen = 8, vbMaskPen = 9, vbNotXorPen = 10, vbNop = 11,
    vbMergeNotPen = 12, vbCopyPen = 13, vbMergePenNot = 14, vbMergePen = 15, vbWhiteness = 16,
};
enum Rop2Value : int {
    R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5,
    R2_NOT = 6, R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11,
    R2_MERGENOTPEN = 12, R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16,
};

// DrawStyle values; they are also the pen styles (PS_...).
enum DrawStyleValue : int {
    vbSolid = 0, vbDash = 1, vbDot = 2, vbDashDot = 3, vbDashDotDot = 4, vbInvisible = 5, vbInsideSolid = 6,
};
enum PenStyleValue : int {
    PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5, PS_INSIDEFRAME = 6,
};

// FillStyle values.
enum FillStyleValue : int {
    vbFSSolid = 0, vbFSTransparent = 1, vbHorizontalLine = 2, vbVerticalLine = 3,
    vbUpwardDiagonal = 4, vbDownwardDiagonal = 5, vbCross = 6, vbDiagonalCross = 7,
};
// Hatch brush styles.
enum HatchStyle : int {
    HS_HORIZONTAL = 0, HS_VERTICAL = 1, HS_FDIAGONAL = 2, HS_BDIAGONAL = 3, HS_CROSS = 4, HS_DIAGCROSS = 5,
};

// Raster operations of the block copies (also the PaintPicture op codes).
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;
inline constexpr std::uint32_t SRCPAINT = 0x00EE0086;
inline constexpr std::uint32_t SRCAND = 0x008800C6;
inline constexpr std::uint32_t SRCINVERT = 0x00660046;
inline constexpr std::uint32_t SRCERASE = 0x00440328;
inline constexpr std::uint32_t NOTSRCCOPY = 0x00330008;
inline constexpr std::uint32_t NOTSRCERASE = 0x001100A6;
inline constexpr std::uint32_t MERGECOPY = 0x00C000CA;
inline constexpr std::uint32_t MERGEPAINT = 0x00BB0226;
inline constexpr std::uint32_t PATCOPY = 0x00F00021;
inline constexpr std::uint32_t PATPAINT = 0x00FB0A09;
inline constexpr std::uint32_t PATINVERT = 0x005A0049;
inline constexpr std::uint32_t DSTINVERT = 0x00550009;
inline constexpr std::uint32_t BLACKNESS = 0x00000042;
inline constexpr std::uint32_t WHITENESS = 0x00FF0062;

// Background modes (FontTransparent True = TRANSPARENT).
enum BkModeValue : int { TRANSPARENT = 1, OPAQUE = 2 };

// DrawText formats.
enum DrawTextFormat : unsigned {
    DT_TOP = 0x0, DT_LEFT = 0x0, DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_EXPANDTABS = 0x40, DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800,
};
// ExtTextOut options.
enum ExtTextOutOption : int { ETO_OPAQUE = 2, ETO_CLIPPED = 4 };
// ExtFloodFill types.
enum FloodFillType : int { FLOODFILLBORDER = 0, FLOODFILLSURFACE = 1 };

// GetPixel's answer for a point outside the picture.
inline constexpr Color CLR_INVALID = static_cast<Color>(0xFFFFFFFFu);

// A device rectangle; right and bottom are outside it.
struct RectApi {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const RectApi&) const = default;
};

// A created pen (CreatePen).
struct Pen {
    int style = PS_SOLID;
    int width = 1;       // pixels; 0 = 1
    Color colour = 0;
    bool operator==(const Pen&) const = default;
};

// A created brush (CreateSolidBrush, CreateHatchBrush, CreatePatternBrush, NULL_BRUSH).
struct Brush {
    enum Kind { Solid, Null, Hatched, Pattern };
    Kind kind = Solid;
    Color colour = 0;
    int hatch = HS_HORIZONTAL;
    QImage pattern;      // tiled from the image origin

    static Brush MakeSolid(Color c) { return Brush{Solid, c, 0, {}}; }
    static Brush MakeNull() { return Brush{Null, 0, 0, {}}; }
    static Brush MakeHatch(int hatchStyle, Color c) { return Brush{Hatched, c, hatchStyle, {}}; }
    static Brush MakePattern(const QImage& img) { return Brush{Pattern, 0, 0, img}; }
};

// The "B" / "BF" option of Line.
enum class BoxMode { Line, Box, Filled };

class Picture {
public:
    static constexpr int TwipsPerPixel = 15;

    explicit Picture(int widthPx = 1, int heightPx = 1);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // ---- Size and image ----------------------------------------------------
    int PixelWidth() const;
    int PixelHeight() const;
    // New size in pixels: the drawing is kept where it fits, new parts get the
    // background colour. A user scale keeps its values; twips and pixels follow.
    void Resize(int widthPx, int heightPx);

    // The persistent image (Format_RGB32), for showing and copying.
    const QImage& Image() const;
    // The Picture property: an image shown under the drawing from (0, 0);
    // Cls brings it back. A null image removes it.
    void SetPicture(const QImage& img);
    const QImage& PictureImage() const;

    // Writes the image as a picture file: ".png" gives PNG, anything else a
    // 24-bit BMP. Returns false when the file cannot be written.
    bool SavePicture(const std::string& path) const;
    // Reads a BMP/PNG/JPEG picture file; a null image when it cannot be read.
    static QImage LoadPicture(const std::string& path);

    // Repaint notice for the widget that shows the picture: `listener` runs
    // when the picture changes after the last MarkPresented().
    void SetChangeListener(std::function<void()> listener);
    void MarkPresented();
    bool IsDirty() const;

    // A recorder logs every primitive drawn from now on (nullptr detaches).
    void AttachRecorder(DrawRecorder* recorder);

    // ---- Picture-box state ------------------------------------------------
    Color ForeColor() const;
    void SetForeColor(Color c);           // also the device's text colour
    Color BackColor() const;
    void SetBackColor(Color c);           // erases the drawing, as Cls does
    Color FillColor() const;
    void SetFillColor(Color c);
    int FillStyle() const;
    void SetFillStyle(int s);             // 0 solid, 1 transparent, 2..7 hatches
    int DrawWidth() const;
    void SetDrawWidth(int w);             // pixels, at least 1
    int DrawStyle() const;
    void SetDrawStyle(int s);             // 0..6
    int DrawMode() const;
    void SetDrawMode(int m);              // 1..16
    bool FontTransparent() const;
    void SetFontTransparent(bool t);      // also the device's background mode
    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);

    const FontSpec& Font() const;
    void SetFont(const FontSpec& f);
    const std::string& FontName() const;
    void SetFontName(const std::string& name);
    double FontSize() const;              // the realised size (whole pixels at 96 dpi)
    void SetFontSize(double points);
    bool FontBold() const;
    void SetFontBold(bool b);
    bool FontItalic() const;
    void SetFontItalic(bool b);
    bool FontUnderline() const;
    void SetFontUnderline(bool b);
    bool FontStrikethru() const;
    void SetFontStrikethru(bool b);
    int FontCharset() const;
    void SetFontCharset(int cs);

    // ---- Scale -----------------------------------------------------------
    int ScaleMode() const;
    void SetScaleMode(int mode);          // 0 keeps the user scale as it is
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    void SetScaleLeft(double v);          // each of these makes the scale a user scale
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);
    // Scale (x1, y1)-(x2, y2): user scale with those corners.
    void Scale(double x1, double y1, double x2, double y2);
    // Scale without arguments: back to twips.
    void Scale();
    // A width or height in one scale mode expressed in another (ScaleX/ScaleY);
    // mode 0 is this picture's user scale.
    double ScaleX(double width, int fromMode, int toMode) const;
    double ScaleY(double height, int fromMode, int toMode) const;
    // Scale units <-> pixels (fractional), and to a device pixel (rounded half to even).
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;
    int DeviceX(double x) const;
    int DeviceY(double y) const;

    // The wide strokes drawn once in a plain colour and not yet kept are
    // worked out on a thread meanwhile as a second drawing keeps them (the
    // pixels the stroker sets, whatever the colour): the next drawing of the
    // same view takes them from memory. Any drawing of a stroke waits for it.
    void RecordStrokesAhead();

    // ---- Picture-box methods (scale units) -------------------------------
    // Fills with the background colour (and the Picture property's image),
    // sets CurrentX and CurrentY to 0.
    void Cls();
    // Line (x1, y1)-(x2, y2), colour, B/BF: a line leaves out its last pixel;
    // a box covers both corners; a filled box fills with the line colour.
    // Ends with CurrentX, CurrentY at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> colour = {},
              BoxMode box = BoxMode::Line);
    // Line -(x2, y2): from the current position.
    void LineFromCurrent(double x2, double y2, std::optional<Color> colour = {}, BoxMode box = BoxMode::Line);
    // One point (a dot of DrawWidth pixels when wider than 1); moves the current position.
    void PSet(double x, double y, std::optional<Color> colour = {});
    // The colour at a point; -1 outside the picture.
    Color Point(double x, double y) const;
    // Circle, arc or ellipse: radius along x in scale units (along y when the
    // aspect is above 1); start and end in radians counter-clockwise from the
    // positive x axis; a negative start or end also draws the radius to it
    // (a pie, filled by FillStyle/FillColor). Moves the current position to the centre.
    void Circle(double x, double y, double radius, std::optional<Color> colour = {},
                std::optional<double> start = {}, std::optional<double> end = {}, double aspect = 1.0);
    // Print text at the current position in the current font and ForeColor
    // (background box in BackColor unless FontTransparent); then CurrentY
    // moves down by the text height and CurrentX back to the scale's left.
    void Print(std::string_view text);
    // Print text; (no new line): CurrentX moves past the text.
    void PrintInline(std::string_view text);
    // Width and height of a text in the current font, in scale units.
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;
    // PaintPicture: copy (stretched) a picture; sizes default to the
    // source's; a negative size flips. Positions and sizes in scale units of
    // this picture, the source part in the same units.
    void PaintPicture(const QImage& src, double x1, double y1, std::optional<double> width1 = {},
                      std::optional<double> height1 = {}, std::optional<double> x2 = {},
                      std::optional<double> y2 = {}, std::optional<double> width2 = {},
                      std::optional<double> height2 = {}, std::uint32_t opcode = SRCCOPY);

    // ---- Device context (pixels) ------------------------------------------
    // Created objects selected into the device replace the picture's own pen
    // (ForeColor/DrawWidth/DrawStyle), brush (FillColor/FillStyle) and font
    // for the device calls and Print until selected out; each call returns
    // the object it replaces (nullopt = the picture's own).
    std::optional<Pen> SelectPen(std::optional<Pen> pen);
    std::optional<Brush> SelectBrush(std::optional<Brush> brush);
    std::optional<LogFont> SelectFont(std::optional<LogFont> font);
    Pen CurrentPen() const;
    Brush CurrentBrush() const;
    LogFont CurrentFont() const;

    Color SetTextColor(Color c);     // returns the previous
    Color GetTextColor() const;
    Color SetBkColor(Color c);
    Color GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    int SetROP2(int mode);           // the same as DrawMode
    int GetROP2() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    // Clipping of all drawing to a region (a copy is kept); nullptr removes it.
    void SelectClipRgn(const Region* rgn);

    PointApi MoveToEx(int x, int y);         // returns the previous position
    void LineTo(int x, int y);               // last pixel left out; moves the position
    PointApi GetCurrentPositionEx() const;
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;      // CLR_INVALID outside
    void Polygon(const PointApi* pts, int count);
    void Polyline(const PointApi* pts, int count);
    void PolyPolygon(const PointApi* pts, const int* counts, int polygons);
    void PolyBezier(const PointApi* pts, int count);   // 1 + 3n points
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Arcs of the ellipse in the rectangle, counter-clockwise from the radial
    // through (xs, ys) to the radial through (xe, ye).
    void Arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
    void Pie(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
    void Chord(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye);
    void FillRect(const RectApi& r, const Brush& brush);
    void FrameRect(const RectApi& r, const Brush& brush);
    void InvertRect(const RectApi& r);
    void FillRgn(const Region& rgn, const Brush& brush);
    void FrameRgn(const Region& rgn, const Brush& brush, int width, int height);
    void InvertRgn(const Region& rgn);
    void PaintRgn(const Region& rgn);        // with the current brush
    // Flood fill with the current brush: border mode fills the area bounded by
    // `colour`; surface mode fills the area of `colour`. False when the seed
    // point is outside or already the border / not the surface colour.
    bool FloodFill(int x, int y, Color colour);
    bool ExtFloodFill(int x, int y, Color colour, int type);
    // Text with its cell's top-left corner at (x, y), in the current font
    // (rotated about that corner by the escapement), text colour and background mode.
    void TextOut(int x, int y, std::string_view text);
    void ExtTextOut(int x, int y, int options, const RectApi* rect, std::string_view text);
    // DrawText: returns the height of the text; DT_CALCRECT only measures and
    // sets rect's right and bottom.
    int DrawText(std::string_view text, RectApi& rect, unsigned format);
    // Width and cell height of a text in the current font, in pixels.
    QSize GetTextExtentPoint(std::string_view text) const;

    void BitBlt(int x, int y, int w, int h, const Picture& src, int sx, int sy, std::uint32_t rop);
    void BitBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, std::uint32_t rop);
    void StretchBlt(int x, int y, int w, int h, const Picture& src, int sx, int sy, int sw, int sh,
                    std::uint32_t rop);
    void StretchBlt(int x, int y, int w, int h, const QImage& src, int sx, int sy, int sw, int sh,
                    std::uint32_t rop);
    // An image with transparency (an icon) drawn over the picture, scaled to
    // w x h (0 = its own size).
    void DrawIconImage(int x, int y, const QImage& icon, int w = 0, int h = 0);

    // Bits of a rectangle as a device-independent bitmap: 32 bits (bytes
    // blue, green, red, 0), 24 bits (blue, green, red) or 16 bits (5-6-5, blue
    // in the low five bits); rows padded to 4 bytes, the bottom row first
    // unless topDown. Parts outside the picture read as 0.
    std::vector<std::uint8_t> GetDIBits(int x, int y, int w, int h, int bitsPerPixel, bool topDown = false) const;
    void SetDIBits(int x, int y, int w, int h, int bitsPerPixel, bool topDown, const std::uint8_t* bits);
    static int DibStride(int w, int bitsPerPixel) { return ((w * bitsPerPixel + 31) / 32) * 4; }
    // The colour the device shows for a colour (all of them at 32 bits).
    Color GetNearestColor(Color c) const;

    // The implementation's state (picture_impl.h).
    struct State;

private:
    std::unique_ptr<State> d_;
};

}  // namespace gui
