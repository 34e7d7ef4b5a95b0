// The upper right block of the beam sheet: the member drawn between its two
// supports (supports, haunches, end conditions, axes, the names of the
// neighbours and supports and the face distances), and the section and
// member data placed against it.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/beam/beam_elevation.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

using namespace model;
using gui::QBColor;
using gui::RGB;

namespace virmon {

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int Px(double v) { return static_cast<int>(std::nearbyint(v)); }

// The label shows the entry's own Number, not its table index n. V15 decides the letter first;
// after that an index up to BeamCount gives K and a higher one M. An index outside 1 to 30001
// gives an empty label without touching the table.
std::string MemberLabel(std::int32_t n) {
    if (n < 1 || n > 30001) return {};
    const char* letter = Model.BeamTable[n].V15 != 0 ? "P" : n <= Model.BeamCount ? "K" : "M";
    return common::ElementLetter(letter) + rt::LTrim(rt::Str(Model.BeamTable[n].Number));
}

// Same scheme as the member label, with 15001 as the highest index accepted.
std::string ColumnLabel(std::int32_t c) {
    if (c < 1 || c > 15001) return {};
    return common::ElementLetter("S") + rt::LTrim(rt::Str(Model.ColumnTable[c].Number));
}

void SmallText(const std::string& text, double x, double y) { DrawSmallText(text, x, y, 15); }

// An arrow with its tip at y 150 and a stem down to 190, which keeps it below the distance texts
// at y 140.
void AxisMark(gui::Picture& p, double x) {
    const gui::Color c = QBColor(10);
    p.Line(x, 150, x + 3, 158, c);
    p.Line(x, 150, x - 3, 158, c);
    p.Line(x, 150, x, 190, c);
}

// End symbol at face f; dir is +1 at the left end (drawn into the span) and -1 at the right.
void EndSymbol(gui::Picture& p, double f, int dir, std::int32_t code) {
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(QBColor(0));
    // The box lies from 1 to 9 pixels inside the span on either side: f + 1 to f + 9 at the left,
    // f - 9 to f - 1 at the right. Painted in colour 0, it blanks that piece of the beam, so the
    // symbol has to come after the outline.
    const double a = dir > 0 ? f + 1 : f - 9, b = dir > 0 ? f + 9 : f - 1;
    p.Line(a, 100, b, 110, QBColor(0), gui::BoxMode::Filled);
    // Code -1 makes the first and last points meet at (5, 105), giving a triangle with its tip 5
    // pixels from the face. With other codes the points run (0, 110), (10, 100), (10, 110), (0,
    // 100); the sides cross and form two triangles tip to tip.
    const int dx = code == -1 ? 5 : 0, dy = code == -1 ? 5 : 10;
    const gui::PointApi pts[4] = {{Px(f + dir * dx), 100 + dy}, {Px(f + dir * 10), 100}, {Px(f + dir * 10), 110},
                                  {Px(f + dir * dx), 110 - dy}};
    p.SetFillColor(QBColor(7));
    p.Polygon(pts, 4);
    // The dot of radius 2 sits 3 pixels from the face and so fills the gap in front of the
    // triangle's tip.
    if (code == -1) {
        p.SetFillColor(QBColor(3));
        p.Circle(f + dir * 3, 105, 2, QBColor(10));
    }
    // The fill is put back to transparent so that shapes drawn later are not filled by accident.
    p.SetFillColor(QBColor(0));
    p.SetFillStyle(gui::vbFSTransparent);
}

// Support box from x1 to x2 and the label of the support.
std::string SupportBox(gui::Picture& p, double x1, double x2, std::int16_t column, std::int16_t beam1,
                       std::int16_t beam2) {
    // A column wins over carrying beams, and its box starts at y 90, above the member's top edge
    // at 100.
    if (column >= 1) {
        p.Line(x1, 90, x2, 130, RGB(250, 95, 20), gui::BoxMode::Filled);
        return ColumnLabel(column);
    }
    p.Line(x1, 99, x2, 130, RGB(0, 102, 178), gui::BoxMode::Filled);
    p.Line(x1, 99, x2, 130, RGB(160, 160, 255), gui::BoxMode::Box);
    // The first carrying beam names the support and the second stands in when there is no first.
    // With neither, the box is still drawn but the label is empty.
    return beam1 >= 1 ? MemberLabel(beam1) : beam2 >= 1 ? MemberLabel(beam2) : std::string{};
}

// Material 0 is shown as E1. The number comes from the member but both classes come from the
// current materials, so these must already be set for the member. The class strength is divided by
// 10: 250 prints as C25.
std::string MaterialText(std::int32_t member) {
    const common::MaterialState& m = common::Materials;
    return "E" + rt::LTrim(rt::Str(Model.BeamTable[member].MaterialNumber + 1)) + "-  C" +
           common::FormatNum(m.ConcreteClassStrength[m.CurrentConcreteClass] / 10, "##0") + "/" +
           common::SteelClassName(m.CurrentSteelClass);
}

// Depth 60 with a reduction of 10 prints both numbers and the remaining 50; a reduction of zero or
// less prints the plain depth.
std::string DepthText(std::int32_t h, double t) {
    if (t > 0)
        return "D=" + rt::Str(h) + "-" + rt::Str(t) + "=" + rt::Str(h - t) + "cm";
    return "D=" + rt::Str(h) + "cm";
}

}  // namespace

// Works out positions without drawing. The steps build on each other: edges and length give the
// scale, the scale gives the axes, these give the faces, and the haunches start from the faces.
// The member number is used as a table index unchecked.
BeamElevation BeamElevationOf(std::int32_t member, const BeamRecord& b) {
    const BeamEntry& e = Model.BeamTable[member];
    BeamElevation g;
    // A nonzero axial force moves the left edge 80 pixels to the right. On a narrow plan the right
    // edge stays at 955, so the drawing shrinks from 305 to 225 pixels; otherwise it keeps its
    // width of 300.
    g.X0 = b.Get(BeamRecord::AxialForce, 1) == 0 ? 650 : 730;
    g.XR = MainState.PlanWidth < 1000 ? 955 : g.X0 + 300;
    const double xi = common::AxisCrossX(e.LineAxis, e.StartAxis), yi = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double xj = common::AxisCrossX(e.LineAxis, e.EndAxis), yj = common::AxisCrossY(e.LineAxis, e.EndAxis);
    g.Length = std::hypot(xj - xi, yj - yi);
    // A zero length could make the divisor of the scale zero when both support distances are zero
    // too.
    if (g.Length == 0) g.Length = 0.5;
    // The outer support distances are capped at 0.5 m, so a very wide support cannot squeeze the
    // span.
    const double a = std::min<double>(b.Get(BeamRecord::StartSupportOuter), 0.5);
    const double z = std::min<double>(b.Get(BeamRecord::EndSupportOuter), 0.5);
    // 20 pixels stay free at each side. Edges 650 and 955, a length of 5 m and outer distances of
    // 0.25 m give 265 / 5.5 = 48.2 pixels per metre; the axes fall near 682 and 923.
    g.Scale = (g.XR - g.X0 - 40) / (g.Length + a + z);
    g.AxisI = g.X0 + 20 + g.Scale * a;
    g.AxisJ = g.AxisI + g.Scale * g.Length;
    g.FaceI = g.AxisI + g.Scale * b.Get(BeamRecord::StartSupportInner);
    g.FaceJ = g.AxisJ - g.Scale * b.Get(BeamRecord::EndSupportInner);
    g.DropL = g.DropR = e.V9;
    g.WidthL = e.V10;
    g.WidthR = e.V11;
    // A strip takes drop and width from its columns, with half of V6 as the width to either side.
    // An end without a valid column keeps the values of the beam entry set above.
    if (IsSlabStrip(member)) {
        const std::int16_t ci = b.Get(BeamRecord::StartColumn), cj = b.Get(BeamRecord::EndColumn);
        if (ci >= 1 && ci <= 15001) {
            g.DropL = Model.ColumnTable[ci].V8;
            g.WidthL = Model.ColumnTable[ci].V6 / 2.0;
        }
        if (cj >= 1 && cj <= 15001) {
            g.DropR = Model.ColumnTable[cj].V8;
            g.WidthR = Model.ColumnTable[cj].V6 / 2.0;
        }
    }
    // Widths are in cm, hence the division by 100. The limits stop a long haunch at the opposite
    // face.
    g.HaunchL = std::min(g.FaceI + g.Scale * g.WidthL / 100, g.FaceJ);
    g.HaunchR = std::max(g.FaceJ - g.Scale * g.WidthR / 100, g.FaceI);
    return g;
}

// Walks from the top left corner down, along the underside to the right, up and back. The heights
// are fixed at 100, 110 and 120, so a drop shows that a haunch exists, not how deep it is. Without
// haunches the polygon has five points.
std::vector<gui::PointApi> BeamOutline(const BeamElevation& g, bool slabStrip) {
    std::vector<gui::PointApi> pts{{Px(g.AxisI), 100}, {Px(g.AxisI), 110}};
    if (g.DropL > 0 && g.WidthL > 0) {
        // Lowers the second point, the left bottom corner, in place. A beam then slopes from there
        // to 110 at the haunch end, while a strip gets an extra point at 120 and so a vertical
        // step.
        pts[1].y = 120;
        if (slabStrip) pts.push_back({Px(g.HaunchL), 120});
        pts.push_back({Px(g.HaunchL), 110});
    }
    if (g.DropR > 0 && g.WidthR > 0) {
        pts.push_back({Px(g.HaunchR), 110});
        if (slabStrip) pts.push_back({Px(g.HaunchR), 120});
        pts.push_back({Px(g.AxisJ), 120});
    } else {
        pts.push_back({Px(g.AxisJ), 110});
    }
    pts.push_back({Px(g.AxisJ), 100});
    pts.push_back({Px(g.AxisI), 100});
    return pts;
}

// Draws from BeamSheet, which must hold the member's records, and writes the axis positions and
// text columns back into it. A strip with finite-element results sets LeftAxisColumn alone; AxisX
// and RightAxisColumn then keep their earlier values.
void DrawBeamElevation(std::int32_t member) {
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (!p) return;
    BeamSheetState& s = BeamSheet;
    const BeamRecord& b = s.Beam;
    const BeamEntry& e = Model.BeamTable[member];
    const bool strip = IsSlabStrip(member);
    std::int32_t c = 40;

    if (ResultFiles.FeaResultsFlag == 0 || !strip) {
        const BeamElevation g = BeamElevationOf(member, b);
        std::string lengthText = "L=" + common::FormatNum(g.Length, "###0.0##") + "m";
        if (e.V16 != 0) lengthText += "   Rh=" + common::FormatNum(e.V16 / 1000.0, "###0.0##") + "m";
        SmallText(lengthText, (g.AxisI + g.AxisJ) / 2 - 20, 130);

        const std::vector<gui::PointApi> pts = BeamOutline(g, strip);
        p->SetFillStyle(gui::vbFSSolid);
        p->SetFillColor(QBColor(7));
        p->SetForeColor(RGB(240, 240, 240));
        p->Polygon(pts.data(), static_cast<int>(pts.size()));
        p->SetFillStyle(gui::vbFSTransparent);

        const std::int32_t codeI = e.V10, codeJ = e.V11;
        // A negative code draws the symbol at any depth, a code of 1 or more just when depth plus
        // V9 stays below 10, and 0 never. Depth 8 with V9 0 and code 1 draws it.
        if ((e.Depth + e.V9 < 10 && codeI >= 1) || codeI < 0) EndSymbol(*p, g.FaceI, 1, codeI);
        if ((e.Depth + e.V9 < 10 && codeJ >= 1) || codeJ < 0) EndSymbol(*p, g.FaceJ, -1, codeJ);

        // The outline runs from axis to axis, so the support box is painted afterwards to cover
        // the part between axis and face.
        const std::string left = SupportBox(*p, g.X0 + 20, g.FaceI, b.Get(BeamRecord::StartColumn),
                                            b.Get(BeamRecord::StartCrossBeam1), b.Get(BeamRecord::StartCrossBeam2));
        SmallText(left, g.AxisI - 10, 70);
        // The true distance is printed, even where the drawing caps it at 0.5 m.
        SmallText(common::FormatNum(b.Get(BeamRecord::StartSupportOuter), "###0.###"), g.AxisI - 20, 140);
        SmallText(common::FormatNum(b.Get(BeamRecord::StartSupportInner), "###0.###"), g.AxisI + 10, 140);
        if (s.LeftNeighbour >= 1) SmallText(MemberLabel(s.LeftNeighbour), g.X0, 100);
        AxisMark(*p, g.AxisI);

        const std::string right = SupportBox(*p, g.FaceJ, g.XR - 20, b.Get(BeamRecord::EndColumn),
                                             b.Get(BeamRecord::EndCrossBeam1), b.Get(BeamRecord::EndCrossBeam2));
        SmallText(right, g.AxisJ - 10, 70);
        SmallText(common::FormatNum(b.Get(BeamRecord::EndSupportInner), "###0.###"), g.AxisJ - 20, 140);
        SmallText(common::FormatNum(b.Get(BeamRecord::EndSupportOuter), "###0.###"), g.AxisJ + 10, 140);

        p->SetDrawStyle(gui::vbDashDot);
        p->Line(g.AxisI, 80, g.AxisI, 140, QBColor(14));
        p->Line(g.AxisJ, 80, g.AxisJ, 140, QBColor(14));
        // Back to solid lines before the right axis mark, which would otherwise come out dashed.
        p->SetDrawStyle(gui::vbSolid);
        if (s.RightNeighbour >= 1) SmallText(MemberLabel(s.RightNeighbour), g.XR - 15, 100);
        AxisMark(*p, g.AxisJ);
        SmallText("KTIP=" + rt::Str(b.Get(BeamRecord::EndCondition)), (g.AxisI + g.AxisJ) / 2 - 20, 95);
        s.AxisX[0] = std::nearbyint(g.AxisI);
        s.AxisX[1] = std::nearbyint(g.AxisJ);

        // One text column is taken as 8 pixels: an axis at 682 gives column 85. The data texts
        // below are placed relative to these columns and so follow the drawing.
        c = Px(g.AxisI / 8);
        const std::int32_t r = Px(g.AxisJ / 8);
        s.LeftAxisColumn = c;
        s.RightAxisColumn = r;
        p->SetForeColor(QBColor(11));
        TextOutFont("B=" + rt::Str(e.Width) + "cm", c - 2, 3, 0);
        TextOutFont(DepthText(e.Depth, s.SlabReduction), c - 2, 4, 0);
        TextOutFont("I=" + rt::Str(b.Get(BeamRecord::StartNode)), c + 5, 6, 0);
        TextOutFont("J=" + rt::Str(b.Get(BeamRecord::EndNode)), r - 5, 6, 0);
        // The member's own behaviour factor, where the project lets members have one.
        if (common::Materials.MemberBehaviourMode > 0 && e.BehaviourFactor > 0)
            TextOutFont("Req=" + common::FormatNum(e.BehaviourFactor, "#0.0##"), c + 37, 3, 0);
        TextOutFont("MATERIAL=" + MaterialText(member), c + 8, 5, 0);
        if (!strip) {
            TextOutFont("Tabla:", c + 10, 3, 0);
            // The row is raised just before a flange is printed, so a second flange without a
            // first one moves up to row 3.
            int row = 2;
            const BeamRebarRecord& k = s.Rebar;
            if (k.Get(BeamRebarRecord::FlangeB1) >= 1)
                TextOutFont("B1/D1=" + rt::Str(k.Get(BeamRebarRecord::FlangeB1)) + "/" +
                                rt::Str(k.Get(BeamRebarRecord::FlangeD1)) + "cm",
                            c + 17, ++row, 0);
            if (k.Get(BeamRebarRecord::FlangeB2) >= 1)
                TextOutFont("B2/D2=" + rt::Str(k.Get(BeamRebarRecord::FlangeB2)) + "/" +
                                rt::Str(k.Get(BeamRebarRecord::FlangeD2)) + "cm",
                            c + 17, ++row, 0);
        }
        p->SetForeColor(QBColor(10));
        TextOutFont("Dyf:", c - 2, 11, 0);
        p->SetForeColor(QBColor(11));
        TextOutFont(rt::Str(b.Get(BeamRecord::DiaphragmRowA)), c + 4, 11, 0);
        TextOutFont(rt::Str(b.Get(BeamRecord::DiaphragmRowB)), r - 4, 11, 0);
        return;
    }

    // A slab strip of the finite-element model: the data texts only.
    s.LeftAxisColumn = c;
    p->SetForeColor(QBColor(11));
    TextOutFont("B=" + rt::Str(e.Width) + "cm", 40, 3, 0);
    TextOutFont(DepthText(e.Depth, s.SlabReduction), 40, 4, 0);
    TextOutFont("MATERIAL=" + MaterialText(member), 50, 3, 0);
}

}  // namespace virmon
