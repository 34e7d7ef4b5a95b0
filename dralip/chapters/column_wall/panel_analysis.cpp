/*
 * Prints the panel analysis chapter: a sign picture, then for each selected panel a heading, a
 * column header and one row per load case. The list of load cases is built once from the project
 * flags and used for all panels, so its length also sets the height of a panel block for the page
 * breaks. A row joins values from two records, the panel's own and that of the beam entry it links
 * to. For the seismic code with index 6 both records get their vertical seismic case derived in
 * memory before the rows are read.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/column_wall/panel_analysis.h"

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/column_wall/panel_sign_picture.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "model/settings/option_flags.h"

namespace dralip::column_wall {

using model::BeamRecord;
using model::Model;
using model::VerticalMemberRecord;

namespace {

// Eleven columns; the one of 15 holds the left and right V values together. The widths add up to
// 95, and with twelve vertical lines a row is 107 characters, which is why the rows are padded to
// 106 before the last line.
const std::initializer_list<int> Widths = {8, 8, 8, 8, 8, 8, 8, 8, 8, 15, 8};


}  // namespace

// The order here is the print order, and the number is the slot read from the records, so the two
// need not rise together: the vertical seismic row with slot 16 stands before wind with 13.
// Thirteen rows are fixed; soil, vertical seismic, thermal and the two time-history rows can raise
// the count to 18. The labels are ten characters wide with their box lines.
std::vector<std::pair<std::string, int>> PanelCaseRows(const slab_beam::LoadCaseFlags& p) {
    std::vector<std::pair<std::string, int>> rows;
    const auto add = [&](const char* tr, const char* en, int slot) { rows.emplace_back(PrintableText(common::LangText(tr, en)), slot); };
    add("¡GGGGGG  ¡", "¡GGGGGG  ¡", 1);
    add("¡QQQQQQ  ¡", "¡QQQQQQ  ¡", 2);
    add("¡Q_Q_Q_  ¡", "¡Q_Q_Q_  ¡", 3);
    add("¡_Q_Q_Q  ¡", "¡_Q_Q_Q  ¡", 4);
    add("¡QQ_QQ_  ¡", "¡QQ_QQ_  ¡", 5);
    add("¡_QQ_QQ  ¡", "¡_QQ_QQ  ¡", 6);
    add("¡Q_QQ_Q  ¡", "¡Q_QQ_Q  ¡", 7);
    if (p.SoilLoads) add("¡Zemin   ¡", "¡Soil    ¡", 8);
    add("¡Deprem+X¡", "¡Sismic+X¡", 9);
    add("¡Deprem-X¡", "¡Sismic-X¡", 10);
    add("¡Deprem+Y¡", "¡Sismic+Y¡", 11);
    add("¡Deprem-Y¡", "¡Sismic-Y¡", 12);
    // Code 6 gives exactly one vertical row. Mode 2 reads the modal result, whose slot depends on
    // the wall effect option (22 from 1 upwards, otherwise 20); other modes read slot 16.
    if (p.SeismicCode == 6 && p.VerticalSeismicMode == 2) add("¡Modal Z ¡", "¡Modal Z ¡", p.WallEffectOption >= 1 ? 22 : 20);
    if (p.SeismicCode == 6 && p.VerticalSeismicMode != 2) add("¡Deprem Z¡", "¡SeismicZ¡", 16);
    add("¡Rüzgar X¡", "¡ Wind  X¡", 13);
    add("¡Rüzgar Y¡", "¡ Wind  Y¡", 14);
    if (p.ThermalDifference != 0) add("¡ISI     ¡", "¡THERM   ¡", 15);
    if (p.SeismicMethod == 2) {
        add("¡X-Time H¡", "¡X-Time H¡", 21);
        add("¡Y-Time H¡", "¡Y-Time H¡", 22);
    }
    return rows;
}

void PrintPanelAnalysis(int mode) {
    const std::int32_t walls = model::ResultFiles.PanelRecordCount;
    // Leaves before anything is printed, so a project without panels gets no empty page or index
    // entry.
    if (walls <= 0) return;
    const std::vector<std::pair<std::string, int>> rows = PanelCaseRows(slab_beam::ProjectLoadCaseFlags());
    BuildMemberOrder(OrderWalls);
    PrintPageHeader(0);
    StartChapterEntry(PanelAnalysisChapter, "PANEL STATİK HESAP SONUÇLARI", " PANEL ANALYSIS RESULTS");
    PlacePanelSignPicture(100, Engine.LineY);
    Engine.LineY += 45;
    // The note is due once: head clears the flag, so the heads repeated on later pages come
    // without it.
    bool noteDue = model::CrackedSectionAnalysis(Model) != 0;
    const auto line = [](const std::string& text, int bold = 0) {
        Engine.LineY += 3;
        double x = Engine.LineX;
        PrintLine(Converted(text), x, Engine.LineY, 8, bold);
    };
    const std::string header = PrintableText(common::LangText(
        "  ¡ Üst Mx ¡ Alt Mx ¡ Üst My ¡ Alt My ¡     Tx ¡     Ty ¡    SolM¡    SagM¡   SolV    SagV¡    Nz  ¡",
        "  ¡ Top Mx ¡ Bot Mx ¡ Top My ¡ Bot My ¡     Tx ¡     Ty ¡    LftM¡    RgtM¡   LftV    RgtV¡    Nz  ¡"));
    const auto head = [&] {
        double x = Engine.LineX;
        PrintLine(common::LangText(mode == 1 ? " PANEL NONLINEER STATİK HESAP SONUÇLARI    " : " PANEL STATİK HESAP SONUÇLARI    ",
                                   mode == 1 ? " PANEL NONLINEAR STATIC ANALYSIS RESULTS   " : " PANEL ANALYSIS RESULTS          ") +
                      model::Options.MomentUnitText,
                  x, Engine.LineY, 10, 1);
        if (noteDue) PrintCrackedSectionNote();
        noteDue = false;
        line(slab_beam::TopRule("", Widths));
    };
    head();
    const double mu = common::NumberText.MomentUnitFactor, fu = model::Options.ForceUnitFactor;
    const bool tbdy = model::Options.SeismicCodeIndex() == 6;
    const double rowCount = static_cast<double>(rows.size());
    // The pass beyond the last panel stops at once on the first test, so the list is read only for
    // valid positions.
    for (std::int32_t k = 1; k <= walls + 1; ++k) {
        if (k > walls || k > decltype(Engine.MemberOrderList)::Upper) break;
        const std::int32_t w = Engine.MemberOrderList[k];
        if (w < 1 || w > walls) break;
        VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, w, r);
        // The nonlinear record replaces the whole panel record, then the moments and shears of the
        // wind slots 13 and 14 are put back from the linear one. The linear copy must therefore be
        // taken before the second read. When the second file is not open, the record already read
        // stays in use.
        if (mode == 1 && rt::Files.IsOpen(model::Panel2FileNo)) {
            const VerticalMemberRecord linear = r;
            rt::Get(model::Panel2FileNo, w, r);
            for (const rt::LoadCaseField f : {VerticalMemberRecord::TopMomentX, VerticalMemberRecord::BottomMomentX, VerticalMemberRecord::TopMomentY,
                                              VerticalMemberRecord::BottomMomentY, VerticalMemberRecord::ShearX, VerticalMemberRecord::ShearY})
                for (const int slot : {13, 14}) r.Set(f, slot, linear.Get(f, slot));
        }
        // In mode 1 the link comes from the nonlinear record, as r has been replaced by now. A
        // link outside the beam table or to an empty entry ends the table.
        const std::int32_t b = r.Get(VerticalMemberRecord::PanelLink);
        if (b < 1 || b > decltype(Model.BeamTable)::Upper || Model.BeamTable[b].Number == 0) break;
        const model::BeamEntry& e = Model.BeamTable[b];
        if (!PanelShown(e)) continue;
        // Keeps a panel block whole. It needs a heading, a header, the case rows and a closing
        // rule at 3 units each: with 13 rows that is 16 lines or 48 units, so a block started at
        // height - 48 ends exactly at the height.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 3 * (rowCount + 3)) {
            line(slab_beam::BottomRule("", Widths));
            PrintPageHeader(1);
            head();
        }
        BeamRecord beam;
        rt::Get(model::BeamFileNo, b, beam);
        // Must come before the rows are built, which read the derived case from these local
        // records. Both are needed because a row mixes panel and beam values.
        if (tbdy) {
            DeriveColumnVerticalSeismic(r, Model.SpectralAccelerationS);
            slab_beam::DeriveVerticalSeismicCase(beam, Model.SpectralAccelerationS);
        }
        common::SetElementMaterial(e.MaterialNumber);
        // The material number counts from 0 and is printed from 1, so 0 appears as E1.
        const std::string material = "Material:E" + PlainNumber(e.MaterialNumber + 1);
        // Nine characters are one box line and a cell of 8, which keeps the heading on the column
        // grid. After "¡ I=" five digits fit, after "¡ Io=" four.
        const auto joint = [](const char* prefix, double value) { return slab_beam::PadText(prefix + common::FormatNum(value, "####0"), 9); };
        std::string heading = "¡P" + slab_beam::PadText(MemberLabel(e.Number, Model.BeamDivisor), 7) + joint("¡ I=", beam.Get(BeamRecord::StartNode)) +
                              joint("¡ J=", beam.Get(BeamRecord::EndNode)) + joint("¡ Io=", r.Get(VerticalMemberRecord::MiddleJointTop)) +
                              joint("¡ Jo=", r.Get(VerticalMemberRecord::MiddleJointBottom)) + joint("¡ K=", r.Get(VerticalMemberRecord::TopJoint)) +
                              joint("¡ L=", r.Get(VerticalMemberRecord::BottomJoint));
        // The factor is shown only when the project reduces live loads and the option covers
        // vertical members. The other branch writes a blank cell of the same width, so the cells
        // after it stay in place.
        if (Model.LiveLoadReduction > 0 && model::LiveLoadReductionOfVerticalMembers(ColumnWallSettings.LiveLoadReductionOptions)) {
            const double cqa = MemberLiveLoadFactor(r);
            // Both formats give four characters, which fill the cell after "Cqa=": 0.85 prints as
            // .850 and 1 as 1.00.
            heading += "¡        ¡Cqa=" + common::FormatNum(cqa, cqa < 1 ? "#.000" : "0.00") + "¡ ";
        } else {
            heading += "¡        ¡        ¡ ";
        }
        heading += slab_beam::PadText(material, 14) + "¡        ¡";
        line(heading, 1);
        line("¡      " + header, 1);
        // A panel with a middle joint at its top takes the left and right V values from the
        // torsion fields of the beam record instead of its shear fields.
        const bool middle = r.Get(VerticalMemberRecord::MiddleJointTop) > 0;
        for (const auto& [label, s] : rows) {
            std::string text = label;
            // The pairs follow the column header from Top Mx to Ty, each with its unit factor:
            // moments with mu, shears with fu. A change of order here needs the same change in the
            // header text.
            for (const auto& [f, k2] : {std::pair{VerticalMemberRecord::TopMomentX, mu}, std::pair{VerticalMemberRecord::BottomMomentX, mu},
                                        std::pair{VerticalMemberRecord::TopMomentY, mu}, std::pair{VerticalMemberRecord::BottomMomentY, mu},
                                        std::pair{VerticalMemberRecord::ShearX, fu}, std::pair{VerticalMemberRecord::ShearY, fu}})
                text += FieldNum(k2 * r.Get(f, s), 8, 2) + slab_beam::BoxVertical;
            text += FieldNum(mu * beam.Get(BeamRecord::LeftMoment, s), 8, 2) + slab_beam::BoxVertical;
            text += FieldNum(mu * beam.Get(BeamRecord::RightMoment, s), 8, 2) + slab_beam::BoxVertical;
            const float left = beam.Get(middle ? BeamRecord::LeftTorsion : BeamRecord::LeftShear, s);
            const float right = beam.Get(middle ? BeamRecord::RightTorsion : BeamRecord::RightShear, s);
            // The two values share the 15-wide column, 7 + 8 characters with no line between them.
            text += FieldNum(fu * left, 7, 2) + FieldNum(fu * right, 8, 2) + slab_beam::BoxVertical;
            text += FieldNum(fu * r.Get(VerticalMemberRecord::AxialForce, s), 8, 2);
            line(slab_beam::PadText(text, 106) + slab_beam::BoxVertical);
        }
        // Asks for one line more than the page test above: with 13 rows 51 units, 3 for this rule
        // and 48 for the next block. A rule drawn here is thus not followed directly by a page
        // break.
        if (k < walls && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 3 * (rowCount + 4)))
            line(slab_beam::SeparatorRule("", Widths));
    }
    line(slab_beam::BottomRule("", Widths));
}

}  // namespace dralip::column_wall
