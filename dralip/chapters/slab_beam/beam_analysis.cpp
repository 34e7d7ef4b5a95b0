/*
 * Prints the beam table of end moments and shears per load case. The column layout is settled once
 * per run: project settings become flags, and the flags decide which load case a value column
 * reads and what its heading says. The print loop then walks the shared member order list, reads
 * one result record per beam and formats ten lines from it through that layout. The position on
 * the page lives in the global Engine state, so title, rules, lines and page breaks must run in
 * the order they are printed.
 */
#include "dralip/chapters/slab_beam/beam_analysis.h"

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/beam_fields.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_flags.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::slab_beam {

using model::BeamRecord;
using model::Model;

namespace {

const std::string V(1, BoxVertical);

std::string Converted(const std::string& text) {
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}

// Inner cell widths of the table. They sum to 95, and the 11 vertical rules bring a line to 106
// characters, so every line built below must fill the same cells to meet the rules.
const std::initializer_list<int> Widths = {10, 9, 9, 9, 9, 9, 9, 9, 9, 13};

}  // namespace

// The mode settings are cut to integers because the layout compares them with fixed codes. The
// thermal value stays a double, as it is only tested against zero.
LoadCaseFlags ProjectLoadCaseFlags() {
    LoadCaseFlags f;
    // The storey soil loads, the soil and water loads on panels or the
    // project's own soil flag (the model completion gathers them).
    f.SoilLoads = Model.SoilLoadsPresent == 1;
    f.ThermalDifference = Model.Setting7_2;
    f.SeismicMethod = static_cast<int>(Model.AnalysisMethod);
    f.SeismicCode = model::Options.SeismicCodeIndex();
    f.VerticalSeismicMode = static_cast<int>(Model.Setting10_9);
    f.WallEffectOption = static_cast<int>(Model.Setting8_10);
    return f;
}

// Columns 1 to 8 belong to FirstHeader, 9 to 17 to SecondHeader. Columns 1 to 14 start out as the
// case of the same number; only column 8 and columns 15 to 17 depend on the flags. A case number
// and its heading are chosen in the same branch and must be changed together, or values print
// under the wrong heading.
LoadCaseLayout BuildLoadCaseColumns(const LoadCaseFlags& p) {
    LoadCaseLayout l;
    for (int c = 1; c <= 7; ++c) l.Columns[static_cast<std::size_t>(c)] = c;
    const std::string soil = common::LangText("    Zemin¡  Maçıklık   ¡", "    Soil ¡   M span    ¡");
    std::string column8 = soil;
    for (int c = 8; c <= 14; ++c) l.Columns[static_cast<std::size_t>(c)] = c;
    // Without soil loads column 8 is free, so the thermal case 15 takes it. With both present
    // column 8 stays with soil and the thermal case goes to the second half, which is why ts below
    // also asks for SoilLoads.
    if (!p.SoilLoads && p.ThermalDifference != 0) {
        column8 = common::LangText("    ISI  ¡  Maçıklık   ¡", "   Therm ¡   M span    ¡");
        l.Columns[8] = 15;
    }
    l.FirstHeader = PrintableText("    ¡   GGGGGG¡   QQQQQQ¡   Q_Q_Q_¡   _Q_Q_Q¡   QQ_QQ_¡   _QQ_QQ¡   Q_QQ_Q¡") + PrintableText(column8);
    const bool th = p.SeismicMethod == 2, ts = p.ThermalDifference != 0 && p.SoilLoads, t6 = p.SeismicCode == 6, vm = p.VerticalSeismicMode == 2;
    const std::string therm = common::LangText("    ISI  ¡         ¡             ¡", "  Therm  ¡         ¡             ¡");
    std::string last;
    int e15 = 0, e16 = 0, e17 = 0;
    // Time history is tested first and takes columns 15 and 16 from the vertical seismic cases. A
    // thermal case beside soil loads then moves to column 17, which stays 0 in the other branches.
    if (th) {
        last = "X-Time H.¡Y-Time H.¡" + (ts ? common::LangText("    ISI      ¡", "    Therm    ¡") : std::string(13, ' ') + V);
        e15 = 21, e16 = 22, e17 = ts ? 15 : 0;
    } else if (ts && t6) {
        // Replaces characters 10 to 18 of the thermal text, the blank second cell, by a
        // nine-character heading, so the rules keep their places.
        last = therm.substr(0, 10) + common::LangText(" Deprem Z", "Seismic Z") + therm.substr(19);
        // Only one column is left beside the thermal case, so the modal case 20 replaces case 16
        // here instead of standing next to it.
        e15 = 15, e16 = vm ? 20 : 16;
    } else if (ts) {
        last = therm;
        e15 = 15;
    } else if (t6 && vm) {
        last = common::LangText(" Deprem Z¡  Modal Z¡             ¡", "Seismic Z¡  Modal Z¡             ¡");
        e15 = 16, e16 = p.WallEffectOption > 0 ? 22 : 20;
    } else if (t6) {
        last = common::LangText(" Deprem Z¡         ¡             ¡", "Seismic Z¡         ¡             ¡");
        e15 = 16;
    } else {
        last = "         ¡         ¡             ¡";
    }
    l.Columns[15] = e15, l.Columns[16] = e16, l.Columns[17] = e17;
    l.SecondHeader = common::LangText("¡          ¡ Deprem+X¡ Deprem-X¡ Deprem+Y¡ Deprem-Y¡ Rüzgar X¡ Rüzgar Y¡",
                                      "¡          ¡Seismic+X¡Seismic-X¡Seismic+Y¡Seismic-Y¡  Wind  X¡  Wind  Y¡") +
                     last;
    return l;
}

// Overwrites case 16 in the caller's copy from case 1. With sds = 1.2 the factor is 0.8, so a case
// 1 moment of 50 gives 40.
void DeriveVerticalSeismicCase(BeamRecord& r, double sds) {
    for (const rt::LoadCaseField f : {BeamRecord::LeftMoment, BeamRecord::RightMoment, BeamRecord::LeftShear, BeamRecord::RightShear})
        r.Set(f, 16, static_cast<float>(2.0 / 3.0 * sds * r.Get(f, 1)));
}

void PrintBeamAnalysis(int mode) {
    const std::int32_t count = Model.BeamTotal;
    if (count == 0) return;
    BuildMemberOrder(OrderBeams);
    PrintPageHeader(0);
    ChapterFrame::StoreStartPage(15);
    // Captured by reference in head, which clears it: the cracked-section note appears under the
    // first title only, not on later pages.
    bool noteDue = model::CrackedSectionAnalysis(Model) != 0;
    const auto head = [&] {
        double x = Engine.LineX;
        PrintLine(PrintableText(mode == 1 ? common::LangText(" KİRİŞ NONLINEER STATİK HESAP SONUÇLARI", " BEAM NONLINEAR STATIC ANALYSIS RESULTS")
                                          : common::LangText(" KİRİŞ STATİK HESAP SONUÇLARI", " BEAM ANALYSIS RESULTS       ")),
                  x, Engine.LineY, 10, 1);
        if (noteDue) {
            noteDue = false;
            Engine.LineY += 4;
            x = Engine.LineX;
            PrintLine(Converted(PrintableText(common::LangText(" ANALİZLERDE, ÇATLAMIŞ KESİT ETKİN KESİT RİJİTLİK ÇARPANI DİKKATE ALINMIŞTIR",
                                                               " IN ANALYZES, CRACKED CROSS-EFFECTIVE CIRCULAR RIGIDITY HAS BEEN RECOMMENDED")) +
                                " TBDY2018 4.5.8"),
                      x, Engine.LineY, 7, 0);
            // With the note the top rule lands 6 below the title (4 - 1 + 3), without it 3 below.
            Engine.LineY -= 1;
        }
        Engine.LineY += 3;
        x = Engine.LineX;
        PrintLine(Converted(TopRule("", Widths)), x, Engine.LineY, 8, 0);
    };
    const auto line = [](const std::string& text) {
        Engine.LineY += 3;
        double x = Engine.LineX;
        PrintLine(Converted(text), x, Engine.LineY, 8, 0);
    };
    const auto bottom = [] {
        Engine.LineY += 2;
        double x = Engine.LineX;
        PrintLine(Converted(BottomRule("", Widths)), x, Engine.LineY, 8, 0);
    };
    head();
    const LoadCaseLayout layout = BuildLoadCaseColumns(ProjectLoadCaseFlags());
    const double k = common::NumberText.MomentUnitFactor;
    const std::string unit = model::Options.MomentUnitText;
    const bool tbdy = model::Options.SeismicCodeIndex() == 6;
    // Indexed by the end condition 0 to 5, in the same order as the KTIP legend printed at the
    // end. Each glyph is five characters long.
    static const char* const glyphs[6] = {"ÃÄÄÄ´", "ÚÄÄÄ´", "ÃÄÄÄ¿", "ÄÄÄÄ´", "ÃÄÄÄÄ", "ÚÄÄÄ¿"};
    // The list is read up to its first slot that is not positive, lies outside the beam table or
    // names a beam numbered 0; nothing after that slot is printed.
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t b = Engine.MemberOrderList[i];
        if (b <= 0 || b > decltype(Model.BeamTable)::Upper || Beam(b).Number == 0) break;
        const model::BeamEntry& e = Beam(b);
        if (!StoreySelected(e.Number, Model.BeamDivisor)) continue;
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        if (BeyondSymmetry(x1, y1, x2, y2)) continue;
        // A block needs ten lines of 3 and 2 more for the bottom rule, 32 in all, so it is not
        // split when 35 are kept free. Text file output is not broken here.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 35) {
            bottom();
            PrintPageHeader(1);
            head();
        }
        BeamRecord r;
        rt::Get(model::BeamFileNo, mode == 1 ? model::SecondSetBeamRecord(Model, b) : b, r);
        // Must come after the read, which fills the record, and before the cells are formatted
        // from it.
        if (tbdy) DeriveVerticalSeismicCase(r, Model.SpectralAccelerationS);
        // The later tests win: a panel record prints P even when its index lies above BeamCount.
        std::string letter = common::ElementLetter("K");
        if (b > Model.BeamCount) letter = "M";
        if (r.Get(BeamRecord::PanelRecord) > 0) letter = "P";
        // Formats one quantity for a range of columns. An empty column still yields nine blanks
        // and its rule, so the cells after it do not shift.
        const auto cells = [&](rt::LoadCaseField f, int from, int to) {
            std::string s;
            for (int c = from; c <= to; ++c) {
                const int lc = layout.Columns[static_cast<std::size_t>(c)];
                s += (lc > 0 ? FieldNum(static_cast<float>(k * r.Get(f, lc)), 9, 2) : std::string(9, ' ')) + V;
            }
            return s;
        };
        const auto label = [](const char* tr, const char* en) { return PrintableText(common::LangText(tr, en)); };
        const long storey = static_cast<long>(rt::Int(static_cast<double>(e.Number) / Model.BeamDivisor));
        // The storey is the beam number divided by the divisor, without the fraction: with a
        // divisor of 100, beam 312 is on storey 3. Outside 0 to 99 the level counts as 0 and the
        // table is not indexed.
        const double level = storey >= 0 && storey <= 99 ? Model.StoreyTable[storey].Level : 0;
        line(V + letter + (common::ElementName(e.Number, Model.BeamDivisor) + std::string(6, ' ')).substr(0, 5) + layout.FirstHeader);
        line(label("¡      SolM¡", "¡      LftM¡") + cells(BeamRecord::LeftMoment, 1, 8) +
             FieldNum(static_cast<float>(r.Get(BeamRecord::SpanMoment) * k), 8, 2) + unit + V);
        line(label("¡      SagM¡", "¡      RgtM¡") + cells(BeamRecord::RightMoment, 1, 8) + std::string(13, ' ') + V);
        line(label("¡      SolV¡", "¡      LftV¡") + cells(BeamRecord::LeftShear, 1, 8) + common::LangText("    Xaç (m)  ¡", "  X span (m) ¡"));
        line(label("¡      SagV¡", "¡      RgtV¡") + cells(BeamRecord::RightShear, 1, 8) + FieldNum(r.Get(BeamRecord::SpanMomentPosition), 8, 2) + "     ¡");
        std::string second = PrintableText(layout.SecondHeader);
        const int ktip = r.Get(BeamRecord::EndCondition);
        // Puts the glyph over the five characters after the first rule. The replacement is always
        // five long, blanks for an unknown end condition, so the heading keeps its length.
        if (!BeamIsPanel(b)) second.replace(1, 5, ktip >= 0 && ktip <= 5 ? glyphs[ktip] : "     ");
        line(second);
        const int c17 = layout.Columns[17];
        // Fills the 13-character last cell. When column 17 carries a case, its values take the
        // room of the end levels, and Z1 and Z2 are not printed.
        const auto last = [&](rt::LoadCaseField f, int row) {
            if (c17 > 0) return FieldNum(static_cast<float>(k * r.Get(f, c17)), 9, 2) + "    " + V;
            if (row == 3) return "Z1=" + FieldNum(e.StartLevel / 100 + level, 8, 2) + "m ¡";
            if (row == 4) return "Z2=" + FieldNum(e.EndLevel / 100 + level, 8, 2) + "m ¡";
            return std::string(13, ' ') + V;
        };
        line(label("¡      SolM¡", "¡      LftM¡") + cells(BeamRecord::LeftMoment, 9, 16) + last(BeamRecord::LeftMoment, 1));
        line(label("¡      SagM¡", "¡      RgtM¡") + cells(BeamRecord::RightMoment, 9, 16) + last(BeamRecord::RightMoment, 2));
        line(label("¡      SolV¡", "¡      LftV¡") + cells(BeamRecord::LeftShear, 9, 16) + last(BeamRecord::LeftShear, 3));
        line(label("¡      SagV¡", "¡      RgtV¡") + cells(BeamRecord::RightShear, 9, 16) + last(BeamRecord::RightShear, 4));
        // Looks one slot ahead so that the last beam of the list is followed by the bottom rule
        // and not by a separator.
        const std::int32_t next = i < decltype(Engine.MemberOrderList)::Upper ? Engine.MemberOrderList[i + 1] : 0;
        if (next > 0 && next <= decltype(Model.BeamTable)::Upper && Beam(next).Number > 0 &&
            (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - 37))
            line(SeparatorRule("", Widths));
    }
    bottom();
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine("KTIP = 0  ÃÄÄÄ´, KTIP = 1  ÚÄÄÄ´, KTIP = 2  ÃÄÄÄ¿, KTIP = 3  ÄÄÄÄ´, KTIP = 4  ÃÄÄÄÄ, KTIP = 5  ÚÄÄÄ¿", x, Engine.LineY, 8, 0);
}

}  // namespace dralip::slab_beam
