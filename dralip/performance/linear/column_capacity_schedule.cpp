// The schedule of the columns' and shear walls' capacities: per member its
// section, its bars (designed or found in it by the report's mode), the bar
// area and, per earthquake case, its axial force and moment capacity; then
// the figure of the beam schedule's terms.

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/capacity/capacity_curve.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/retrofit/existing_column_values.h"
#include "engineering/capacity/turned_column_capacity.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::linear {

namespace {

using common::FormatNum;
using common::LangText;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;

// The area formulas below sum count times diameter squared and multiply once by this: one ø16 bar
// gives 256 × 0.00785 = 2.01 cm².
constexpr double BarArea = 0.00785;  // cm² per mm² of d²
// Class k stands for a diameter of 2k + 4 mm, so 1 is 6 mm and 13 is 30 mm. BarClassCounts::Add
// and the polygon loop in ColumnRow both rely on this relation and must change together.
constexpr int BarClasses = 13;        // 6, 8 ... 30 mm
constexpr int MasonryCode = 6, PlainConcreteCode = 8;
constexpr int PictureNumber = 25;

// The runs between the joints match the field widths in PrintRow: 6, 7, 17 and 6, then 7 and 8 for
// each of the four cases. A width changed there has to change in the rules and in Head too, or the
// columns no longer line up.
const char* const TopRuleText = "ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const SeparatorText = "ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´";
const char* const BottomRuleText = "ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ";

std::string Whole(double v) { return rt::LTrim(rt::Str(v)); }

// LineY moves down by 3 before the text is printed, so callers add no spacing of their own between
// table lines.
void TableLine(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(text, x, Engine.LineY, 8, 0);
}

// Called at the start of the schedule and again by PrintRow after a page break, so each page of
// the table carries its own head.
void Head() {
    TableLine(TopRuleText);
    TableLine(LangText("¡ KOLON¡ BOYUT ¡      KOLON      ¡  As  ¡      -X        ¡      +X        ¡      -Y        ¡      +Y        ¡",
                       "¡COLUMN¡ SIZE  ¡     COLUMN      ¡  As  ¡      -X        ¡      +X        ¡      -Y        ¡      +Y        ¡"));
    TableLine(LangText("¡   NO ¡       ¡     DONATISI    ¡  cm² ¡  Nd   ¡   Mr   ¡  Nd   ¡   Mr   ¡  Nd   ¡   Mr   ¡  Nd   ¡   Mr   ¡",
                       "¡   NO ¡       ¡     REBAR       ¡  cm² ¡  Nd   ¡   Mr   ¡  Nd   ¡   Mr   ¡  Nd   ¡   Mr   ¡  Nd   ¡   Mr   ¡"));
    TableLine(SeparatorText);
}

// One printed line of the table. Nd and Mr are indexed 1 to 4 for -X, +X, -Y and +Y, as the head
// shows them, and stay in the program's own units until PrintRow applies the unit factors.
struct Row {
    std::string Member, Size, Bars;
    double As = 0;
    double Nd[5] = {}, Mr[5] = {};
};

void PrintRow(const Row& r) {
    // Text file output has no page limit here. Otherwise a page is closed while 15 units are still
    // free, which leaves room for the bottom rule; the rule must come before the page header,
    // because LineY then belongs to the new page.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 15) {
        TableLine(BottomRuleText);
        PrintPageHeader(0);
        Head();
    }
    const double kf = model::Options.ForceUnitFactor, km = common::NumberText.MomentUnitFactor;
    std::string line = "¡" + seismic::Pad(r.Member, 6) + "¡" + seismic::Pad(r.Size, 7) + "¡" + seismic::Pad(r.Bars, 17) + "¡" + FieldNum(r.As, 6, 2) + "¡";
    for (int c = 1; c <= 4; ++c) line += FieldNum(r.Nd[c] * kf, 7, 2) + "¡" + FieldNum(r.Mr[c] * km, 8, 2) + "¡";
    TableLine(line);
}

// Plain materials name the member in the rebar cell.
void PlainMaterial(std::int32_t material, std::string& bars) {
    // The number is clamped because it indexes the material table directly: -1 is read as 0 and 12
    // as 10.
    const std::int32_t m = std::clamp<std::int32_t>(material, 0, 10);
    // The steel class doubles as the mark of a material without bars. A class other than the two
    // codes leaves the text built by the caller untouched.
    const float code = model::Model.MaterialTable[m].SteelClass;
    if (code == MasonryCode) bars = LangText("TUGLA ELEMAN", "MASONRY WALL");
    else if (code == PlainConcreteCode) bars = LangText("BETON ELEMAN", "CONCRETE MEMBER");
}

// The live-load share of the gravity axial force.
double LiveShare(const ScheduleParameters& s) { return s.Assessment && !s.RiskyRegulation ? s.LiveLoadReduction : 1.0; }

// Bar groups (diameter, count) counted into the classes of 6 to 30 mm.
struct BarClassCounts {
    std::int32_t Count[BarClasses + 1] = {};
    void Add(double diameter, std::int32_t count) {
        if (diameter <= 0 || count <= 0) return;
        // Inverse of 2k + 4: 16 mm gives 16 / 2 - 2 = 6. An odd diameter falls halfway and goes to
        // the even class in the default rounding mode, so 13 mm gives 4.5, class 4, and is listed
        // as 12 mm. Results outside 1 to 13, such as 14 for 32 mm, are not counted.
        const std::int32_t k = static_cast<std::int32_t>(std::nearbyint(diameter / 2 - 2));
        if (k >= 1 && k <= BarClasses) Count[k] += count;
    }
};

// Fills the row of one column and returns false when it has no bars to show, so that the caller
// prints nothing for it. The row must come in fresh, since the polygon branch adds to As. It also
// works through shared state: the current material, the existing bar data and the capacity curves
// loaded for this column.
bool ColumnRow(std::int32_t c, std::int32_t mode, const ScheduleParameters& s, Row& row) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[c];
    // 2. Material and records.
    common::SetElementMaterial(e.MaterialNumber);
    VM rec;
    VR bars;
    rt::Get(model::ColumnFileNo, c, rec);
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
    // 3. The bar factor.
    model::ExistingRebar.CorrosionPercent = 0;
    const bool wallLike = model::ColumnWallFlagOf(c) != 0;
    const double loss = wallLike ? s.WallBarLoss : s.ColumnBarLoss;
    // The loss counts only for a retrofit project under assessment and a material number above 0:
    // a loss of 15 gives 0.85. In other cases the factor starts at 1.
    double f = mode == 2 && loss > 0 && s.Assessment && e.MaterialNumber > 0 ? 1 - loss / 100 : 1.0;
    const std::int32_t kind = ColumnSectionKind(c);
    // In a retrofit project the material number decides per column: above 0 the bars found in the
    // member are used, at 0 the designed ones.
    const bool existing = mode == 1 || (mode == 2 && e.MaterialNumber > 0);
    std::string text;
    if (kind == 1 || kind == 2) {
        // 4. and 5.
        if (existing) combined::ApplyMedRecord(1, c, nullptr, &bars);
        const std::int32_t p = bars.Get(VR::MainBarCount), dp = bars.Get(VR::MainBarDiameter);
        // A missing count or diameter means there is nothing to list, so the column gets no row.
        if (p == 0 || dp == 0) return false;
        const std::int32_t qRecord = bars.Get(VR::WebBarCount);
        int q = 0;
        double dq = 0;
        retrofit::WebBars(qRecord, bars.Get(VR::WebBarCode), std::max(e.SizeX, e.SizeY), q, dq);
        // The percentage was set to 0 before the bars were read, so that of an earlier column
        // cannot carry over. Both reductions multiply: a loss of 20 and a corrosion of 10 give 0.8
        // × 0.9 = 0.72.
        f *= 1 - model::ExistingRebar.CorrosionPercent / 100.0;
        if (kind == 1) {
            text = "2×" + Whole(p) + "ø" + Whole(dp);
            if (qRecord > 0) text += "+2×" + Whole(q) + "ø" + Whole(dq) + " g.";
            // p and q count the bars of one side, hence the doubling that matches the "2×" in the
            // text. With 4ø16 and 2ø12 per side and f = 1: (1024 + 288) × 0.00785 × 2 = 20.6 cm².
            row.As = (p * double(dp) * dp + q * dq * dq) * BarArea * 2 * f;
            row.Size = FormatNum(e.SizeX, "####") + "×" + FormatNum(e.SizeY, "####");
        } else {
            text = Whole(p) + "ø" + Whole(dp);
            // Here p is the count of the whole section, so nothing is doubled: 8ø16 gives 2048 ×
            // 0.00785 = 16.08 cm².
            row.As = p * double(dp) * dp * BarArea * f;
            row.Size = "R=" + FormatNum(e.SizeX, "####");
        }
    } else {
        // 4. and 6. A polygon column's bar groups.
        BarClassCounts counts;
        bool any = false;
        if (!existing) {
            std::string designed;
            ReadMemberRecords35(c, designed);
            for (std::int32_t g = 1; g <= MemberBars.BarLineCount; ++g) {
                BarLine& line = MemberBars.BarLines[g];
                // The group is held by reference, so the default of 12 mm is written back into the
                // shared bar lines as well as used for this count.
                if (line.Diameter == 0) line.Diameter = 12;
                counts.Add(line.Diameter, line.Count);
                any = true;
            }
        } else {
            int k = 2;
            // The existing bars are looked up by the position after the first ColumnCount columns:
            // with a count of 40, column 43 asks for entry 3.
            model::UseExistingRebar(k, c - m.ColumnCount, 0);
            for (std::int32_t g = 1; g <= model::ExistingRebar.WallGroupCount; ++g) {
                model::WallBarGroup& group = model::ExistingRebar.WallGroups[g];
                if (group.Diameter == 0) group.Diameter = 12;
                counts.Add(group.Diameter, group.BarCount);
                any = true;
            }
        }
        if (!any) return false;
        f *= 1 - model::ExistingRebar.CorrosionPercent / 100.0;
        for (int k = 1; k <= BarClasses; ++k) {
            if (counts.Count[k] == 0) continue;
            const double d = 2 * k + 4;
            if (!text.empty()) text += "+";
            text += Whole(counts.Count[k]) + "ø" + Whole(d);
            row.As += counts.Count[k] * d * d * BarArea;
        }
        const std::int32_t steel = common::Materials.CurrentSteelClass;
        // Classes 6 to 10 show neither bars nor area. This has to come before PlainMaterial, which
        // then writes the material's name into the emptied cell for the codes it knows.
        if (steel >= 6 && steel <= 10) text.clear(), row.As = 0;
        row.Size = "Polygon";
    }
    // 7. to 9.
    PlainMaterial(e.MaterialNumber, text);
    row.Member = common::ElementLetter("S") + seismic::MemberLabel(e.Number, m.ColumnDivisor);
    if (f < 1) {
        // The remaining share is set at the right edge of the 17 wide cell: f = 0.72 gives "%72",
        // and the bars are padded to the other 14 places.
        const std::string t = "%" + FormatNum(f * 100, "###");
        text = seismic::Pad(text, 17 - static_cast<long>(t.size())) + t;
    }
    row.Bars = text;
    // 10. The capacity in each case.
    capacity::ReadColumnCapacityCurves(c);
    const double n = LiveShare(s);
    // Gravity force from load case 1 plus the live share of case 2: 80 and 20 with a share of 0.3
    // give 86.
    const double N0 = rec.Get(VM::AxialForce, 1) + n * rec.Get(VM::AxialForce, 2);
    const ColumnCapacityRow& cap = LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c));
    const std::int32_t position = model::MemberInStorey(e.Number, m.ColumnDivisor);
    // Only a rectangular column takes the angle of its node, found by its position within the
    // storey; a position outside the node table counts as unturned.
    const double angle = kind == 1 && m.NodeTable.InRange(position) ? m.NodeTable[position].Angle : 0.0;
    for (int k = 1; k <= 4; ++k) {
        double Nd = N0 + cap.AxialIncrement[static_cast<std::size_t>(k)];
        double Mr = 0;
        if (s.AxialForceOption != 0) {
            // With this option the curve point supplies both values and replaces the axial force
            // from above. Cases 1 and 2 use bending direction 1, cases 3 and 4 direction 2.
            const capacity::CurvePoint point = capacity::CurveCapacityPoint(rec, k <= 2 ? 1 : 2, n);
            Mr = point.M;
            Nd = point.N;
        } else {
            int outside = 0;
            // Both directions are read at the same axial force, because a turned column resists
            // each case with a mix of the two. The curves are those loaded for this column just
            // before the loop.
            const double M1 = capacity::InterpolateCurve10(1, Nd, outside);
            const double M2 = capacity::InterpolateCurve10(2, Nd, outside);
            Mr = engineering::TurnedColumnCapacity(M1, M2, angle, k, engineering::PrintedTurnedCapacityRules);
        }
        row.Nd[k] = Nd;
        row.Mr[k] = Mr;
    }
    return true;
}

// Unlike ColumnRow this gives a row for each wall, with or without bars. The wall's geometry,
// material and number come from the beam entry its panel record links to.
Row WallRow(std::int32_t w, std::int32_t mode, const ScheduleParameters& s) {
    const model::ProjectModel& m = model::Model;
    Row row;
    VM rec;
    rt::Get(model::PanelFileNo, w, rec);
    const std::int32_t b = rec.Get(VM::PanelLink);
    const bool known = m.BeamTable.InRange(b) && b >= 1;
    const model::BeamEntry blank{};
    // An unknown link falls back to a default entry, so the lines below can read e without testing
    // it again.
    const model::BeamEntry& e = known ? m.BeamTable[b] : blank;
    B beam;
    if (known) rt::Get(model::BeamFileNo, b, beam);
    common::SetElementMaterial(e.MaterialNumber);
    // 2. and 3. The length and the size.
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double L = std::hypot(x2 - x1, y2 - y1);
    // Metres become centimetres, with the support parts at both ends taken off: an axis distance
    // of 5 m and 0.25 m at each end leave 450.
    const double Lw = 100 * (L - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner));
    // Axis numbers up to 2000 print thickness first, as in 25×450, higher ones length first, as in
    // 450×25.
    row.Size = e.LineAxis <= 2000 ? FormatNum(e.Width, "####") + "×" + FormatNum(Lw, "####") : FormatNum(Lw, "####") + "×" + FormatNum(e.Width, "####");
    // 4. The bars.
    VR bars;
    if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, w, bars);
    if (mode == 1 || (mode == 2 && e.MaterialNumber > 0)) combined::ApplyMedRecord(0, b, nullptr, &bars);
    const std::int32_t p = bars.Get(VR::MainBarCount), dp = bars.Get(VR::MainBarDiameter), qRecord = bars.Get(VR::WebBarCount);
    int q = 0;
    double dq = 0;
    retrofit::WebBars(qRecord, bars.Get(VR::WebBarCode), Lw, q, dq);
    std::string text;
    if (p >= 1 && dp >= 1) text = "2×" + Whole(p) + "ø" + Whole(dp) + "+";
    if (qRecord > 0) text += "2×" + Whole(q) + "ø" + Whole(dq) + " g.";
    // 5. The bar factor.
    const double f = s.WallBarLoss > 0 && s.Assessment && e.MaterialNumber > 0 ? 1 - s.WallBarLoss / 100 : 1.0;
    row.As = (p * double(dp) * dp + q * dq * dq) * BarArea * 2 * f;
    // 6.
    PlainMaterial(e.MaterialNumber, text);
    row.Bars = text;
    row.Member = "P" + seismic::MemberLabel(e.Number, m.BeamDivisor);
    // 7. The capacity in each case.
    const double N0 = rec.Get(VM::AxialForce, 1) + LiveShare(s) * rec.Get(VM::AxialForce, 2);
    // A wall beyond the end of the capacity table still gets its row, with the gravity force alone
    // and a moment of 0.
    const bool inTable = static_cast<std::size_t>(w) < LinearCapacity.WallCapacityTable.size();
    for (int k = 1; k <= 4; ++k) {
        const std::size_t kk = static_cast<std::size_t>(k);
        row.Nd[k] = N0 + (inTable ? LinearCapacity.WallCapacityTable[static_cast<std::size_t>(w)].WallAxialForce[kk] : 0.0f);
        row.Mr[k] = inTable ? LinearCapacity.WallCapacityTable[static_cast<std::size_t>(w)].WallMoment[kk] : 0.0f;
    }
    return row;
}

}  // namespace

// The figure of the beam schedule's terms: a beam between two columns
// swayed in the (+) sense on the left and in the (-) sense on the right, with
// its bars, span and rigid ends, and below each its moment diagram with the
// capacities at the axes and at the faces.
QImage BeamTermsPicture() {
    QImage image(546, 213, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font("DejaVu Sans", 7);
    p.setFont(font);
    // Draws one beam with its diagram from x0 on. The second call starts at 273, half the image
    // width, so the two do not overlap.
    const auto half = [&](int x0, bool plus) {
        const int left = x0 + 20, right = x0 + 240, top = 30, bottom = 58;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(left - 12, 10, 12, 70);
        p.drawRect(right, 10, 12, 70);
        p.setBrush(Qt::NoBrush);
        p.drawRect(left, top, right - left, bottom - top);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(left + 2, top + 4, left + 70, top + 4);          // top bars at the left end
        p.drawLine(right - 70, bottom - 4, right - 2, bottom - 4);  // bottom bars at the right end
        p.setPen(QPen(Qt::blue, 2));
        p.drawLine(left + 2, bottom - 4, left + 70, bottom - 4);
        p.drawLine(right - 70, top + 4, right - 2, top + 4);
        p.setPen(Qt::black);
        p.drawText(left + 4, top - 3, plus ? "Asu1" : "Asa1");
        p.drawText(right - 40, bottom + 10, plus ? "Asa2" : "Asu2");
        p.drawText(x0 + 110, 8, plus ? "(+)" : "(-)");
        // Span between the axes and the rigid ends.
        p.drawLine(left - 6, 92, right + 6, 92);
        p.drawText(x0 + 120, 90, "L");
        p.drawText(left - 8, 104, "a");
        p.drawText(right + 2, 104, "b");
        // The moment diagram.
        const int axis = 150;
        // The columns are 12 wide and stand outside the beam, so their axes lie 6 beyond left and
        // right; the diagram runs between those axes.
        p.drawLine(left - 6, axis, right + 6, axis);
        p.setPen(QPen(Qt::darkGreen, 1.5));
        // Image y grows downward, so -40 is drawn above the axis line. The (+) half starts above
        // and ends below it, the (-) half the other way round.
        const int a = plus ? -40 : 40, b = plus ? 40 : -40;
        p.drawLine(left - 6, axis + a, right + 6, axis + b);
        p.drawLine(left - 6, axis, left - 6, axis + a);
        p.drawLine(right + 6, axis, right + 6, axis + b);
        p.setPen(Qt::black);
        // The capacities at the axes outside the diagram, at the faces inside.
        p.drawText(left - 18, axis + a + (a < 0 ? -4 : 12), plus ? "Mru1" : "Mra1");
        // The face values sit at 7/10 of the axis ordinate, 28 of 40, and their text is shifted
        // towards the axis line, away from the labels outside.
        p.drawText(left + 14, axis + a * 7 / 10 + (a < 0 ? 12 : -4), plus ? "Mru1'" : "Mra1'");
        p.drawText(right - 42, axis + b * 7 / 10 + (b < 0 ? 12 : -4), plus ? "Mra2'" : "Mru2'");
        p.drawText(right - 4, axis + b + (b < 0 ? -4 : 12), plus ? "Mra2" : "Mru2");
    };
    half(0, true);
    half(273, false);
    return image;
}

// Prints the whole schedule. The result tells whether the part for the figure was reached, not
// whether the table was printed: without connected beam chains it is false after a complete table.
bool PrintColumnCapacitySchedule(std::int32_t mode) {
    const model::ProjectModel& m = model::Model;
    const ScheduleParameters s = LoadScheduleParameters();
    // 1. The head.
    Head();
    // 2. Columns by member number.
    const int saved = Engine.MemberPrintOrder;
    // Order 2 is set only while the column list is built and put back at once, so the wall list
    // below and other reports follow the order chosen before.
    Engine.MemberPrintOrder = 2;
    BuildMemberOrder(OrderColumns);
    Engine.MemberPrintOrder = saved;
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        const std::int32_t c = Engine.MemberOrderList[i];
        // The list is read up to its first entry that is no numbered column; whatever follows is
        // not looked at.
        if (c < 1 || !m.ColumnTable.InRange(c) || m.ColumnTable[c].Number == 0) break;
        Row row;
        if (ColumnRow(c, mode, s, row)) PrintRow(row);
    }
    // 3. Shear walls.
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    if (walls > 0) {
        BuildMemberOrder(OrderWalls);
        for (std::int32_t i = 1; i <= walls; ++i) {
            const std::int32_t w = Engine.MemberOrderList[i];
            if (w < 1) break;
            PrintRow(WallRow(w, mode, s));
        }
    }
    // 4. The end and the figure.
    TableLine(BottomRuleText);
    WriteTextLine("");
    WriteTextLine("");
    Engine.LineY += 5;
    if (BalancedMoments.ConnectedBeamChainCount == 0) return false;
    // The 100 units asked for cover the 60 the figure takes, so it is not split across pages.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(0);
    if (Engine.OutputMode == OutputPrinter) {
        // 144.5 by 56.4 keeps the proportion of the 546 by 213 image, about 2.56, so the figure is
        // not distorted.
        print::ProgramPrinter().PaintPicture(BeamTermsPicture(), Engine.PageOffsetX + 20, Engine.PageOffsetY + Engine.LineY, 144.5, 56.4);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        PrintLineSegment(20, Engine.LineY, 0, 0, 0, -3, 0, PictureNumber);
    }
    Engine.LineY += 60;
    return true;
}

}  // namespace dralip::linear
