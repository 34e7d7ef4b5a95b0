/*
 * Decides whether the first-stage seismic table is due and prints it as one boxed table, first the
 * columns that have a wall direction, then the wall panels. Both parts read their member order
 * from Engine.MemberOrderList, which is rebuilt between them, so the column loop has to finish
 * before the panel loop starts. Each printed member passes the storey and symmetry filter, has its
 * result record read by index and gives two rows, one per seismic direction. Engine.LineY carries
 * the vertical position through the whole print, and the small lambdas move it and handle the page
 * breaks.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/column_wall/first_stage.h"

#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::column_wall {

using model::Model;
using model::VerticalMemberRecord;

namespace {

// Inner widths of the nine columns, which the row texts must match: the label cell is a letter,
// six characters and a blank (8), the case cell 14, and each value a 9-wide number with a blank
// (10).
const std::initializer_list<int> Widths = {8, 14, 10, 10, 10, 10, 10, 10, 10};


}  // namespace

bool FirstStageTableDue() {
    return ModernSeismicCode() && TwoStageSeismicFlag(2) == 1;
}

void PrintFirstStageSeismicTable() {
    PrintPageHeader(1);
    const bool tbdy = model::Options.SeismicCodeIndex() == 6;
    const int system = Model.Setting10_7;
    double x = Engine.LineX;
    // Systems 2 and 3 get the plain title; any other value gets the title that names the two-way
    // slab system.
    PrintLine(std::string(tbdy ? " TBDY2018-4.3.4.4 " : " ") +
                  (system == 2 || system == 3 ? common::LangText(" 1. AŞAMA DEPREM ANALİZİ", " 1. STAGE SEISMIC ANALYSIS")
                                              : common::LangText(" 1. AŞAMA DEPREM ANALİZİ-MANTAR SISTEM", "  1. STAGE SEISMIC ANALYSIS-TWO WAY SLAB SYSTEM")),
              x, Engine.LineY, 10, 1);
    Engine.LineY += 4;
    x = Engine.LineX;
    PrintLine(common::LangText(" KOLONLARIN İKİ UCU MAFSALLI, DEPREM ETKİLERİNİN TAMAMININ PERDELERLE TAŞINDIĞI DEPREM ANALIZI",
                               " SEISMIC ANALYSIS OF ALL SEISMIC EFFECTS CARRIED WITH WALL, OUT BY TWO JOINTS OF COLUMNS"),
              x, Engine.LineY, 8, 0);
    Engine.LineY += 5;
    // Moves down before printing, so LineY stays on the last printed line and not on the next free
    // one. The title in head prints without this step, at the position the caller left.
    const auto line = [](const std::string& text) {
        Engine.LineY += 3;
        double lx = Engine.LineX;
        PrintLine(text, lx, Engine.LineY, 8, 0);
    };
    const auto head = [&] {
        double hx = Engine.LineX;
        PrintLine(common::LangText(" PERDELERIN DEPREM SONUCLARI", " SHEARWALL DESIGN RESULTS") +
                      (model::Options.ForceUnitSwitch() != 0 ? "  (kN,m)" : "  (t,m)"),
                  hx, Engine.LineY, 8, 1);
        line(Converted(slab_beam::TopRule("", Widths)));
        line(common::LangText("¡  Kolon ¡ Kombinasyon  ¡", "¡ Column ¡ Combination  ¡") +
             "    Nz    ¡    Vx    ¡    Vy    ¡    Mxu   ¡    Mxd   ¡    Myu   ¡    Myd   ¡");
        line(Converted(slab_beam::SeparatorRule("", Widths)));
    };
    // Called before a member's rows so that its two rows stay on one page. Starting at the limit
    // of height - 15, the rows end at height - 9, which leaves room for the closing rule. A text
    // file has no pages and never breaks. The box is closed before the new page and reopened by
    // head after it.
    const auto breakTest = [&] {
        if (Engine.OutputMode == OutputTextFile || !(Engine.LineY > Engine.UsablePageHeight - 15)) return;
        line(Converted(slab_beam::BottomRule("", Widths)));
        PrintPageHeader(1);
        head();
    };
    const auto separator = [&] {
        if (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 15) line(Converted(slab_beam::SeparatorRule("", Widths)));
    };
    const double fu = model::Options.ForceUnitFactor, mu = common::NumberText.MomentUnitFactor;
    // The order of the fields must follow the head line: Nz, Vx, Vy, then the X moments up and
    // down, then the Y moments. Forces are scaled with fu and moments with mu. The second row
    // leaves the label cell blank, so the pair reads as one member.
    const auto rows = [&](const std::string& label, const VerticalMemberRecord& r) {
        const auto values = [&](int slot) {
            std::string s;
            for (const rt::LoadCaseField f : {VerticalMemberRecord::AxialForce, VerticalMemberRecord::ShearX, VerticalMemberRecord::ShearY})
                s += FieldNum(fu * r.Get(f, slot), 9, 2) + " ¡";
            for (const rt::LoadCaseField f : {VerticalMemberRecord::TopMomentX, VerticalMemberRecord::BottomMomentX, VerticalMemberRecord::TopMomentY,
                                              VerticalMemberRecord::BottomMomentY})
                s += FieldNum(mu * r.Get(f, slot), 9, 2) + " ¡";
            return s;
        };
        line(Converted("¡" + label + common::LangText(" ¡16 - X deprem ¡", " ¡16 - X seismic¡") + values(16)));
        line(Converted(common::LangText("¡        ¡17 - Y deprem ¡", "¡        ¡17 - Y seismic¡") + values(17)));
    };
    head();
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    const std::int32_t divisor = Model.ColumnDivisor;
    // Returns 0 for an index outside the column table as well as for an empty entry, so one test
    // on 0 ends the column loop.
    const auto numberOf = [](std::int32_t c) { return c > 0 && c <= decltype(Model.ColumnTable)::Upper ? Model.ColumnTable[c].Number : 0; };
    BuildMemberOrder(OrderColumns);
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper && divisor > 0; ++i) {
        const std::int32_t c = Engine.MemberOrderList[i];
        const std::int32_t number = numberOf(c);
        if (number == 0) break;
        if (!ColumnShown(number)) continue;
        breakTest();
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c, r);
        // The wall direction is in the result record and not in the column table, so the record
        // has to be read before an ordinary column can be skipped.
        if (r.Get(VerticalMemberRecord::WallDirection) == 0) continue;
        rows(common::ElementLetter("S") + slab_beam::PadText(MemberLabel(number, divisor), 6), r);
        // Looks one entry ahead, bounded by the list size: a rule is wanted when another column
        // follows or when the panels come next.
        const std::int32_t next = i < decltype(Engine.MemberOrderList)::Upper ? numberOf(Engine.MemberOrderList[i + 1]) : 0;
        if (next > 0 || walls > 0) separator();
    }
    if (walls > 0) {
        BuildMemberOrder(OrderWalls);
        for (std::int32_t i = 1; i <= walls && i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
            const std::int32_t w = Engine.MemberOrderList[i];
            if (w < 1 || w > walls) break;
            VerticalMemberRecord r;
            rt::Get(model::PanelFileNo, w, r);
            // A panel has no number of its own here. The link leads to its beam entry, which
            // supplies the number for the label and the axes for the filter. A link outside the
            // table or to an empty entry ends the panel part.
            const std::int32_t b = r.Get(VerticalMemberRecord::PanelLink);
            if (b < 1 || b > decltype(Model.BeamTable)::Upper || Model.BeamTable[b].Number == 0) break;
            const model::BeamEntry& e = Model.BeamTable[b];
            if (!PanelShown(e)) continue;
            breakTest();
            rows("P" + slab_beam::PadText(MemberLabel(e.Number, Model.BeamDivisor), 6), r);
            if (i < walls && i < decltype(Engine.MemberOrderList)::Upper && Engine.MemberOrderList[i + 1] > 0) separator();
        }
    }
    line(Converted(slab_beam::BottomRule("", Widths)));
}

}  // namespace dralip::column_wall
