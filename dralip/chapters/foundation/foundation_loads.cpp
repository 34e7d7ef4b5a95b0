/*
 * Prints the table of column and wall loads at foundation level, then the totals and the checks
 * that use them. The lowest column record of each position and the foundation walls are read from
 * the result files, turned by the angle of their node or axis, and printed as blocks of N, Mx and
 * My per load case. One column layout, built first from the project's load case flags, decides
 * which result slot stands under which heading, and the pile load table receives the same layout.
 * Totals gather while the blocks print, so the total line and the sliding check must come after
 * both loops.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/foundation/foundation_loads.h"

#include <cmath>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/foundation/inclined_columns.h"
#include "dralip/chapters/foundation/pile_loads.h"
#include "dralip/chapters/foundation/sliding_check.h"
#include "dralip/chapters/foundation/soil_pressure_check.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::foundation {

using model::Model;
using model::VerticalMemberRecord;

// Pads or cuts the text to width characters and adds the closing bar. Only 50 blanks are appended
// before the cut, so the text must be no more than 50 short of the width; beyond that, resize
// would fill with NUL characters.
std::string ClosedLoadLine(const std::string& text, std::size_t width) {
    std::string s = text + std::string(50, ' ');
    s.resize(width);
    return s + slab_beam::BoxVertical;
}

// Maps printed columns to result slots: columns 1 to 8 belong to the first header line, 9 to 17 to
// the second. Columns 1 to 14 start as their own slot, and the cases below redirect or add
// columns. Header text and slot must change together, or values appear under the wrong heading.
FoundationCaseLayout BuildFoundationCaseColumns(const slab_beam::LoadCaseFlags& p) {
    FoundationCaseLayout l;
    for (int c = 1; c <= 14; ++c) l.Columns[static_cast<std::size_t>(c)] = c;
    std::string one = " ¡    GGGGGG    QQQQQQ    Q_Q_Q_    _Q_Q_Q    QQ_QQ_    _QQ_QQ    Q_QQ_Q";
    // Without soil loads the eighth column is free, so the thermal case, slot 15, takes it. With
    // both, soil keeps column 8 and thermal moves to the second line.
    if (!p.SoilLoads && p.ThermalDifference != 0) {
        one += common::LangText("    ISI  ", "THERM    ");
        l.Columns[8] = 15;
    } else {
        one += common::LangText("    Zemin", "Soil     ");
    }
    std::string two = common::LangText("¡          ¡  Deprem+X  Deprem-X  Deprem+Y  Deprem-Y  Rüzgar X  Rüzgar Y",
                                       "¡          ¡ Seismic+X Seismic-X Seismic+Y Seismic-Y   Wind  X   Wind  Y");
    const bool both = p.SoilLoads && p.ThermalDifference != 0;
    // The two time history cases occupy columns 15 and 16 with slots 21 and 22, which pushes
    // thermal on to column 17; otherwise thermal follows the wind directly in column 15.
    if (p.SeismicMethod == 2) {
        l.Columns[15] = 21, l.Columns[16] = 22;
        two += " X-Time H. Y-Time H. ";
        if (both) {
            l.Columns[17] = 15;
            two += common::LangText("    ISI      ", "THERM        ");
        }
    } else if (both) {
        l.Columns[15] = 15;
        two += common::LangText("    ISI         ", "THERM           ");
    }
    // The first line is ten characters narrower because the block puts its ten-character member
    // label in front: 10 + 93 = 103.
    l.HeaderLine1 = ClosedLoadLine(one, 93);
    l.HeaderLine2 = ClosedLoadLine(two, 103);
    return l;
}

// The factor for the live load's axial force, stored in thousandths: 850 gives 0.85. A value of
// zero, below zero or above 1000 counts as no reduction, as does the option being off.
double FoundationLiveLoadFactor(const VerticalMemberRecord& r) {
    if (!model::LiveLoadReductionOfFoundationLoads(column_wall::ColumnWallSettings.LiveLoadReductionOptions)) return 1;
    const double f = r.Get(VerticalMemberRecord::LiveLoadPermille) / 1000.0;
    return f <= 0 || f > 1 ? 1 : f;
}

// Turns the bottom moments of the 22 slots by the angle (radians). With 90 degrees, Mx = 10 and My
// = 0 become MX = 0 and MY = 10. The axial force does not turn. Halving gives the share of one end
// of a wall.
MemberFoundationLoads TurnedBottomLoads(const VerticalMemberRecord& r, double angle, bool halved) {
    MemberFoundationLoads l;
    const double c = std::cos(angle), s = std::sin(angle), h = halved ? 0.5 : 1;
    for (int k = 1; k <= 22; ++k) {
        const double mx = h * r.Get(VerticalMemberRecord::BottomMomentX, k), my = h * r.Get(VerticalMemberRecord::BottomMomentY, k);
        l.N[static_cast<std::size_t>(k)] = h * r.Get(VerticalMemberRecord::AxialForce, k);
        l.MX[static_cast<std::size_t>(k)] = mx * c - my * s;
        l.MY[static_cast<std::size_t>(k)] = my * c + mx * s;
    }
    return l;
}

// Returns the column record to print for each position, indexed from 1; 0 means that no column
// starts there. The first matching record wins.
std::vector<std::int32_t> LowestColumnRecords(std::int32_t positions) {
    std::vector<std::int32_t> first(static_cast<std::size_t>(positions > 0 ? positions : 0) + 1, 0);
    const std::int32_t divisor = Model.ColumnDivisor;
    // Avoids dividing by zero below; the result then holds only zeros and no column is printed.
    if (divisor <= 0) return first;
    for (std::int32_t j = 1; j <= Model.ColumnTotal && j <= decltype(Model.ColumnTable)::Upper; ++j) {
        const std::int32_t number = Model.ColumnTable[j].Number;
        // The position is the remainder of the column number: with divisor 100, number 305 gives
        // 305 - 3 * 100 = 5.
        const std::int32_t position = number - static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor)) * divisor;
        // Tested before the file is read, so records of positions already settled cost no read.
        if (position < 1 || position > positions || first[static_cast<std::size_t>(position)] != 0) continue;
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, j, r);
        // Only a column with no member beneath it and bottom storey 0 carries its load to the
        // foundation.
        if (r.Get(VerticalMemberRecord::MemberBelow) == 0 && r.Get(VerticalMemberRecord::BottomStorey) == 0)
            first[static_cast<std::size_t>(position)] = j;
    }
    return first;
}

void PrintFoundationLoads() {
    const FoundationCaseLayout layout = BuildFoundationCaseColumns(slab_beam::ProjectLoadCaseFlags());
    const double fu = model::Options.ForceUnitFactor, mu = common::NumberText.MomentUnitFactor;
    const std::string V(1, slab_beam::BoxVertical);
    PrintPageHeader(0);
    column_wall::StartChapterEntry(Engine.CurrentTab == 1 ? FoundationLoadsChapter : FoundationLoadsOtherTabChapter, "TEMELLERE GELEN KOLON YÜKLERİ",
                                   "COLUMN LOADS ON FOUNDATIONS");
    const auto line = [](const std::string& text) { BodyLine(Converted(text)); };
    const auto head = [&] {
        double x = Engine.LineX;
        PrintLine(PrintableText(common::LangText("TEMELLERE GELEN KOLON YÜKLERİ", "COLUMN LOADS ON FOUNDATIONS")), x, Engine.LineY, 10, 1);
        line(slab_beam::TopRule("", LoadTableCells));
    };
    // Closes the table and reopens it on a new page when too little height is left for a block. It
    // must run before a block starts, since the block itself does not test. Text file output is
    // not broken.
    const auto breakTest = [&] {
        if (Engine.OutputMode == OutputTextFile || !(Engine.LineY > Engine.UsablePageHeight - 30)) return;
        line(slab_beam::BottomRule("", LoadTableCells));
        PrintPageHeader(1);
        head();
    };
    // Near the foot of the page the separator is left out, as the next break test may draw the
    // bottom rule there.
    const auto separatorDue = [] { return Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 32; };
    head();
    FoundationLoadTotals totals;
    const auto add = [&](const VerticalMemberRecord& r, double angle, double liveFactor) {
        const double c = std::cos(angle), s = std::sin(angle);
        totals.Ng += r.Get(VerticalMemberRecord::AxialForce, 1);
        totals.Nq += r.Get(VerticalMemberRecord::AxialForce, 2);
        totals.Nqf += r.Get(VerticalMemberRecord::AxialForce, 2) * liveFactor;
        // Slot 8, the soil case, supplies the base shears, turned like the moments. They are
        // summed with their signs, so opposite shears cancel.
        const double vx = r.Get(VerticalMemberRecord::ShearX, 8), vy = r.Get(VerticalMemberRecord::ShearY, 8);
        totals.VbsX += vx * c - vy * s;
        totals.VbsY += vx * s + vy * c;
    };
    const auto block = [&](const std::string& label, const MemberFoundationLoads& l, double r) {
        const auto values = [&](const std::array<double, 23>& v, double k, int from, int to) {
            std::string s;
            for (int p = from; p <= to; ++p) {
                // A column with slot 0 prints nothing, which leaves the end of the second line
                // blank when its optional cases are absent.
                const int slot = layout.Columns[static_cast<std::size_t>(p)];
                if (slot > 0) s += FieldNum(v[static_cast<std::size_t>(slot)] * k, 10, 2);
            }
            return s;
        };
        line(label + layout.HeaderLine1);
        const int eighth = layout.Columns[8];
        // The reduction note replaces the five pattern cases in the N row. It is 50 characters
        // long, five fields of 10, so column 8 stays aligned; keep that length. With Nq = 40 and
        // factor 0.85 the row shows 34.00. Moments are printed unreduced.
        line(ClosedLoadLine("¡      N   ¡" + FieldNum(l.N[1] * fu, 10, 2) + FieldNum(l.N[2] * r * fu, 10, 2) +
                        common::LangText(" (azaltma   Nq=", " (reduction Nq=") + FieldNum(l.N[2] * fu, 10, 2) + "×" + FieldNum(r, 5, 3) + " =" +
                        FieldNum(l.N[2] * r * fu, 8, 2) + ")        " + FieldNum(l.N[static_cast<std::size_t>(eighth)] * fu, 10, 2),
                    103));
        const std::string mx = common::LangText("¡    Alt Mx¡", "¡    Bot Mx¡"), my = common::LangText("¡    Alt My¡", "¡    Bot My¡");
        line(ClosedLoadLine(mx + values(l.MX, mu, 1, 8), 103));
        line(ClosedLoadLine(my + values(l.MY, mu, 1, 8), 103));
        line(layout.HeaderLine2);
        line(ClosedLoadLine("¡      N   ¡" + values(l.N, fu, 9, 17), 103));
        line(ClosedLoadLine(mx + values(l.MX, mu, 9, 17), 103));
        line(ClosedLoadLine(my + values(l.MY, mu, 9, 17), 103));
    };
    const std::int32_t positions = Model.NodeCount;
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    const std::vector<std::int32_t> lowest = LowestColumnRecords(positions);
    for (std::int32_t i = 1; i <= positions; ++i) {
        const std::int32_t j = lowest[static_cast<std::size_t>(i)];
        if (j == 0) continue;
        breakTest();
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, j, r);
        const model::NodeEntry& node = Model.NodeTable[i];
        // Degrees to radians: 90 gives about 1.571. Nodes of another kind are not turned.
        const double angle = node.Kind == 1 ? std::fabs(node.Angle / 57.295) : 0.0;
        const double live = FoundationLiveLoadFactor(r);
        // Must precede both the totals and the block, which read the forces from this same record.
        ScaleInclinedColumnForces(r, i);
        add(r, angle, live);
        block("¡" + common::ElementLetter("S") + slab_beam::PadText(column_wall::MemberLabel(Model.ColumnTable[j].Number, Model.ColumnDivisor), 8),
              TurnedBottomLoads(r, angle, false), live);
        if ((i < positions || walls > 0) && separatorDue()) line(slab_beam::SeparatorRule("", LoadTableCells));
    }
    for (std::int32_t j = 1; j <= walls; ++j) {
        VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, j, r);
        // Only walls flagged as standing on the foundation, with no member below, are listed.
        if (r.Get(VerticalMemberRecord::FoundationWallFlag) != 1 || r.Get(VerticalMemberRecord::MemberBelow) != 0) continue;
        const std::int32_t b = r.Get(VerticalMemberRecord::PanelLink);
        const bool known = b >= 1 && b <= decltype(Model.BeamTable)::Upper;
        const std::int32_t axis = known ? Model.BeamTable[b].LineAxis : 0;
        double slope = 0;
        // Axis numbers 1001 to 2000 index the X axis table from 1, and 2001 to 3000 the Y axis
        // table. The coefficient is a slope, so 1 means 45 degrees; an axis outside both ranges
        // leaves the wall unturned.
        if (axis >= 1001 && axis <= 2000) slope = common::Axes.XAxisTable[axis - 1000].Coefficient1;
        else if (axis >= 2001 && axis <= 3000) slope = common::Axes.YAxisTable[axis - 2000].Coefficient1;
        const double angle = std::fabs(std::atan(slope));
        const double live = FoundationLiveLoadFactor(r);
        // Added once with the full forces, while the two blocks below each show half, so the
        // blocks of a wall sum to what the totals hold.
        add(r, angle, live);
        const MemberFoundationLoads l = TurnedBottomLoads(r, angle, true);
        const std::string label = known ? column_wall::MemberLabel(Model.BeamTable[b].Number, Model.BeamDivisor) : std::string();
        for (int side = 0; side < 2; ++side) {
            breakTest();
            block("¡P" + slab_beam::PadText(label + "-" + (side == 0 ? common::LangText("Sol ", "Lft.") : common::LangText("Sag ", "Rgt.")), 8), l,
                  live);
            if ((j < walls || side == 0) && separatorDue()) line(slab_beam::SeparatorRule("", LoadTableCells));
        }
    }
    // The sign is dropped only after the summing is complete; the sliding check receives
    // magnitudes.
    totals.VbsX = std::fabs(totals.VbsX), totals.VbsY = std::fabs(totals.VbsY);
    line(slab_beam::BottomRule("", LoadTableCells));
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(Converted(PrintableText(common::LangText("TOPLAM", "     TOTAL")) + "  äNg=" + FieldNum(totals.Ng * fu, 10, 2) + "     äNq= " +
                        FieldNum(totals.Nq * fu, 10, 2) + "    äNqf= " + FieldNum(totals.Nqf * fu, 10, 2)),
              x, Engine.LineY, 8, 1);
    Engine.LineY += 2;
    PrintLineSegment(Engine.LineX - 3, Engine.LineY + 2, Engine.PageWidthMm - 1, Engine.LineY + 2, 0, -1, 1, 0);
    const int code = model::Options.SeismicCodeIndex();
    // The sliding check and the ductile foundation moments are printed for these two seismic code
    // indexes only; the pile loads and the soil pressure check are called under any code.
    if (code == 6 || code == 8) {
        PrintFoundationSlidingCheck(totals.VbsX, totals.VbsY);
        PrintDuctileFoundationMoments();
    }
    PrintPileLoads(layout);
    PrintSoilPressureCheck();
}

}  // namespace dralip::foundation
