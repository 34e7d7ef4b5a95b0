// The column formwork and concrete table of one storey.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/outline_points.h"
#include "dralip/quantity/column_quantity_tables.h"
#include "dralip/quantity/quantity_lines.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/storey_member_order.h"
#include "engineering/quantity/column_section_measure.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::quantity {

using model::Model;
using model::VerticalMemberRecord;

namespace {

// The frame strings share one layout of 6, 12, 5, 5, 5, 6, 9 and 9 characters. The field widths
// used for the rows and the position of the totals line follow it, so a changed column width has
// to be changed there too.
constexpr const char* Top = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿";
constexpr const char* Units = "¡  no  ¡            ¡  cm ¡  cm ¡  cm ¡   m  ¡     m²  ¡    m³   ¡";
constexpr const char* Separator = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´";
constexpr const char* Bottom = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ";

// The polygon outline of a polygon column: area (cm²) and perimeter (cm)
// of the closed work outline.
engineering::ColumnSectionMeasure PolygonMeasure(std::int32_t column) {
    // Polygon columns are numbered after the first ColumnCount columns: with a ColumnCount of 40,
    // column 43 reads polygon entry 3. A column without an entry gets a zero area and perimeter.
    const std::int32_t entry = column - Model.ColumnCount;
    if (!decltype(Model.PolygonColumnTable)::InRange(entry)) return {};
    dralip::LoadElementPolygon(Model.PolygonColumnTable[entry].OutlineTag);
    const auto& w = common::WorkPolygon;
    double twice = 0, perimeter = 0;
    // Points are held from index 1 and the last one repeats the first, so stopping one short of
    // the count still covers the closing edge.
    for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) {
        const double x1 = w.WorkPolygonX[i], y1 = w.WorkPolygonY[i];
        const double x2 = w.WorkPolygonX[i + 1], y2 = w.WorkPolygonY[i + 1];
        twice += x1 * y2 - x2 * y1;
        perimeter += std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    }
    // The sign of the cross-product sum depends on the direction in which the outline runs. A 40 x
    // 50 cm rectangle gives +4000 or -4000, and 2000 cm² either way.
    return {std::fabs(twice / 2), perimeter};
}

}  // namespace

double ColumnTopLevel(float recordTop, std::int32_t storey) {
    // A recorded top of 0 or less counts as not recorded.
    if (recordTop > 0) return recordTop;
    return Model.StoreyTable[std::clamp<std::int32_t>(storey, 0, 99)].Level;
}

double ColumnFormworkHeight(double topLevel, std::int32_t footStorey, std::int32_t position) {
    // The foot stays at 0 when there is no foot storey and the position lies outside the node
    // table; the height is then the top level itself. A top at 6.00 over foot storey 1 at 3.00
    // gives 3.00.
    double foot = 0;
    if (footStorey >= 1) foot = Model.StoreyTable[std::min<std::int32_t>(footStorey, 99)].Level;
    else if (position >= 0 && position <= 10001) foot = Model.NodeTable[position].V6;
    return topLevel - foot;
}

bool WallLikeColumn(std::int32_t column) {
    const model::ColumnEntry& e = Model.ColumnTable[column];
    // The table is indexed without a range check, so the caller must pass a valid column number.
    return e.V14 != 0 || model::PanelEndCountOf(column) != 0;
}

void PrintColumnFormworkHead(std::int32_t s) {
    // The page break has to come before the title, or the title could be parted from its table.
    // The row loop calls this head again after each page change.
    BreakPageBefore(100);
    QuantityConvertedLine(StoreySectionTitle(s, " KOLON KALIP VE BETON KEŞİF METRAJI",
                                             " COLUMN FORMWORK AND CONCRETE ESTIMATED QUANTITY"),
                          10, 1);
    QuantityConvertedLine(Top);
    QuantityLine(common::LangText("¡Kolon ¡     tip    ¡  bx ¡  by ¡  Uk ¡  Hk  ¡   Kalıp ¡  Beton  ¡",
                                  "¡Column¡     type   ¡  bx ¡  by ¡  Uk ¡  Hk  ¡ Formwork¡ Concrete¡"));
    QuantityLine(Units);
    QuantityLine(Separator);
}

void CloseColumnFormworkTable() { CloseTable(Bottom); }

void PrintColumnFormworkTable(std::int32_t s) {
    // The panel rows come first and may already have printed the head; this flag keeps it from
    // being printed twice.
    bool open = PrintPanelFormworkRows(s);
    // A member number holds the storey and the position: with a divisor of 100, number 312 is
    // position 12 of storey 3. A divisor that is not positive becomes 1, which avoids a division
    // by zero.
    const std::int32_t divisor = Model.ColumnDivisor > 0 ? Model.ColumnDivisor : 1;
    const std::int32_t total = std::min<std::int32_t>(Model.ColumnTotal, 15001);
    std::int32_t count = 0;
    for (std::int32_t c = 1; c <= total; ++c) {
        const model::ColumnEntry& e = Model.ColumnTable[c];
        if (e.Number / divisor == s && !FilteredOut(e.MaterialNumber)) ++count;
    }
    // Counting first means that neither the member order is built nor a head printed for a storey
    // without columns of its own.
    if (count > 0) {
        BuildStoreyMemberOrder(3);
        if (MemberOrder.StoreyHasMembers[s] != 0) {
            if (!open) PrintColumnFormworkHead(s);
            open = true;
            VerticalMemberRecord r;
            std::size_t walked = 0;
            for (const std::int32_t c : MemberOrder.MemberPrintOrder) {
                // A zero entry ends the order list; the step limit ends the walk if no zero is
                // met.
                if (c == 0 || ++walked > 30000) break;
                const model::ColumnEntry& e = Model.ColumnTable[c];
                if (e.Number == 0) break;
                // The order list is not limited to this storey, so the others are passed over
                // before their records are read.
                if (e.Number / divisor != s || FilteredOut(e.MaterialNumber)) continue;
                rt::Get(model::ColumnFileNo, c, r);
                const std::int32_t n = e.Number - s * divisor;
                const double Hk = ColumnFormworkHeight(ColumnTopLevel(r.Get(VerticalMemberRecord::BaseValue), s),
                                                       r.Get(VerticalMemberRecord::BottomStorey), n);
                const std::string label =
                    "¡" + common::ElementLetter("S") + PadCut(column_wall::MemberLabel(e.Number, divisor) + "      ", 5);
                // Kind 0, or a position outside the node table, is taken as rectangular.
                const std::int32_t type = n >= 0 && n <= 10001 ? (Model.NodeTable[n].Kind == 0 ? 1 : Model.NodeTable[n].Kind) : 1;
                const double bx = e.SizeX, by = e.SizeY, Dd = e.V6, td = e.V8;
                // A drop panel needs both its size and its thickness, and a polygon column gets
                // none.
                const bool drop = td > 0 && Dd > 0 && (type == 1 || type == 2);
                engineering::ColumnSectionMeasure m;
                std::string cells;
                engineering::ColumnDropPanel panel;
                if (type == 1) {
                    m = engineering::RectangularColumnMeasure(bx, by);
                    cells = common::LangText("¡ Dikdortgen ¡", "¡ Rectangular¡") + FieldNum(bx, 5, 0) + "¡" + FieldNum(by, 5, 0);
                    if (drop) panel = engineering::ColumnDropPanelOf(type, bx, by, Dd, td, model::Options.Pi, engineering::PrintedColumnMeasureRules());
                } else if (type == 2) {
                    m = engineering::CircularColumnMeasure(bx);
                    cells = common::LangText("¡   Daire    ¡", "¡   Circular ¡") + FieldNum(bx, 5, 0) + "¡     ";
                    if (drop) panel = engineering::ColumnDropPanelOf(type, bx, by, Dd, td, model::Options.Pi, engineering::PrintedColumnMeasureRules());
                } else if (type == 3) {
                    m = PolygonMeasure(c);
                    cells = common::LangText("¡ Poligonal  ¡     ¡     ", "¡ Polygonal  ¡     ¡     ");
                }
                // The area is turned from cm² into m² (2400 gives 0.24), while the perimeter stays
                // in cm for its column and is converted in the side area below.
                const double A = m.Area / 10000, Uk = m.Perimeter;
                const std::int32_t g = r.Get(VerticalMemberRecord::DiaphragmRow);
                // A row outside the diaphragm arrays is left out of the section areas only; its
                // concrete and formwork still count.
                if (g >= 0 && g <= 1111) {
                    auto& area = WallLikeColumn(c) ? Quantity.DiaphragmWallArea[g] : Quantity.DiaphragmColumnArea[g];
                    area = static_cast<float>(area + A);
                }
                // The area where beams join the column needs no formwork and is taken off the side
                // area. With Hk 3.00 m, Uk 200 cm and a joint of 0.40 m², the side is 6.00 and the
                // row prints 5.60.
                const double joint = Quantity.ColumnBeamJointArea[std::min<std::int32_t>(c, 15000)];
                const double side = Hk * Uk / 100;
                // These totals are only added to, not cleared here, so a second call for the same
                // storey would count its columns twice.
                Quantity.StoreyConcreteVolume[KindColumn][s] += A * Hk + panel.Concrete;
                Quantity.StoreyFormworkArea[KindColumn][s] += side - joint + panel.Formwork;
                // This slot takes the gross side area, without the joint deduction or the drop
                // panel.
                Quantity.StoreyWallQuantity[11][s] = static_cast<float>(Quantity.StoreyWallQuantity[11][s] + side);
                QuantityLine(label + cells + "¡" + FieldNum(Uk, 5, 0) + "¡" + FieldNum(Hk, 6, 2) + "¡" +
                             FieldNum(side - joint, 9, 2) + "¡" + FieldNum(A * Hk, 9, 2) + "¡");
                if (drop) {
                    QuantityLine(label + common::LangText("¡ Tabla      ¡", "¡ Drop       ¡") + FieldNum(panel.L1, 5, 0) + "¡" +
                                 FieldNum(panel.L2, 5, 0) + "¡" +
                                 FieldNum(type == 2 ? model::Options.Pi * Dd : 2 * (panel.L1 + panel.L2), 5, 0) + "¡" +
                                 FieldNum(td / 100, 6, 2) + "¡" + FieldNum(panel.Formwork, 9, 2) + "¡" +
                                 FieldNum(panel.Concrete, 9, 2) +
                                 "¡");
                }
                // The check follows the drop row, so that row stays on the same page as its
                // column. The border has to be closed before the page header is printed.
                if (PastPageLimit(10)) {
                    CloseColumnFormworkTable();
                    PrintPageHeader(1);
                    PrintColumnFormworkHead(s);
                }
            }
        }
    }
    if (!open) return;
    CloseColumnFormworkTable();
    // The totals come from the storey accumulators, not from a sum of the printed rows. The 45
    // blanks and two fields of 10 end the figures under the right edges of the formwork and
    // concrete columns.
    QuantityLine(std::string(45, ' ') + FieldNum(Quantity.StoreyFormworkArea[KindColumn][s], 10, 2) +
                 FieldNum(Quantity.StoreyConcreteVolume[KindColumn][s], 10, 3));
    Engine.LineY += 5;
}

}  // namespace dralip::quantity
