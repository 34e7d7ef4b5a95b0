// The raft panels of the raft files in the foundation collection: the bar
// groups of both directions (straight, bent, the two additional groups and,
// with "RotreDon", the bottom straight bars), the panel's concrete on its net
// outline, its formwork on the free edges and its mat slab row.

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "dralip/engine/number_fields.h"
#include "dralip/quantity/foundation_quantities.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "model/libraries/libraries.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::quantity {

namespace ff = model::foundationfields;
using model::Model;
using RD = model::RaftDesignRecord;
using RR = model::RaftRecord;

namespace {

// Sides in the order a1, a2, b1, b2.
enum Side { A1 = 0, A2 = 1, B1 = 2, B2 = 3 };

struct PanelValues {
    double Lx = 0, Ly = 0, dx1 = 0, dx2 = 0, dy1 = 0, dy2 = 0;
};
PanelValues ValuesOf(const RR& r) {
    return {r.Get(RR::LengthX),    r.Get(RR::LengthY),    r.Get(RR::Extension1),
            r.Get(RR::Extension2), r.Get(RR::Extension3), r.Get(RR::Extension4)};
}

double Count(double clear, double spacing) { return spacing > 0 ? std::floor(clear * 100 / spacing) + 1 : 0; }

double GroupDiameter(int from) {
    const auto& lib = model::BarLibraries;
    const long k = std::lrint(from == 10 ? lib.BarGroupFrom10[4] : lib.BarGroupFrom14[4]);
    return k >= 1 && k <= 13 ? lib.BarTable[4][k] : 0;
}

// The bottom straight bars of one direction: diameter held between the
// group's 10 and 14 mm bars, spacing from the straight and bent spacings.
void BottomStraight(double d, double straightSpacing, double bentSpacing, double clear, double length,
                    const char* label) {
    const double d10 = GroupDiameter(10), d14 = GroupDiameter(14);
    double dia = d;
    if (d14 < d) dia = d14;
    else if (d10 > d) dia = d10;
    const double sum = (straightSpacing != 0 ? 1 / straightSpacing : 0) + (bentSpacing != 0 ? 1 / bentSpacing : 0);
    double s = sum != 0 ? std::nearbyint(1.5 / sum) : 25;
    if (s < 25) s = 25;
    AddFoundationBarLine(std::floor(clear * 100 / s) + 1, dia, length, label);
}

}  // namespace

void CollectRaftBars(double& concrete, double& formwork) {
    const bool bottomBars = model::RaftShrinkageBars();
    const std::int32_t panels = std::min<std::int32_t>(model::ResultFiles.RaftRecordCount, 1001);
    RR r, nr;
    model::RaftDesignRecord d;
    for (std::int32_t p = 1; p <= panels; ++p) {
        const model::SlabFoundationEntry& e = ff::Mat(p);
        if (ff::MatMaterial(e) != 0 && model::RetrofitProject(Model) != 0) continue;
        Quantity.CurrentFoundationMember = 4000 + p;
        rt::Get(model::RaftFileNo, p, r);
        rt::Get(model::RaftDesignFileNo, p, d);
        const std::int32_t a1 = ff::MatAxis1(e), a2 = ff::MatAxis2(e), b1 = ff::MatAxis3(e), b2 = ff::MatAxis4(e);
        double x[5], y[5];
        const std::int32_t corner[5][2] = {{0, 0}, {a1, b1}, {a2, b1}, {a2, b2}, {a1, b2}};
        for (int k = 1; k <= 4; ++k)
            x[k] = common::AxisCrossX(corner[k][0], corner[k][1]), y[k] = common::AxisCrossY(corner[k][0], corner[k][1]);
        double side[4];
        side[B1] = common::Hypot(x[2] - x[1], y[2] - y[1]);
        side[B2] = common::Hypot(x[4] - x[3], y[4] - y[3]);
        side[A1] = common::Hypot(x[4] - x[1], y[4] - y[1]);
        side[A2] = common::Hypot(x[3] - x[2], y[3] - y[2]);
        const model::I16 neighbourField[4] = {RR::NeighbourX1, RR::NeighbourX2, RR::NeighbourY1, RR::NeighbourY2};
        const model::I16 markField[4] = {RR::ExtendEdge1, RR::ExtendEdge2, RR::ExtendEdge3, RR::ExtendEdge4};
        std::int32_t neighbour[4];
        bool marked[4];
        for (int k = 0; k < 4; ++k) neighbour[k] = r.Get(neighbourField[k]), marked[k] = r.Get(markField[k]) != 0;
        double E = 0, G = 0;
        for (const int k : {B1, B2, A1, A2}) {
            if (marked[k]) {
                E -= side[k];
            } else if (neighbour[k] == 0) {
                E += side[k];
                G += side[k];
            }
        }
        // The extensions into the neighbours.
        double ext[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k) {
            if (!(d.Get(RD::SupportBarsContinueBeyond(k + 1)) > 0) || neighbour[k] <= 0 ||
                neighbour[k] > model::ResultFiles.RaftRecordCount)
                continue;
            rt::Get(model::RaftFileNo, neighbour[k], nr);
            const PanelValues N = ValuesOf(nr);
            switch (k) {
                case A1: ext[k] = !marked[k] ? N.Lx + 0.4 : (3 * N.dx2 + N.Lx - N.dx1) / 4; break;
                case A2: ext[k] = !marked[k] ? N.Lx + 0.4 : (N.Lx + 3 * N.dx1 - N.dx2) / 4; break;
                case B1: ext[k] = !marked[k] ? N.Ly + 0.4 : (3 * N.dy2 + N.Ly - N.dy1) / 4; break;
                default: ext[k] = !marked[k] ? N.Ly + 0.4 : (N.Ly + 3 * N.dy1 - N.dy2) / 4; break;
            }
        }
        const PanelValues own = ValuesOf(r);
        double Lx = own.Lx, Ly = own.Ly;
        if (Lx > 10) Lx = std::fabs(((x[2] - x[1]) + (x[3] - x[4])) / 4);
        if (Ly > 10) Ly = std::fabs(((y[4] - y[1]) + (y[3] - y[2])) / 4);
        const double cx = Lx - own.dx1 - own.dx2, cy = Ly - own.dy1 - own.dy2;
        const double t = ff::MatThickness(e) / 100.0;
        const double eL = ext[A1] == 0 ? t : 0, eR = ext[A2] == 0 ? t : 0;
        const double eB1 = ext[B1] == 0 ? t : 0, eB2 = ext[B2] == 0 ? t : 0;
        // X groups, counted across the clear y span.
        const double xStraight = Lx + eL + eR + r.Get(RR::SecondWidthX1) + r.Get(RR::SecondWidthX2) - 0.08;
        AddFoundationBarLine(Count(cy, d.Get(RD::XStraightSpacing)), d.Get(RD::XStraightDia), xStraight, "X Düz    ¡");
        AddFoundationBarLine(Count(cy, d.Get(RD::XBentSpacing)), d.Get(RD::XBentDia),
                             ext[A1] + Lx + ext[A2] + 0.8 * t + eL + eR, "X Pilye  ¡");
        AddFoundationBarLine(Count(cy, d.Get(RD::XLeftAddSpacing)), d.Get(RD::XLeftAddDia),
                             marked[A2] ? Lx / 4 + ext[A1] : Lx + ext[A1] + 0.4, "X Sol ila¡");
        AddFoundationBarLine(Count(cy, d.Get(RD::XRightAddSpacing)), d.Get(RD::XRightAddDia),
                             marked[A1] ? Lx / 4 + ext[A2] : Lx + ext[A2] + 0.4, "X Sag ila¡");
        if (bottomBars)
            BottomStraight(d.Get(RD::XStraightDia), d.Get(RD::XStraightSpacing), d.Get(RD::XBentSpacing), cy, xStraight,
                           "X Alt duz¡");
        // Y groups, counted across the clear x span.
        const double yStraight = Ly + eB1 + eB2 + r.Get(RR::SecondWidthY1) + r.Get(RR::SecondWidthY2) - 0.08;
        AddFoundationBarLine(Count(cx, d.Get(RD::YStraightSpacing)), d.Get(RD::YStraightDia), yStraight, "Y Düz    ¡");
        AddFoundationBarLine(Count(cx, d.Get(RD::YBentSpacing)), d.Get(RD::YBentDia),
                             ext[B1] + Ly + ext[B2] + 0.8 * t + eB1 + eB2, "Y Pilye  ¡");
        AddFoundationBarLine(Count(cx, d.Get(RD::YLeftAddSpacing)), d.Get(RD::YLeftAddDia),
                             marked[B2] ? Ly / 4 + ext[B1] : Ly + ext[B1] + 0.4, "Y Sol ila¡");
        AddFoundationBarLine(Count(cx, d.Get(RD::YRightAddSpacing)), d.Get(RD::YRightAddDia),
                             marked[B1] ? Ly / 4 + ext[B2] : Ly + ext[B2] + 0.4, "Y Sag ila¡");
        if (bottomBars)
            BottomStraight(d.Get(RD::YStraightDia), d.Get(RD::YStraightSpacing), d.Get(RD::YBentSpacing), cx, yStraight,
                           "Y Alt duz¡");
        // The net outline: the side lines moved in by the deductions.
        const common::LineValue na1 = common::ParallelLine(common::AxisLine(a1), own.dx1);
        const common::LineValue na2 = common::ParallelLine(common::AxisLine(a2), -own.dx2);
        const common::LineValue nb1 = common::ParallelLine(common::AxisLine(b1), own.dy1);
        const common::LineValue nb2 = common::ParallelLine(common::AxisLine(b2), -own.dy2);
        double qx[5] = {0, 0, 0, 0, 0}, qy[5] = {0, 0, 0, 0, 0};
        common::CrossLines(na1, nb1, qx[0], qy[0]);
        common::CrossLines(na2, nb1, qx[1], qy[1]);
        common::CrossLines(na2, nb2, qx[2], qy[2]);
        common::CrossLines(na1, nb2, qx[3], qy[3]);
        qx[4] = qx[0], qy[4] = qy[0];
        double A = 0;
        for (int k = 0; k < 4; ++k) A += (qy[k + 1] * qx[k] - qx[k + 1] * qy[k]) / 2;
        A = std::fabs(A);
        formwork += E * t;
        concrete += A * t;
        Quantity.FoundationFormworkRows.push_back(
            {Quantity.CurrentFoundationMember,
             "¡" + PadNumber(e.Label, 18) + "¡" + FieldNum(own.Lx - own.dx1 - own.dx2, 6, 2) + "¡" +
                 FieldNum(own.Ly - own.dy1 - own.dy2, 5, 2) + " ¡" + FieldNum(ff::MatThickness(e), 5, 0) +
                 " ¡      ¡      ¡" + FieldNum(G * t, 7, 1) + "¡" + FieldNum(A * t, 7, 1) + "¡"});
    }
}

}  // namespace dralip::quantity
