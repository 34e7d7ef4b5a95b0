#include "platform/gui/picture.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/gui/draw_recorder.h"

namespace gui {
namespace {

constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);

// A picture in pixels with a white background and black drawing.
std::unique_ptr<Picture> MakePicture(int w, int h) {
    auto p = std::make_unique<Picture>(w, h);
    p->SetScaleMode(vbPixels);
    p->SetBackColor(kWhite);
    p->SetForeColor(kBlack);
    return p;
}

std::set<std::pair<int, int>> NotBackground(const Picture& p) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x)
            if (p.GetPixel(x, y) != kWhite) s.insert({x, y});
    return s;
}

// ---- Lines -------------------------------------------------------------------

TEST(PictureLine, LeavesOutTheLastPixel) {
    auto p = MakePicture(20, 5);
    p->Line(0, 0, 10, 0);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(p->GetPixel(x, 0), kBlack) << x;
    EXPECT_EQ(p->GetPixel(10, 0), kWhite);
    EXPECT_EQ(p->CurrentX(), 10);
    EXPECT_EQ(p->CurrentY(), 0);
    // MoveToEx / LineTo behave the same.
    p->Cls();
    p->MoveToEx(0, 2);
    p->LineTo(5, 2);
    EXPECT_EQ(p->GetPixel(4, 2), kBlack);
    EXPECT_EQ(p->GetPixel(5, 2), kWhite);
    EXPECT_EQ(p->GetCurrentPositionEx(), (PointApi{5, 2}));
}

TEST(PictureLine, SteppedLineTakesTheDevicePixels) {
    // Ties of the stepping go the way the classic device takes them, so a line
    // drawn either way covers the same inner pixels.
    auto p = MakePicture(10, 4);
    p->Line(0, 0, 4, 1);
    EXPECT_EQ(NotBackground(*p), (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
    p->Cls();
    p->Line(4, 1, 0, 0);
    EXPECT_EQ(NotBackground(*p), (std::set<std::pair<int, int>>{{4, 1}, {3, 1}, {2, 0}, {1, 0}}));
}

TEST(PictureLine, LinesFarOutsideAreClippedToTheSamePixels) {
    // A long line mostly outside a small picture gives the pixels a big
    // picture shows there, in every direction.
    const int lines[][4] = {
        {-1000, -300, 2000, 300}, {2000, 300, -1000, -300}, {50, -500, 60, 900},
        {-700, 90, 900, 10},      {130, -30, -20, 130},     {-300, -299, 400, 401},
    };
    for (const auto& l : lines) {
        auto big = MakePicture(3200, 1800);
        big->Line(l[0] + 1000, l[1] + 600, l[2] + 1000, l[3] + 600);
        auto small = MakePicture(100, 100);
        small->Line(l[0], l[1], l[2], l[3]);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(small->GetPixel(x, y), big->GetPixel(x + 1000, y + 600)) << l[0] << " " << l[1] << ": " << x << "," << y;
    }
}

TEST(PictureLine, ThickLineAndDottedLine) {
    auto p = MakePicture(40, 20);
    p->SetDrawWidth(5);
    p->Line(5, 10, 30, 10);
    EXPECT_EQ(p->GetPixel(15, 8), kBlack);
    EXPECT_EQ(p->GetPixel(15, 12), kBlack);
    EXPECT_EQ(p->GetPixel(15, 14), kWhite);
    p->Cls();
    p->SetDrawWidth(1);
    p->SetDrawStyle(vbDot);
    p->Line(0, 0, 12, 0);
    // Three on, three off.
    EXPECT_EQ(p->GetPixel(0, 0), kBlack);
    EXPECT_EQ(p->GetPixel(2, 0), kBlack);
    EXPECT_EQ(p->GetPixel(3, 0), kWhite);
    EXPECT_EQ(p->GetPixel(5, 0), kWhite);
    EXPECT_EQ(p->GetPixel(6, 0), kBlack);
}

TEST(PictureLine, DashedLinesAreTheSameWithAndWithoutAClipRegion) {
    // A clip region that covers the whole picture takes the pixel-by-pixel
    // path; without one the dashes are written directly. Each style, in
    // several directions, with the dash pattern running on from one line
    // to the next, and with opaque gaps.
    const int styles[] = {vbDash, vbDot, vbDashDot, vbDashDotDot};
    const int lines[][4] = {{2, 3, 57, 3}, {57, 40, 2, 5}, {30, 2, 33, 44}, {50, 50, 5, 41}, {5, 20, 55, 21}};
    const Region all = Region::Rect(0, 0, 60, 60);
    for (int opaque = 0; opaque <= 1; ++opaque) {
        for (int style : styles) {
            auto direct = MakePicture(60, 60);
            auto clipped = MakePicture(60, 60);
            clipped->SelectClipRgn(&all);
            for (auto* p : {direct.get(), clipped.get()}) {
                p->SetDrawStyle(style);
                p->SetBkMode(opaque ? OPAQUE : TRANSPARENT);
                p->SetBackColor(kBlue);
                for (const auto& l : lines) p->Line(l[0], l[1], l[2], l[3], kRed);
            }
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 60; ++x)
                    ASSERT_EQ(direct->GetPixel(x, y), clipped->GetPixel(x, y))
                        << "style " << style << " opaque " << opaque << " at " << x << "," << y;
        }
    }
}

TEST(PictureLine, BoxAndFilledBoxCoverBothCorners) {
    auto p = MakePicture(20, 20);
    p->Line(2, 3, 8, 9, kRed, BoxMode::Filled);
    EXPECT_EQ(p->GetPixel(2, 3), kRed);
    EXPECT_EQ(p->GetPixel(8, 9), kRed);
    EXPECT_EQ(p->GetPixel(5, 5), kRed);
    EXPECT_EQ(p->GetPixel(9, 9), kWhite);
    EXPECT_EQ(p->GetPixel(8, 10), kWhite);
    p->Cls();
    p->Line(8, 9, 2, 3, kBlue, BoxMode::Box);  // corners in any order
    EXPECT_EQ(p->GetPixel(2, 3), kBlue);
    EXPECT_EQ(p->GetPixel(8, 9), kBlue);
    EXPECT_EQ(p->GetPixel(8, 3), kBlue);
    EXPECT_EQ(p->GetPixel(2, 9), kBlue);
    EXPECT_EQ(p->GetPixel(5, 5), kWhite);
    EXPECT_EQ(p->GetPixel(9, 9), kWhite);
}

TEST(PictureLine, XorTwiceRestoresTheImage) {
    auto p = MakePicture(30, 30);
    p->Line(0, 0, 29, 29, kRed, BoxMode::Filled);
    p->Line(3, 3, 12, 20, kBlue);
    const QImage before = p->Image().copy();
    p->SetDrawMode(vbXorPen);
    p->SetDrawWidth(3);
    p->Line(1, 25, 28, 2, RGB(0, 255, 0));
    p->Circle(15, 15, 9, RGB(10, 200, 30));
    EXPECT_NE(p->Image(), before);
    p->Line(1, 25, 28, 2, RGB(0, 255, 0));
    p->Circle(15, 15, 9, RGB(10, 200, 30));
    EXPECT_EQ(p->Image(), before);
}

TEST(PictureLine, MixModes) {
    struct Case {
        int mode;
        Color pen, dest, want;
    };
    const Case cases[] = {
        {vbCopyPen, RGB(1, 2, 3), RGB(200, 100, 50), RGB(1, 2, 3)},
        {vbXorPen, RGB(255, 0, 15), RGB(15, 15, 15), RGB(240, 15, 0)},
        {vbInvert, RGB(1, 2, 3), RGB(200, 100, 50), RGB(55, 155, 205)},
        {vbMergePen, RGB(0xF0, 0, 0), RGB(0x0F, 0x80, 0), RGB(0xFF, 0x80, 0)},
        {vbMaskPen, RGB(0xF0, 0xFF, 0), RGB(0x3C, 0x80, 0xFF), RGB(0x30, 0x80, 0)},
        {vbNotMergePen, RGB(0xF0, 0, 0), RGB(0x0F, 0x80, 0), RGB(0x00, 0x7F, 0xFF)},
        {vbNop, RGB(1, 2, 3), RGB(9, 8, 7), RGB(9, 8, 7)},
        {vbBlackness, RGB(1, 2, 3), RGB(9, 8, 7), RGB(0, 0, 0)},
        {vbWhiteness, RGB(1, 2, 3), RGB(9, 8, 7), RGB(255, 255, 255)},
        {vbNotCopyPen, RGB(0, 255, 16), RGB(9, 8, 7), RGB(255, 0, 239)},
    };
    for (const Case& c : cases) {
        auto p = MakePicture(4, 4);
        p->SetPixel(1, 1, c.dest);
        p->SetDrawMode(c.mode);
        p->PSet(1, 1, c.pen);
        EXPECT_EQ(p->GetPixel(1, 1), c.want) << "mode " << c.mode;
    }
}

// ---- Wide pens and shape fills on a large picture --------------------------------

// The pixels a wide pen sets, worked out independently: Qt fills the round-
// capped, round-joined outline of the centre line into a coverage image, the
// pixel (x, y) standing at the point (x + 0.5, y + 0.5).
std::set<std::pair<int, int>> StrokeCoverage(const QPainterPath& centre, int width, QSize size) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(centre.translated(0.5, 0.5));
    outline.setFillRule(Qt::WindingFill);
    QImage cover(size, QImage::Format_Alpha8);
    cover.fill(0);
    {
        QPainter p(&cover);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(outline);
    }
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (cover.constScanLine(y)[x]) s.insert({x, y});
    return s;
}

std::set<std::pair<int, int>> PixelsOf(const Picture& p, Color c) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < p.PixelHeight(); ++y)
        for (int x = 0; x < p.PixelWidth(); ++x)
            if (p.GetPixel(x, y) == c) s.insert({x, y});
    return s;
}

// A curve rounded to whole pixels: runs along rows and columns, repeated points.
std::vector<PointApi> RoundedCurve(int x0, int y0, int length, double bulge, int points, bool upright) {
    std::vector<PointApi> v;
    for (int i = 0; i < points; ++i) {
        const double t = static_cast<double>(i) / (points - 1);
        const int along = static_cast<int>(std::lround(length * t));
        const int across = static_cast<int>(std::lround(bulge * std::sin(3.14159265358979 * t)));
        v.push_back(upright ? PointApi{x0 + across, y0 + along} : PointApi{x0 + along, y0 + across});
    }
    return v;
}

TEST(PictureWide, StrokesSetExactlyThePixelsOfTheirOutline) {
    // Each wide stroke on a large picture, drawn plain (straight onto the
    // image), through the coverage scratch (XOR) and under a clip region
    // covering the picture, sets the pixels of its outline and no others.
    const std::vector<PointApi> side = RoundedCurve(60, 700, 1400, 14, 1251, false);
    const std::vector<PointApi> upright = RoundedCurve(1500, 40, 900, -11, 900, true);
    std::vector<PointApi> closedLoop = RoundedCurve(300, 300, 500, 40, 400, false);
    closedLoop.push_back({300, 420});
    struct Case {
        const char* name;
        int width;
        std::vector<PointApi> pts;  // 2 points: Line; more: Polyline, or Polygon when closed
        bool closed;
    };
    const Case cases[] = {
        {"long diagonal", 3, {{10, 990}, {1590, 12}}, false},
        {"steep, even width", 4, {{800, 5}, {830, 995}}, false},
        {"shallow, wide", 11, {{-40, 480}, {1650, 520}}, false},
        {"no length (nothing)", 7, {{400, 400}, {400, 400}}, false},
        {"slab side", 11, side, false},
        {"slab side, even width", 8, side, false},
        {"upright side", 9, upright, false},
        {"closed loop", 5, closedLoop, true},
    };
    const Color pen = RGB(255, 0, 0), xored = RGB(0, 255, 255);
    for (const Case& c : cases) {
        QPainterPath centre;
        centre.moveTo(c.pts[0].x, c.pts[0].y);
        for (std::size_t i = 1; i < c.pts.size(); ++i) centre.lineTo(c.pts[i].x, c.pts[i].y);
        if (c.closed) centre.closeSubpath();
        const auto want = StrokeCoverage(centre, c.width, QSize(1600, 1000));
        ASSERT_EQ(want.empty(), c.pts.size() == 2 && c.pts[0] == c.pts[1]) << c.name;
        for (int how = 0; how < 3; ++how) {
            auto p = MakePicture(1600, 1000);
            p->SetDrawWidth(c.width);
            p->SetForeColor(pen);
            Region all = Region::Rect(0, 0, 1600, 1000);
            if (how == 1) p->SetDrawMode(vbXorPen);
            if (how == 2) p->SelectClipRgn(&all);
            if (c.pts.size() == 2) {
                p->Line(c.pts[0].x, c.pts[0].y, c.pts[1].x, c.pts[1].y);
            } else if (c.closed) {
                p->Polygon(c.pts.data(), static_cast<int>(c.pts.size()));
            } else {
                p->Polyline(c.pts.data(), static_cast<int>(c.pts.size()));
            }
            EXPECT_EQ(PixelsOf(*p, how == 1 ? xored : pen), want) << c.name << " way " << how;
            EXPECT_EQ(NotBackground(*p).size(), want.size()) << c.name << " way " << how;
        }
    }
}

TEST(PictureWide, NarrowStrokesSetThePixelsOfTheStroker) {
    // Polylines and polygons in every direction and along rows and columns:
    // short pieces, sharp turns and turns back, repeated points, pieces past
    // the picture's edges. The odd widths up to 7 along rows and columns
    // (drawn without the stroker) and the others (with it, then from the
    // pixels it set) set the pixels of Qt's round-joined outline and no others.
    unsigned seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    const QSize size(160, 120);
    for (int trial = 0; trial < 1500; ++trial) {
        const int width = 2 + trial % 10;
        const bool alongAxes = trial % 4 == 1;
        std::vector<PointApi> pts{{next(200) - 20, next(160) - 20}};
        const int count = 2 + next(7);
        while (static_cast<int>(pts.size()) < count) {
            PointApi p = pts.back();
            const int reach = next(3) == 0 ? 3 : 70;  // some of no or a few pixels
            const int sx = next(reach) - reach / 2, sy = next(reach) - reach / 2;
            if (alongAxes) (next(2) == 0 ? p.x : p.y) += sx;
            else p = {p.x + sx, p.y + sy};
            pts.push_back(p);
        }
        const bool closed = trial % 3 == 0 && pts.size() > 2;  // two points are a line
        if (closed && alongAxes) pts.push_back({pts[0].x, pts.back().y});  // the closing piece along a row
        QPainterPath centre;
        centre.moveTo(pts[0].x, pts[0].y);
        for (std::size_t i = 1; i < pts.size(); ++i) centre.lineTo(pts[i].x, pts[i].y);
        if (closed) centre.closeSubpath();
        const auto want = StrokeCoverage(centre, width, size);
        // Drawn three times, after clearing: the stroker's pixels are kept
        // the second time and written from memory the third.
        auto p = MakePicture(size.width(), size.height());
        p->SetDrawWidth(width);
        for (const Color ink : {kBlue, RGB(0, 160, 0), kRed}) {
            p->Cls();
            p->SetForeColor(ink);
            if (pts.size() == 2) p->Line(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
            else if (closed) p->Polygon(pts.data(), static_cast<int>(pts.size()));
            else p->Polyline(pts.data(), static_cast<int>(pts.size()));
            ASSERT_EQ(PixelsOf(*p, ink), want) << "trial " << trial << " width " << width;
            ASSERT_EQ(NotBackground(*p).size(), want.size()) << "trial " << trial;
        }
    }
}

TEST(PictureWide, StrokesKeptAheadSetThePixelsOfTheStroker) {
    // Random wide polylines and polygons, many on one picture, drawn once;
    // their pixels kept on a thread meanwhile; then drawn again, from memory:
    // the picture is the one two plain drawings give, and a single stroke
    // sets the pixels of Qt's round-joined outline and no others.
    unsigned seed = 777;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    const QSize size(400, 300);
    struct Stroke {
        int width;
        std::vector<PointApi> pts;
        bool closed;
    };
    std::vector<Stroke> strokes;
    for (int k = 0; k < 300; ++k) {
        Stroke s{2 + k % 10, {{next(440) - 20, next(340) - 20}}, false};
        const int count = 2 + next(7);
        while (static_cast<int>(s.pts.size()) < count) {
            const PointApi q = s.pts.back();
            s.pts.push_back({q.x + next(140) - 70, q.y + next(140) - 70});
        }
        s.closed = k % 3 == 0 && s.pts.size() > 2;
        strokes.push_back(s);
    }
    auto draw = [](Picture& p, const Stroke& s, Color ink) {
        p.SetDrawWidth(s.width);
        p.SetForeColor(ink);
        if (s.pts.size() == 2) p.Line(s.pts[0].x, s.pts[0].y, s.pts[1].x, s.pts[1].y);
        else if (s.closed) p.Polygon(s.pts.data(), static_cast<int>(s.pts.size()));
        else p.Polyline(s.pts.data(), static_cast<int>(s.pts.size()));
    };
    auto drawAll = [&](Picture& p, int pass) {
        p.Cls();
        for (std::size_t k = 0; k < strokes.size(); ++k) draw(p, strokes[k], RGB(40 * (k % 6), 80 + pass * 50, 255 - 25 * (k % 10)));
    };
    auto plain = MakePicture(size.width(), size.height());
    auto ahead = MakePicture(size.width(), size.height());
    drawAll(*plain, 0);
    drawAll(*ahead, 0);
    ahead->RecordStrokesAhead();
    for (int pass = 1; pass <= 2; ++pass) {
        drawAll(*plain, pass);
        drawAll(*ahead, pass);
        EXPECT_TRUE(ahead->Image() == plain->Image()) << "drawing " << pass + 1;
    }
    for (std::size_t k = 0; k < strokes.size(); k += 7) {
        const Stroke& s = strokes[k];
        QPainterPath centre;
        centre.moveTo(s.pts[0].x, s.pts[0].y);
        for (std::size_t i = 1; i < s.pts.size(); ++i) centre.lineTo(s.pts[i].x, s.pts[i].y);
        if (s.closed) centre.closeSubpath();
        const auto want = StrokeCoverage(centre, s.width, size);
        auto p = MakePicture(size.width(), size.height());
        draw(*p, s, kBlue);
        p->RecordStrokesAhead();
        p->Cls();
        draw(*p, s, kRed);
        ASSERT_EQ(PixelsOf(*p, kRed), want) << "stroke " << k << " width " << s.width;
        ASSERT_EQ(NotBackground(*p).size(), want.size()) << "stroke " << k;
    }
}

TEST(PictureWide, ShapesMatchASmallPictureAtAnOffset) {
    // Wide strokes and filled shapes crossing the edges of a small picture
    // give it the pixels a large picture shows there.
    auto draw = [](Picture& p, int dx, int dy) {
        p.SetDrawWidth(5);
        p.Line(dx - 300, dy + 20, dx + 400, dy + 130, kRed);
        p.SetDrawMode(vbXorPen);
        p.SetDrawWidth(4);
        p.Line(dx + 150, dy - 500, dx + 10, dy + 700, kBlue);
        p.SetDrawMode(vbCopyPen);
        p.SetFillStyle(vbFSSolid);
        p.SetFillColor(RGB(0, 128, 0));
        p.SetDrawWidth(3);
        p.Circle(dx + 180, dy + 140, 60, kBlue);
        p.SetFillStyle(vbCross);
        p.SetFillColor(RGB(200, 0, 200));
        p.SelectPen(Pen{PS_SOLID, 6, RGB(90, 60, 30)});
        p.Ellipse(dx - 40, dy - 30, dx + 90, dy + 60);
        p.Pie(dx + 120, dy - 80, dx + 260, dy + 70, dx + 260, dy, dx + 120, dy - 80);
        const std::vector<PointApi> curve = RoundedCurve(dx - 50, dy + 90, 300, 25, 500, false);
        p.Polyline(curve.data(), static_cast<int>(curve.size()));
        p.SelectPen(std::nullopt);
    };
    auto big = MakePicture(1600, 1000);
    draw(*big, 704, 400);  // hatches align to the image origin: a multiple of 8
    auto small = MakePicture(200, 150);
    draw(*small, 0, 0);
    int set = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x) {
            ASSERT_EQ(small->GetPixel(x, y), big->GetPixel(x + 704, y + 400)) << x << "," << y;
            set += small->GetPixel(x, y) != kWhite;
        }
    EXPECT_GT(set, 3000);
}

TEST(PictureWide, MixedShapesLeaveNothingBehind) {
    // Wide XOR strokes and hatched fills go through the coverage scratch;
    // drawn twice they give back the image, and what they cover is all
    // written at once, never in a later call.
    auto p = MakePicture(1600, 1000);
    p->Line(0, 0, 1599, 999, RGB(200, 180, 40), BoxMode::Filled);
    p->Line(100, 100, 1500, 900, kBlue);
    const QImage before = p->Image().copy();
    const std::vector<PointApi> curve = RoundedCurve(50, 300, 1500, 60, 1200, false);
    auto shapes = [&] {
        p->SetDrawMode(vbXorPen);
        for (int w : {2, 3, 8}) {
            p->SetDrawWidth(w);
            p->Line(w * 10, 990, 1590 - w * 20, 5, RGB(0, 255, 0));
            p->Line(-50, 40 * w, 1700, 900 - 30 * w, RGB(255, 0, 255));
        }
        p->SetDrawWidth(11);
        p->Polyline(curve.data(), static_cast<int>(curve.size()));
        p->SetDrawWidth(6);
        p->SetFillStyle(vbDiagonalCross);
        p->SetFillColor(RGB(0, 0, 255));
        p->Circle(800, 500, 420, RGB(10, 200, 30));
        p->PSet(20, 20, RGB(255, 255, 0));
        p->SetFillStyle(vbFSTransparent);
        p->SetDrawMode(vbCopyPen);
    };
    shapes();
    const QImage once = p->Image().copy();
    EXPECT_NE(once, before);
    shapes();
    EXPECT_EQ(p->Image(), before);
    // One more stroke over the same ground changes its own pixels only: no
    // coverage was left over for it to write.
    p->SetDrawMode(vbXorPen);
    p->SetDrawWidth(3);
    p->Line(30, 990, 1530, 5, kRed);
    QPainterPath centre;
    centre.moveTo(30, 990);
    centre.lineTo(1530, 5);
    int changed = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1600; ++x) changed += p->Image().pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(changed, static_cast<int>(StrokeCoverage(centre, 3, QSize(1600, 1000)).size()));
}

// ---- Polygons and fills ------------------------------------------------------

TEST(PicturePolygon, OddEvenLeavesTheHoleOfASelfOverlappingPolygon) {
    // A pentagram: its inner pentagon is covered twice.
    const PointApi star[5] = {{50, 5}, {79, 95}, {3, 39}, {97, 39}, {21, 95}};
    auto p = MakePicture(100, 100);
    p->SetFillStyle(vbFSSolid);
    p->SetFillColor(kRed);
    p->SetForeColor(kRed);
    p->Polygon(star, 5);
    EXPECT_EQ(p->GetPixel(50, 55), kWhite);  // the hole
    EXPECT_EQ(p->GetPixel(50, 20), kRed);    // a point of the star
    EXPECT_EQ(p->GetPixel(15, 42), kRed);
    p->Cls();
    p->SetPolyFillMode(WINDING);
    p->Polygon(star, 5);
    EXPECT_EQ(p->GetPixel(50, 55), kRed);
}

TEST(PicturePolygon, FillCoversTheInteriorAndTheOutlineTheEdges) {
    const PointApi square[4] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}};
    auto p = MakePicture(20, 20);
    p->SetFillStyle(vbFSSolid);
    p->SetFillColor(kRed);
    p->SetForeColor(kBlue);
    p->Polygon(square, 4);
    EXPECT_EQ(p->GetPixel(2, 2), kBlue);
    EXPECT_EQ(p->GetPixel(12, 12), kBlue);
    EXPECT_EQ(p->GetPixel(7, 7), kRed);
    EXPECT_EQ(p->GetPixel(13, 7), kWhite);
    // Without a pen the fill alone covers the columns and rows 2..11.
    p->Cls();
    p->SelectPen(Pen{PS_NULL, 1, 0});
    p->Polygon(square, 4);
    EXPECT_EQ(p->GetPixel(2, 2), kRed);
    EXPECT_EQ(p->GetPixel(11, 11), kRed);
    EXPECT_EQ(p->GetPixel(12, 11), kWhite);
    EXPECT_EQ(p->GetPixel(11, 12), kWhite);
}

TEST(PicturePolygon, HatchKeepsTheSolidColourInItsGaps) {
    const PointApi square[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
    auto p = MakePicture(20, 20);
    p->SetFillStyle(vbFSSolid);
    p->SetFillColor(kRed);
    p->SetForeColor(kRed);
    p->Polygon(square, 4);
    p->SetFillStyle(vbHorizontalLine);
    p->SetFillColor(kBlue);
    p->Polygon(square, 4);
    // Horizontal hatch: every eighth row from row 4, aligned to the image origin.
    EXPECT_EQ(p->GetPixel(5, 4), kBlue);
    EXPECT_EQ(p->GetPixel(5, 12), kBlue);
    EXPECT_EQ(p->GetPixel(5, 5), kRed);
    EXPECT_EQ(p->GetPixel(5, 11), kRed);
    // Diagonal hatch: pixels where x and y agree modulo 8.
    p->SetFillStyle(vbDownwardDiagonal);
    p->SetFillColor(RGB(0, 255, 0));
    p->Polygon(square, 4);
    EXPECT_EQ(p->GetPixel(9, 9), RGB(0, 255, 0));
    EXPECT_EQ(p->GetPixel(10, 9), kRed);
}

TEST(PicturePolygon, PatternBrushIsAlignedToTheImageOrigin) {
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, ToQRgb(kRed));
    checker.setPixel(1, 1, ToQRgb(kRed));
    checker.setPixel(1, 0, ToQRgb(kBlue));
    checker.setPixel(0, 1, ToQRgb(kBlue));
    auto p = MakePicture(10, 10);
    p->FillRect(RectApi{1, 1, 5, 5}, Brush::MakePattern(checker));
    EXPECT_EQ(p->GetPixel(1, 1), kRed);   // (1, 1) of the tiling, not the pattern's first pixel
    EXPECT_EQ(p->GetPixel(2, 1), kBlue);
    EXPECT_EQ(p->GetPixel(4, 4), kRed);
    EXPECT_EQ(p->GetPixel(5, 5), kWhite);
    EXPECT_EQ(p->GetPixel(0, 0), kWhite);
}

TEST(PicturePolygon, PolygonRegionCoversThePixelsThePolygonFills) {
    const PointApi pts[6] = {{3, 2}, {27, 7}, {19, 13}, {29, 26}, {6, 22}, {12, 11}};
    auto p = MakePicture(32, 32);
    p->SetFillStyle(vbFSSolid);
    p->SetFillColor(kRed);
    p->SelectPen(Pen{PS_NULL, 1, 0});
    p->Polygon(pts, 6);
    const Region r = Region::Polygon(pts, 6);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(r.Contains(x, y), p->GetPixel(x, y) == kRed) << x << "," << y;
}

TEST(PicturePolygon, RectangleAndEllipse) {
    auto p = MakePicture(30, 30);
    p->SetFillStyle(vbFSSolid);
    p->SetFillColor(kRed);
    p->Rectangle(0, 0, 10, 10);
    EXPECT_EQ(p->GetPixel(0, 0), kBlack);
    EXPECT_EQ(p->GetPixel(9, 9), kBlack);
    EXPECT_EQ(p->GetPixel(5, 5), kRed);
    EXPECT_EQ(p->GetPixel(10, 10), kWhite);
    p->Cls();
    p->SelectPen(Pen{PS_NULL, 1, 0});
    p->Rectangle(0, 0, 10, 10);  // one pixel smaller without a pen
    EXPECT_EQ(p->GetPixel(8, 8), kRed);
    EXPECT_EQ(p->GetPixel(9, 8), kWhite);
    p->SelectPen(std::nullopt);
    p->Cls();
    p->Ellipse(5, 5, 26, 16);
    EXPECT_EQ(p->GetPixel(5, 10), kBlack);
    EXPECT_EQ(p->GetPixel(25, 10), kBlack);
    EXPECT_EQ(p->GetPixel(26, 10), kWhite);
    EXPECT_EQ(p->GetPixel(15, 10), kRed);
    EXPECT_EQ(p->GetPixel(6, 6), kWhite);
}

TEST(PicturePolygon, CircleAndArc) {
    auto p = MakePicture(60, 60);
    p->Circle(30, 30, 10);
    EXPECT_EQ(p->GetPixel(40, 30), kBlack);
    EXPECT_EQ(p->GetPixel(20, 30), kBlack);
    EXPECT_EQ(p->GetPixel(30, 20), kBlack);
    EXPECT_EQ(p->GetPixel(41, 30), kWhite);
    EXPECT_EQ(p->GetPixel(30, 30), kWhite);
    // An arc from 350 to 10 degrees crosses angle 0 on the right only.
    p->Cls();
    const double deg = 3.14159265358979 / 180;
    p->Circle(30, 30, 10, kBlue, 350 * deg, 10 * deg);
    EXPECT_EQ(p->GetPixel(40, 30), kBlue);
    EXPECT_EQ(p->GetPixel(20, 30), kWhite);
    EXPECT_EQ(p->GetPixel(30, 20), kWhite);
    // Ellipse with aspect 0.5 is half as high.
    p->Cls();
    p->Circle(30, 30, 20, kBlue, std::nullopt, std::nullopt, 0.5);
    EXPECT_EQ(p->GetPixel(50, 30), kBlue);
    EXPECT_EQ(p->GetPixel(30, 20), kBlue);
    EXPECT_EQ(p->GetPixel(30, 10), kWhite);
}

TEST(PicturePolygon, FloodFillStopsAtTheBorderColour) {
    auto p = MakePicture(30, 30);
    p->Line(5, 5, 20, 20, kBlue, BoxMode::Box);
    p->SetFillStyle(vbFSSolid);
    p->SetFillColor(kRed);
    EXPECT_TRUE(p->FloodFill(10, 10, kBlue));
    EXPECT_EQ(p->GetPixel(6, 6), kRed);
    EXPECT_EQ(p->GetPixel(19, 19), kRed);
    EXPECT_EQ(p->GetPixel(5, 5), kBlue);
    EXPECT_EQ(p->GetPixel(4, 10), kWhite);
    EXPECT_EQ(p->GetPixel(21, 10), kWhite);
    // Seeded on the border: nothing to fill.
    EXPECT_FALSE(p->FloodFill(5, 10, kBlue));
    // Surface mode fills the area of one colour.
    p->SetFillColor(RGB(0, 255, 0));
    EXPECT_TRUE(p->ExtFloodFill(0, 0, kWhite, FLOODFILLSURFACE));
    EXPECT_EQ(p->GetPixel(29, 29), RGB(0, 255, 0));
    EXPECT_EQ(p->GetPixel(10, 10), kRed);
    EXPECT_FALSE(p->ExtFloodFill(-1, 0, kWhite, FLOODFILLSURFACE));
}

TEST(PictureRegion, FillFrameCombineAndClip) {
    auto p = MakePicture(30, 30);
    Region a = Region::Rect(0, 0, 10, 10);
    EXPECT_TRUE(a.Contains(9, 9));
    EXPECT_FALSE(a.Contains(10, 9));
    Region b = Region::Rect(5, 5, 15, 15);
    Region c;
    EXPECT_EQ(c.Combine(a, b, RGN_AND), SIMPLEREGION);
    EXPECT_EQ(c.BoundingRect(), QRect(5, 5, 5, 5));
    EXPECT_EQ(c.Combine(a, b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(c.Combine(a, Region::Rect(20, 20, 25, 25), RGN_AND), NULLREGION);

    p->FillRgn(b, Brush::MakeSolid(kRed));
    EXPECT_EQ(p->GetPixel(5, 5), kRed);
    EXPECT_EQ(p->GetPixel(14, 14), kRed);
    EXPECT_EQ(p->GetPixel(15, 14), kWhite);
    p->FrameRgn(a, Brush::MakeSolid(kBlue), 1, 1);
    EXPECT_EQ(p->GetPixel(0, 0), kBlue);
    EXPECT_EQ(p->GetPixel(9, 2), kBlue);
    EXPECT_EQ(p->GetPixel(8, 2), kWhite);

    // Drawing outside the clip region leaves the pixels.
    p->Cls();
    const PointApi tri[3] = {{0, 0}, {20, 0}, {0, 20}};
    Region clip = Region::Polygon(tri, 3);
    p->SelectClipRgn(&clip);
    p->Line(0, 0, 29, 29, kRed, BoxMode::Filled);
    EXPECT_EQ(p->GetPixel(2, 2), kRed);
    EXPECT_EQ(p->GetPixel(15, 15), kWhite);
    p->SelectClipRgn(nullptr);
    p->Line(0, 0, 29, 29, kRed, BoxMode::Filled);
    EXPECT_EQ(p->GetPixel(15, 15), kRed);
}

// ---- Text --------------------------------------------------------------------

TEST(PictureText, TextIsPlacedByTheTopLeftOfItsCell) {
    auto p = MakePicture(200, 60);
    p->SetFontName("Arial");
    p->SetFontSize(12);
    p->TextOut(20, 10, "HE");
    const QSize ext = p->GetTextExtentPoint("HE");
    const auto px = NotBackground(*p);
    ASSERT_FALSE(px.empty());
    int minX = 1000, minY = 1000, maxX = 0, maxY = 0;
    for (auto [x, y] : px) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    EXPECT_GE(minX, 20);
    EXPECT_LE(minX, 23);
    EXPECT_GT(minY, 10);            // capital letters start below the cell's top
    EXPECT_LT(maxY, 10 + ext.height());
    EXPECT_LT(maxX, 20 + ext.width());
}

TEST(PictureText, RotatedTextTurnsAboutTheTopLeftOfItsCell) {
    LogFont lf;
    lf.height = 20;
    lf.faceName = "Tahoma";
    auto flat = MakePicture(120, 120);
    flat->SelectFont(lf);
    flat->TextOut(0, 0, "LT");
    auto turned = MakePicture(120, 120);
    lf.escapement = 900;  // 90 degrees counter-clockwise: the text runs upward from (40, 100)
    turned->SelectFont(lf);
    turned->TextOut(40, 100, "LT");
    const auto a = NotBackground(*flat);
    const auto b = NotBackground(*turned);
    ASSERT_GT(a.size(), 20u);
    // Each pixel of the flat text has a turned one within a pixel of where the turn puts it.
    auto near = [](const std::set<std::pair<int, int>>& s, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (s.count({x + dx, y + dy})) return true;
        return false;
    };
    int hits = 0;
    for (auto [u, v] : a) hits += near(b, 40 + v, 100 - u) ? 1 : 0;
    EXPECT_GE(hits, static_cast<int>(a.size() * 19 / 20));
    int back = 0;
    for (auto [x, y] : b) back += near(a, 100 - y, x - 40) ? 1 : 0;
    EXPECT_GE(back, static_cast<int>(b.size() * 19 / 20));
    for (auto [x, y] : b) {
        EXPECT_GE(x, 39);
        EXPECT_LE(y, 101);
    }
}

TEST(PictureText, PrintMovesDownByTheTextHeight) {
    auto p = MakePicture(200, 100);
    p->SetFontName("MS Sans Serif");
    p->SetFontSize(8.25);
    p->SetCurrentX(10);
    p->SetCurrentY(5);
    const double h = p->TextHeight("Ag");
    EXPECT_GT(h, 8);
    p->Print("Ag");
    EXPECT_DOUBLE_EQ(p->CurrentY(), 5 + h);
    EXPECT_DOUBLE_EQ(p->CurrentX(), 0);
    p->SetCurrentX(10);
    const double w = p->TextWidth("Ag");
    p->PrintInline("Ag");
    EXPECT_DOUBLE_EQ(p->CurrentX(), 10 + w);
    EXPECT_DOUBLE_EQ(p->CurrentY(), 5 + h);
    // Opaque text paints its cell in the background colour.
    p->SetBackColor(kWhite);
    p->SetFontTransparent(false);
    p->SetBackColor(RGB(0, 0, 200));  // erases to blue
    p->SetBackColor(kWhite);
    p->SetFontTransparent(false);
}

TEST(PictureText, OpaqueTextPaintsItsCell) {
    auto p = MakePicture(100, 40);
    p->SetFontName("Arial");
    p->SetFontSize(10);
    p->SetBkColor(kRed);
    p->SetBkMode(OPAQUE);
    p->TextOut(10, 10, "i");
    const QSize ext = p->GetTextExtentPoint("i");
    EXPECT_EQ(p->GetPixel(10, 10), kRed);
    EXPECT_EQ(p->GetPixel(10 + ext.width() - 1, 10 + ext.height() - 1), kRed);
    EXPECT_EQ(p->GetPixel(10 + ext.width(), 10), kWhite);
}

TEST(PictureText, ReportFontDrawsTheBoxCorner) {
    // "Ú" (byte 0xDA) in the report font is the top-left box corner: lines
    // run right and down from the middle of the cell.
    auto p = MakePicture(60, 60);
    p->SetFontName("Courier Zov");
    p->SetFontSize(18);
    const QSize ext = p->GetTextExtentPoint("\xDA");
    p->TextOut(10, 10, "\xDA");
    const auto px = NotBackground(*p);
    ASSERT_FALSE(px.empty());
    int minX = 1000, minY = 1000, maxX = 0, maxY = 0;
    for (auto [x, y] : px) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    const int cx = 10 + ext.width() / 2, cy = 10 + ext.height() / 2;
    EXPECT_GE(minX, cx - 3);                   // nothing left of the middle
    EXPECT_GE(minY, cy - 6);                   // nothing above the middle
    EXPECT_GE(maxX, 10 + ext.width() - 2);     // the line reaches the right edge
    EXPECT_GE(maxY, 10 + ext.height() - 2);    // and the bottom of the cell
    // The text keeps its code: a plain face shows the letter, not the corner.
    auto q = MakePicture(60, 60);
    q->SetFontName("Courier New");
    q->SetFontSize(18);
    q->TextOut(10, 10, "\xDA");
    int above = 0;
    for (auto [x, y] : NotBackground(*q)) above += y < 10 + q->GetTextExtentPoint("\xDA").height() / 3;
    EXPECT_GT(above, 0);  // the accent of the capital U
}

TEST(PictureText, SymbolFaceDrawsItsGlyphs) {
    auto p = MakePicture(100, 40);
    LogFont lf;
    lf.height = 20;
    lf.faceName = "ZOV light";
    p->SelectFont(lf);
    p->TextOut(5, 5, "K12");
    const QSize ext = p->GetTextExtentPoint("K12");
    EXPECT_GT(ext.width(), 20);
    EXPECT_EQ(ext.height(), 20);  // a positive height is the cell height
    const auto px = NotBackground(*p);
    ASSERT_FALSE(px.empty());
    for (auto [x, y] : px) {
        EXPECT_GE(x, 5);
        EXPECT_GE(y, 5);
        EXPECT_LT(y, 5 + ext.height());
    }
}

TEST(PictureText, DrawTextBreaksWordsAndCentres) {
    auto p = MakePicture(200, 100);
    p->SetFontName("Tahoma");
    p->SetFontSize(8.25);
    const int cell = p->GetTextExtentPoint("A").height();
    int wordW = 0;
    for (const char* w : {"alpha", "beta", "gamma"}) wordW = std::max(wordW, p->GetTextExtentPoint(w).width());
    RectApi r{0, 0, wordW + 5, 100};
    const int h = p->DrawText("alpha beta gamma", r, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    EXPECT_EQ(h, 3 * cell);
    EXPECT_EQ(r.bottom, 3 * cell);
    EXPECT_EQ(r.right, wordW);  // the widest line
    // A word wider than the box stands alone and widens the measured box.
    RectApi narrow{10, 0, 15, 100};
    EXPECT_EQ(p->DrawText("alpha beta", narrow, DT_WORDBREAK | DT_CALCRECT), 2 * cell);
    EXPECT_EQ(narrow.right, 10 + p->GetTextExtentPoint("alpha").width());
    EXPECT_TRUE(NotBackground(*p).empty());  // measuring draws nothing
    // One centred line in a box: left and right margins equal within a pixel.
    RectApi box{0, 0, 200, 40};
    p->DrawText("&File", box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    int minX = 1000, maxX = 0, minY = 1000, maxY = 0;
    for (auto [x, y] : NotBackground(*p)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const int textW = p->GetTextExtentPoint("File").width();
    EXPECT_NEAR(minX, (200 - textW) / 2, 2);
    EXPECT_GE(minY, (40 - cell) / 2);
    EXPECT_LE(maxY, (40 - cell) / 2 + cell);
}

// ---- Scale -------------------------------------------------------------------

TEST(PictureScale, TwipsAreFifteenPerPixel) {
    Picture p(40, 30);
    EXPECT_EQ(p.ScaleMode(), vbTwips);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 450);
    EXPECT_DOUBLE_EQ(p.ScaleX(15, vbTwips, vbPixels), 1);
    EXPECT_DOUBLE_EQ(p.ScaleY(2, vbPixels, vbTwips), 30);
    p.SetBackColor(kWhite);
    p.SetForeColor(kBlack);
    p.Line(0, 0, 150, 0);
    EXPECT_EQ(p.GetPixel(9, 0), kBlack);
    EXPECT_EQ(p.GetPixel(10, 0), kWhite);
    p.PSet(150, 300, kRed);
    EXPECT_EQ(p.GetPixel(10, 20), kRed);
    EXPECT_EQ(p.Point(150, 300), kRed);
    EXPECT_EQ(p.Point(-15, 0), -1);
}

TEST(PictureScale, UserScaleMapsTheCorners) {
    auto p = MakePicture(101, 51);
    p->Scale(-50, 25, 50, -25);  // y up
    EXPECT_EQ(p->ScaleMode(), vbUser);
    EXPECT_EQ(p->DeviceX(-50), 0);
    EXPECT_EQ(p->DeviceX(50), 101);
    EXPECT_EQ(p->DeviceY(25), 0);
    EXPECT_EQ(p->DeviceY(0), 26);  // 25.5 rounds to the even 26
    p->SetScaleMode(vbPixels);
    EXPECT_DOUBLE_EQ(p->ScaleWidth(), 101);
    EXPECT_DOUBLE_EQ(p->ScaleLeft(), 0);
}

// ---- State, blits, bits -------------------------------------------------------

TEST(PictureState, ClsFillsTheBackgroundAndResetsThePosition) {
    auto p = MakePicture(10, 10);
    p->Line(0, 0, 5, 5, kRed, BoxMode::Filled);
    p->SetCurrentX(7);
    p->SetCurrentY(8);
    p->SetBackColor(kBlue);
    EXPECT_EQ(p->GetPixel(0, 0), kBlue);  // a new background erases the drawing
    p->Line(0, 0, 5, 5, kRed, BoxMode::Filled);
    p->Cls();
    EXPECT_EQ(p->GetPixel(3, 3), kBlue);
    EXPECT_EQ(p->CurrentX(), 0);
    EXPECT_EQ(p->CurrentY(), 0);
    // System colours are translated.
    p->SetBackColor(vbButtonFace);
    p->Cls();
    EXPECT_EQ(p->GetPixel(1, 1), GetSysColor(SysButtonFace));
}

TEST(PictureState, FontSizeReadsBackInWholePixels) {
    Picture p(10, 10);
    EXPECT_DOUBLE_EQ(p.FontSize(), 8.25);
    p.SetFontSize(7);
    EXPECT_DOUBLE_EQ(p.FontSize(), 6.75);
    p.SetFontSize(9);
    EXPECT_DOUBLE_EQ(p.FontSize(), 9);
    // A created font selected into the device is replaced when a font property changes.
    LogFont lf;
    lf.faceName = "ZOV Light";
    lf.height = 12;
    p.SelectFont(lf);
    EXPECT_EQ(p.CurrentFont().faceName, "ZOV Light");
    const auto old = p.SelectFont(std::nullopt);
    EXPECT_TRUE(old.has_value());
    EXPECT_EQ(p.CurrentFont().faceName, p.FontName());
    p.SelectFont(lf);
    p.SetFontBold(true);
    EXPECT_EQ(p.CurrentFont().faceName, p.FontName());
    EXPECT_EQ(p.CurrentFont().weight, FW_BOLD);
}

TEST(PictureBlit, RasterOperations) {
    struct Case {
        std::uint32_t rop;
        Color want;
    };
    const Color src = RGB(0xF0, 0x0F, 0xAA), dst = RGB(0x3C, 0xFF, 0x55);
    const Case cases[] = {
        {SRCCOPY, src},
        {SRCAND, RGB(0x30, 0x0F, 0x00)},
        {SRCPAINT, RGB(0xFC, 0xFF, 0xFF)},
        {SRCINVERT, RGB(0xCC, 0xF0, 0xFF)},
        {NOTSRCCOPY, RGB(0x0F, 0xF0, 0x55)},
        {DSTINVERT, RGB(0xC3, 0x00, 0xAA)},
        {MERGEPAINT, RGB(0x3F, 0xFF, 0x55)},
        {SRCERASE, RGB(0xC0, 0x00, 0xAA)},
        {BLACKNESS, RGB(0, 0, 0)},
        {WHITENESS, RGB(255, 255, 255)},
    };
    QImage s(2, 2, QImage::Format_RGB32);
    s.fill(ToQRgb(src));
    for (const Case& c : cases) {
        auto p = MakePicture(4, 4);
        p->SetPixel(1, 1, dst);
        p->BitBlt(1, 1, 1, 1, s, 0, 0, c.rop);
        EXPECT_EQ(p->GetPixel(1, 1), c.want) << std::hex << c.rop;
        EXPECT_EQ(p->GetPixel(2, 2), kWhite);
    }
}

TEST(PictureBlit, StretchAndPaintPicture) {
    auto src = MakePicture(2, 2);
    src->SetPixel(0, 0, kRed);
    src->SetPixel(1, 1, kBlue);
    auto p = MakePicture(10, 10);
    p->StretchBlt(0, 0, 4, 4, *src, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(p->GetPixel(1, 1), kRed);
    EXPECT_EQ(p->GetPixel(3, 3), kBlue);
    EXPECT_EQ(p->GetPixel(3, 0), kWhite);
    p->Cls();
    p->PaintPicture(src->Image(), 5, 5);
    EXPECT_EQ(p->GetPixel(5, 5), kRed);
    EXPECT_EQ(p->GetPixel(6, 6), kBlue);
    // Copying a part of the picture onto itself.
    p->BitBlt(0, 0, 2, 2, *p, 5, 5, SRCCOPY);
    EXPECT_EQ(p->GetPixel(0, 0), kRed);
    EXPECT_EQ(p->GetPixel(1, 1), kBlue);
}

// A copy to a smaller size takes, for destination column i of w, source
// column (2i + 1) * sw / (2w), counted from the far end when mirrored; a
// column that falls outside the source leaves the destination as it was.
TEST(PictureBlit, ShrunkCopyTakesTheMiddleSourceColumns) {
    const Color colours[5] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0), RGB(50, 0, 0)};
    auto src = MakePicture(5, 2);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 2; ++j) src->SetPixel(i, j, colours[i]);
    auto p = MakePicture(6, 3);
    p->StretchBlt(0, 0, 2, 1, *src, 0, 0, 5, 2, SRCCOPY);   // rows: 0 -> (1 * 2) / 2 = 1
    EXPECT_EQ(p->GetPixel(0, 0), colours[1]);
    EXPECT_EQ(p->GetPixel(1, 0), colours[3]);
    EXPECT_EQ(p->GetPixel(2, 0), kWhite);
    p->StretchBlt(2, 1, -2, 1, *src, 0, 0, 5, 2, SRCCOPY);  // mirrored: 1 -> 3, 0 -> 1
    EXPECT_EQ(p->GetPixel(0, 1), colours[3]);
    EXPECT_EQ(p->GetPixel(1, 1), colours[1]);
    // Source columns 3 + (1, 3, 5) = 4, 6 and 8: only the first is in the source.
    p->StretchBlt(3, 2, 3, 1, *src, 3, 0, 6, 2, SRCCOPY);
    EXPECT_EQ(p->GetPixel(3, 2), colours[4]);
    EXPECT_EQ(p->GetPixel(4, 2), kWhite);
    EXPECT_EQ(p->GetPixel(5, 2), kWhite);
    // Partly off the picture: the part on it is drawn as it would be.
    p->StretchBlt(-1, 0, 2, 1, *src, 0, 0, 5, 2, SRCCOPY);
    EXPECT_EQ(p->GetPixel(0, 0), colours[3]);
}

TEST(PictureBits, DibRowsAndPixelFormats) {
    auto p = MakePicture(3, 2);
    p->SetPixel(0, 0, RGB(10, 20, 30));
    p->SetPixel(2, 1, RGB(255, 128, 8));
    // 32 bits: blue, green, red, 0; the bottom row first.
    const auto b32 = p->GetDIBits(0, 0, 3, 2, 32);
    ASSERT_EQ(b32.size(), 24u);
    EXPECT_EQ(b32[12], 30);
    EXPECT_EQ(b32[13], 20);
    EXPECT_EQ(b32[14], 10);
    EXPECT_EQ(b32[15], 0);
    EXPECT_EQ(b32[8], 8);
    EXPECT_EQ(b32[10], 255);
    const auto top = p->GetDIBits(0, 0, 3, 2, 32, true);
    EXPECT_EQ(top[0], 30);
    // 24 bits: rows padded to 4 bytes.
    EXPECT_EQ(p->GetDIBits(0, 0, 3, 2, 24).size(), 24u);
    // 16 bits 5-6-5, blue in the low five bits.
    const auto b16 = p->GetDIBits(2, 1, 1, 1, 16);
    const int v = b16[0] | (b16[1] << 8);
    EXPECT_EQ(v & 31, 8 >> 3);
    EXPECT_EQ((v >> 5) & 63, 128 >> 2);
    EXPECT_EQ((v >> 11) & 31, 255 >> 3);
    // Writing bits back.
    std::vector<std::uint8_t> px = {0x11, 0x22, 0x33, 0};
    p->SetDIBits(1, 0, 1, 1, 32, false, px.data());
    EXPECT_EQ(p->GetPixel(1, 0), RGB(0x33, 0x22, 0x11));
    const std::uint8_t white16[2] = {0xFF, 0xFF};
    p->SetDIBits(1, 1, 1, 1, 16, false, white16);
    EXPECT_EQ(p->GetPixel(1, 1), kWhite);
}

TEST(PictureFile, SaveAndLoadPicture) {
    testing_support::TempFolder dir;
    auto p = MakePicture(7, 5);
    p->SetPixel(3, 2, RGB(1, 2, 3));
    for (const char* name : {"/a.bmp", "/b.png"}) {
        const std::string path = dir.Path() + name;
        ASSERT_TRUE(p->SavePicture(path));
        const QImage img = Picture::LoadPicture(path);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(7, 5));
        EXPECT_EQ(FromQRgb(img.pixel(3, 2)), RGB(1, 2, 3));
    }
    EXPECT_TRUE(Picture::LoadPicture(dir.Path() + "/missing.bmp").isNull());
    // The Picture property comes back after Cls.
    auto q = MakePicture(7, 5);
    q->SetPicture(Picture::LoadPicture(dir.Path() + "/a.bmp"));
    q->Line(0, 0, 6, 4, kRed, BoxMode::Filled);
    q->Cls();
    EXPECT_EQ(q->GetPixel(3, 2), RGB(1, 2, 3));
    EXPECT_EQ(q->GetPixel(0, 0), kWhite);
}

TEST(PictureState, CopiesOfTheImageKeepWhatTheySaw) {
    auto p = MakePicture(5, 5);
    const QImage copy = p->Image();
    p->Line(0, 0, 4, 4, kRed, BoxMode::Filled);
    EXPECT_EQ(FromQRgb(copy.pixel(2, 2)), kWhite);
    EXPECT_EQ(p->GetPixel(2, 2), kRed);
}

TEST(PictureState, ResizeKeepsTheDrawing) {
    auto p = MakePicture(10, 10);
    p->PSet(3, 3, kRed);
    p->Resize(20, 5);
    EXPECT_EQ(p->PixelWidth(), 20);
    EXPECT_EQ(p->GetPixel(3, 3), kRed);
    EXPECT_EQ(p->GetPixel(15, 2), kWhite);
    EXPECT_DOUBLE_EQ(p->ScaleWidth(), 20);
}

TEST(PictureRecorder, LogsPrimitives) {
    auto p = MakePicture(50, 50);
    DrawRecorder rec;
    p->AttachRecorder(&rec);
    p->Line(1, 2, 3, 4, kRed);
    p->Line(0, 0, 9, 9, kBlue, BoxMode::Filled);
    p->SetFontName("Tahoma");
    p->TextOut(5, 6, "abc");
    const PointApi tri[3] = {{0, 0}, {5, 0}, {0, 5}};
    p->Polygon(tri, 3);
    ASSERT_EQ(rec.Records().size(), 4u) << rec.Dump();
    EXPECT_EQ(rec.Records()[0].kind, DrawKind::Line);
    EXPECT_EQ(rec.Records()[0].coords, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(rec.Records()[0].colour, kRed);
    EXPECT_EQ(rec.Count(DrawKind::FilledBox), 1u);
    EXPECT_EQ(rec.Texts(), std::vector<std::string>{"abc"});
    EXPECT_EQ(rec.OfKind(DrawKind::Text)[0].font, "Tahoma");
    EXPECT_EQ(rec.OfKind(DrawKind::Polygon)[0].coords.size(), 6u);
    p->AttachRecorder(nullptr);
    p->PSet(1, 1);
    EXPECT_EQ(rec.Records().size(), 4u);
}

TEST(PictureRecorder, RecordsThePenWidthOfLines) {
    auto p = MakePicture(50, 50);
    DrawRecorder rec;
    p->AttachRecorder(&rec);
    p->Line(1, 1, 9, 9);
    p->SetDrawWidth(3);
    p->Line(1, 1, 9, 9, kRed);
    p->Line(2, 2, 8, 8, kRed, BoxMode::Box);
    p->Line(2, 2, 8, 8, kRed, BoxMode::Filled);
    p->Circle(20, 20, 5);
    p->PSet(3, 3);
    p->SelectPen(Pen{PS_SOLID, 7, kBlue});
    p->MoveToEx(0, 0);
    p->LineTo(10, 0);
    const PointApi pts[3] = {{0, 0}, {10, 0}, {10, 10}};
    p->Polyline(pts, 3);
    p->Polygon(pts, 3);
    p->SelectPen(Pen{PS_SOLID, 0, kBlue});  // width 0 draws as 1
    p->Ellipse(0, 0, 10, 10);
    p->FillRect(RectApi{0, 0, 5, 5}, Brush::MakeSolid(kRed));
    p->TextOut(5, 5, "a");
    const std::vector<std::pair<DrawKind, int>> want = {
        {DrawKind::Line, 1},     {DrawKind::Line, 3},     {DrawKind::Box, 3},
        {DrawKind::FilledBox, 0}, {DrawKind::Circle, 3},  {DrawKind::Point, 3},
        {DrawKind::Line, 7},     {DrawKind::Polyline, 7}, {DrawKind::Polygon, 7},
        {DrawKind::Ellipse, 1},  {DrawKind::Fill, 0},     {DrawKind::Text, 0},
    };
    ASSERT_EQ(rec.Records().size(), want.size()) << rec.Dump();
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(rec.Records()[i].kind, want[i].first) << i;
        EXPECT_EQ(rec.Records()[i].width, want[i].second) << i << " " << DrawKindName(want[i].first);
    }
    EXPECT_NE(rec.Dump().find(" w7"), std::string::npos) << rec.Dump();
}

TEST(PictureState, ChangeListenerRunsOncePerPresentation) {
    auto p = MakePicture(10, 10);
    int calls = 0;
    p->MarkPresented();
    p->SetChangeListener([&] { ++calls; });
    p->PSet(1, 1);
    p->PSet(2, 2);
    EXPECT_EQ(calls, 1);
    p->MarkPresented();
    p->Line(0, 0, 5, 5);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace gui
