// The beam formwork and concrete table of one storey.

#include <algorithm>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/beam_quantity_tables.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/storey_member_order.h"
#include "engineering/quantity/beam_formwork.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::BeamRecord;
using model::Model;

namespace {

// Cell widths are 6, 5, 5, 5, 5, 6, 9 and 9 characters. The FieldNum widths of the rows and the
// blanks before the totals depend on them.
constexpr const char* Top = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿";
constexpr const char* Units = "¡  no  ¡  cm ¡  cm ¡  cm ¡  cm ¡   m  ¡    m²   ¡    m³   ¡";
constexpr const char* Separator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´";
constexpr const char* Bottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ";

// Called for the first page and again after each page change inside the table, so the title and
// units are repeated there.
void PrintHead(std::int32_t storey) {
    BreakPageBefore(100);
    QuantityConvertedLine(StoreySectionTitle(storey, " KİRİŞ KALIP VE BETON KEŞİF METRAJI",
                                             " BEAM FORMWORK AND CONCRETE ESTIMATED QUANTITY"),
                          10, 1);
    QuantityConvertedLine(Top);
    QuantityLine(common::LangText("¡Kiriş ¡  bw ¡  H  ¡  d1 ¡  d2 ¡  Ln  ¡  Kalıp  ¡  Beton  ¡",
                                  "¡Beam  ¡  bw ¡  H  ¡  d1 ¡  d2 ¡  Ln  ¡ Formwork¡ Concrete¡"));
    QuantityLine(Units);
    QuantityLine(Separator);
}

// The beams framing into others, indexed once per chapter run.
struct FramingIndex {
    // A flag of its own is needed because an index over zero beams is also a finished one.
    bool Built = false;
    engineering::BeamFramingIndex Index;
};
FramingIndex Framing;

// Reads each beam record from the file once and adds it with its section in m²: 30 × 60 cm gives
// 0.18. The number of beams is cut to the upper bound of BeamTable.
void BuildFramingIndex() {
    const std::int32_t n = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    Framing.Index.Reset(n);
    BeamRecord r;
    for (std::int32_t k = 1; k <= n; ++k) {
        rt::Get(model::BeamFileNo, k, r);
        Framing.Index.Add(r, Model.BeamTable[k].Width / 100.0 * (Model.BeamTable[k].Depth / 100.0));
    }
    Framing.Built = true;
}

// The thickness is in cm, as BeamFormworkOf takes it. Slab number 0 or one outside the table gives
// 0, which stands for no slab on that side.
double SlabThickness(std::int32_t slab) {
    return slab > 0 && decltype(Model.FloorTable)::InRange(slab) ? Model.FloorTable[slab].V2 : 0.0;
}

// The material kind code of a column (its own material, else the project's).
std::int32_t ColumnMaterialKind(std::int32_t column) {
    const std::int32_t m = decltype(Model.ColumnTable)::InRange(column) ? Model.ColumnTable[column].MaterialNumber : 0;
    // The material is selected in shared state and its class read back from there, so the column's
    // material stays the current one after the call.
    common::SetElementMaterial(m);
    return common::Materials.CurrentSteelClass;
}

}  // namespace

// Needed when the beams have changed: the next call of FramingBeamSections then reads the file
// again.
void ResetFramingIndex() { Framing = FramingIndex{}; }

// The index is built on first use, so callers need no preparation.
double FramingBeamSections(std::int32_t first, std::int32_t last) {
    if (!Framing.Built) BuildFramingIndex();
    return Framing.Index.Sections(first, last);
}

// Widths, depths and slab thicknesses go in as metres and the side depths come back as cm: 25 × 50
// cm with a 12 cm slab is passed as 0.25, 0.50 and 0.12. Dx is already in metres and is not
// divided.
BeamFormworkRow BeamFormworkOf(double bw, double H, double Ln, double t1, double t2, float Dx) {
    engineering::BeamRunInput in;
    in.Length = Ln, in.Width = bw / 100, in.Depth = H / 100;
    in.Slab1 = t1 / 100, in.Slab2 = t2 / 100;
    in.WindowDepth = Dx;
    const engineering::BeamRunMeasure m = engineering::BeamRunQuantities(in, engineering::PrintedBeamRunRules());
    BeamFormworkRow r;
    r.D1 = m.Side1 * 100;
    r.D2 = m.Side2 * 100;
    r.Formwork = static_cast<float>(m.Formwork);
    r.Concrete = m.Concrete;
    return r;
}

// Prints the table and also adds to the storey sums and the column joint areas in Quantity, so a
// second call for the same storey would count its beams twice unless those sums were cleared. A
// first pass over the table only finds out whether there is anything to print.
void PrintBeamFormworkTable(std::int32_t s) {
    // The storey is the whole part of number / divisor: beam 312 with divisor 100 belongs to
    // storey 3. The fallback of 1 avoids a division by zero.
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1;
    const std::int32_t records = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    std::int32_t beams = 0;
    for (std::int32_t e = 1; e <= records; ++e) {
        const model::BeamEntry& b = Model.BeamTable[e];
        if (b.Number / divisor != s) continue;
        const bool counted = !FilteredOut(b.MaterialNumber) || (b.V15 != 0 && b.V20 > 0);
        if (counted && b.V15 == 0) ++beams;
    }
    if (beams == 0) return;
    BreakPageBefore(50);
    // Fills MemberOrder, which the next test and the loop read, so it must come first.
    BuildStoreyMemberOrder(2);
    if (MemberOrder.StoreyHasMembers[s] == 0) return;
    PrintHead(s);
    const std::vector<float> openings = engineering::BeamWindowDepths(Model.OpeningTable, records);
    std::int32_t previous = 0;
    BeamRecord r;
    for (const std::int32_t b : MemberOrder.MemberPrintOrder) {
        // The first 0 ends the order list.
        if (b == 0) break;
        const model::BeamEntry& e = Model.BeamTable[b];
        const std::int32_t number = e.Number;
        // Records with the same number in a row are one continuous beam, and only the first gets a
        // row. This relies on the order list keeping equal numbers together. The number is
        // remembered before the filters, so a first record that is filtered out takes the
        // following ones with it.
        const bool same = number == previous;
        previous = number;
        if (same || number / divisor != s || FilteredOut(e.MaterialNumber)) continue;
        rt::Get(model::BeamFileNo, b, r);
        if (r.Get(BeamRecord::PanelRecord) > 0) continue;
        shear_punching::BeamSpanExtent span;
        shear_punching::BeamSpanChain(b, span, 0);
        const double bw = e.Width, H = e.Depth, Ln = span.Clear;
        const float Dx = openings[static_cast<std::size_t>(b)];
        BeamFormworkRow row = BeamFormworkOf(bw, H, Ln, SlabThickness(r.Get(BeamRecord::LeftSlab)),
                                             SlabThickness(r.Get(BeamRecord::RightSlab)), Dx);
        // Records past BeamCount are the ones the rebar table marks as line members. They get no
        // row here and enter no sum.
        if (b > Model.BeamCount) continue;
        Quantity.StoreyConcreteVolume[KindBeam][s] += row.Concrete;
        // The end face of the beam in m², 25 × 50 cm giving 0.125. It is used both for the column
        // joints and for free ends.
        const float section = static_cast<float>(bw / 100 * (H / 100));
        // The column joints and the free end faces are those of the listed
        // span's own two ends.
        for (const std::int16_t c : {r.Get(BeamRecord::StartColumn), r.Get(BeamRecord::EndColumn)})
            if (c > 0 && ColumnMaterialKind(c) < 6 && decltype(Quantity.ColumnBeamJointArea)::InRange(c))
                Quantity.ColumnBeamJointArea[c] += section;
        // An end is free with no column, no continuing span and no cross beam. Its face then needs
        // formwork too, so one section is added.
        const auto freeEnd = [&r](model::I16 column, model::I16 neighbour, model::I16 s1, model::I16 s2) {
            return r.Get(column) + r.Get(neighbour) == 0 && r.Get(s1) + r.Get(s2) == 0;
        };
        if (freeEnd(BeamRecord::StartColumn, BeamRecord::PreviousSpan, BeamRecord::StartCrossBeam1,
                    BeamRecord::StartCrossBeam2))
            row.Formwork += section;
        if (freeEnd(BeamRecord::EndColumn, BeamRecord::NextSpan, BeamRecord::EndCrossBeam1, BeamRecord::EndCrossBeam2))
            row.Formwork += section;
        // Where another beam frames in without a column, the side needs no formwork: 6.00 m² with
        // one 25 × 50 cm beam framing in leaves 5.875. The deduction covers all spans of the
        // chain.
        row.Formwork = static_cast<float>(row.Formwork - FramingBeamSections(span.First, span.Last));
        // The sums are taken after the end faces and deductions, so they agree with the value
        // printed in the row.
        Quantity.StoreyFormworkArea[KindBeam][s] += row.Formwork;
        Quantity.StoreyWallQuantity[11][s] += row.Formwork;
        const std::string label = PadCut(column_wall::MemberLabel(number, divisor) + "      ", 5);
        // The printed depth includes the extra depth, turned from metres into cm: H = 50 with Dx =
        // 0.3 prints 80.
        QuantityLine("¡" + common::ElementLetter("K") + label + "¡" + FieldNum(bw, 5, 0) + "¡" +
                     FieldNum(H + 100.0 * Dx, 5, 0) + "¡" + FieldNum(row.D1, 5, 0) + "¡" + FieldNum(row.D2, 5, 0) +
                     "¡" + FieldNum(Ln, 6, 2) + "¡" + FieldNum(row.Formwork, 9, 2) + "¡" +
                     FieldNum(row.Concrete, 9, 2) + "¡");
        if (PastPageLimit(10)) {
            CloseTable(Bottom);
            PrintPageHeader(1);
            PrintHead(s);
        }
    }
    CloseTable(Bottom);
    // The 38 blanks and the fields of ten end at characters 48 and 58, right under the formwork
    // and concrete cells. The values are the storey sums in Quantity, not sums of this table
    // alone.
    QuantityLine(std::string(38, ' ') + FieldNum(Quantity.StoreyFormworkArea[KindBeam][s], 10, 2) +
                 FieldNum(Quantity.StoreyConcreteVolume[KindBeam][s], 10, 2));
    Engine.LineY += 5;
}

}  // namespace dralip::quantity
