// Text in the viewport: a font turned into one display list per character
// code (bitmap glyphs of a fixed pixel size, or outline glyphs scaled like
// geometry), printed in 2D or placed in the model with an orientation matrix.

#include <cmath>
#include <numbers>

#include <GL/gl.h>

#include "common/helpers/vectors.h"
#include "common/ogl/ogl.h"
#include "platform/gl/glyph_lists.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/fonts.h"

namespace common {

namespace {

// Registers fonts and prints with them. FontNo gives a font 256 display lists starting at its
// ListBase, and the print methods call the list at ListBase plus the character code for each byte
// of the text. Outline glyphs are one em in size, so BOY or the matrix from TextOrientationMatrix
// sets the final size. The print methods do not make the context current, so call them from a
// drawing hook.
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// Each byte picks one list, so the text needs a single-byte encoding. The push keeps the caller's
// own list base intact.
void CallTextLists(const std::string& text, std::int32_t listBase) {
    glPushAttrib(GL_LIST_BIT);
    glListBase(static_cast<GLuint>(listBase));
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    glPopAttrib();
}

float TextWidth(const std::string& text, const Ogl::FontEntry& f) {
    float w = 0;
    // unsigned char matters: a signed code above 127 would give a negative index.
    for (unsigned char c : text) w += f.Widths[c];
    return w;
}

}  // namespace

// Returns the new font's number, or 0 for an empty name. A height of 0 asks for outline glyphs,
// and a negative one is changed to 0 in the caller's variable too. Without a context the font is
// registered but gets no glyphs or widths.
std::int32_t Ogl::FontNo(std::string Name, bool Bold, std::int32_t Italic, std::int16_t& BitmapFontHeight) {
    while (!Name.empty() && Name.back() == ' ') Name.pop_back();
    if (BitmapFontHeight < 0) BitmapFontHeight = 0;
    if (Name.empty()) {
        gui::MsgBox("Font oluşturulamadı");
        return 0;
    }
    gui::LogFont lf;
    // A bitmap font's height is its cell height (ascent plus descent), as a
    // created font's positive height is; outline glyphs are built at a fine
    // em size and measured in ems.
    lf.height = BitmapFontHeight > 0 ? BitmapFontHeight : -64;
    lf.weight = Bold ? gui::FW_BOLD : gui::FW_NORMAL;
    lf.italic = Italic != 0;
    lf.charSet = 162;
    lf.faceName = Name;
    const QFont font = gui::MakeQFont(lf);

    const std::int32_t n = FontLstSa + 1;
    FontLstSa = n;
    if (static_cast<std::int32_t>(fonts_.size()) <= n) fonts_.resize(static_cast<std::size_t>(n + 10));
    // Taken after the resize, which may move the entries and would leave an earlier reference
    // dangling.
    FontEntry& e = fonts_[static_cast<std::size_t>(n)];
    e = FontEntry{};
    e.Name = Name;
    e.Height = BitmapFontHeight;
    // EmptyList is the next free list number. Starting from 1000000, the following font begins at
    // 1000256.
    if (EmptyList == 0) {
        gui::MsgBox("EmptyList girilmeli.");
        EmptyList = 1000000;
    }
    e.ListBase = EmptyList;
    EmptyList += 256;
    if (bound_) {
        MakeCurrent();
        if (BitmapFontHeight == 0)
            gl::BuildOutlineGlyphLists(font, static_cast<unsigned>(e.ListBase), FontQuality, 0.2f, e.Widths);
        else
            gl::BuildBitmapGlyphLists(font, static_cast<unsigned>(e.ListBase));
    }
    return n;
}

// A bitmap font draws at its fixed size and returns 0; BOY, AciDERECE and FindLenOnly have no
// effect on it. An outline font returns its width in ems times BOY, so 1.8 ems at BOY 16 give
// 28.8. An unknown FontNum makes at() throw.
float Ogl::glPrint2D(const std::string& YAZI, std::int32_t FontNum, float BOY, float X, float Y, float AciDERECE,
                     std::int16_t FindLenOnly) {
    const FontEntry& f = fonts_.at(static_cast<std::size_t>(FontNum));
    if (f.Height >= 1) {
        if (!bound_) return 0;
        glRasterPos2f(X, Y);
        if (!YAZI.empty()) CallTextLists(YAZI, f.ListBase);
        return 0;
    }
    if (YAZI.empty()) return 0;
    const float width = TextWidth(YAZI, f) * BOY;
    if (FindLenOnly != 0 || !bound_) return width;
    glPushMatrix();
    glPushAttrib(GL_LIST_BIT);
    glListBase(static_cast<GLuint>(f.ListBase));
    glTranslatef(X, Y, 0);
    // The z scale of 0 flattens the glyphs into the plane of the text.
    glScalef(BOY, BOY, 0);
    // Negative angles are not applied; a clockwise quarter turn is 270.
    if (AciDERECE > 0) glRotatef(AciDERECE, 0, 0, 1);
    glCallLists(static_cast<GLsizei>(YAZI.size()), GL_UNSIGNED_BYTE, YAZI.data());
    glPopAttrib();
    glPopMatrix();
    return width;
}

// The width returned is in ems, since the scale sits inside GLMultMatrx. X, Y, Z move the text
// outside that matrix, so they add to a position it already holds.
float Ogl::glPrint3D(const std::string& YAZI, std::int32_t FontNum, const std::array<double, 16>& GLMultMatrx,
                     float X, float Y, float Z) {
    if (YAZI.empty()) return 0;
    const FontEntry& f = fonts_.at(static_cast<std::size_t>(FontNum));
    const float width = TextWidth(YAZI, f);
    if (!bound_) return width;
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    if (X != 0 || Y != 0 || Z != 0) glTranslatef(X, Y, Z);
    glMultMatrixd(GLMultMatrx.data());
    CallTextLists(YAZI, f.ListBase);
    glPopMatrix();
    return width;
}

// Text runs along +x with its letters rising along +y. After scaling, t3 rolls it about its own
// line, t2 tilts that line and t1 swings it about z until it points along dir. For dir (1, 0, 0)
// and up (0, 0, 1), t1 and t2 are 0 and t3 is 90, so the letters rise along +z.
OglMatrix Ogl::TextOrientationMatrix(const Vec3& dir, const Vec3& up, float h) const {
    double t1, t2, t3;
    if (dir.x != 0 || dir.y != 0) {
        t1 = Angle2D(dir.x, dir.y) * kDegPerRad;
        t2 = Angle2D(static_cast<float>(std::sqrt(static_cast<double>(dir.x) * dir.x + static_cast<double>(dir.y) * dir.y)),
                     -dir.z) *
             kDegPerRad;
        // hv is where the letters' +y ends up without a roll, and vv is a quarter turn further
        // about dir. The share of up along each of them gives the roll.
        Vec3 hv = Vec3Cross(Vec3{0, 0, 1}, dir);
        Vec3Normalize(hv);
        const Vec3 vv = Vec3RotateAboutAxis(hv, dir, std::numbers::pi / 2);
        t3 = Angle2D(Vec3Dot(hv, up), Vec3Dot(vv, up)) * kDegPerRad;
    } else {
        t1 = 0;
        // A vertical dir has no heading, and its cross product with z would be zero, hence the
        // separate case. The test is exact, so an upward dir must have length 1: 270 then turns +x
        // to +z.
        t2 = dir.z == 1 ? 270 : 90;
        t3 = Angle2D(up.y, -up.x) * kDegPerRad;
    }
    return MatMultiply(MatMultiply(MatMultiply(MatScaling(h, h, h), MatRotate(t3, 1, 0, 0)), MatRotate(t2, 0, 1, 0)),
                       MatRotate(t1, 0, 0, 1));
}

// Holds no position; glPrint3D supplies it through X, Y, Z.
std::array<double, 16> Ogl::Text3DDirectionMatrix(float DirX, float DirY, float DirZ, float UpX, float UpY,
                                                  float UpZ, float DrawHght) const {
    return MatToArray(TextOrientationMatrix(Vec3{DirX, DirY, DirZ}, Vec3{UpX, UpY, UpZ}, DrawHght));
}

std::array<double, 16> Ogl::Text3DLocationMatrix(float InstPntX, float InstPntY, float InstPntZ, float DirX,
                                                 float DirY, float DirZ, float UpX, float UpY, float UpZ,
                                                 float DrawHght) const {
    // The translation comes last, so DrawHght does not scale the insertion point.
    return MatToArray(MatMultiply(TextOrientationMatrix(Vec3{DirX, DirY, DirZ}, Vec3{UpX, UpY, UpZ}, DrawHght),
                                  MatTranslate(InstPntX, InstPntY, InstPntZ)));
}

}  // namespace common
