// The shear-wall panel rows that open the column formwork table of a storey.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/quantity/column_quantity_tables.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/rebar_items.h"
#include "dralip/quantity/storey_member_order.h"
#include "dralip/quantity/wall_quantity_table.h"
#include "engineering/quantity/panel_height.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::BeamRecord;
using model::Model;
using model::VerticalMemberRecord;

namespace {

// Books and prints the wall panels of one storey. PrintPanelFormworkRows counts them first, then
// walks the member order and sends each record down one of two paths: a reinforced-concrete panel
// is measured by its faces and free ends, a panel of material kind 6 by its band or its jacket
// layers with their web bars. Both paths add to the storey totals in Quantity and end in PanelRow,
// which also breaks the page. Lengths and heights are in metres, widths and thicknesses in
// centimetres, hence the divisions by 100. The current material is shared state that looking up a
// column changes.
double SlabThickness(std::int32_t slab) {
    return slab > 0 && decltype(Model.FloorTable)::InRange(slab) ? Model.FloorTable[slab].V2 : 0.0;
}

// Makes the column's material the current one as a side effect, so the caller has to set its own
// element's material again afterwards. A column outside the table is looked up with material 0.
std::int32_t ColumnKindCode(std::int32_t column) {
    const std::int32_t m = decltype(Model.ColumnTable)::InRange(column) ? Model.ColumnTable[column].MaterialNumber : 0;
    common::SetElementMaterial(m);
    return common::Materials.CurrentSteelClass;
}


// The formwork height of the two faces of a panel h m high (m): each less
// the slab on its side.
double FaceHeights(const BeamRecord& r, double h) {
    const double t1 = SlabThickness(r.Get(BeamRecord::LeftSlab)), t2 = SlabThickness(r.Get(BeamRecord::RightSlab));
    // A panel 3.00 m high with slabs of 12 and 15 cm gives 2.88 + 2.85 = 5.73 m. A side without a
    // slab keeps the full height, and a slab thicker than the panel is high gives 0, not a
    // negative face.
    const double h1 = std::max(0.0, t1 > 0 ? h - t1 / 100 : h);
    const double h2 = std::max(0.0, t2 > 0 ? h - t2 / 100 : h);
    return h1 + h2;
}

// The panel's height (m).
double PanelHeight(const VerticalMemberRecord& w, std::int32_t s) {
    return engineering::PanelQuantityHeight(w, s, [](std::int32_t k) { return Model.StoreyTable[k].Level; });
}

void PanelRow(const std::string& label, double bx, double by, double U, double h, double F, double C,
              std::int32_t s) {
    // Expects bx and by in cm and U in metres, which is shown in cm: 5.73 is printed as 573.
    QuantityLine(label + common::LangText("¡ Dikdortgen ¡", "¡ Rectangular¡") + FieldNum(bx, 5, 0) + "¡" +
                 FieldNum(by, 5, 0) + "¡" + FieldNum(100 * U, 5, 0) + "¡" + FieldNum(h, 6, 2) + "¡" +
                 FieldNum(F, 9, 2) + "¡" + FieldNum(C, 9, 2) + "¡");
    // Checked after the row; the new page opens with the head of the same storey, so the next row
    // can follow at once.
    if (PastPageLimit(10)) {
        CloseColumnFormworkTable();
        PrintPageHeader(1);
        PrintColumnFormworkHead(s);
    }
}

}  // namespace

// Reads the class straight from the table and leaves the current material alone, unlike
// ColumnKindCode. A set outside the table gives 0.
std::int32_t MaterialSetKindCode(std::int32_t set) {
    const auto& t = common::Materials.MaterialTable;
    return decltype(common::Materials.MaterialTable)::InRange(set) ? static_cast<std::int32_t>(t[set].SteelClass) : 0;
}

bool PrintPanelFormworkRows(std::int32_t s) {
    // The divisor splits a member number into storey and position: with 100, number 312 lies on
    // storey 3. The fallback of 1 prevents a division by zero.
    const std::int32_t divisor = Model.BeamDivisor > 0 ? Model.BeamDivisor : 1;
    const std::int32_t records = std::min<std::int32_t>(Model.BeamTotal, decltype(Model.BeamTable)::Upper);
    std::int32_t panels = 0;
    for (std::int32_t e = 1; e <= records; ++e) {
        const model::BeamEntry& b = Model.BeamTable[e];
        // Counted as the beam table counts them: the material filter passes,
        // or a panel of its own material with a panel value.
        const bool counted = !FilteredOut(b.MaterialNumber) || b.V20 > 0;
        if (b.V15 != 0 && b.Number / divisor == s && counted) ++panels;
    }
    // Leaves before the page break and the head, so a storey without panels prints nothing here.
    if (panels == 0) return false;
    BreakPageBefore(50);
    // Fills MemberOrder, which the next test and the loop below both read, so it must run first.
    BuildStoreyMemberOrder(4);
    if (MemberOrder.StoreyHasMembers[s] == 0) return false;
    PrintColumnFormworkHead(s);
    std::int32_t previous = 0;
    BeamRecord r;
    VerticalMemberRecord w;
    model::VerticalRebarRecord bars;
    for (const std::int32_t b : MemberOrder.MemberPrintOrder) {
        // The order list is closed by a 0; the entries behind it are not part of it.
        if (b == 0) break;
        const model::BeamEntry& e = Model.BeamTable[b];
        const bool same = e.Number == previous;
        previous = e.Number;
        // Of neighbouring records with the same number, one without V15 is taken only if it comes
        // first. The number is remembered before any record is skipped, so skipped ones count as
        // well.
        if (e.V15 == 0 && same) continue;
        if (e.Number / divisor != s) continue;
        common::SetElementMaterial(e.MaterialNumber);
        const std::int32_t current = common::Materials.CurrentSteelClass;
        // The same index serves the beam table and the beam file, so b has to stay the table
        // index.
        rt::Get(model::BeamFileNo, b, r);
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double L = std::hypot(x2 - x1, y2 - y1);
        // L runs between the axis crossings; Ln is the clear length left between the inner faces
        // of the two supports.
        const double Ln = L - r.Get(BeamRecord::StartSupportInner) - r.Get(BeamRecord::EndSupportInner);
        const double bw = e.Width;
        // Decides which of the two size cells takes the panel's length and which its width.
        const bool firstFamily = e.LineAxis <= 2000;
        const std::string label =
            "¡" + common::ElementLetter("P") + PadCut(column_wall::MemberLabel(e.Number, divisor) + "      ", 5);
        // A wall record the wall file does not hold counts as none.
        std::int32_t wall = r.Get(BeamRecord::PanelRecord);
        if (wall > model::ResultFiles.PanelRecordCount) wall = 0;
        // Tested on the material table, not on the current material; a record without V15 takes
        // this path whatever its kind.
        if (e.V15 == 0 || MaterialSetKindCode(e.MaterialNumber) != 6) {
            // A reinforced-concrete panel.
            if (FilteredOut(e.MaterialNumber) || wall == 0) continue;
            rt::Get(model::PanelFileNo, wall, w);
            const double h = PanelHeight(w, s);
            const double U = FaceHeights(r, h);
            // Both faces together: 5.73 m of face height on a clear length of 4.00 m is 22.92 m².
            double F = U * Ln;
            // The row number is used directly as an array index, so values outside 0 to 1111 are
            // left out. The area is that of the plan: 4.00 m by 25 cm adds 1.00 m².
            const std::int32_t g = w.Get(VerticalMemberRecord::DiaphragmRow);
            if (g >= 0 && g <= 1111)
                Quantity.DiaphragmWallArea[g] = static_cast<float>(Quantity.DiaphragmWallArea[g] + Ln * bw / 100);
            // The area of one end face, 0.75 m² for 25 cm by 3.00 m. It is booked on the column at
            // that end when both materials are below class 6, and is added to the panel's own
            // formwork where the end is free.
            const double end = bw / 100 * h;
            if (current < 6)
                for (const std::int16_t c : {r.Get(BeamRecord::StartColumn), r.Get(BeamRecord::EndColumn)})
                    if (c > 0 && decltype(Quantity.ColumnBeamJointArea)::InRange(c) && ColumnKindCode(c) < 6)
                        Quantity.ColumnBeamJointArea[c] = static_cast<float>(Quantity.ColumnBeamJointArea[c] + end);
            // ColumnKindCode has left a column's material as the current one; this brings back the
            // panel's.
            common::SetElementMaterial(e.MaterialNumber);
            // An end is free when it has neither a column nor a neighbouring span, and no cross
            // beam on either side. Only then does its end face need formwork.
            const auto freeEnd = [&](model::I16 column, model::I16 neighbour, model::I16 s1, model::I16 s2) {
                return r.Get(column) + r.Get(neighbour) == 0 && r.Get(s1) + r.Get(s2) == 0;
            };
            if (freeEnd(BeamRecord::StartColumn, BeamRecord::PreviousSpan, BeamRecord::StartCrossBeam1,
                        BeamRecord::StartCrossBeam2))
                F += end;
            if (freeEnd(BeamRecord::EndColumn, BeamRecord::NextSpan, BeamRecord::EndCrossBeam1, BeamRecord::EndCrossBeam2))
                F += end;
            double C = Ln * bw / 100 * h;
            // Has to come before the next line: this total takes the measured formwork of classes
            // 6 to 8 too, while the storey totals and the printed row get 0 for them.
            Quantity.StoreyWallQuantity[11][s] = static_cast<float>(Quantity.StoreyWallQuantity[11][s] + F);
            if (current >= 6 && current <= 8) C = F = 0;
            Quantity.StoreyConcreteVolume[KindColumn][s] += C;
            Quantity.StoreyFormworkArea[KindColumn][s] += F;
            PanelRow(label, firstFamily ? 100 * Ln : bw, firstFamily ? bw : 100 * Ln, U, h, F, C, s);
            // The walls standing on the panel: the wall table books those of
            // every beam record, panels included, unless the material filter
            // is on, when it books none and the panel rows book their own.
            if (model::RetrofitProject(Model) != 0) BookWallOnBeam(b, r, Ln);
            continue;
        }
        // A panel of material kind 6: its band and its jacket layers.
        double F = 0, C = 0;
        // Only outside a retrofit project. Formwork covers two sides over the clear length,
        // concrete the full axis length: a 50 cm band, 25 cm wide, with Ln 3.60 and L 4.00 gives
        // 3.60 m² and 0.50 m³. Both are booked under the slab kind, not the column kind.
        const double hb = e.V16;
        if (model::RetrofitProject(Model) == 0 && hb > 0) {
            F = 2 * hb / 100 * Ln;
            C = hb / 100 * bw / 100 * L;
            Quantity.StoreyConcreteVolume[KindSlab][s] += C;
            Quantity.StoreyFormworkArea[KindSlab][s] += F;
        }
        // The band is already in the totals at this point; without a wall record there are just no
        // jacket, bars or row.
        if (wall == 0) continue;
        rt::Get(model::PanelFileNo, wall, w);
        rt::Get(model::PanelRebarFileNo, wall, bars);
        const std::int32_t jacket = e.V20;
        if (model::RetrofitProject(Model) > 0 && jacket != 0) {
            // One number holds the thicknesses of both layers in cm: 1215 means 12 and 15. The
            // sign is taken off first, so that the division and the remainder work on a positive
            // value.
            const std::int32_t magnitude = std::abs(jacket);
            std::int32_t t1 = magnitude / 100, t2 = magnitude - 100 * t1;
            if (jacket < 0) std::swap(t1, t2);
            if (e.LineAxis / 1000 == 1) std::swap(t1, t2);
            const double Hp = e.Depth / 100.0;
            // With L 4.00 m, layers of 12 and 15 cm and a depth of 300 cm this is 4.00 × 0.27 ×
            // 3.00 = 3.24 m³.
            const double layers = L * (t1 + t2) / 100.0 * Hp;
            Quantity.StoreyConcreteVolume[KindColumn][s] += layers;
            C += layers;
            // The number of jacket layers; every bar count below is for one layer and is
            // multiplied by it.
            const int n = t1 > 0 && t2 > 0 ? 2 : 1;
            using VR = model::VerticalRebarRecord;
            const std::int32_t webCount = bars.Get(VR::WebBarCount), webCode = bars.Get(VR::WebBarCode);
            const std::string text = common::LangText("Gövde    ¡", "Web bar  ¡");
            // Vertical bars are lengthened by a lap only where the wall goes on above; on the
            // topmost member they end at the panel height.
            const bool lapped = w.Get(VerticalMemberRecord::MemberAbove) != 0;
            if (webCount > 0) {
                // The item names a beam-table member: a panel's, not a column's.
                Quantity.RebarItemKind = KindPanel;
                Quantity.RebarItemMember = b;
                // A web code above 10000 is looked up as a mesh; a plain bar's code is its
                // diameter and is used as such below.
                if (const model::MeshEntry* mesh = webCode > 10000 ? model::MeshOfWebCode(webCode) : nullptr) {
                    const model::MeshEntry& m = *mesh;
                    // From mm to cm, to match the panel depth and the length in cm they divide.
                    const double s1 = m.MeshSpacing1 / 10, s2 = m.MeshSpacing2 / 10;
                    const double d1 = m.MeshDiameter1, d2 = m.MeshDiameter2;
                    const double sheet = m.V1;
                    const double lap = d2 < 8.5 ? 0.3 : 0.35;
                    // One lap for each whole sheet length in L: 5.00 m with 2.00 m sheets and a
                    // 0.30 m lap gives 5.60 m. A sheet length of 0 adds nothing and is not divided
                    // by.
                    const double Lm = L + (sheet > 0 ? lap * std::floor(L / sheet) : 0.0);
                    // The horizontal wires are counted over the depth: 300 cm at 15 cm is 20
                    // places, 40 for two layers, times the bars per place. A spacing of 0 is
                    // skipped.
                    if (s2 > 0)
                        AddRebarItem(s, std::nearbyint(n * std::floor(e.Depth / s2) * m.BarsPerPlace2), d2, Lm, 3,
                                     webCode, text, 3);
                    const double lap1 = lapped ? (d1 >= 8.5 ? 0.35 : 0.3) : 0.0;
                    // The vertical wires are counted over Lm, not L, so those doubled at the sheet
                    // overlaps are included: 560 cm at 15 cm gives 37 places.
                    if (s1 > 0)
                        AddRebarItem(s, std::nearbyint(n * std::floor(Lm * 100 / s1) * m.BarsPerPlace1), d1, lap1 + Hp, 3,
                                     webCode, text, 3);
                } else {
                    const double lap1 = lapped ? (webCode >= 8.5 ? 0.35 : 0.3) : 0.0;
                    // Twenty bars of diameter 10 in two layers become 40 bars; with a lap and a
                    // 3.00 m depth each is 3.35 m long.
                    AddRebarItem(s, std::nearbyint(double(n) * webCount), webCode, lap1 + Hp, 3, webCode, text, 3);
                }
            }
        }
        // The row shows the panel's own face and height cells.
        const double h = PanelHeight(w, s);
        PanelRow(label, firstFamily ? 100 * L : bw, firstFamily ? bw : 100 * Ln, FaceHeights(r, h), h, F, C, s);
    }
    // True means the head is printed and the table is still open, so more rows can follow and the
    // closing line is left to the caller.
    return true;
}

}  // namespace dralip::quantity
