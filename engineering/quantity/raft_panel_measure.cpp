/*
 * Measures one mat panel in two steps: RaftPanelInputOf collects the panel's records, its table
 * row and its neighbours' records into a plain input, and MeasureRaftPanel computes from that
 * input and the geometry helpers alone. The axis crossings give the side lengths for the formwork;
 * the neighbours give the bar extensions, which in turn decide the end bends and bar lengths. The
 * concrete comes from a second outline, moved in by the deductions.
 */
#include "engineering/quantity/raft_panel_measure.h"

#include <cmath>

#include "model/libraries/libraries.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace {

// These values index the edges, deductions, marks, neighbours, extensions and bends alike, and
// Support follows the same order, so they can't be renumbered on their own.
enum Side { A1 = 0, A2 = 1, B1 = 2, B2 = 3 };

// A clear width of 4.5 m at 20 cm gives 22 whole spacings and 23 bars.
double Count(double clear, double spacing) { return spacing > 0 ? std::floor(clear * 100 / spacing) + 1 : 0; }

// The corners in single precision, as the axis crossings are kept.
void Corner(const common::LineValue& a, const common::LineValue& b, double& x, double& y) {
    double cx = 0, cy = 0;
    common::CrossLines(a, b, cx, cy);
    x = static_cast<float>(cx), y = static_cast<float>(cy);
}

// The group's diameter of at least 10 (or 14) mm of the foundation bars.
double GroupDiameter(int from) {
    const auto& lib = model::BarLibraries;
    const long k = std::lrint(from == 10 ? lib.BarGroupFrom10[4] : lib.BarGroupFrom14[4]);
    // The library value is used as a table index, so anything outside 1 to 13 yields diameter 0
    // instead of a read beyond those rows.
    return k >= 1 && k <= 13 ? lib.BarTable[4][k] : 0;
}

}  // namespace

RaftPanelMeasure MeasureRaftPanel(const RaftPanelInput& in) {
    RaftPanelMeasure m;
    const double t = in.Thickness;
    double x[5] = {0, 0, 0, 0, 0}, y[5] = {0, 0, 0, 0, 0};
    // The corners go round the panel from a1/b1; slot 0 is unused.
    Corner(in.Edge[A1], in.Edge[B1], x[1], y[1]);
    Corner(in.Edge[A2], in.Edge[B1], x[2], y[2]);
    Corner(in.Edge[A2], in.Edge[B2], x[3], y[3]);
    Corner(in.Edge[A1], in.Edge[B2], x[4], y[4]);
    double side[4];
    side[B1] = std::hypot(x[2] - x[1], y[2] - y[1]);
    side[B2] = std::hypot(x[4] - x[3], y[4] - y[3]);
    side[A1] = std::hypot(x[4] - x[1], y[4] - y[1]);
    side[A2] = std::hypot(x[3] - x[2], y[3] - y[2]);
    // The formwork: a marked side is a joint with another part of the mat
    // whose length comes off; a free side adds its length.
    double E = 0, G = 0;
    for (const int k : {B1, B2, A1, A2}) {
        // The mark is tested before the neighbour, and an unmarked side with a neighbour adds
        // nothing. Two free sides of 5 m, a marked one of 4 m and one such side give E = 6 and G =
        // 10.
        if (in.Flag[k]) {
            E -= side[k];
        } else if (in.Neighbour[k] == 0) {
            E += side[k];
            G += side[k];
        }
    }
    // The extensions into the neighbours.
    double ext[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        // The extension left at 0 here is what later gives that end a bend.
        if (!in.Continues[k] || in.Neighbour[k] <= 0) continue;
        const double* o = in.NeighbourO[k];
        const double NLx = in.NeighbourLx[k], NLy = in.NeighbourLy[k];
        switch (k) {
            // Unmarked, the bars cross the neighbour's whole span plus 0.40 m. Marked, they reach
            // a quarter of its clear span plus one deduction: for 6 m with deductions of 0.2 that
            // is 5.6 / 4 + 0.2 = 1.6 m. The other sides mirror this.
            case A1: ext[k] = !in.Flag[k] ? NLx + 0.4 : (3 * o[A2] + NLx - o[A1]) / 4; break;
            case A2: ext[k] = !in.Flag[k] ? NLx + 0.4 : (NLx + 3 * o[A1] - o[A2]) / 4; break;
            case B1: ext[k] = !in.Flag[k] ? NLy + 0.4 : (3 * o[B2] + NLy - o[B1]) / 4; break;
            default: ext[k] = !in.Flag[k] ? NLy + 0.4 : (NLy + 3 * o[B1] - o[B2]) / 4; break;
        }
    }
    // A span above 10 m is taken from the corners.
    double Lx = in.Lx, Ly = in.Ly;
    if (Lx > 10) Lx = std::fabs(((x[2] - x[1]) + (x[3] - x[4])) / 4);
    if (Ly > 10) Ly = std::fabs(((y[4] - y[1]) + (y[3] - y[2])) / 4);
    const double cx = Lx - in.O[A1] - in.O[A2], cy = Ly - in.O[B1] - in.O[B2];
    double bend[4];
    // A side has either an extension or a bend as long as the slab is thick, so the lengths below
    // can add both.
    for (int k = 0; k < 4; ++k) bend[k] = ext[k] == 0 ? t : 0;
    const auto group = [&](RaftGroup g, double count, double diameter, double length) {
        m.Groups.push_back({g, count, diameter, length});
    };
    // The bottom straight bars: diameter held between the group's 10 and 14
    // mm bars, spacing from the straight and bent spacings.
    const auto bottom = [&](RaftGroup g, const RaftBars& straight, const RaftBars& bent, double clear, double length) {
        double dia = straight.Diameter;
        if (in.D14 < dia) dia = in.D14;
        else if (in.D10 > dia) dia = in.D10;
        // A zero spacing adds nothing to the sum. Spacings of 40 and 40 give 1.5 / 0.05 = 30 cm;
        // 20 and 20 give 15, which is raised to 25. That minimum also keeps the count from
        // dividing by zero.
        const double sum = (straight.Spacing != 0 ? 1 / straight.Spacing : 0) + (bent.Spacing != 0 ? 1 / bent.Spacing : 0);
        double s = sum != 0 ? std::nearbyint(1.5 / sum) : 25;
        if (s < 25) s = 25;
        group(g, std::floor(clear * 100 / s) + 1, dia, length);
    };
    // The groups of one direction: along x (sides a1, a2; counted across the
    // clear y span) or along y (sides b1, b2; across the clear x span).
    const auto direction = [&](bool alongX) {
        const int s1 = alongX ? A1 : B1, s2 = alongX ? A2 : B2;
        const double L = alongX ? Lx : Ly, clear = alongX ? cy : cx;
        const RaftBars& straight = alongX ? in.X1 : in.Y1;
        const RaftBars& bent = alongX ? in.X2 : in.Y2;
        const RaftBars& left = in.Support[alongX ? 0 : 2];
        const RaftBars& right = in.Support[alongX ? 1 : 3];
        // Adding 0 to 4 to the first group relies on RaftGroup listing each direction's five
        // groups together and in the same order for x and y.
        const int g = alongX ? static_cast<int>(RaftGroup::XStraight) : static_cast<int>(RaftGroup::YStraight);
        const auto kind = [&](int k) { return static_cast<RaftGroup>(g + k); };
        const double straightLength = L + bend[s1] + bend[s2] + (alongX ? in.Cx1 + in.Cx2 : in.Cy1 + in.Cy2) - 0.08;
        group(kind(0), Count(clear, straight.Spacing), straight.Diameter, straightLength);
        // With L 5 m, t 0.5 m, an extension of 1.6 m at one end and none at the other: 1.6 + 5 +
        // 0.4 + 0.5 = 7.5 m.
        group(kind(1), Count(clear, bent.Spacing), bent.Diameter, ext[s1] + L + ext[s2] + 0.8 * t + bend[s1] + bend[s2]);
        // The mark on the opposite side decides the length. With L 6 m and an extension of 1.6 m
        // the bar is 1.5 + 1.6 = 3.1 m if that side is marked, else it crosses the panel at 8.0 m.
        group(kind(2), Count(clear, left.Spacing), left.Diameter, in.Flag[s2] ? L / 4 + ext[s1] : L + ext[s1] + 0.4);
        group(kind(3), Count(clear, right.Spacing), right.Diameter, in.Flag[s1] ? L / 4 + ext[s2] : L + ext[s2] + 0.4);
        // Without this group each direction has four entries, so a group is told by its Group
        // value and not by its place in the list.
        if (in.Shrinkage) bottom(kind(4), straight, bent, clear, straightLength);
    };
    direction(true);
    direction(false);
    // The net outline: the side lines moved in by the deductions.
    const common::LineValue na1 = common::ParallelLine(in.Edge[A1], in.O[A1]);
    // The second side of each pair moves by the opposite sign, since the two offsets have to go
    // towards each other.
    const common::LineValue na2 = common::ParallelLine(in.Edge[A2], -in.O[A2]);
    const common::LineValue nb1 = common::ParallelLine(in.Edge[B1], in.O[B1]);
    const common::LineValue nb2 = common::ParallelLine(in.Edge[B2], -in.O[B2]);
    double qx[5] = {0, 0, 0, 0, 0}, qy[5] = {0, 0, 0, 0, 0};
    common::CrossLines(na1, nb1, qx[0], qy[0]);
    common::CrossLines(na2, nb1, qx[1], qy[1]);
    common::CrossLines(na2, nb2, qx[2], qy[2]);
    common::CrossLines(na1, nb2, qx[3], qy[3]);
    qx[4] = qx[0], qy[4] = qy[0];
    double A = 0;
    // The cross products of successive corners sum to the area; the sign depends on which way
    // round the corners run, so the absolute value is taken afterwards.
    for (int k = 0; k < 4; ++k) A += (qy[k + 1] * qx[k] - qx[k + 1] * qy[k]) / 2;
    m.Area = std::fabs(A);
    m.Concrete = m.Area * t;
    // E can be negative when the marked sides are longer than the free ones, and the formwork then
    // is too; the free-edge figure counts only added lengths.
    m.Formwork = E * t;
    m.FreeEdgeFormwork = G * t;
    return m;
}

RaftPanelInput RaftPanelInputOf(std::int32_t p, bool bottomBars, RaftMarkRule rule) {
    namespace ff = model::foundationfields;
    using RR = model::RaftRecord;
    using RD = model::RaftDesignRecord;
    RaftPanelInput in;
    const model::SlabFoundationEntry& e = ff::Mat(p);
    RR r;
    RD d;
    rt::Get(model::RaftFileNo, p, r);
    rt::Get(model::RaftDesignFileNo, p, d);
    in.Thickness = ff::MatThickness(e) / 100.0;
    in.Edge[A1] = common::AxisLine(ff::MatAxis1(e));
    in.Edge[A2] = common::AxisLine(ff::MatAxis2(e));
    in.Edge[B1] = common::AxisLine(ff::MatAxis3(e));
    in.Edge[B2] = common::AxisLine(ff::MatAxis4(e));
    const model::I16 neighbours[4] = {RR::NeighbourX1, RR::NeighbourX2, RR::NeighbourY1, RR::NeighbourY2};
    const model::I16 marks[4] = {RR::ExtendEdge1, RR::ExtendEdge2, RR::ExtendEdge3, RR::ExtendEdge4};
    for (int k = 0; k < 4; ++k) {
        in.Neighbour[k] = r.Get(neighbours[k]);
        // The two readings part only for negative marks: -1 marks the side under AnyButZero and
        // leaves it unmarked otherwise.
        in.Flag[k] = rule.AnyButZero ? r.Get(marks[k]) != 0 : r.Get(marks[k]) >= 1;
        // A neighbour the raft files do not hold runs no bars on.
        const bool held = in.Neighbour[k] > 0 && in.Neighbour[k] <= model::ResultFiles.RaftRecordCount;
        // The design field counts the sides from 1, hence k + 1. A neighbour number beyond the
        // files stays in Neighbour, so its side still isn't taken as a free edge.
        in.Continues[k] = held && d.Get(RD::SupportBarsContinueBeyond(k + 1)) > 0;
        if (!held) continue;
        RR nr;
        rt::Get(model::RaftFileNo, in.Neighbour[k], nr);
        in.NeighbourLx[k] = nr.Get(RR::LengthX), in.NeighbourLy[k] = nr.Get(RR::LengthY);
        in.NeighbourO[k][A1] = nr.Get(RR::Extension1), in.NeighbourO[k][A2] = nr.Get(RR::Extension2);
        in.NeighbourO[k][B1] = nr.Get(RR::Extension3), in.NeighbourO[k][B2] = nr.Get(RR::Extension4);
    }
    in.Lx = r.Get(RR::LengthX), in.Ly = r.Get(RR::LengthY);
    in.O[A1] = r.Get(RR::Extension1), in.O[A2] = r.Get(RR::Extension2);
    in.O[B1] = r.Get(RR::Extension3), in.O[B2] = r.Get(RR::Extension4);
    in.Cx1 = r.Get(RR::SecondWidthX1), in.Cx2 = r.Get(RR::SecondWidthX2);
    in.Cy1 = r.Get(RR::SecondWidthY1), in.Cy2 = r.Get(RR::SecondWidthY2);
    in.X1 = {double(d.Get(RD::XStraightDia)), double(d.Get(RD::XStraightSpacing))};
    in.X2 = {double(d.Get(RD::XBentDia)), double(d.Get(RD::XBentSpacing))};
    in.Y1 = {double(d.Get(RD::YStraightDia)), double(d.Get(RD::YStraightSpacing))};
    in.Y2 = {double(d.Get(RD::YBentDia)), double(d.Get(RD::YBentSpacing))};
    in.Support[0] = {double(d.Get(RD::XLeftAddDia)), double(d.Get(RD::XLeftAddSpacing))};
    in.Support[1] = {double(d.Get(RD::XRightAddDia)), double(d.Get(RD::XRightAddSpacing))};
    in.Support[2] = {double(d.Get(RD::YLeftAddDia)), double(d.Get(RD::YLeftAddSpacing))};
    in.Support[3] = {double(d.Get(RD::YRightAddDia)), double(d.Get(RD::YRightAddSpacing))};
    in.Shrinkage = bottomBars;
    // These replace the input's defaults of 10 and 14 with the library's own diameters.
    in.D10 = GroupDiameter(10);
    in.D14 = GroupDiameter(14);
    return in;
}

}  // namespace engineering
