#include "platform/gl/glyph_lists.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QOpenGLContext>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <GL/gl.h>
#include <GL/glu.h>

namespace gl {

namespace {

// The character a code stands for, or an empty text for control characters
// and bytes the code page leaves undefined.
QString CharacterOf(unsigned code, rt::CodePage codePage) {
    char32_t ch = rt::ByteToUnicode(static_cast<unsigned char>(code), codePage);
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) return {};
    if (ch >= rt::UndefinedByteBase && ch < rt::UndefinedByteBase + 256) return {};
    return QString::fromUcs4(&ch, 1);
}

// Pixel-unpack state set for tightly packed bitmaps while lists are compiled
// (glBitmap takes its data when the list is compiled), put back afterwards.
class UnpackState {
public:
    UnpackState() {
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment_);
        glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength_);
        glGetIntegerv(GL_UNPACK_SKIP_ROWS, &skipRows_);
        glGetIntegerv(GL_UNPACK_SKIP_PIXELS, &skipPixels_);
        glGetIntegerv(GL_UNPACK_LSB_FIRST, &lsbFirst_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    }
    ~UnpackState() {
        glPixelStorei(GL_UNPACK_ALIGNMENT, alignment_);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength_);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, skipRows_);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, skipPixels_);
        glPixelStorei(GL_UNPACK_LSB_FIRST, lsbFirst_);
    }
    UnpackState(const UnpackState&) = delete;
    UnpackState& operator=(const UnpackState&) = delete;

private:
    GLint alignment_ = 4, rowLength_ = 0, skipRows_ = 0, skipPixels_ = 0, lsbFirst_ = 0;
};

// One glyph as a glBitmap: bits bottom row first, rows packed to whole bytes,
// most significant bit leftmost.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    float xOrigin = 0;
    float yOrigin = 0;
    std::vector<GLubyte> bits;
};

GlyphBitmap RasteriseGlyph(const QString& text, const QFont& font, const QFontMetrics& metrics) {
    GlyphBitmap glyph;
    const int pad = std::max(2, metrics.height() / 2);
    const int canvasWidth = std::max(1, metrics.horizontalAdvance(text)) + 2 * pad;
    const int canvasHeight = metrics.ascent() + metrics.descent() + 2 * pad;
    const int originX = pad;
    const int originY = pad + metrics.ascent();

    QImage canvas(canvasWidth, canvasHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(originX, originY), text);
    }

    int minX = canvasWidth, minY = canvasHeight, maxX = -1, maxY = -1;
    for (int y = 0; y < canvasHeight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvasWidth; ++x) {
            if (qRed(row[x]) > 127) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) return glyph;  // nothing visible (a blank)

    glyph.width = maxX - minX + 1;
    glyph.height = maxY - minY + 1;
    glyph.xOrigin = static_cast<float>(originX - minX);
    // Rows from the baseline down sit below the raster position; the row just
    // above the baseline is drawn on the raster position's row.
    glyph.yOrigin = static_cast<float>(maxY - originY + 1);
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.bits.assign(static_cast<size_t>(rowBytes) * glyph.height, 0);
    for (int j = 0; j < glyph.height; ++j) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(maxY - j));
        GLubyte* out = glyph.bits.data() + static_cast<size_t>(j) * rowBytes;
        for (int i = 0; i < glyph.width; ++i) {
            if (qRed(row[minX + i]) > 127) out[i / 8] |= static_cast<GLubyte>(0x80u >> (i % 8));
        }
    }
    return glyph;
}

// --- outlines -------------------------------------------------------------

using Point = std::array<GLdouble, 3>;

// Vertices handed to the tessellator must live until its polygon ends; new
// vertices it makes at crossings are kept here too.
struct TessData {
    std::deque<Point> vertices;
    bool failed = false;
};

void GLAPIENTRY TessCombine(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4], void** out,
                            void* polygonData) {
    auto* data = static_cast<TessData*>(polygonData);
    data->vertices.push_back({coords[0], coords[1], coords[2]});
    *out = data->vertices.back().data();
}

void GLAPIENTRY TessError(GLenum /*error*/, void* polygonData) {
    static_cast<TessData*>(polygonData)->failed = true;
}

using Contour = std::vector<QPointF>;

// The glyph's closed contours in ems, y upward, without repeated points.
std::vector<Contour> GlyphContours(const QString& text, const QFont& font, double emPixels) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QTransform toEms = QTransform::fromScale(1.0 / emPixels, -1.0 / emPixels);
    std::vector<Contour> contours;
    for (const QPolygonF& polygon : path.toSubpathPolygons(toEms)) {
        Contour contour;
        for (const QPointF& p : polygon) {
            if (contour.empty() || contour.back() != p) contour.push_back(p);
        }
        while (contour.size() > 1 && contour.front() == contour.back()) contour.pop_back();
        if (contour.size() >= 3) contours.push_back(std::move(contour));
    }
    return contours;
}

double SignedArea(const Contour& c) {
    double area = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const QPointF& a = c[i];
        const QPointF& b = c[(i + 1) % c.size()];
        area += a.x() * b.y() - b.x() * a.y();
    }
    return area / 2;
}

// One face of the glyph at depth z, facing +z (normalZ 1) or -z (normalZ -1).
bool TessellateFace(GLUtesselator* tess, const std::vector<Contour>& contours, double z, double normalZ) {
    TessData data;
    glNormal3d(0, 0, normalZ);
    gluTessNormal(tess, 0, 0, normalZ);
    gluTessBeginPolygon(tess, &data);
    for (const Contour& contour : contours) {
        gluTessBeginContour(tess);
        for (const QPointF& p : contour) {
            data.vertices.push_back({p.x(), p.y(), z});
            gluTessVertex(tess, data.vertices.back().data(), data.vertices.back().data());
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    return !data.failed;
}

// Side walls between z = 0 and z = -depth, normals pointing out of the glyph.
void DrawSides(const std::vector<Contour>& contours, double depth) {
    // Filled areas lie on the same side of every contour; the largest contour
    // is an outer one and tells which side that is.
    double largest = 0;
    for (const Contour& c : contours) {
        double a = SignedArea(c);
        if (std::abs(a) > std::abs(largest)) largest = a;
    }
    const double side = largest >= 0 ? 1.0 : -1.0;
    glBegin(GL_QUADS);
    for (const Contour& c : contours) {
        for (size_t i = 0; i < c.size(); ++i) {
            const QPointF& a = c[i];
            const QPointF& b = c[(i + 1) % c.size()];
            double dx = b.x() - a.x(), dy = b.y() - a.y();
            double length = std::hypot(dx, dy);
            if (length == 0) continue;
            glNormal3d(side * dy / length, -side * dx / length, 0);
            if (side > 0) {
                glVertex3d(a.x(), a.y(), 0);
                glVertex3d(a.x(), a.y(), -depth);
                glVertex3d(b.x(), b.y(), -depth);
                glVertex3d(b.x(), b.y(), 0);
            } else {
                glVertex3d(b.x(), b.y(), 0);
                glVertex3d(b.x(), b.y(), -depth);
                glVertex3d(a.x(), a.y(), -depth);
                glVertex3d(a.x(), a.y(), 0);
            }
        }
    }
    glEnd();
}

// Clears errors left by earlier calls, so that the check after building
// reports only the builder's own.
void ClearGlErrors() {
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

}  // namespace

bool BuildBitmapGlyphLists(const QFont& font, unsigned listBase, rt::CodePage codePage,
                           GlyphAdvances* advances) {
    if (QOpenGLContext::currentContext() == nullptr) return false;
    ClearGlErrors();
    QFont sharp(font);
    sharp.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(sharp);
    UnpackState unpack;
    for (unsigned code = 0; code < 256; ++code) {
        const QString text = CharacterOf(code, codePage);
        GlyphBitmap glyph;
        float advance = 0;
        if (!text.isEmpty()) {
            advance = static_cast<float>(metrics.horizontalAdvance(text));
            glyph = RasteriseGlyph(text, sharp, metrics);
        }
        if (advances) (*advances)[code] = advance;
        if (glyph.bits.empty()) {
            // A blank: one clear pixel (some drivers refuse an empty bitmap in a list).
            glyph.width = glyph.height = 1;
            glyph.bits.assign(1, 0);
        }
        glNewList(listBase + code, GL_COMPILE);
        glBitmap(glyph.width, glyph.height, glyph.xOrigin, glyph.yOrigin, advance, 0, glyph.bits.data());
        glEndList();
    }
    return glGetError() == GL_NO_ERROR;
}

bool BuildOutlineGlyphLists(const QFont& font, unsigned listBase, float deviation, float extrusion,
                            GlyphAdvances& advances, rt::CodePage codePage) {
    advances.fill(0);
    if (QOpenGLContext::currentContext() == nullptr) return false;
    ClearGlErrors();

    // Qt flattens curves to within half a unit of the path; drawing the glyphs
    // with an em of 0.5 / deviation units gives the asked deviation in ems.
    const double wanted = deviation > 0 ? deviation : 1.0 / 1024;
    const int emPixels = static_cast<int>(std::clamp(std::lround(0.5 / wanted), 16L, 1024L));
    QFont big(font);
    big.setPixelSize(emPixels);
    big.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(big);

    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) return false;
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(glBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(glVertex3dv));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(glEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(TessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(TessError));

    bool ok = true;
    for (unsigned code = 0; code < 256; ++code) {
        const QString text = CharacterOf(code, codePage);
        std::vector<Contour> contours;
        float advance = 0;
        if (!text.isEmpty()) {
            advance = static_cast<float>(metrics.horizontalAdvance(text) / emPixels);
            contours = GlyphContours(text, big, emPixels);
        }
        advances[code] = advance;
        glNewList(listBase + code, GL_COMPILE);
        if (!contours.empty()) {
            ok = TessellateFace(tess, contours, 0.0, 1.0) && ok;
            if (extrusion > 0) {
                ok = TessellateFace(tess, contours, -extrusion, -1.0) && ok;
                DrawSides(contours, extrusion);
            }
        }
        glTranslatef(advance, 0, 0);
        glEndList();
    }
    gluDeleteTess(tess);
    return ok && glGetError() == GL_NO_ERROR;
}

}  // namespace gl
