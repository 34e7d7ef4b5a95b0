/*
 * Prints the sliding check of the foundations and the table of ductile seismic moments at the
 * foundation. The sliding part takes weights, passive resistances and ready table lines from
 * BuildPassiveResistanceTable, sums the storey forces to the base shear and compares both
 * directions with the resistance. The moment part sorts the lowest columns by position, then adds
 * the panels standing on the foundation, and multiplies their bottom moments by one factor that
 * depends on whether there is a basement. Both write through the shared Engine position, which
 * their small print helpers read and advance.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/foundation/sliding_check.h"

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/foundation/passive_resistance.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/foundation/passive_resistance.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::foundation {

using model::Model;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;

namespace {


// Prints at the current Engine.LineY and adds no spacing of its own, so the caller sets the
// distance between lines.
void Plain(const std::string& text, double size = 8, int bold = 0) {
    double x = Engine.LineX;
    PrintLine(text, x, Engine.LineY, size, bold);
}

std::string Num(double v, const char* pattern = "####0.0#") { return common::FormatNum(v, pattern); }

}  // namespace

// The further 0.6 for columns of a building without basement is not part of this factor; the row
// printer of the moment table applies it.
double DuctileMomentFactor(bool basement, double overstrength) { return basement ? 1.5 : overstrength; }

void PrintFoundationSlidingCheck(double vbsX, double vbsY) {
    const bool kn = model::Options.ForceUnitSwitch() != 0;
    const double fu = kn ? 10 : 1;
    const std::string title =
        common::LangText("Temellerin kayma kontrolu", "Shear control of foundations") + "  TBDY2018-16.8.4  " + (kn ? "(kN,m)" : "(t,m)");
    // The table lines come back already in the printed unit, but the weights and resistances stay
    // in t. That is why fu is passed here and is still applied to p's numbers below.
    const PassiveResistance p = BuildPassiveResistanceTable(fu);
    const auto lines = static_cast<double>(p.Lines.size());
    // Reserves 3 mm for each table line and 30 mm for the title, the checks and the verdict: a
    // table of 20 lines needs 90 mm.
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 30 - 3 * lines) PrintPageHeader(1);
    double vbeX = 0, vbeY = 0;
    const model::SeismicResultsState& s = model::SeismicResults;
    // The base shear is the sum of the storey design forces; both directions are summed in the one
    // statement by the comma. The cap of 1111 bounds the index into the force arrays.
    for (long r = 1; r <= std::min<long>(common::NumberText.SeismicStoreyCount, 1111); ++r) vbeX += s.DesignForceX[r], vbeY += s.DesignForceY[r];
    const double rx = engineering::SlidingResistance(p.WeightWgq, p.ResistanceX), ry = engineering::SlidingResistance(p.WeightWgq, p.ResistanceY);
    // Written as !(rx > 0) so that a resistance that is not a number ends the section as well as
    // zero or a negative one.
    if (FoundationSettings.MasonryBuildingClass >= 2 || !(rx > 0) || !(ry > 0)) return;
    Engine.LineY += 5;
    Plain(Converted(title), 8, 1);
    Engine.LineY += 1;
    for (const std::string& l : p.Lines) {
        Engine.LineY += 3;
        Plain(l);
    }
    Engine.LineY += 3;
    Plain("VbeX=" + Num(fu * vbeX) + ",  " + "VbeY=" + Num(fu * vbeY) + common::LangText(" deprem", " seismic") + ",  VbsX=" + Num(fu * vbsX) +
          ",  " + "VbsY=" + Num(fu * vbsY) + common::LangText(" zemin", " soil"));
    bool failed = false;
    // Returns one direction's line and also sets failed, so both calls must come before the
    // verdict line. The comparison is made in t and the unit factor enters the text alone. A shear
    // equal to the resistance fails. With vbe = 300, vbs = 50 and r = 560 the line shows 300 + 50
    // = 350 and " < "; without a soil part the sum is left out.
    const auto check = [&](const char* lead, double vbe, double vbs, const char* rpText, double rp, double r, const char* pattern) {
        std::string text = lead + Num(fu * vbe);
        if (vbs != 0) text += " + " + Num(fu * vbs, pattern) + " = " + Num(fu * (vbe + vbs), pattern);
        const bool pass = r > vbe + vbs;
        if (!pass) failed = true;
        return text + (pass ? " < " : " > ") + rpText + Num(fu * p.WeightWgq) + " · 0.5 + 0.3· " + Num(fu * rp) + " = " + Num(fu * r) + "   " +
               (pass ? " ò" : " ñ");
    };
    Engine.LineY += 5;
    Plain(check("VeX=", vbeX, vbsX, "Wge·tanë+0.3·RptX= ", p.ResistanceX, rx, "####0.0#"));
    Engine.LineY += 3;
    Plain(check("VeY=", vbeY, vbsY, "Wge·tanë+0.3·RptY= ", p.ResistanceY, ry, "#####.0#"));
    Engine.LineY += 3;
    Plain(failed ? common::LangText("Temellerin kayma kontrolu yetersizdir. Kayma kaması veya bodrum kat oluşturun.",
                                    "Shear control of foundations is insufficient. Create shear wedge or basement floor.")
                 : common::LangText("Temellerin kayma kontrolu yeterlidir", "Shear control of foundations is sufficient"));
}

void PrintDuctileFoundationMoments() {
    // The building counts as having a basement when the seismic load level, plus the setting and a
    // margin of 0.5, lies above the level of storey 1. With storey 1 at 3.0 and the setting at 0,
    // a load level of 3.0 gives 3.5 and a basement; a load level of 0 gives 0.5 and none.
    const bool basement = Model.SeismicLoadLevel + Model.Setting7_6 + 0.5 > Model.StoreyTable[1].Level;
    const double d = DuctileMomentFactor(basement, Model.Setting11_1);
    const double mu = common::NumberText.MomentUnitFactor;
    // Inner cell widths without the box lines. The heading texts and the cells built in row are
    // spelled out to these widths, so a change here must be made there too.
    static const std::initializer_list<int> Widths = {9, 26, 10, 10, 10, 10, 10, 10};
    const auto line = [](const std::string& text) {
        Engine.LineY += 3;
        Plain(Converted(text));
    };
    const auto head = [&] {
        Plain(common::LangText("TEMELLERE KOLONLARDAN GELEN SÜNEK TASARIM DEPREM MOMENTLERİ  ",
                               "DUCTILE DESIGM SEISMIC MOMENTS FROM THE COLUMNS ON FOUNDATION  ") +
                  model::Options.MomentUnitText,
              10, 1);
        Engine.LineY += 4;
        const std::string lead = common::LangText("Kolon ve Perdelerde", "In column and ShearWall");
        if (basement)
            Plain(lead + common::LangText(" Nez=Dalt×Ne , ", " Nez=Dbot×Ne , ") + common::LangText(" (Dalt=", " (Dbot=") + Num(d, "##.0") + ")" +
                  " TBDY2018-4.10.3.2" + common::LangText(" Bodrumlu yapı", "Basement building"));
        else
            Plain(lead + " Nez=0.6×Dust×Ne , " + common::LangText(" (Dust=", " (Dtop=") + Num(d, "##.0") + ")" + " TBDY2018-4.10.3.1" +
                  common::LangText(" Bodrumsuz yapı", "Building without basement"));
        line(slab_beam::TopRule("", Widths));
        line(common::LangText("¡  KOLON  ¡ Kolon/Perde koşulu       ¡ Mex1  (9)¡ Mex2 (10)¡   Mpx    ¡ Mey1 (11)¡ Mey2 (12)¡   Mpy    ¡",
                              "¡  COLUMN ¡ Column/Shearwall case    ¡ Mex1  (9)¡ Mex2 (10)¡   Mpx    ¡ Mey1 (11)¡ Mey2 (12)¡   Mpy    ¡"));
        line(slab_beam::SeparatorRule("", Widths));
    };
    // Prints one member. Rows of walls carry the moment capacities Mp from the reinforcement
    // record; columns get blank cells of the same width, which keeps the box lines in place.
    const auto row = [&](const std::string& label, const VerticalMemberRecord& r, const VerticalRebarRecord& bars, bool wall) {
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 30) {
            line(slab_beam::BottomRule("", Widths));
            PrintPageHeader(1);
            head();
        }
        std::string text;
        double dm = d;
        if (wall)
            text = basement ? common::LangText("¡Perde  Me=Dalt×Me    Ë Mp ¡", "¡Swall  Me=Dbot×Me    Ë Mp ¡")
                            : common::LangText("¡Perde  Me=Dust×Me    Ë Mp ¡", "¡Swall  Me=Dtop×Me    Ë Mp ¡");
        else if (basement)
            text = common::LangText("¡Kolon  Me=Dalt×Me         ¡", "¡Column Me=Dbot×Me         ¡");
        else
            text = common::LangText("¡Kolon  Me=0.6×Dust×Me     ¡", "¡Column Me=0.6×Dtop×Me     ¡"), dm = 0.6 * d;
        const std::string V(1, slab_beam::BoxVertical);
        const auto cell = [&](double v) { return FieldNum(v, 10, 2) + V; };
        const std::string blank = std::string(10, ' ') + V;
        // The X moments are read under load cases 9 and 10 and the Y moments under 11 and 12, as
        // numbered in the heading. Mp is a capacity, so it takes the unit factor but not dm.
        line(label + text + cell(mu * dm * r.Get(VerticalMemberRecord::BottomMomentX, 9)) + cell(mu * dm * r.Get(VerticalMemberRecord::BottomMomentX, 10)) +
             (wall ? cell(mu * bars.Get(VerticalRebarRecord::WallCapacityX)) : blank) + cell(mu * dm * r.Get(VerticalMemberRecord::BottomMomentY, 11)) +
             cell(mu * dm * r.Get(VerticalMemberRecord::BottomMomentY, 12)) + (wall ? cell(mu * bars.Get(VerticalRebarRecord::WallCapacityY)) : blank));
    };
    Engine.LineY += 10;
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(1);
    head();
    // Every lowest column of a position, in position order.
    const std::int32_t divisor = Model.ColumnDivisor, positions = Model.NodeCount;
    // Index 0 stays unused because positions count from 1; the max keeps a negative node count
    // from becoming a huge size.
    std::vector<std::vector<std::int32_t>> byPosition(static_cast<std::size_t>(std::max(positions, 0)) + 1);
    // A divisor of 0 would divide by zero below. The lists then stay empty and no column rows are
    // printed.
    if (divisor > 0)
        for (std::int32_t j = 1; j <= Model.ColumnTotal && j <= decltype(Model.ColumnTable)::Upper; ++j) {
            const std::int32_t number = Model.ColumnTable[j].Number;
            // The position is the remainder of the member number: with a divisor of 100, number
            // 203 gives 203 - 2·100 = 3. A remainder of 0 or one above the node count is left out.
            const std::int32_t position = number - static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor)) * divisor;
            if (position >= 1 && position <= positions) byPosition[static_cast<std::size_t>(position)].push_back(j);
        }
    for (const std::vector<std::int32_t>& list : byPosition)
        for (const std::int32_t j : list) {
            VerticalMemberRecord r;
            rt::Get(model::ColumnFileNo, j, r);
            // Keeps the members that stand on the foundation: nothing below them and a bottom
            // storey of 0. The table index j is also the record number in the column and the
            // reinforcement files.
            if (r.Get(VerticalMemberRecord::MemberBelow) != 0 || r.Get(VerticalMemberRecord::BottomStorey) != 0) continue;
            VerticalRebarRecord bars;
            rt::Get(model::VerticalRebarFileNo, j, bars);
            row("¡" + common::ElementLetter("S") + slab_beam::PadText(column_wall::MemberLabel(Model.ColumnTable[j].Number, divisor), 8), r, bars,
                r.Get(VerticalMemberRecord::WallDirection) > 0);
        }
    for (std::int32_t j = 1; j <= model::ResultFiles.PanelRecordCount; ++j) {
        VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, j, r);
        if (r.Get(VerticalMemberRecord::FoundationWallFlag) != 1 || r.Get(VerticalMemberRecord::MemberBelow) != 0) continue;
        VerticalRebarRecord bars;
        rt::Get(model::PanelRebarFileNo, j, bars);
        const std::int32_t b = r.Get(VerticalMemberRecord::PanelLink);
        // A panel is named after the beam it is linked to. A link outside the beam table leaves
        // the label empty, and the padding still fills the cell.
        const std::string label = b >= 1 && b <= decltype(Model.BeamTable)::Upper ? column_wall::MemberLabel(Model.BeamTable[b].Number, Model.BeamDivisor) : std::string();
        row("¡" + common::ElementLetter("P") + slab_beam::PadText(label, 8), r, bars, true);
    }
    if (Engine.OutputMode != OutputTextFile) line(slab_beam::BottomRule("", Widths));
}

}  // namespace dralip::foundation
