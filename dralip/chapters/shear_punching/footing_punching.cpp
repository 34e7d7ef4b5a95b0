/*
 * Checks a single footing for punching by the column, or pair of columns, standing on it, and
 * prints the result with a table and a sketch. CheckFootingPunching reads the records, brings the
 * column outline into the footing's frame, obtains the critical section from it, evaluates
 * fourteen load combinations and prints the governing values. The outline lives in the shared work
 * polygon from its building until the sketch, so nothing in between may load another one. Printing
 * moves the engine's shared line position, from which the sketch later takes its height. An early
 * return before the printing part leaves the result not marked as printed.
 */
#include "dralip/chapters/shear_punching/footing_punching.h"

#include "common/geometry/point_in_closed_polygon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/geometry/segment_crossing.h"
#include "engineering/punching/footing_critical_section.h"
#include "engineering/punching/footing_punching_rows.h"
#include "engineering/punching/perimeter_vertex.h"
#include "engineering/punching/punching_verdict.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/column_outline_points.h"
#include "dralip/plan/footing_outline.h"
#include "dralip/plan/outline_points.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "model/settings/option_flags.h"

namespace dralip::shear_punching {

namespace {

using VM = model::VerticalMemberRecord;
using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
namespace ff = model::foundationfields;
namespace sf = model::sheetfields;
using common::LangText;

// Limit on the outline's points, the repeated closing point included. TooManyPoints names the same
// number in its text, so the two have to change together.
constexpr std::size_t MaxEntries = 100;

// One combination's moment factors and design values.
struct CombinationCheck {
    double MX = 0, MY = 0, gx = 1, gy = 1;
    double Xforce = 0, Yforce = 0, Xres = 0, Yres = 0, phi = 0;
};

// The one switch between the two sets of rules: it changes the concrete strength, the factors and
// governing choice, and the printed formula.
bool Aci() { return common::Materials.DesignCodeIndex == 3; }

// Declared ahead because TooManyPoints uses it before its definition. The default for bold stands
// here and may not be repeated at the definition.
void Line(const std::string& text, int bold = 0);

// A footing whose outline or cut perimeter would pass the entries the check
// holds: a note line, and the chapter goes on with the next footing.
void TooManyPoints(const model::SingleFootingEntry& e) {
    Line(" " + rt::RTrim(e.Label) +
         LangText(" TEKIL TEMELI: ZIMBALAMA ÇEVRESİ 100 NOKTAYI AŞIYOR, HESAP YAPILMADI.",
                  " SINGLE FOOTING: THE PUNCHING PERIMETER PASSES 100 POINTS, NOT CHECKED."));
}

// The step of 3 comes before the printing, so Engine.LineY ends on the line just written; the
// sketch's height depends on that. The left edge is passed as a local copy, so Engine.LineX stays
// as it is.
void Line(const std::string& text, int bold) {
    double x = Engine.LineX;
    int offset = 0;
    Engine.LineY += 3;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, 8, bold);
}

// h and d as their shortest decimal text with a leading blank.
std::string Plain(double v) { return (v >= 0 ? " " : "") + common::StrDot(v); }

// Cut (not rounded) to two decimals when above 0. The column outline is
// held in single precision, so the section's points and centroid lie up to
// a few millionths of a cm off their values (a centroid at 55.0000005 for
// 55): a value less than a ten-thousandth of a cm short of a hundredth is
// not cut down to the hundredth below.
double CutTwo(double v) { return v > 0 ? std::floor(v * 100 + 0.01) / 100 : v; }

}  // namespace

// Fixes the tolerance of the shared test at 0.001, in the units of the coordinates passed in.
std::int16_t PointInPolygon(double x, double y, const std::vector<double>& px, const std::vector<double>& py,
                            std::int32_t count) {
    return static_cast<std::int16_t>(common::PointInClosedPolygon(x, y, px, py, count, 0.001));
}

std::int16_t VertexIsConvex(std::int32_t k, std::int32_t n, const std::vector<double>& x, const std::vector<double>& y) {
    return static_cast<std::int16_t>(engineering::PerimeterVertexKept(k, n, x, y));
}

// Works on shared state: it overwrites the work polygon and vertical record buffer 0, and moves
// the print position. Every input that cannot be checked returns early, silently except for an
// outline or perimeter with too many points, which gets a note line.
FootingPunchingResult CheckFootingPunching(std::int16_t footing, std::int32_t firstRecord) {
    FootingPunchingResult res;
    const model::ProjectModel& m = model::Model;
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    // Tested before the number is used as an index into the footing table.
    if (footing < 1 || footing > 1000) return res;
    FR fr;
    TD td;
    rt::Get(model::FoundationFileNo, firstRecord, fr);
    // The design file is optional. Without it td keeps its initial state; it serves only the tie
    // beam note, not the check.
    if (rt::Files.IsOpen(model::FoundationDesignFileNo)) rt::Get(model::FoundationDesignFileNo, firstRecord, td);
    // 1. The column.
    const std::int32_t column = fr.Get(FR::ColumnA), second = fr.Get(FR::ColumnB);
    if (!m.ColumnTable.InRange(column) || column < 1) return res;
    // A reference to a shared buffer, not a copy of the record. Step 15 therefore reads the record
    // again before taking the case forces.
    VM& col = model::WorkBuffers.Vertical[0];
    rt::Get(model::ColumnFileNo, column, col);
    // A divisor of 0 or less would break the division below; 1 takes its place.
    const std::int32_t divisor = std::max(m.ColumnDivisor, 1);
    const std::int32_t number = m.ColumnTable[column].Number;
    // The remainder of the column number is its node: number 305 with divisor 100 gives node 5.
    const std::int32_t node = number - number / divisor * divisor;
    if (node < 1 || node > 10001) return res;
    // 2. The footing.
    const model::SingleFootingEntry& fe = m.SingleFootingTable[footing];
    const double h = ff::FootingThicknessOrDefault(fe), d = engineering::FootingEffectiveDepth(h, o.FoundationCover);
    const double Lx = ff::FootingSizeX(fe), Ly = ff::FootingSizeY(fe);
    // Degrees to radians, as for the other angles here.
    double footAngle = ff::FootingAngle(fe) / 57.29578;
    // 3. The column faces from the column point.
    const FootingGroup group = BuildFootingOutline(footing);
    if (group.Member == 0) return res;
    const double eNegX = group.Frame.Left, ePosX = group.Frame.Right, eNegY = group.Frame.Bottom, ePosY = group.Frame.Top;
    // 4. The column point in the footing frame.
    const auto place = [](int mode, double L, double eNeg, double ePos) {
        // Mode 0 leaves equal margins outside the column faces, mode 1 sets the far face on the
        // footing's far edge, any other mode sets the near face on the edge at 0. With L = 200,
        // eNeg = 20 and ePos = 30 the column point lies at 95, 170 or 20; in mode 0 the faces are
        // then at 75 and 125, 75 from either edge.
        if (mode == 0) return L / 2 + (eNeg - ePos) / 2;
        if (mode == 1) return L - ePos;
        return eNeg;
    };
    const double nodeX = place(ff::FootingOffsetModeX(fe), Lx, eNegX, ePosX);
    const double nodeY = place(ff::FootingOffsetModeY(fe), Ly, eNegY, ePosY);
    // The footing's corners for the sketch, from index 1, with point 5 repeating point 1 so that
    // four edges can be drawn in a loop.
    const std::vector<double> fx = {0, 0, Lx, Lx, 0, 0}, fy = {0, 0, 0, Ly, Ly, 0};
    // 5. The column outline.
    common::WorkPolygonState& w = common::WorkPolygon;
    // Every kind but the polygon builds its outline from its column row, as
    // the viewer's footing check does: an outline is never one an earlier
    // footing left behind.
    const std::int32_t kind = sf::NodeSectionKind(node);
    double colAngle = 0;
    if (second < 1) {
        if (kind == 3) {
            colAngle = sf::NodeAngle(node) / 57.29578;
            // Column indices past the column count are brought back by that count before the
            // polygon table is asked; an index outside the table loads polygon 0.
            const std::int32_t k = column > sf::ColumnCount() ? column - sf::ColumnCount() : column;
            LoadElementPolygon(m.PolygonColumnTable.InRange(k) ? sf::PolygonNo(k) : 0);
            for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
                // The node offsets are divided by 10 to match the outline's cm. They are added for
                // a polygon column but subtracted for kind 2 below.
                w.WorkPolygonX[i] = static_cast<float>(w.WorkPolygonX[i] + sf::NodeOffsetX(node) / 10.0);
                w.WorkPolygonY[i] = static_cast<float>(w.WorkPolygonY[i] + sf::NodeOffsetY(node) / 10.0);
            }
        } else {
            // Emptied first, so that an outline left unbuilt ends at the point count test below
            // instead of being checked with an earlier footing's points.
            w.WorkPolygonCount = 0;
            ColumnOutlinePoints(node, column, 0);
            if (kind == 2)
                for (std::int32_t i = 1; i <= w.WorkPolygonCount; ++i) {
                    w.WorkPolygonX[i] = static_cast<float>(w.WorkPolygonX[i] - sf::NodeOffsetX(node) / 10.0);
                    w.WorkPolygonY[i] = static_cast<float>(w.WorkPolygonY[i] - sf::NodeOffsetY(node) / 10.0);
                }
        }
    } else {
        // Two columns: the rectangle of the four extents, turned once by the
        // column's angle (the common turn below is left out for it).
        footAngle = -sf::NodeAngle(node) / 57.29578;
        // Corners about the column point from its four face distances, the fifth closing the ring.
        // The turn is written out here, so the rotation further down must stay limited to the
        // single column or the pair would be turned twice.
        const double u[5] = {-eNegX, -eNegX, ePosX, ePosX, -eNegX}, v[5] = {-eNegY, ePosY, ePosY, -eNegY, -eNegY};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = static_cast<float>(u[i] * std::cos(footAngle) - v[i] * std::sin(footAngle));
            w.WorkPolygonY[i + 1] = static_cast<float>(u[i] * std::sin(footAngle) + v[i] * std::cos(footAngle));
        }
        w.WorkPolygonCount = 5;
    }
    const std::int32_t n = w.WorkPolygonCount;
    // Tested before the points are copied and the section is built from them.
    if (static_cast<std::size_t>(n) > MaxEntries) {
        TooManyPoints(fe);
        return res;
    }
    // The last point repeats the first, so fewer than 4 points enclose no area.
    if (n < 4) return res;
    double area2 = 0, cx = 0, cy = 0;
    for (std::int32_t i = 1; i <= n - 1; ++i) {
        // The cross products are taken in double because the points are stored in single
        // precision. Their sum is twice the signed area, positive or negative with the direction
        // of the outline.
        const double t = static_cast<double>(w.WorkPolygonX[i]) * w.WorkPolygonY[i + 1] -
                         static_cast<double>(w.WorkPolygonX[i + 1]) * w.WorkPolygonY[i];
        area2 += t;
        cx += (w.WorkPolygonX[i] + w.WorkPolygonX[i + 1]) * t;
        cy += (w.WorkPolygonY[i] + w.WorkPolygonY[i + 1]) * t;
    }
    // The centroid is the weighted sum over six times the area, that is three times area2. A 40 x
    // 60 rectangle with a corner at 0 gives area2 = 4800 and cx = 288000, so 288000 / 14400 = 20.
    // An outline without area takes 0, the column point.
    const double c0x = area2 != 0 ? cx / (3 * area2) : 0, c0y = area2 != 0 ? cy / (3 * area2) : 0;
    // The turn has to come before the shift: here the points still lie about the column point,
    // afterwards about the footing's corner.
    if (second < 1) common::RotatePolygon(footAngle - colAngle);
    for (std::int32_t i = 1; i <= n; ++i) {
        w.WorkPolygonX[i] = static_cast<float>(w.WorkPolygonX[i] + nodeX);
        w.WorkPolygonY[i] = static_cast<float>(w.WorkPolygonY[i] + nodeY);
    }
    // 6. to 13. The critical section: the perimeter at d/2, cut by the
    // footing's edges and closed along them, its convex corners; the sums
    // take the section's own sides only (the closing segments along the
    // footing edges left out), the widths and far points the start points of
    // those sides: in a corner footing the point where the perimeter leaves
    // the footing ends the last side and is no start.
    std::vector<double> ox(static_cast<std::size_t>(n) + 1, 0), oy(static_cast<std::size_t>(n) + 1, 0);
    // Copied in double and with the same indices from 1; element 0 is only filler.
    for (std::int32_t i = 1; i <= n; ++i) ox[std::size_t(i)] = w.WorkPolygonX[i], oy[std::size_t(i)] = w.WorkPolygonY[i];
    engineering::FootingSectionRules sectionRules;
    sectionRules.ReachOfSegmentStarts = true;
    const engineering::FootingCriticalSection cs = engineering::FootingCriticalSectionOf(ox, oy, d, h, Lx, Ly, sectionRules);
    if (cs.Overflow) {
        TooManyPoints(fe);
        return res;
    }
    // These counts steer the output: countK selects between the full block and the note that no
    // check is needed, and nSeg runs the sketch of the perimeter.
    const std::int32_t countK = cs.Count, kept = cs.Kept, nSeg = cs.SegmentCount;
    const std::int32_t first = cs.Cut ? 1 : 0;
    const double Up = cs.Up, Ac = cs.Ac, Ex = cs.xc, Ey = cs.yc, Ix = cs.Ix, Iy = cs.Iy, xFar = cs.xfar, yFar = cs.yfar;
    // Without a shear area nothing is printed, not even the note that the check is not required.
    if (Ac <= 0) return res;
    double Ap = cs.SignedArea;
    // If the section reports no enclosed area, the column's own area stands in.
    if (Ap == 0) Ap = std::fabs(area2 / 2);
    // 14. Materials.
    const auto& mat = common::Materials;
    const std::int32_t cls = m.FoundationConcreteClass;
    // Negative strengths are raised to 0 so that the root stays defined. A strength of 250 with a
    // material factor of 1.5 gives 1.106 * 15.81 / 1.5 = 11.66 kgf/cm². Under ACI the plain root
    // is used with no material factor, and a class outside the table gives 0.
    double fctd = 1.106 * std::sqrt(std::max<double>(common::ConcreteStrength(cls), 0)) / common::MaterialFactor(2);
    if (Aci()) fctd = std::sqrt(mat.ConcreteClassStrength.InRange(cls) ? std::max<double>(mat.ConcreteClassStrength[cls], 0) : 0);
    const double Vp = Up * fctd * d / 1000;
    double liveFactor = 1;
    if (model::LiveLoadReductionOfVerticalMembers(column_wall::ColumnWallSettings.LiveLoadReductionOptions)) {
        // Stored in thousandths: 850 reduces live load to 0.85. A value of 0 or less, or above
        // 1000, means no reduction here.
        liveFactor = col.Get(VM::LiveLoadPermille) / 1000.0;
        if (liveFactor <= 0 || liveFactor > 1) liveFactor = 1;
    }
    // 15. The combinations.
    rt::Get(model::ColumnFileNo, column, col);
    // The fourteen combinations of the column punching check, in the
    // footing's own axes and without a seismic multiplier.
    engineering::PunchingCaseForces forces;
    // The twelve load cases sit at indices 1 to 12. The moments are those at the column's bottom
    // end, where it meets the footing.
    for (int c = 1; c <= 12; ++c) {
        const auto k = static_cast<std::size_t>(c);
        forces.F[k] = col.Get(VM::AxialForce, c);
        forces.Mx[k] = col.Get(VM::BottomMomentX, c);
        forces.My[k] = col.Get(VM::BottomMomentY, c);
    }
    engineering::PunchingFactors factors;
    factors.DeadFactor = o.DeadFactor, factors.LiveFactor = o.LiveFactor;
    factors.LiveReduction = liveFactor, factors.SeismicMultiplier = 1;
    // The angle 0 leaves the moments in the axes they are stored in.
    const std::array<engineering::PunchingRow, 14> comb = engineering::PunchingCombinations(forces, factors, 0);
    // 16. The widths.
    const double bx = cs.bx, by = cs.by;
    // 17. The moment factors (those of the column check without the wall
    // margin) and the governing combinations.
    engineering::EccentricitySection es;
    es.Kind = kind;
    // Area goes in as m², while widths and centroid stay in cm. A vanishing area becomes 1 so that
    // it cannot act as a zero divisor.
    es.Area = std::fabs(Ap * 0.0001) == 0 ? 1 : std::fabs(Ap * 0.0001);
    es.B1 = bx, es.B2 = by, es.Xc = Ex, es.Yc = Ey, es.Ix = Ix, es.Iy = Iy, es.Up = Up, es.d = d;
    const double width = m.ColumnTable[column].SizeX;
    // Column width plus d, in m: the diameter of a circle d/2 outside a round column. 50 cm with d
    // = 40 gives 0.9.
    es.D0 = width / 100 + d / 100;
    engineering::FootingPunchingSectionValues sv;
    sv.Aci = Aci();
    // The far distances are measured from the section's centroid, not from the footing's corner,
    // hence the differences.
    sv.Vpr = Vp, sv.Ix = Ix, sv.Iy = Iy, sv.FarX = std::fabs(xFar - Ex), sv.FarY = std::fabs(yFar - Ey), sv.Up = Up, sv.d = d;
    sv.GravityPhi = mat.PhiFactors[4], sv.SeismicPhi = mat.PhiFactors[5];
    // A direction without a second moment has no design force under ACI 318;
    // a governing resistance of 0 stays.
    engineering::FootingPunchingRules rules;
    rules.NoInertiaNoForce = true;
    rules.ResistanceAtLeastOne = false;
    // Builds the design row of one combination: 0.4 of each moment, without its sign, goes into
    // the check. N = 100 t with a moment of 50 t·m gives 20 t·m and an eccentricity of 0.2 m.
    // Without compression the eccentricity has no meaning and would divide by zero or turn
    // negative, so the moment factors keep their initial values.
    const auto row = [&](const engineering::PunchingRow& cb) {
        engineering::FootingPunchingRow r;
        r.Case = cb.Case;
        r.N = cb.Vd;
        r.Mx = 0.4 * std::fabs(cb.Mx);
        r.My = 0.4 * std::fabs(cb.My);
        if (r.N > 0) engineering::RowEccentricityFactors(r.N, r.Mx / r.N, r.My / r.N, es, r.GammaX, r.GammaY);
        engineering::FootingPunchingRowForces(r, sv, rules);
        return r;
    };
    // Recomputes a row for the printed table. Section values and rules do not change after this
    // point, so the table shows the same numbers the governing choice was made from.
    const auto check = [&](const engineering::PunchingRow& cb) {
        const engineering::FootingPunchingRow f = row(cb);
        CombinationCheck r;
        r.MX = f.Mx, r.MY = f.My, r.gx = f.GammaX, r.gy = f.GammaY;
        r.Xforce = f.Vdx, r.Yforce = f.Vdy, r.Xres = f.Vpx, r.Yres = f.Vpy, r.phi = f.Phi;
        return r;
    };
    std::array<engineering::FootingPunchingRow, 14> rows;
    for (std::size_t k = 0; k < comb.size(); ++k) rows[k] = row(comb[k]);
    const engineering::FootingPunchingGoverning g = engineering::GoverningFootingPunching(rows, Aci(), countK, rules);
    res.Vdx = g.Vdx, res.Mxg = g.Mx, res.gammaX = g.GammaX, res.Vpx = g.Vpx, res.phiX = g.PhiX;
    res.Vdy = g.Vdy, res.Myg = g.My, res.gammaY = g.GammaY, res.Vpy = g.Vpy, res.phiY = g.PhiY;
    res.Failed = g.Failed;
    // From here on every path prints at least the heading and a note.
    res.Printed = true;
    res.h = h, res.d = d, res.Lx = Lx, res.Ly = Ly, res.Up = Up, res.Ac = Ac, res.Ex = Ex, res.Ey = Ey, res.Ix = Ix,
    res.Iy = Iy, res.xFar = xFar, res.yFar = yFar, res.fctd = fctd, res.Vp = Vp, res.Count = countK, res.Kept = kept,
    res.First = first;

    // The block and the sketch.
    const double F = model::Options.ForceUnitFactor, M = common::NumberText.MomentUnitFactor;
    const std::string forceUnit = model::Options.ForceUnitText, momentUnit = model::Options.MomentUnitText;
    // The page is changed before the block begins if less than 70 is left, because the sketch is
    // laid out beside the text and needs both on one page. A text file takes the rule line instead
    // at any position.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 70) {
        PrintPageHeader(1);
    } else {
        Engine.LineY += 2;
        PrintLineSegment(Engine.LineX - 3, Engine.LineY + 1, Engine.PageWidthMm - 1, Engine.LineY + 1, 0, -1, 1, 0);
    }
    // The sketch's upper edge is fixed before the first text line; its height is later the
    // distance the text has moved down from here.
    const double top = Engine.LineY + 5, left = 140;
    std::string heading = " " + rt::RTrim(fe.Label) +
                          PrintableText(LangText(" TEKIL TEMELI ZIMBALAMA HESABI", " SINGLE FOUNDATION PUNCHING DESIGN")) + "    (" +
                          common::ElementLetter("S") + std::to_string(number);
    if (second >= 1 && m.ColumnTable.InRange(second))
        heading += " + " + common::ElementLetter("S") + std::to_string(m.ColumnTable[second].Number);
    Line(heading + ")", 1);
    Engine.LineY += 1;
    const auto fn = [](double v, const char* p) { return common::FormatNum(v, p); };
    Line("D=" + Plain(h) + " cm  d=" + Plain(d) + " cm  Up=" + fn(Up, "###0.0#") + " cm  fctd=" +
         fn(model::Options.StressUnitFactor * fctd, "###0.0#") + model::Options.StressUnitText);
    if (countK >= 4) {
        Line("Ac =" + fn(Ac / 10000, "###0.0###") + "m²  Ex =" + fn(Ex, "###0.0") + "cm  Ey =" + fn(Ey, "###0.0") + "cm" +
             ",  \xE2x=" + rt::LTrim(rt::Str(res.phiX)) + ",  \xE2y=" + rt::LTrim(rt::Str(res.phiY)));
        Line("Ix =" + fn(Ix / 1e8, "####0.0#####") + "m4   Iy =" + fn(Iy / 1e8, "####0.0#####") + "m4" + "  Xt=" +
             Plain(CutTwo(std::fabs(xFar - Ex))) + " cm    Yt=" + Plain(CutTwo(std::fabs(yFar - Ey))) + " cm");
        // Under ACI a single force is shown, the larger of the two directions.
        std::string forces = Aci() ? "Vd =" + fn(F * std::max(res.Vdx, res.Vdy), "#####0.0#") + forceUnit
                                   : "Vdx=" + fn(F * res.Vdx, "#####0.0#") + "  Vdy=" + fn(F * res.Vdy, "#####0.0#") + forceUnit;
        Line(forces + "   Mx =" + fn(M * res.Mxg, "#####0.0#") + "  My =" + fn(M * res.Myg, "#####0.0#") + momentUnit +
             "   Yx=" + fn(res.gammaX, "#0.0##") + "  Yy=" + fn(res.gammaY, "#0.0##"));
        Line(Aci() ? "Vxd =  Vd + Y \xB7(Mx \xB7 Xt / Ix) \xB7 Up \xB7 d < Vp =  \xE2 \xB7 fctd \xB7 Up \xB7 d"
                   : "Vp = Y \xB7 fctd \xB7 Up \xB7 d > Vd");
        // Compares the unscaled values and scales only the text. Equal force and resistance count
        // as sufficient.
        const auto verdict = [&](const char* name, double Vd, double Vpv) {
            std::string t = std::string(name) + fn(F * Vd, "###0.##") + forceUnit;
            if (Vd > Vpv)
                t += "> Vp=" + FieldNum(F * Vpv, 7, 2) + forceUnit + LangText(" ZIM. YETERSIZ !!", " PUNCH NOT OK.   ");
            else
                t += "< Vp=" + FieldNum(F * Vpv, 7, 2) + forceUnit + LangText(" ZIM. YETERLI.", " PUNCH OK.    ");
            Line(t);
        };
        verdict("Vxd=", res.Vdx, res.Vpx);
        verdict("Vyd=", res.Vdy, res.Vpy);
        // Only a remark: the tie beam entry does not change res.Failed.
        if (res.Failed && td.Get(TD::TieBeamPunching) > 0)
            Line(LangText("ZIMBALAMA DONATISI, BAG KIRISI ILE SAGLANMAKTADIR.", "PUNCHING REBAR PROVIDE BY TIE BEAM                "));
        // Cell widths of the table, to be kept in step with the row below: 15 for the label, 7 for
        // a moment, 8 for a force, and 9 for a resistance of 7 characters plus a mark of 2.
        const std::initializer_list<int> cells = {15, 7, 8, 9, 7, 8, 9};
        Line(slab_beam::RuleLine("", cells, '\xDA', '\xC2', '\xBF'));
        Line(LangText("\xA1  Kombinasyon  \xA1  Mdx  \xA1   Vdx  \xA1   Vpx   \xA1  Mdy  \xA1   Vdy  \xA1   Vpy   \xA1",
                      "\xA1  Combination  \xA1  Mdx  \xA1   Vdx  \xA1   Vpx   \xA1  Mdy  \xA1   Vdy  \xA1   Vpy   \xA1"));
        Line(slab_beam::RuleLine("", cells, '\xC3', '\xC5', '\xB4'));
        for (std::size_t i = 1; i <= 14; ++i) {
            const engineering::PunchingRow& cb = comb[i - 1];
            const CombinationCheck r = check(cb);
            // The sign of Case is the direction of the earthquake and its size the load case: -9
            // prints as "-E(9)". The first six rows are the factored dead and live combinations
            // and show the number only.
            const int c = std::abs(cb.Case);
            std::string label = i <= 6 ? common::StrDot(static_cast<float>(o.DeadFactor)) + "G(1)+" + common::StrDot(static_cast<float>(o.LiveFactor)) + "Q(" + std::to_string(c) + ")"
                                       : std::string("G(1)+Q(2)") + (cb.Case > 0 ? "+" : "-") + "E(" + std::to_string(c) + ")";
            // Padded, then cut to exactly 15 so that the borders stay aligned. "1.4G(1)+1.6Q(2)"
            // and "G(1)+Q(2)+E(10)" just fill the cell; a longer label loses its end.
            label = rt::Left(label + std::string(15, ' '), 15);
            const auto mark = [](double v, double res) { return v > res ? std::string(" \xF1") : std::string(" \xF2"); };
            Line("\xA1" + label + "\xA1" + FieldNum(F * r.MX, 7, 2) + "\xA1" + FieldNum(F * r.Xforce, 8, 2) + "\xA1" +
                 FieldNum(F * r.Xres, 7, 2) + mark(r.Xforce, r.Xres) + "\xA1" + FieldNum(F * r.MY, 7, 2) + "\xA1" +
                 FieldNum(F * r.Yforce, 8, 2) + "\xA1" + FieldNum(F * r.Yres, 7, 2) + mark(r.Yforce, r.Yres) + "\xA1");
        }
        Line(slab_beam::RuleLine("", cells, '\xC0', '\xC1', '\xD9'));
    } else {
        Line(LangText("ZIMBALAMA ÇEVRESİ TEMEL DIŞINA ÇIKTIĞI İÇİN", "THE PUNCHING ACCOUNT IS NOT REQUIRED,"));
        Line(LangText("ZIMBALAMA HESABINA GEREK KALMAMIŞTIR", "BECAUSE THE STAPLING ENVIRONMENT IS OUT OF THE FOUNDATION"));
        // Room for the sketch: the few lines printed on this path would leave it a height of only
        // 8, with this step it has 58.
        Engine.LineY += 50;
    }
    if (Engine.OutputMode == OutputTextFile) return res;
    // The sketch beside the block.
    const double W = Engine.PageWidthMm - 8 - left, H = Engine.LineY - top;
    // Both sizes are divisors of the scale. The text block is already printed, so only the sketch
    // is skipped.
    if (Lx <= 0 || Ly <= 0) return res;
    // One scale for both directions keeps the proportions. With W = 60, H = 50 and a footing of
    // 200 x 250 the ratios are 0.3 and 0.2, and the smaller one fits both ways.
    const double scale = std::min(W / Lx, H / Ly);
    // Centred across the free width, but set against the lower end of the text's height.
    const double x0 = (W - Lx * scale) / 2 + left + 1, y0 = H - Ly * scale + top + 1;
    const auto X = [&](double x) { return x0 + scale * x; };
    const auto Y = [&](double y) { return y0 + scale * y; };
    for (std::size_t f = 1; f <= 4; ++f) PrintLineSegment(X(fx[f]), Y(fy[f]), X(fx[f + 1]), Y(fy[f + 1]), 0, -1, 1, 0);
    for (std::int32_t i = 1; i <= nSeg; ++i) {
        const engineering::FootingSectionSegment& g = cs.Segments[std::size_t(i)];
        PrintLineSegment(X(g.X1), Y(g.Y1), X(g.X2), Y(g.Y2), 1, -1, 1, 2);
        // The round column's perimeter consists of many short pieces, so their lengths are left
        // out and the total Up is written above the column instead.
        if (kind != 2)
            PrintSmallTextAt(common::FormatNum(g.Length, "##0"), (X(g.X1) + X(g.X2)) / 2 + 1, (Y(g.Y1) + Y(g.Y2)) / 2 - 1);
    }
    // Relies on the work polygon still holding the outline already shifted into the footing's
    // frame.
    for (std::int32_t i = 1; i <= n - 1; ++i)
        PrintLineSegment(X(w.WorkPolygonX[i]), Y(w.WorkPolygonY[i]), X(w.WorkPolygonX[i + 1]), Y(w.WorkPolygonY[i + 1]), 0, -1, 2, 0);
    // c0x and c0y were taken about the column point before the shift, so the column point's
    // position is added to place the label.
    const double Px = X(nodeX + c0x), Py = Y(nodeY + c0y);
    if (kind == 1) {
        PrintSmallTextAt(common::FormatNum(m.ColumnTable[column].SizeX, "##0") + "/" + common::FormatNum(m.ColumnTable[column].SizeY, "##0"),
                         Px - 3, Py + 1);
    } else if (kind == 2) {
        PrintSmallTextAt("R=" + common::FormatNum(width, "##0"), Px - 3, Py + 1);
        PrintSmallTextAt("Up=" + common::FormatNum(Up, "##0"), Px - 3, Py - (width + h) * scale / 2);
    }
    return res;
}

}  // namespace dralip::shear_punching
