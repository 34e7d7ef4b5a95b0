// The slab formwork and concrete table of one storey, with the shell
// surfaces and the ribbed, waffle and void slab quantities.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/slab_quantity_tables.h"
#include "engineering/quantity/slab_quantities.h"
#include "dralip/quantity/storey_member_order.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::Model;
using model::SlabResultRecord;

namespace {

// The inner widths 6, 5, 6, 6, 6, 6, 9, 9 and 10 match the field widths of the printed row, so a
// column has to change here, in the head text and in the row together.
constexpr const char* Top = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿";
constexpr const char* Units = "¡  no  ¡ cm  ¡   m  ¡   m  ¡   m  ¡   m  ¡    m²   ¡    m³   ¡     m³   ¡";
constexpr const char* Separator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´";
constexpr const char* Bottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ";

// The filler column's head: the building's dominant fill kind names it.
std::string FillHead() {
    // The texts are ten characters wide, blanks included, like the last column; another width
    // would shift the closing border of the head.
    switch (Quantity.DominantSlabFillKind) {
        case 0:
        case 3: return common::LangText("Plak Dolgu", "Slab Fill ");
        case 2: return common::LangText("Gaz beton ", "Gas conc. ");
        case 4: return "Void Slab ";
        default: return common::LangText("  Asmolen ", "  Ribbed  ");
    }
}

void PrintHead(std::int32_t storey) {
    QuantityConvertedLine(StoreySectionTitle(storey, " DÖŞEME KALIP VE BETON KEŞİF METRAJI",
                                             " SLAB FORMWORK AND CONCRETE ESTIMATED QUANTITY"),
                          10, 1);
    QuantityConvertedLine(Top);
    QuantityLine(PrintableText(common::LangText("¡Döşeme¡  d  ¡  Lx1 ¡  Lx2 ¡  Ly1 ¡  Ly2 ¡  Kalıp  ¡  Beton  ¡",
                                                "¡ Slab ¡  d  ¡  Lx1 ¡  Lx2 ¡  Ly1 ¡  Ly2 ¡Formwork ¡ Concrete¡") +
                               FillHead() + "¡"));
    QuantityLine(PrintableText(Units));
    QuantityLine(Separator);
}

double Distance(double x1, double y1, double x2, double y2) { return common::Hypot(x2 - x1, y2 - y1); }

// Support numbers from 1 to BeamCount are ordinary beams, those above it, up to 99999, slab beams:
// with 40 beams, 41 passes and 40 does not.
bool SlabBeam(std::int32_t n) { return n > Model.BeamCount && n < 100000; }

}  // namespace

namespace {

// The concrete of the slab beam n beside a slab edge of allowance a (m).
double SlabBeamConcrete(std::int32_t n, double a, bool neighbour) {
    // SlabBeam lets numbers up to 99999 through, so the table's own range is tested before the
    // entry is read.
    if (!decltype(Model.BeamTable)::InRange(n)) return 0;
    const model::BeamEntry& e = Model.BeamTable[n];
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, n, r);
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double L = Distance(x1, y1, x2, y2) - r.Get(model::BeamRecord::StartSupportInner) -
                     r.Get(model::BeamRecord::EndSupportInner);
    // With a slab beyond the edge the beam counts with the allowance a as its width, otherwise
    // with its full width. For L 5 m, depth 50 cm and width 25 cm that is 5 * 0.125 * 0.5 = 0.3125
    // m³ at a = 0.125, and 0.625 m³ without a neighbour.
    const double w = neighbour ? a : e.Width / 100.0;
    return L * w * e.Depth / 100.0;
}

}  // namespace

void PrintSlabFormworkConcrete(std::int32_t s) {
    // A slab's number divided by this gives its storey, so with 100 slab 312 lies on storey 3; a
    // divisor of 0 or less becomes 1 to keep the division defined.
    const std::int32_t divisor = Model.SlabDivisor > 0 ? Model.SlabDivisor : 1;
    const std::int32_t records = std::min<std::int32_t>(Model.FloorCount, decltype(Model.FloorTable)::Upper);
    std::int32_t slabs = 0;
    for (std::int32_t e = 1; e <= records; ++e) {
        const model::FloorEntry& f = Model.FloorTable[e];
        if (f.Number != 0 && f.Number / divisor == s && !FilteredOut(f.V24)) ++slabs;
    }
    // Returns before the page break is asked for, so a storey without slabs leaves no trace in the
    // print.
    if (slabs == 0) return;
    BreakPageBefore(50);
    float storeyConcrete = 0;
    // MemberOrder is shared by the kinds, so the slab order is built right before its flags and
    // list are read.
    BuildStoreyMemberOrder(1);
    if (MemberOrder.StoreyHasMembers[s] == 0) return;
    PrintHead(s);
    SlabResultRecord r;
    std::size_t position = 0;
    for (const std::int32_t e : MemberOrder.MemberPrintOrder) {
        if (e == 0 || ++position > 30000 || !decltype(Model.FloorTable)::InRange(e)) break;
        model::FloorEntry& f = Model.FloorTable[e];
        if (f.Number == 0) break;
        const std::int32_t storey = std::max(1, f.Number / divisor);
        if (storey != s || FilteredOut(f.V24)) continue;
        // A shell's rise of 0 is measured as 60 %, a dome's above 100 as
        // 100 %; the slab table keeps the rise so replaced.
        engineering::KeepShellRisePercent(f);
        rt::Get(model::SlabResultFileNo, e, r);
        const engineering::SlabQuantityRules& rules = engineering::PrintedSlabQuantityRules();
        const engineering::SlabQuantityInput in = engineering::SlabQuantityInputOf(
            f, r, model::LoadUse.SlabSystemLibraries, model::LoadUse.LoadUseMode == 0, Model.BeamCount, rules);
        const engineering::SlabQuantities q = engineering::SlabQuantitiesOf(in, rules);
        Quantity.StoreyRibbedFillVolume[s] += q.Filler;
        Quantity.StoreyConcreteVolume[KindSlab][s] += q.Concrete;
        // Pan formwork goes into the storey sum but not into the row's own column, so the total
        // below can exceed the sum of the rows.
        Quantity.StoreyFormworkArea[KindSlab][s] += q.Formwork + q.PanFormwork;
        Quantity.StoreyWallQuantity[11][s] += static_cast<float>(q.Formwork);
        // V is the printed concrete. For ribbed slabs it adds the slab beams at the four edges,
        // which are not added to StoreyConcreteVolume here; the totals row therefore uses the
        // separate storeyConcrete.
        double V = q.Concrete;
        if (q.Ribbed)
            for (const int k : {2, 3, 0, 1})
                if (SlabBeam(in.Support[k])) V += SlabBeamConcrete(in.Support[k], in.Allowance[k], in.Neighbour[k] != 0);
        // The sum is rounded to float after every row; keeping it in double could change the last
        // printed digit.
        storeyConcrete = static_cast<float>(storeyConcrete + V);
        const std::string label = PadCut(column_wall::MemberLabel(f.Number, divisor) + "      ", 5);
        QuantityLine("¡" + common::ElementLetter("D") + label + "¡" + FieldNum(in.d, 5, 0) + "¡" + FieldNum(q.Lx1, 6, 2) +
                     "¡" + FieldNum(q.Lx2, 6, 2) + "¡" + FieldNum(q.Ly1, 6, 2) + "¡" + FieldNum(q.Ly2, 6, 2) + "¡" +
                     FieldNum(q.Formwork, 9, 2) + "¡" + FieldNum(V, 9, 2) + "¡" + FieldNum(q.Filler, 10, 2) + "¡");
        if (PastPageLimit(10)) {
            CloseTable(Bottom);
            PrintPageHeader(1);
            PrintHead(s);
        }
    }
    CloseTable(Bottom);
    // 41 blanks reach up to the border before the formwork column. The totals are 10, 10 and 11
    // wide, one more than their columns, which takes in that border and keeps the digits aligned
    // under the rows.
    QuantityLine(std::string(41, ' ') + FieldNum(Quantity.StoreyFormworkArea[KindSlab][s], 10, 2) +
                 FieldNum(storeyConcrete, 10, 2) + FieldNum(Quantity.StoreyRibbedFillVolume[s], 11, 2));
    Engine.LineY += 5;
}

}  // namespace dralip::quantity
