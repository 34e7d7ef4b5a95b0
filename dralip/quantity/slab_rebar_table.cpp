// The slab rebar table of one storey: span, bent-up and support bars in both
// directions of every slab, and the topping, stirrup, montage, web and
// transverse-rib bars of joist slabs, three bar cells to a line.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/bar_codes.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "dralip/quantity/slab_quantity_tables.h"
#include "dralip/quantity/storey_member_order.h"
#include "engineering/quantity/joist_slab_bars.h"
#include "engineering/quantity/slab_bent_bar.h"
#include "engineering/quantity/slab_bar_lengths.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::Model;
using model::SlabDesignRecord;
using model::SlabResultRecord;

namespace {

// The slab column is 6 wide and is followed by three equal bar cells of 9, 4, 4 and 5, the shape
// that EmptyCell repeats.
constexpr const char* Top =
    "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÂÄÄÄÄÂÄÄÄÄÄ¿";
constexpr const char* Separator =
    "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÅÄÄÄÄÅÄÄÄÄÄ´";
constexpr const char* Bottom =
    "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÁÄÄÄÄÁÄÄÄÄÄÙ";
constexpr const char* EmptyCell = "         ¡    ¡    ¡     ¡";

// Unlike the formwork head this one ends without a separator: the caller prints one before each
// slab, and PrintCells adds its own after a page break inside a slab.
void PrintHead(std::int32_t storey) {
    QuantityConvertedLine(StoreySectionTitle(storey, " DÖŞEME DONATI KEŞİF METRAJI", " SLAB REBAR ESTIMATED QUANTITY"), 10,
                          1);
    QuantityConvertedLine(Top);
    QuantityLine(PrintableText(common::LangText(
        "¡Döşeme¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡  donatı ¡adet¡ çap¡ boy ¡",
        "¡Slab  ¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡  Rebar  ¡item¡dia.¡ len.¡")));
}

// The second line's slab column of a joist slab: its rib counts ("12x,8y").
std::string RibCountCell(std::int32_t nX, std::int32_t nY) {
    std::string m;
    if (nX > 0) m = std::to_string(nX) + "x";
    if (nX > 0 && nY > 0) m += ",";
    if (nY > 0) m += std::to_string(nY) + "y";
    return "¡" + PadCut(m + "      ", 6) + "¡";
}

// Prints the cells gathered by the add calls, three to a line. The first line carries the slab
// label, the second the rib counts if there are any, and later ones a blank slab column; seven
// cells come out as 3, 3 and 1.
void PrintCells(std::int32_t storey, const std::string& slabCell, std::int32_t nX, std::int32_t nY) {
    std::string line = slabCell;
    int inLine = 0;
    bool first = true;
    const std::int32_t count = std::min<std::int32_t>(Quantity.RebarCellCount, 5000);
    for (std::int32_t i = 1; i <= count; ++i) {
        line += Quantity.RebarCellList[i];
        if (++inLine < 3) continue;
        QuantityLine(line);
        line = first && nX + nY > 0 ? RibCountCell(nX, nY) : "¡      ¡";
        first = false;
        inLine = 0;
        if (PastPageLimit(15)) {
            CloseTable(Bottom);
            PrintPageHeader(1);
            PrintHead(storey);
            QuantityLine(Separator);
        }
    }
    // A last line with one or two cells is filled up with two blank ones and cut at the frame's
    // width; after a full line nothing is left to print.
    if (inLine > 0) {
        line += EmptyCell;
        line += EmptyCell;
        QuantityLine(line.substr(0, std::string(Separator).size()));
    }
}

}  // namespace

void PrintSlabRebarTable(std::int32_t s) {
    using R = SlabResultRecord;
    using D = SlabDesignRecord;
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 1;
    const std::int32_t records = std::min<std::int32_t>(Model.FloorCount, decltype(Model.FloorTable)::Upper);
    std::int32_t slabs = 0;
    for (std::int32_t e = 1; e <= records; ++e) {
        const model::FloorEntry& f = Model.FloorTable[e];
        if (f.Number != 0 && f.Number / divisor == s && !FilteredOut(f.V24)) ++slabs;
    }
    if (slabs == 0) return;
    BreakPageBefore(50);
    BuildStoreyMemberOrder(1);
    if (MemberOrder.StoreyHasMembers[s] == 0) return;
    PrintHead(s);
    const bool symmetric = model::NamedSettingWhole("QuantitySymmetricAdditionalBars") == 1;
    const double endAllowance = model::NamedSettingValue("QuantityAdditionalBarEndAllowance");
    R r, n;
    D k;
    for (const std::int32_t e : MemberOrder.MemberPrintOrder) {
        if (e == 0 || !decltype(Model.FloorTable)::InRange(e)) break;
        const model::FloorEntry& f = Model.FloorTable[e];
        if (f.Number == 0) break;
        if (f.Number / divisor != s || FilteredOut(f.V24)) continue;
        rt::Get(model::SlabResultFileNo, e, r);
        rt::Get(model::SlabDesignFileNo, e, k);
        // Geometry and spans.
        const auto cross = [](std::int16_t a, std::int16_t b, double& x, double& y) {
            x = common::AxisCrossX(a, b);
            y = common::AxisCrossY(a, b);
        };
        // The two digits name the axes that meet at a corner: 13 is V9 with V11, 24 is V10 with
        // V12.
        double x13, y13, x23, y23, x24, y24, x14, y14;
        cross(f.V9, f.V11, x13, y13);
        cross(f.V10, f.V11, x23, y23);
        cross(f.V10, f.V12, x24, y24);
        cross(f.V9, f.V12, x14, y14);
        // Opposite sides may differ in length, so their projections are averaged: sides of 5.0 and
        // 5.4 m give 5.2.
        const double wX = (std::fabs(x23 - x13) + std::fabs(x14 - x24)) / 2, wY = (std::fabs(y14 - y13) + std::fabs(y24 - y23)) / 2;
        const double hcm = f.V2, h = hcm / 100;
        const engineering::SlabQuantityRules& rules = engineering::PrintedSlabQuantityRules();
        const engineering::SlabBarSpans spans = engineering::SlabBarSpansOf(r, hcm, wX, wY, rules);
        const double Lx = spans.Lx, Ly = spans.Ly;
        // Indexed by edge number 1 to 4 with slot 0 unused, while the arrays in spans are 0-based.
        // Edges 1 and 2 end the X span, 3 and 4 the Y span.
        double inner[5], outer[5];
        for (int edge = 1; edge <= 4; ++edge) inner[edge] = spans.Inner[edge - 1], outer[edge] = spans.Outer[edge - 1];
        const double dX = inner[1] + inner[2], dY = inner[3] + inner[4];
        // Half of both edges' pair sums comes off the span: 5.0 with two sums of 0.25 gives 4.75.
        // The support lambda uses cX for edges 1 and 2 and cY for 3 and 4.
        const double cX = Lx - (engineering::SlabEdgePairSum(r, 1) + engineering::SlabEdgePairSum(r, 2)) / 2;
        const double cY = Ly - (engineering::SlabEdgePairSum(r, 3) + engineering::SlabEdgePairSum(r, 4)) / 2;
        // Extensions into the neighbouring slabs.
        double ext[5] = {0, 0, 0, 0, 0};
        const model::R32 required[5] = {D::AsxLeft, D::AsxLeft, D::AsxRight, D::AsyLeft, D::AsyRight};
        for (int edge = 1; edge <= 4; ++edge) {
            const std::int32_t nb = r.Get(R::EdgeNeighbourSlab(edge));
            // An edge without a neighbour in the table keeps the extension 0.
            if (nb <= 0 || !decltype(Model.FloorTable)::InRange(nb)) continue;
            rt::Get(model::SlabResultFileNo, nb, n);
            const bool intoSolid = engineering::SlabRunsFromRibsIntoSolid(f, Model.FloorTable[nb], rules);
            ext[edge] = engineering::SlabNeighbourExtension(edge, n, k.Get(required[edge]) > 0, intoSolid);
        }
        // Diameters, effective spacings and counts.
        struct Bar {
            // A bar that is not set up keeps the count 0. Count is a double because the mesh
            // factor and the web bars per rib scale it.
            double Code = 0, Diameter = 0, Spacing = 0, Count = 0;
        };
        // ParseBarCode yields the diameter and the number per by which the stored spacing is
        // divided, so 30 with per = 2 becomes 15; a per of 0 counts as 1 to avoid dividing by
        // zero.
        const auto coded = [&](model::I16 code, model::I16 second) {
            Bar b;
            b.Code = k.Get(code);
            double per = 1;
            b.Diameter = ParseBarCode(b.Code, per);
            if (per == 0) per = 1;
            b.Spacing = k.Get(second) / per;
            return b;
        };
        Bar xSpan = coded(D::XStraightCode, D::XStraightSpacing), xAdd1 = coded(D::XLeftAddCode, D::XLeftAddSpacing),
            xAdd2 = coded(D::XRightAddCode, D::XRightAddSpacing), ySpan = coded(D::YStraightCode, D::YStraightSpacing),
            yAdd3 = coded(D::YLeftAddCode, D::YLeftAddSpacing), yAdd4 = coded(D::YRightAddCode, D::YRightAddSpacing);
        Bar xBent, yBent;
        // Bent bars are stored with a plain diameter, so their Code stays 0 and no mesh factor is
        // applied to them.
        xBent.Diameter = k.Get(D::XBentDiameter), xBent.Spacing = k.Get(D::XBentSpacing);
        yBent.Diameter = k.Get(D::YBentDiameter), yBent.Spacing = k.Get(D::YBentSpacing);
        Bar* xBars[] = {&xSpan, &xBent, &xAdd1, &xAdd2};
        Bar* yBars[] = {&ySpan, &yBent, &yAdd3, &yAdd4};
        const std::int32_t group = r.Get(R::GroupCode);
        std::int32_t nX = 0, nY = 0;
        double webX = 0, webY = 0;
        const double ribSpacing = f.V8, ribWidth = f.V7;
        // Without a positive rib width and spacing a slab takes the plain path below, even if
        // IsJoistSlab holds.
        const bool joist = slab_beam::IsJoistSlab(e) && f.V7 > 0 && f.V8 > 0;
        // Bars of one direction are spread across the other, so the X bars take the Y span less
        // its inner edge parts: 4.0 - 0.3 = 3.7 m.
        double spanX = Ly - dY, spanY = Lx - dX;
        // The expression is the last digit of the group code: 120 gives 0 and keeps the slab's own
        // widths, 123 gives 3 and takes those of the group.
        if (!joist && group - 10 * (group / 10) != 0) SlabDistributionWidths(e, r, spanX, spanY);
        // Joist slabs: the bars along the ribs are so many to a rib, the
        // others spread at their spacings.
        const auto count = [&](Bar* const* bars, double run, bool alongRibs) {
            for (int i = 0; i < 4; ++i)
                bars[i]->Count = engineering::JoistGroupCount(run, bars[i]->Spacing, ribSpacing, alongRibs);
        };
        if (joist && f.V5 >= 0 && f.V5 <= 2) {
            const bool ribsX = engineering::BarsRunAlongRibs(f.V5, true), ribsY = engineering::BarsRunAlongRibs(f.V5, false);
            // Ribs along X lie side by side over the Y width, hence Ly - dY. A direction without
            // ribs gets 0 and its bars are spread by spacing.
            nX = ribsX ? static_cast<std::int32_t>(engineering::RibsAcross(Ly - dY, ribSpacing)) : 0;
            nY = ribsY ? static_cast<std::int32_t>(engineering::RibsAcross(Lx - dX, ribSpacing)) : 0;
            count(xBars, ribsX ? Ly - dY : spanX, ribsX);
            count(yBars, ribsY ? Lx - dX : spanY, ribsY);
            const double j = engineering::RibWebBarsPerRib(hcm, model::NamedSettingValue("BeamWebBarDepthLimit"),
                                                           model::NamedSettingValue("BeamWebBarSpacing"));
            webX = nX * j;
            webY = nY * j;
        } else {
            // nX, nY and the web counts stay 0 here, which also leaves the rib cell out of the
            // print.
            count(xBars, spanX, false);
            count(yBars, spanY, false);
        }
        // Welded mesh.
        if (xSpan.Code > 100) xSpan.Count *= engineering::WeldedMeshFactor(Lx);
        // Additional bars take the mesh factor from the span of the other direction, unlike the
        // span bars.
        if (xAdd1.Code > 100) xAdd1.Count *= engineering::WeldedMeshFactor(Ly);
        if (xAdd2.Code > 100) xAdd2.Count *= engineering::WeldedMeshFactor(Ly);
        if (ySpan.Code > 100) ySpan.Count *= engineering::WeldedMeshFactor(Ly);
        if (yAdd3.Code > 100) yAdd3.Count *= engineering::WeldedMeshFactor(Lx);
        if (yAdd4.Code > 100) yAdd4.Count *= engineering::WeldedMeshFactor(Lx);
        // Lengths.
        const double xSpanLength = outer[1] + Lx + outer[2], ySpanLength = outer[3] + Ly + outer[4];
        const double xBentLength = engineering::SlabBentBarLength(Lx, ext[1], ext[2], h, outer[1], outer[2]);
        const double yBentLength = engineering::SlabBentBarLength(Ly, ext[3], ext[4], h, outer[3], outer[4]);
        // Gathers what SlabSupportBarLength needs for one edge; it captures by reference and so
        // relies on inner, outer and ext being filled before it is called.
        const auto support = [&](int edge) {
            engineering::SlabSupportBar b;
            b.Supported = r.Get(R::EdgeSupportMember(edge)) != 0;
            b.Neighbour = r.Get(R::EdgeNeighbourSlab(edge)) > 0;
            b.c = edge <= 2 ? cX : cY;
            b.L = edge <= 2 ? Lx : Ly;
            b.Inner = inner[edge], b.Outer = outer[edge], b.e = ext[edge], b.h = h;
            b.Symmetric = symmetric, b.EndAllowance = endAllowance;
            return engineering::SlabSupportBarLength(b, rules);
        };
        // Recording.
        QuantityLine(Separator);
        // This test sets just the letter and, unlike joist, does not ask IsJoistSlab, so the two
        // can differ for a slab.
        const bool ribs = f.V7 >= 1 && f.V8 >= 1;
        const std::string slabCell = "¡" + common::ElementLetter(ribs ? "N" : "D") +
                                     PadCut(column_wall::MemberLabel(f.Number, divisor) + "      ", 5) + "¡";
        // Reset before the first add, or cells of the previous slab would be printed again; kind
        // and member are set to this slab for the items that follow.
        Quantity.RebarCellCount = 0;
        Quantity.RebarItemKind = KindSlab;
        Quantity.RebarItemMember = e;
        // The slot is fixed per kind of bar: 1 to 3 are X span, bent and montage, 4 to 6 the same
        // for Y, 7 to 10 the additional bars, 11 and 12 topping, 13 and 14 stirrups, 15 and 16 web
        // bars. The texts carry their closing border.
        const auto add = [&](const Bar& b, double length, const char* tr, const char* en, int slot) {
            AddRebarItem(s, b.Count, b.Diameter, length, KindSlab, b.Code, common::LangText(tr, en), slot);
        };
        add(xSpan, xSpanLength, "X düz    ¡", "X span   ¡", 1);
        add(xBent, xBentLength, "X pilye  ¡", "X bentbar¡", 2);
        add(xAdd1, support(1), "X sol ila¡", "X lft.add¡", 7);
        add(xAdd2, support(2), "X sag ila¡", "X rgt.add¡", 8);
        add(ySpan, ySpanLength, "Y düz    ¡", "Y span   ¡", 4);
        add(yBent, yBentLength, "Y pilye  ¡", "Y bentbar¡", 5);
        add(yAdd3, support(3), "Y sol ila¡", "Y lft.add¡", 9);
        add(yAdd4, support(4), "Y sag ila¡", "Y rgt.add¡", 10);
        // The topping bars of joist slabs.
        if (joist && k.Get(D::TopBarCode) > 0 && k.Get(D::TopBarSpacing) > 0) {
            // Above 1000 the diameter sits in the leading digits, in tenths: 8520 gives
            // floor(85.2) / 10 = 8.5. Smaller values are the diameter itself.
            const double stored = k.Get(D::TopBarCode);
            Bar top;
            top.Code = stored;
            top.Diameter = stored > 1000 ? std::floor(stored / 100) / 10 : stored;
            // The spacing is turned from cm into m, so bars at 25 over a Ly of 4 m count floor(4 /
            // 0.25) = 16, each Lx long.
            const double t = k.Get(D::TopBarSpacing) / 100.0;
            top.Count = std::floor(Ly / t);
            add(top, Lx, "X dağ.   ¡", "X temp.  ¡", 11);
            top.Count = std::floor(Lx / t);
            add(top, Ly, "Y dağ.   ¡", "Y temp.  ¡", 12);
        }
        // The deductions of the edges on beams.
        const auto onBeam = [&](int edge) {
            // Supports numbered above BeamCount deduct nothing here, unlike in dX and dY, which
            // take the inner part of their edges whatever the support.
            const std::int32_t m = r.Get(R::EdgeSupportMember(edge));
            return m >= 1 && m <= Model.BeamCount ? inner[edge] : 0.0;
        };
        const double dXb = onBeam(1) + onBeam(2), dYb = onBeam(3) + onBeam(4);
        // Rib stirrups and the montage bars of the ribs.
        Bar xMontage = coded(D::XMountDiameter, D::XMountSpacing), yMontage = coded(D::YMountDiameter, D::YMountSpacing);
        // For montage bars the second value is a number of bars, not a distance. It stands as it
        // is for plain slabs and is multiplied by the ribs below: 8 ribs with 2 bars give 16.
        xMontage.Count = xMontage.Spacing, yMontage.Count = yMontage.Spacing;
        Bar xStirrup, yStirrup;
        // Twice the sum of rib width and depth, from cm to m, with a fixed 0.08 m added: 10 and 32
        // cm give 0.84 + 0.08 = 0.92 m.
        const double stirrupLength = 2 * (ribWidth + hcm) / 100 + 0.08;
        if (ribWidth > 0 && ribSpacing > 0 && joist && f.V5 >= 0 && f.V5 <= 2) {
            // These rib counts deduct the beam edges alone and are separate from nX and nY: (4.5 -
            // 0.25) * 100 / 50 = 8.5 is rounded down to 8.
            const double ribsX = std::floor((Ly - dYb) * 100 / ribSpacing), ribsY = std::floor((Lx - dXb) * 100 / ribSpacing);
            // Kind 1 has ribs along X, kind 2 along Y and kind 0 both, hence the two negative
            // tests.
            if (f.V5 != 2) {
                xStirrup.Diameter = k.Get(D::StirrupDiameterX), xStirrup.Spacing = k.Get(D::StirrupSpacingX);
                xMontage.Code = xMontage.Diameter = k.Get(D::XMountDiameter);
                xMontage.Count = ribsX * k.Get(D::XMountSpacing);
            }
            if (f.V5 != 1) {
                yStirrup.Diameter = k.Get(D::StirrupDiameterY), yStirrup.Spacing = k.Get(D::StirrupSpacingY);
                yMontage.Code = yMontage.Diameter = k.Get(D::YMountDiameter);
                yMontage.Count = ribsY * k.Get(D::YMountSpacing);
            }
            // One stirrup more than whole spacings fit in the clear rib, times the ribs: 4.75 m at
            // 20 cm gives 23 + 1 = 24, and 8 ribs 192. A spacing of 0 leaves the count 0.
            if (xStirrup.Spacing > 0)
                xStirrup.Count = (std::floor((Lx - inner[1] - inner[2]) * 100 / xStirrup.Spacing) + 1) * ribsX;
            if (yStirrup.Spacing > 0)
                yStirrup.Count = (std::floor((Ly - inner[3] - inner[4]) * 100 / yStirrup.Spacing) + 1) * ribsY;
        }
        xMontage.Code = k.Get(D::XMountDiameter), yMontage.Code = k.Get(D::YMountDiameter);
        if (joist) {
            add(xStirrup, stirrupLength, "X etriye ¡", "X stirrup¡", 13);
            add(yStirrup, stirrupLength, "Y etriye ¡", "Y stirrup¡", 14);
        }
        // Montage and web bars of every slab.
        add(xMontage, engineering::SlabMontageBarLength(Lx, ext[1], ext[2], h, outer[1], outer[2], rules), "X montaj ¡",
            "X montage¡", 3);
        add(yMontage, engineering::SlabMontageBarLength(Ly, ext[3], ext[4], h, outer[3], outer[4], rules), "Y montaj ¡",
            "Y montage¡", 6);
        Bar web;
        // A setting below 10 is raised to 10.
        web.Diameter = std::max(10.0, model::NamedSettingValue("SlabWebBarDiameter"));
        web.Count = webX;
        add(web, xSpanLength, "X gövde  ¡", "X web    ¡", 15);
        web.Count = webY;
        add(web, ySpanLength, "Y gövde  ¡", "Y web    ¡", 16);
        // The transverse ribs of one-way joist slabs.
        if (ribWidth > 0 && ribSpacing > 0 && (f.V5 == 1 || f.V5 == 2)) {
            // The transverse ribs cross the main ones, so for kind 1 their bars are recorded as Y
            // bars, with the Y slots 4, 6 and 14.
            const bool alongX = f.V5 == 1;
            const int e1 = alongX ? 1 : 3, e2 = e1 + 1;
            const double innerAcross[2] = {inner[e1], inner[e2]};
            const auto beamEdge = [&](int edge) {
                const std::int32_t m = r.Get(R::EdgeSupportMember(edge));
                return m >= 1 && m <= Model.BeamCount;
            };
            const bool beams[2] = {beamEdge(e1), beamEdge(e2)};
            const double L = engineering::TransverseRibRun(alongX ? Lx - dX : Ly - dY, alongX ? Lx : Ly, innerAcross,
                                                           beams, rules);
            // This n counts ribs and hides the neighbour record n within the block.
            double n = engineering::TransverseRibCount(L, rules);
            // From P13 towards P23 and P14 towards P24 (kind 1), or P13 towards P14 and P23 towards P24.
            const double ax = x13, ay = y13, bx = alongX ? x23 : x14, by = alongX ? y23 : y14;
            // a to b is one side along the main ribs and c to d the opposite one; a to c and b to
            // d are the two end edges, parallel to the way the transverse ribs run.
            const double cx = alongX ? x14 : x23, cy = alongX ? y14 : y23, dx = x24, dy = y24;
            const double cut = alongX ? r.Get(R::EdgeValue(3)) + r.Get(R::EdgeValue(4)) : r.Get(R::EdgeValue(1)) + r.Get(R::EdgeValue(2));
            double total = engineering::TransverseRibLength({ax, ay, bx, by, cx, cy, dx, dy}, static_cast<int>(n), cut);
            const auto free = [&](int edge) { return r.Get(R::EdgeSupportMember(edge)) == 0 && r.Get(R::EdgeNeighbourSlab(edge)) == 0; };
            const int first = alongX ? 1 : 3, second = alongX ? 2 : 4;
            // An edge with neither support nor neighbour replaces the computed ribs by a single
            // one as long as that edge.
            if (free(first)) n = 1, total = common::Hypot(cx - ax, cy - ay);
            if (free(second)) n = 1, total = common::Hypot(dx - bx, dy - by);
            if (total > 0 && n > 0) {
                Bar bar;
                // total already covers the n ribs together, so Count is the 2 bars of one rib: 3
                // ribs of 4 m are recorded as 2 bars of 12 m. The diameters are those of the main
                // ribs' direction.
                bar.Count = 2;
                bar.Diameter = alongX ? xSpan.Diameter : ySpan.Diameter;
                add(bar, total, alongX ? "Y düz    ¡" : "X düz    ¡", alongX ? "Y span   ¡" : "X span   ¡", alongX ? 4 : 1);
                bar.Diameter = alongX ? xMontage.Diameter : yMontage.Diameter;
                add(bar, total, alongX ? "Y montaj ¡" : "X montaj ¡", alongX ? "Y montage¡" : "X montage¡", alongX ? 6 : 3);
                bar.Count = engineering::TransverseRibTies(total, ribWidth, ribSpacing, rules);
                bar.Diameter = alongX ? k.Get(D::StirrupDiameterX) : k.Get(D::StirrupDiameterY);
                add(bar, stirrupLength, alongX ? "Y etriye ¡" : "X etriye ¡", alongX ? "Y stirrup¡" : "X stirrup¡", alongX ? 14 : 13);
            }
        }
        if (Quantity.RebarCellCount > 0) PrintCells(s, slabCell, nX, nY);
        // No separator follows this head, as the next slab starts with its own.
        if (PastPageLimit(10)) {
            CloseTable(Bottom);
            PrintPageHeader(1);
            PrintHead(s);
        }
    }
    CloseTable(Bottom);
    Engine.LineY += 5;
}

}  // namespace dralip::quantity
