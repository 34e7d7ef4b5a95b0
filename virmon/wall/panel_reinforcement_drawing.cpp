#include "virmon/wall/panel_reinforcement_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/plan_outlines.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/member_section_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_section_drawing.h"
#include "virmon/columns/bar_colours.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/wall/outline_rotation.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/editor_surfaces.h"
#include "virmon/sheets/fill_brushes.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

PanelDetailState PanelDetail;

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979323846;

std::string Diameter() { return std::string(1, '\xF8'); }

// What the drawing steps share: the target, the fit and the wall.
struct Detail {
    gui::Picture* p = nullptr;
    gui::Picture* form = nullptr;  // the editor's window in editor mode, else p
    int mode = 0;          // as the caller passed it
    bool editor = false;
    double W = 0, H = 0;
    double x0 = 0, y0 = 0, s = 1;
    double L = 0, clear = 0, rise = 0;
    double b = 0, ymin = 0, ymax = 0;
    double xa = 0, xb = 0, pa = 0, pc = 0, a = 0, c = 0;
    double alpha = 0;
    double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
    bool masonry = false, wood = false, thin = false;  // thin: the sets of steel class 9
    bool startColumn = false, endColumn = false;       // the panel has a column at that end
    BarColourSlots colours;
    double py(double y) const { return y0 + y * s; }
};

template <std::size_t N>
bool ReadRecord(int file, long long n, rt::Record<N>& r) {
    try {
        if (n < 1 || !rt::Files.IsOpen(file)) return false;
        rt::Get(file, n, r);
        return true;
    } catch (const rt::VbError&) {
        r = rt::Record<N>{};
        return false;
    }
}

// The editor's own texts: Tahoma 8, not bold, top-left at (x, y).
void Text(Detail& d, std::string_view text, double x, double y, int colour, bool opaque = false) {
    gui::Picture& p = *d.p;
    p.SetFontName("Tahoma");
    p.SetFontBold(false);
    p.SetFontSize(8);
    p.SetFontTransparent(!opaque);
    p.SetForeColor(gui::QBColor(colour));
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text);
    p.SetFontTransparent(true);
}

// A bar text of the detail by the sheets' small writer (its point about on
// the baseline), on the picture the detail is drawn on: in the editor its
// section picture, else the result picture.
void SmallText(Detail& d, std::string_view text, double x, double y, int colour) {
    if (d.editor) DrawSmallTextOn(*d.p, text, x, y, colour);
    else DrawSmallText(text, x, y, colour);
}

int ColourCode(const Detail& d, double diameter) {
    const int slot = BarDiameterSlot(diameter);
    return slot >= 0 && slot <= 20 ? d.colours[slot] : 7;
}

// The web bars take the slot of their diameter rounded to the nearest
// whole number (11 mm: slot 2), where the other bars take its whole part.
int WebColourCode(const Detail& d, double diameter) { return d.colours[WebBarColourSlot(diameter)]; }

double BarRadius(const Detail& d) { return std::max(1.0, 0.8 * d.s); }

// A black circle filled with the colour of its code.
void Bar(Detail& d, double x, double y, int code) {
    gui::Picture& p = *d.p;
    const double r = BarRadius(d);
    p.SetFillStyle(0);
    p.SetFillColor(RebarColour(code));
    p.Circle(x, y, r, gui::RGB(0, 0, 0));
    p.SetFillStyle(1);
}

void BarPair(Detail& d, double x, double y1, double y2, int code) {
    if (d.thin) {
        Bar(d, x, (y1 + y2) / 2 - BarRadius(d), code);
        return;
    }
    Bar(d, x, y1, code);
    Bar(d, x, y2, code);
}

// The wall body's outline in picture pixels: the rectangle between the two
// faces, or the closed outline of a curved wall's two face arcs.
// A point of the picture's scale as the device pixel the polygon and region
// calls take.
gui::PointApi DevicePoint(const gui::Picture& p, double x, double y) {
    return {p.DeviceX(std::round(x)), p.DeviceY(std::round(y))};
}

// A curved wall's rise in picture pixels above 0.999 of the half chord makes
// the arc a half circle about the chord's mid point; it lies on the side of
// the rise's sign, as a lower arc does and as the fit leaves room for.
bool HalfCircle(const Detail& d) { return 0.999 * ((d.xb - d.xa) / 2) < std::fabs(d.rise * d.s); }

std::vector<gui::PointApi> BodyOutline(const Detail& d) {
    std::vector<gui::PointApi> pts;
    const auto at = [&](double x, double y) { return DevicePoint(*d.p, x, y); };
    if (d.rise == 0) {
        pts = {at(d.xa + 1, d.py(d.ymin)), at(d.xa + 1, d.py(d.ymax)), at(d.xb - 1, d.py(d.ymax)),
               at(d.xb - 1, d.py(d.ymin))};
        return pts;
    }
    std::int32_t n = 16;
    double height = d.rise * d.s;
    const std::int32_t count = common::ArcPoints(d.xa, d.y0, d.xb, d.y0, height, -d.ymin * d.s, d.ymax * d.s, n);
    for (std::int32_t k = 1; k <= count; ++k) pts.push_back(at(common::ArcLists.ArcX[k], common::ArcLists.ArcY[k]));
    return pts;
}

// Steps 4 and 5 of the frame: the wall body, filled with the brush of its
// material, or plain when the viewer has no pattern brushes.
void Body(Detail& d) {
    gui::Picture& p = *d.p;
    const gui::Color fill = gui::QBColor(6);
    if (HaveFillBrushes()) {
        const std::vector<gui::PointApi> pts = BodyOutline(d);
        if (pts.size() < 3) return;
        const int brush = d.editor ? 1 : (d.wood || d.masonry) ? 4 : d.thin ? 0 : 1;
        p.SetFillStyle(0);
        p.SetFillColor(fill);
        p.SetForeColor(d.editor ? gui::RGB(192, 192, 192) : gui::RGB(226, 225, 222));
        const gui::Region region = gui::Region::Polygon(pts.data(), static_cast<int>(pts.size()));
        p.PaintRgn(region);
        p.FillRgn(region, FillBrush(brush));
        p.SetFillStyle(1);
        p.Polygon(pts.data(), static_cast<int>(pts.size()));
        p.SetDrawStyle(0);
        p.SetFillColor(gui::RGB(0, 0, 0));
        p.SetForeColor(gui::RGB(0, 0, 0));
        return;
    }
    if (d.rise == 0) {
        p.Line(std::round(d.xa + 1), std::round(d.py(d.ymin)), std::round(d.xb - 1), std::round(d.py(d.ymax)), fill,
               gui::BoxMode::Filled);
        p.Line(d.xa, d.py(d.ymin), d.xb, d.py(d.ymin), gui::QBColor(11));
        p.Line(d.xa, d.py(d.ymax), d.xb, d.py(d.ymax), gui::QBColor(11));
        return;
    }
    const std::vector<gui::PointApi> pts = BodyOutline(d);
    if (pts.size() < 3) return;
    p.SetFillStyle(0);
    p.SetFillColor(fill);
    p.SetForeColor(gui::QBColor(11));
    p.Polygon(pts.data(), static_cast<int>(pts.size()));
    p.SetFillStyle(1);
}

// The masonry courses of a wall on the result pictures.
void Courses(Detail& d) {
    gui::Picture& p = *d.p;
    const int n = static_cast<int>(rt::Int((d.xb - d.xa) / d.s / 30));
    for (int i = 0; i <= n; ++i) {
        const double px = std::round(30 * i * d.s + d.xa);
        p.SetDrawWidth(1);
        p.Line(px + 1, d.py(d.ymin) + 1, std::round(30 * d.s + px) - 1, d.py(d.ymax) - 1, gui::RGB(0, 0, 0),
               gui::BoxMode::Box);
        p.SetDrawWidth(2);
        p.Line(px, d.py(d.ymin) + 1, px, d.py(d.ymax) - 1, gui::RGB(160, 160, 160));
    }
    p.SetDrawWidth(2);
    p.Line(d.xa - 1, d.py(d.ymin) - 1, d.xb + 1, d.py(d.ymax) + 1, gui::RGB(192, 192, 192), gui::BoxMode::Box);
    p.SetDrawWidth(1);
}

// The coats of a masonry wall: the coat code holds two thicknesses in cm,
// hundreds on the lower face and units on the upper one (a negative code
// exchanges them); each coat is a band of the plain pattern with its mesh
// wires on a centre line and an anchor at every third wire.
void Coats(Detail& d, std::int32_t code) {
    gui::Picture& p = *d.p;
    const std::int32_t v = std::abs(code);
    double t1 = v / 100, t2 = v - 100 * (v / 100);
    if (code < 0) std::swap(t1, t2);
    const gui::Color wire = gui::RGB(128, 64, 160), anchor = gui::RGB(255, 174, 201);
    const int wires = static_cast<int>(rt::Int((d.xb - d.xa) / d.s / 15)) - 1;
    for (int face = 0; face < 2; ++face) {
        const double t = face == 0 ? t1 : t2;
        if (!(t > 0)) continue;
        p.SetForeColor(gui::RGB(255, 255, 255));
        const double top = face == 0 ? d.py(d.ymin - t) - 3 : d.py(d.ymax) + 2;
        const double bottom = face == 0 ? d.py(d.ymin) + 1 : d.py(d.ymax + t) + 3;
        std::vector<gui::PointApi> band = {DevicePoint(p, d.xa + 1, top), DevicePoint(p, d.xb - 1, top),
                                           DevicePoint(p, d.xb - 1, bottom), DevicePoint(p, d.xa + 1, bottom)};
        const gui::Region region = gui::Region::Polygon(band.data(), static_cast<int>(band.size()));
        p.FillRgn(region, FillBrush(0));
        p.SetFillStyle(1);
        p.Polygon(band.data(), static_cast<int>(band.size()));
        const double mid = face == 0 ? d.py(d.ymin - t / 2) - 5 : d.py(d.ymax + t / 2) + 5;
        p.Line(d.xa + 5, mid, d.xb - 5, mid, wire);
        const double wy = face == 0 ? d.py(d.ymin - t / 2) - 3 : d.py(d.ymax + t / 2) + 3;
        p.SetDrawWidth(2);
        for (int i = 1; i <= wires; ++i) {
            const double px = std::round(15 * i * d.s + d.xa);
            p.SetFillStyle(0);
            p.SetFillColor(wire);
            p.Circle(px, wy, 1.5, wire);
            if (i % 3 != 1) continue;
            p.SetFillStyle(1);
            if (face == 0) {
                p.Line(px + 2, d.py(d.ymin - t / 2) - 6, px + 3, d.py(d.ymin + d.b / 2), anchor);
                p.Circle(px, wy, 3, anchor, 0, 3.18);
            } else {
                p.Line(px - 2, d.py(d.ymax + t / 2) + 6, px - 2, d.py(d.ymax - d.b / 2), anchor);
                p.Circle(px, wy, 3, anchor, 3.18, 6.28);
            }
        }
        p.SetFillStyle(1);
        p.SetDrawWidth(1);
    }
}

// The end zone, the texts and the web bars; the web's two ends.
struct Web {
    double start = 0, end = 0, zone = 0;
};

Web ZoneAndWeb(Detail& d, double k, double dw, double n, double de) {
    const VerticalDesignOptions& o = MemberBars.Options;
    const double cv = o.BarCover;
    Web w{d.pa, d.pc, 0};
    const bool zone = n > 0 && de > 0;
    if (zone) {
        w.zone = std::max({o.EndZoneMinLength, o.EndZoneThicknessFactor * d.b, o.EndZoneLengthFactor * d.clear});
        w.start = d.pa + w.zone * d.s;
        w.end = d.pc - w.zone * d.s;
        SmallText(d, common::LangText("Başlık donatısı: ", "End zone bars :  ") + rt::Str(n) + Diameter() +
                         rt::Trim(rt::Str(de)),
                  d.xa + 400, d.py(d.ymax) + 30, 11);
        if (!d.editor && SheetHost.ResultPictureIndex == 1)
            DrawSmallText(common::LangText("Baslik Kolonlari yetersiz olmasi nedeniyle panele baslik konulmustur.",
                                           "End zones added in panel due to insufficient end zone columns        "),
                          d.xa + 150, d.py(d.ymax) + 60, 14);
    }
    if (dw > 0) {
        float arc = static_cast<float>(d.L);
        if (d.rise != 0) common::ArcLength(static_cast<float>(d.L), static_cast<float>(std::fabs(d.rise) / 100), arc);
        const double length = (arc - d.a - d.c - w.zone / 50) * 100;
        const double spacing = length / (k + 1);
        if (d.mode == 2) {
            DrawSmallText(common::LangText("Gövde donatısı: 2 x", "Web bar R/C   : 2 x") + rt::Str(k) + Diameter() +
                              rt::Trim(rt::Str(dw)) + "/" + common::FormatNum(spacing, "###"),
                          d.xa + 150, d.py(d.ymax) + 30, 11);
        } else {
            const std::string text = common::LangText("Govde donati araligi=", "Web rebar spacing   =") +
                                     common::FormatNum(spacing, "###") + " cm";
            if (d.editor) {
                // On the editor's window above its section picture.
                gui::Picture* section = d.p;
                d.p = d.form;
                ClearTextStrip(*d.p, 240, 10, 500, 30);
                Text(d, text, 250, 12, 11, true);
                d.p = section;
            } else {
                DrawSmallText(text, d.xa + 150, d.py(d.ymax) + 30, 11);
            }
        }
    }
    if (d.masonry) return w;
    // The web bars.
    const double y1 = d.py(d.ymin + cv), y2 = d.py(d.ymax - cv);
    const int count = static_cast<int>(std::lround(k));
    if (count < 1) return w;
    const auto& bars = model::BarLibraries;
    const int firstRow = std::max(static_cast<int>(bars.BarGroupFrom8[3]), 1);
    const int code = dw >= bars.BarTable[3][firstRow] ? WebColourCode(d, dw) : 7;
    if (d.rise == 0) {
        for (const double x : WebBarPositions(w.start, w.end, count, zone, cv * d.s, d.startColumn, d.endColumn,
                                              model::Settings.PanBasOps))
            BarPair(d, x, y1, y2, code);
        if (d.thin) {
            const double r = BarRadius(d), yc = (y1 + y2) / 2 + r;
            d.p->Line(w.start + 5, yc, w.end - 5, d.editor ? yc + 2 : yc + r, gui::QBColor(6), gui::BoxMode::Filled);
            d.p->Line(w.start + 5, yc, w.end - 5, d.editor ? yc + 2 : yc + r, gui::RGB(0, 0, 0), gui::BoxMode::Box);
        }
        return w;
    }
    // A curved wall: the bars on the two face arcs through the chord ends.
    const double xm = (d.xa + d.xb) / 2, h = (d.xb - d.xa) / 2;
    double t = d.rise * d.s;
    if (HalfCircle(d)) t = t < 0 ? -h : h;
    if (t == 0) return w;
    const double dist = (h * h - t * t) / (2 * std::fabs(t));
    const double cx = xm, cy = t > 0 ? d.y0 - dist : d.y0 + dist;
    const double R = std::sqrt(h * h + dist * dist);
    double f1 = common::VectorAngle(cx, d.xa, cy, d.y0), f2 = common::VectorAngle(cx, d.xb, cy, d.y0);
    if (f1 - f2 > Pi) f2 += 2 * Pi;
    if (f2 - f1 > Pi) f1 += 2 * Pi;
    if (f1 > f2) std::swap(f1, f2);
    // The ends of a half circle stand opposite each other, so the rule above
    // cannot tell its side: take the half towards the rise, +y from 0 to pi
    // for t > 0, -y from pi to 2pi otherwise.
    if (HalfCircle(d)) {
        f1 = t > 0 ? 0 : Pi;
        f2 = f1 + Pi;
    }
    const double step = (f2 - f1) / (count + 1);
    for (int i = 1; i <= count; ++i) {
        const double f = f1 + i * step;
        for (const double rho : {R - (d.ymin + cv) * d.s, R - (d.ymax - cv) * d.s})
            Bar(d, cx + rho * std::cos(f), cy + rho * std::sin(f), code);
    }
    return w;
}

void ZoneBars(Detail& d, const Web& w, double n, double de) {
    if (!(n > 0 && de > 0)) return;
    const double cv = MemberBars.Options.BarCover;
    const double y1 = d.py(d.ymin + cv), y2 = d.py(d.ymax - cv);
    const int nf = std::max(2, static_cast<int>(rt::Int(n / 2)));
    const double q = (w.start - d.pa) / (nf - 1);
    const int code = de > 11 ? ColourCode(d, de) : 7;
    for (int i = 0; i <= nf - 1; ++i) {
        BarPair(d, d.pa + cv * d.s + i * q, y1, y2, code);
        BarPair(d, d.pc - cv * d.s - i * q, y1, y2, code);
    }
    if (n > 2 * nf) {
        Bar(d, d.pa + cv * d.s, (y1 + y2) / 2, code);
        Bar(d, d.pc - cv * d.s, (y1 + y2) / 2, code);
    }
    const double e = cv * d.s / 2;
    d.p->SetFillStyle(1);
    d.p->Line(d.pa + e, y1 - e, w.start + 3 * e, y2 + e, gui::RGB(0, 0, 0), gui::BoxMode::Box);
    d.p->Line(d.pc - e, y1 - e, w.end - 3 * e, y2 + e, gui::RGB(0, 0, 0), gui::BoxMode::Box);
}

void Legend(Detail& d) {
    const auto& bars = model::BarLibraries;
    const int first = std::max(static_cast<int>(bars.BarGroupFrom8[3]), 1);
    const int last = std::clamp(static_cast<int>(bars.BarGroupCount[3]), 0, 13);
    if (last < first) return;
    const int m = last - first;
    gui::Picture& p = *d.form;
    const double W = d.W;
    const double left = d.editor ? W - 60 - 30 * m : W - 60 - 20 * m, right = d.editor ? W - 20 : W - 40;
    const double bottom = d.editor ? 35 : 25;
    p.Line(left, 5, right, bottom, gui::vbButtonFace, gui::BoxMode::Filled);
    p.Line(left, 5, right, 5, gui::vbButtonShadow);
    p.Line(left, 5, left, bottom, gui::vbButtonShadow);
    p.Line(left, bottom, right, bottom, gui::vb3DHighlight);
    p.Line(right, 5, right, bottom, gui::vb3DHighlight);
    for (int j = first; j <= last; ++j) {
        const double dj = bars.BarTable[3][j];
        const double x = d.editor ? W - 45 - 30 * m + 30 * (j - first) : W - 50 - 20 * m + 20 * (j - first);
        const double y = d.editor ? 13 : 10;
        p.SetFillStyle(0);
        p.SetFillColor(RebarColour(ColourCode(d, dj)));
        p.Circle(x, y, d.editor ? 4 : 2, gui::RGB(0, 0, 0));
        p.SetFillStyle(1);
        if (!d.editor) {
            DrawSmallText(rt::Str(dj), x - 5, 22, 1);
            continue;
        }
        p.SetFontName("Tahoma");
        p.SetFontBold(true);
        p.SetFontSize(7);
        p.SetFontTransparent(false);
        p.SetForeColor(gui::QBColor(1));
        p.SetCurrentX(x - 10);
        p.SetCurrentY(22);
        p.Print(rt::Str(dj));
        p.SetFontTransparent(true);
    }
}

// The work outline and section bars moved by (dx, dy) cm, turned by theta
// about the origin and drawn at picture point (px, py).
// brush: the pattern of the section (0 plain, 1 concrete, 3 heavy); with no
// brush 1 in the viewer a 1 becomes 0.
void PlacedSection(Detail& d, double theta, double px, double py, double dx, double dy, int brush) {
    auto& w = common::WorkPolygon;
    auto& bars = engineering::MemberSection;
    const auto turn = [&](double x, double y, double& X, double& Y) {
        x += dx;
        y += dy;
        const double r = std::sqrt(x * x + y * y);
        if (r <= 0) {
            X = Y = 0;
            return;
        }
        const double f = common::VectorAngle(0, x, 0, y) + theta;
        X = r * std::cos(f);
        Y = r * std::sin(f);
    };
    gui::Picture& p = *d.p;
    std::vector<gui::PointApi> pts;
    for (int k = 1; k <= w.WorkPolygonCount; ++k) {
        double X = 0, Y = 0;
        turn(w.WorkPolygonX[k], w.WorkPolygonY[k], X, Y);
        pts.push_back(DevicePoint(p, X * d.s + px, Y * d.s + py));
    }
    if (pts.size() >= 3) {
        p.SetFillStyle(0);
        p.SetFillColor(gui::QBColor(7));
        p.SetForeColor(gui::QBColor(15));
        if (HaveFillBrushes()) {
            const gui::Region region = gui::Region::Polygon(pts.data(), static_cast<int>(pts.size()));
            p.PaintRgn(region);
            p.FillRgn(region, FillBrush(brush));
            p.SetFillStyle(1);
        }
        p.Polygon(pts.data(), static_cast<int>(pts.size()));
        p.SetDrawStyle(gui::vbSolid);
        p.SetFillColor(gui::RGB(0, 0, 0));
        p.SetForeColor(gui::RGB(0, 0, 0));
        p.SetFillStyle(0);
    }
    for (int k = 1; k <= bars.SectionBarCount; ++k) {
        double X = 0, Y = 0;
        turn(bars.SectionBars[k].X, bars.SectionBars[k].Y, X, Y);
        const double dk = bars.SectionBars[k].Diameter;
        Bar(d, X * d.s + px, Y * d.s + py, dk >= 10 ? ColourCode(d, dk) : 7);
    }
    p.SetFillStyle(1);
    p.SetForeColor(gui::RGB(0, 0, 0));
}

void CircularColumn(Detail& d, std::int32_t column, double x, double y) {
    const model::ColumnEntry& e = model::Model.ColumnTable[column];
    VR r;
    ReadRecord(model::VerticalRebarFileNo, column, r);
    gui::Picture& p = *d.p;
    const double b = e.SizeX, cover = MemberBars.Options.BarCover;
    p.SetFillStyle(0);
    p.SetFillColor(gui::QBColor(7));
    p.Circle(x, y, b * d.s / 2, gui::QBColor(15));
    if (d.editor && HaveFillBrushes()) {
        // The plain pattern over the disc, in the ellipse of its bounding square.
        const double ro = b * d.s / 2;
        const gui::PointApi a = DevicePoint(p, x - ro, y - ro), z = DevicePoint(p, x + ro, y + ro);
        p.FillRgn(gui::Region::Ellipse(a.x, a.y, z.x, z.y), FillBrush(0));
    }
    if (e.SizeY > 0 && e.SizeY < b - 10) {
        p.SetFillColor(gui::RGB(0, 0, 0));
        p.Circle(x, y, e.SizeY * d.s / 2, gui::RGB(0, 0, 0));
    }
    p.SetFillStyle(1);
    // The outer edge again over the hollow and the pattern.
    p.Circle(x, y, b * d.s / 2, gui::QBColor(15));
    // The hoop, its width half the scale rounded (halves to even) plus one;
    // a wide one gets a thin bright line along its middle.
    const int width = rt::CInt(d.s / 2) + 1;
    p.SetDrawWidth(width);
    p.Circle(x, y, (b / 2 - cover + 1) * d.s, gui::QBColor(1));
    p.SetDrawWidth(1);
    if (width > 2) p.Circle(x, y, (b / 2 - cover + 1) * d.s, gui::RGB(3, 3, 255));
    const int n = r.Get(VR::MainBarCount);
    const double dia = r.Get(VR::MainBarDiameter);
    const double radius = d.s == 0 ? 2 : BarRadius(d);
    for (int i = 1; i <= n; ++i) {
        const double f = i * 2 * Pi / n, rho = (b / 2 - cover) * d.s;
        p.SetFillStyle(0);
        p.SetFillColor(RebarColour(ColourCode(d, dia)));
        p.Circle(x + rho * std::cos(f), y + rho * std::sin(f), radius, gui::RGB(0, 0, 0));
        p.SetFillStyle(1);
    }
}

// A circular end column: the editor's own drawing there, the column
// sheet's circular section at the detail's scale on the result pictures,
// from the column's bars in the shared record.
void CircularEndColumn(Detail& d, std::int32_t column, double x, double y) {
    if (d.editor) {
        CircularColumn(d, column, x, y);
        return;
    }
    ReadRecord(model::VerticalRebarFileNo, column, model::WorkBuffers.Rebar[0]);
    DrawCircularColumnSection(column, x, y, d.s);
}

// An end column at reference point (rx, ry) (m) and picture x `xr`.
double EndColumn(Detail& d, std::int32_t column, double rx, double ry, double xr) {
    if (column < 1 || column > 15001 || !model::Model.ColumnTable.InRange(column)) return xr;
    VM member;
    ReadRecord(model::ColumnFileNo, column, member);
    std::int32_t linked = member.Get(VM::LinkedMember);
    if (linked > 0 && linked < column) std::swap(linked, column);
    if (linked > 0) ReadRecord(model::ColumnFileNo, column, member);
    const auto draw = [&](std::int32_t col, bool asPolygon, int brush) -> double {
        const model::ColumnEntry& e = model::Model.ColumnTable[col];
        const long div = model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100;
        const long plan = e.Number - (e.Number / div) * div;
        if (plan < 1 || plan > 10001) return xr;
        const model::NodeEntry& node = model::Model.NodeTable[plan];
        const double beta = node.Angle * Pi / 180;
        const double pcx = common::AxisCrossX(node.XAxisId, node.YAxisId), pcy = common::AxisCrossY(node.XAxisId, node.YAxisId);
        const double u = 100 * (rx - pcx), v = 100 * (ry - pcy);
        const double ex = node.OffsetX / 10.0, ey = node.OffsetY / 10.0;
        VM m;
        VR r;
        ReadRecord(model::ColumnFileNo, col, m);
        ReadRecord(model::VerticalRebarFileNo, col, r);
        const int type = asPolygon ? 3 : (col > model::Model.ColumnCount && model::Model.ColumnCount > 0 ? 3 : node.Kind);
        if (type <= 1) {
            ColumnSectionCapacity(col, 0, m, r);
            double dx = ex < 0 ? e.SizeX / 2.0 + ex : ex > 0 ? ex - e.SizeX / 2.0 : 0;
            double dy = ey < 0 ? e.SizeY / 2.0 + ey : ey > 0 ? ey - e.SizeY / 2.0 : 0;
            const double sx = dx - u * std::cos(beta) + v * std::sin(beta);
            const double sy = dy - u * std::sin(beta) - v * std::cos(beta);
            PlacedSection(d, -beta - d.alpha, xr, d.y0, sx, sy, brush);
            return xr;
        }
        if (type == 2) {
            const double ox = ex - u, oy = ey - v;
            const double r0 = std::sqrt(ox * ox + oy * oy);
            const double f = r0 > 0 ? common::VectorAngle(0, ox, 0, oy) - d.alpha : 0;
            const double cx = xr + d.s * r0 * std::cos(f), cy = d.y0 + d.s * r0 * std::sin(f);
            // A circular column drawn over its linked column (the start-up's
            // circle mark 1): the linked one first, at the same centre.
            if (PlanMembers.Columns[col].CircleMark == 1) {
                const std::int32_t under = m.Get(VM::LinkedMember);
                if (under >= 1 && model::Model.ColumnTable.InRange(under)) CircularEndColumn(d, under, cx, cy);
            }
            CircularEndColumn(d, col, cx, cy);
            return cx;
        }
        const long k = col - model::Model.ColumnCount;
        common::LoadElementPolygon(k >= 1 && k <= 4001 ? model::Model.PolygonColumnTable[k].OutlineTag : 0);
        std::string summary;
        LoadColumnBars(-col, summary, m.Get(VM::WallDirection), r.Get(VR::WebBarCode));
        SectionBarsFromColumnBars();
        RotateOutlineByMemberAngle(plan, 0);
        PlacedSection(d, -d.alpha, xr, d.y0, ex - u, ey - v, brush);
        return xr;
    };
    const double reference = draw(column, false, 0);
    if (linked > 0) {
        const auto& sets = common::Materials.MaterialTable;
        const int set = std::clamp<int>(model::Model.ColumnTable[linked].MaterialNumber, 0, 10);
        draw(linked, true, sets[set].MaterialConcreteStrength > 2000 ? 3 : HaveFillBrushes() ? 1 : 0);
    }
    return reference;
}

}  // namespace

int WebBarColourSlot(double diameter) {
    const int slot = rt::CInt(diameter / 2 - 4);
    return slot >= 1 && slot <= 20 ? slot : 0;
}

std::vector<double> WebBarPositions(double webStart, double webEnd, int count, bool zone, double cover,
                                    bool startColumn, bool endColumn, int panBasOps) {
    double inStart = zone ? cover : 0, inEnd = inStart;
    int gaps = count + 1, j0 = 1;
    if (panBasOps == 0 && gaps > 2) {
        if (startColumn) {
            inStart = 0;
        } else {
            inStart = cover;
            --gaps;
            j0 = 0;
        }
        if (endColumn) {
            inEnd = 0;
        } else {
            inEnd = cover;
            --gaps;
        }
    }
    std::vector<double> xs;
    const double pitch = (webEnd - webStart - inStart - inEnd) / gaps;
    for (int i = j0; i <= j0 + count - 1; ++i) xs.push_back(webStart + inStart + i * pitch);
    return xs;
}

void DrawPanelReinforcement(std::int32_t panel, std::int32_t mode, double& webCount, double webDiameter,
                            double& edgeCount, double edgeDiameter) {
    if (panel == 0 || !model::Model.BeamTable.InRange(panel)) {
        // No panel: the detail's picture goes away.
        if (ZovMain* w = MainWindow()) w->EKR[1].SetVisible(false);
        return;
    }
    Detail d;
    d.mode = mode;
    d.editor = mode == 1;
    d.p = d.editor ? ColumnEditorSurfaces.Section : CurrentResultPicture();
    if (!d.p) return;
    d.form = d.editor && ColumnEditorSurfaces.Form ? ColumnEditorSurfaces.Form : d.p;
    ++PanelDetail.Draws;
    BR beam;
    ReadRecord(model::BeamFileNo, panel, beam);
    const model::BeamEntry& e = model::Model.BeamTable[panel];
    std::int32_t startColumn = beam.Get(BR::StartColumn), endColumn = beam.Get(BR::EndColumn);
    common::SetElementMaterial(e.MaterialNumber);
    const auto& mat = common::Materials;
    const common::MaterialEntry& set = mat.MaterialTable[std::clamp<int>(e.MaterialNumber, 0, 10)];
    d.wood = set.V5 == 5;
    d.masonry = mat.CurrentSteelClass == 6;
    d.thin = mat.CurrentSteelClass == 9;
    if (d.wood) webCount = edgeCount = 0;
    const auto dropped = [&](std::int32_t column) {
        if (column < 1 || !model::Model.ColumnTable.InRange(column)) return 0;
        if (set.SteelClass == 6 && e.MaterialNumber >= 1 &&
            model::Model.ColumnTable[column].MaterialNumber != e.MaterialNumber)
            return 0;
        return column;
    };
    startColumn = dropped(startColumn);
    endColumn = dropped(endColumn);
    RebarColourOrder(d.colours);

    // 3: the target and its frame.
    gui::Picture& p = *d.p;
    double margin = 20, top = 60;
    d.W = p.ScaleWidth();
    d.H = p.ScaleHeight() - 100;
    if (d.editor) {
        d.H = p.ScaleHeight();
        margin = 40;
        top = 0;
    } else if (mode == 2) {
        d.W = 0.7 * p.ScaleWidth();
        d.H = 200;
        top = 80;
    }
    if (mode == 0) {
        p.Cls();
        const bool plain = set.SteelClass == 6 || set.V5 == 5;
        PrintOnPicture("P" + rt::Str(e.Number) +
                       (plain ? common::LangText(" PANELI DETAYI", " PANEL DESIGN RESULTS")
                              : common::LangText(" PANELI BETONARME DONATISI", " PANEL DESIGN RESULTS")));
    }

    // 4: geometry and fit.
    d.p1x = common::AxisCrossX(e.LineAxis, e.StartAxis);
    d.p1y = common::AxisCrossY(e.LineAxis, e.StartAxis);
    d.p2x = common::AxisCrossX(e.LineAxis, e.EndAxis);
    d.p2y = common::AxisCrossY(e.LineAxis, e.EndAxis);
    d.L = std::hypot(d.p2x - d.p1x, d.p2y - d.p1y);
    const double startOver = beam.Get(BR::StartSupportOuter), startLength = beam.Get(BR::StartSupportInner);
    const double endLength = beam.Get(BR::EndSupportInner), endOver = beam.Get(BR::EndSupportOuter);
    d.clear = (d.L - startLength - endLength) * 100;
    const bool firstFamily = e.LineAxis >= 1001 && e.LineAxis <= 2000;
    const auto& axes = common::Axes;
    const double slope = firstFamily ? axes.XAxisTable[std::clamp(e.LineAxis - 1000, 0, 1000)].Coefficient1
                                     : axes.YAxisTable[std::clamp(e.LineAxis - 2000, 0, 1000)].Coefficient1;
    d.alpha = firstFamily ? Pi / 2 - std::atan(slope) : std::atan(slope);
    d.b = e.Width;
    double ecc = e.FaceOffset / 10.0;
    const double riseMm = e.V16;
    if (riseMm != 0) {
        if (riseMm > 0) ecc = -ecc;
    } else if (firstFamily) {
        ecc = -ecc;
    }
    if (ecc < 0) d.ymin = ecc, d.ymax = ecc + d.b;
    else if (ecc > 0) d.ymin = ecc - d.b, d.ymax = ecc;
    else d.ymin = -d.b / 2, d.ymax = d.b / 2;
    double xmin = -100 * startOver, xmax = 100 * (d.L + endOver);
    if (startOver > 1 || startLength > 1) xmin = -100;
    if (endOver > 1) xmax = 100 * (d.L + 1);
    d.rise = riseMm / 10 * (firstFamily ? -1 : 1);
    double ylo = d.ymin, yhi = d.ymax;
    if (d.rise > 0) ylo = d.ymin - d.b, yhi = d.ymax + d.rise;
    else if (d.rise < 0) ylo = d.ymin + d.rise;
    const double sx = xmax - xmin != 0 ? (d.W - 2 * margin) / (xmax - xmin) : 100000;
    const double sy = yhi - ylo != 0 ? d.H / (yhi - ylo) : 100000;
    d.s = sy < sx ? sy : sx;
    double spareW = d.W - 2 * margin - (xmax - xmin) * d.s;
    if (spareW < 0 || mode == 2) spareW = 0;
    d.x0 = margin - xmin * d.s + spareW / 2;
    double spareH = d.H - (yhi - ylo) * d.s;
    if (spareH < 0) spareH = 0;
    d.y0 = top - ylo * d.s + spareH / 2;
    PanelDetail.X0 = d.x0;
    PanelDetail.Y0 = d.y0;
    PanelDetail.Scale = d.s;
    d.startColumn = startColumn > 0;
    d.endColumn = endColumn > 0;
    d.a = startColumn > 0 ? std::min(static_cast<double>(startLength), 1.0) : 0;
    d.c = endColumn > 0 ? std::min(static_cast<double>(endLength), 1.0) : 0;
    d.pa = d.x0 + 100 * d.a * d.s;
    d.pc = d.x0 + 100 * (d.L - d.c) * d.s;
    d.xa = std::min(d.x0, d.pa);
    d.xb = std::max(d.x0 + 100 * d.L * d.s, d.pc);

    // 5-7: the body, with the masonry courses and coats on the result
    // pictures when the viewer has its pattern brushes.
    Body(d);
    if (HaveFillBrushes() && !d.editor && d.masonry) {
        Courses(d);
        Coats(d, e.V17);
    }
    // 8: the end zone, the texts and the web bars.
    const Web web = ZoneAndWeb(d, webCount, webDiameter, edgeCount, edgeDiameter);
    // 9-10: the end columns.
    PanelDetail.StartReferenceX = EndColumn(d, startColumn, d.p1x, d.p1y, d.x0);
    PanelDetail.EndReferenceX = endColumn > 0 ? EndColumn(d, endColumn, d.p2x, d.p2y, d.x0 + 100 * d.L * d.s)
                                              : PanelDetail.StartReferenceX;
    // 11: the end-zone bars and hoops, of masonry walls too.
    ZoneBars(d, web, edgeCount, edgeDiameter);
    // 12: the panel's wall reinforcement record for the caller, and the legend.
    const std::int32_t wall = beam.Get(BR::PanelRecord);
    VR record;
    if (ReadRecord(model::PanelRebarFileNo, wall, record)) model::WorkBuffers.Rebar[0] = record;
    Legend(d);
}

}  // namespace virmon
