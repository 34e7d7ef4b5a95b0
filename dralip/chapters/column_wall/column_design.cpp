/*
 * Prints the reinforced concrete design table of the columns, with a layout chosen once from the
 * design method: six rows a column under limit design, two under allowable stresses. For each
 * column in Engine.MemberOrderList it reads the force record and the reinforcement record, makes
 * the column's material current, and lets ColumnDesignCells build the right-hand texts. That call
 * also changes the reinforcement record in memory, so the number cells are formatted after it.
 * HasReinforcedColumns decides beforehand whether the chapter appears at all, and the legend is
 * printed once at the end.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/column_wall/column_design.h"

#include <algorithm>
#include <array>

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
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/chapters/slab_beam/member_texts.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::column_wall {

using model::Model;
using model::VerticalMemberRecord;
using model::VerticalRebarRecord;
using R = VerticalRebarRecord;

namespace {

const std::string V(1, slab_beam::BoxVertical);


// Lengthens a text with blanks but never cuts it, so a text longer than the width would push the
// rest of its row to the right.
std::string Padded(const std::string& text, std::size_t width) {
    std::string s = text;
    if (s.size() < width) s.resize(width, ' ');
    return s;
}

}  // namespace

std::string ColumnOnBeamCell(int kind, double factor, bool modernVertical) {
    double ck = 1;
    if (kind == 2) ck = factor;
    if (kind == 1) ck = (factor + 1) / 2;
    if (modernVertical) ck = 1;
    if (kind <= 0 || !(ck > 1)) return std::string(10, ' ');
    return slab_beam::PadText("Ck =" + common::FormatNum(ck, "#0.0#"), 10);
}

// Stops at the first column that qualifies. It changes the current element material as it goes, so
// a caller has to set the material again before relying on it.
bool HasReinforcedColumns() {
    for (std::int32_t b = 1; b <= Model.ColumnTotal && b <= decltype(Model.ColumnTable)::Upper; ++b) {
        common::SetElementMaterial(Model.ColumnTable[b].MaterialNumber);
        int steelClass = common::Materials.CurrentSteelClass;
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, b, r);
        // A column linked to a wall panel is followed through the panel record to a beam, and a
        // beam material of steel class 6 then overrides the column's own class. The links and the
        // material number are range-checked before use, and the panel file is read only when open.
        const std::int16_t wall = r.Get(VerticalMemberRecord::PanelLink);
        if (wall > 0 && rt::Files.IsOpen(model::PanelFileNo)) {
            VerticalMemberRecord w;
            rt::Get(model::PanelFileNo, wall, w);
            const std::int16_t beam = w.Get(VerticalMemberRecord::PanelLink);
            if (beam >= 1 && beam <= decltype(Model.BeamTable)::Upper) {
                const int m = Model.BeamTable[beam].MaterialNumber;
                if (m >= 0 && m <= 10 && static_cast<int>(common::Materials.MaterialTable[m].SteelClass) == 6) steelClass = 6;
            }
        }
        // Classes below 6 and class 9 count as reinforced; with the override above, a column whose
        // linked beam has class 6 does not.
        if (steelClass < 6 || steelClass == 9) return true;
    }
    return false;
}

void PrintColumnDesign() {
    // Tested before anything is printed, so a job without such columns gets neither a page nor an
    // index entry for this chapter.
    if (!HasReinforcedColumns()) return;
    const bool ultimate = Model.DesignMethod == 1;
    // The limit design table has one column more, for the minor moment. The header text and the
    // cells lambda make the same choice from `ultimate`, so the three have to change together.
    const std::initializer_list<int> limitWidths = {6, 20, 9, 9, 9, 7, 7, 7, 23}, allowableWidths = {6, 20, 9, 9, 7, 7, 7, 23};
    const std::initializer_list<int>& widths = ultimate ? limitWidths : allowableWidths;
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    StartChapterEntry(ColumnDesignChapter, "KOLON BETONARME HESAP SONUÇLARI", "COLUMN DESIGN RESULTS");
    const bool retrofit = slab_beam::Services.RetrofitProject == 1;
    const auto line = [](const std::string& text) { BodyLine(Converted(text)); };
    if (retrofit) PrintRetrofitNote();
    const model::OptionsState& o = model::Options;
    // One decimal fewer when the force unit factor is not 1: forces print with 3 or 2 decimals,
    // moments with 2 or 1.
    const int nd = o.ForceUnitFactor == 1 ? 0 : 1;
    const bool aci = common::Materials.DesignCodeIndex == 3;
    const std::string stressLabel = aci ? "fc'" : ultimate ? "fcd" : "Gb ";
    const std::string steelLabel = ultimate ? "As" : "Fe";
    const auto head = [&] {
        double x = Engine.LineX;
        PrintLine(PrintableText(common::LangText(" KOLON BETONARME HESAP SONUÇLARI", " COLUMN DESIGN RESULTS          ")), x, Engine.LineY, 10, 1);
        line(slab_beam::TopRule("", widths));
        // The column titles are placed with PrintLine at an explicit height and in size 8, so the
        // step down from the top rule is made by hand.
        Engine.LineY += 3;
        x = Engine.LineX;
        PrintLine(common::LangText("¡Kolon ¡                    ¡    N", "¡Column¡                    ¡    N") + o.ForceUnitText +
                      (ultimate ? "¡ minor M ¡ major M ¡  " : "¡   max M ¡  ") + stressLabel + "  ¡   ï   ¡   " + steelLabel +
                      common::LangText("  ¡    Donatı             ¡", "  ¡    Reinforcement      ¡"),
                  x, Engine.LineY, 8, 0);
        line(slab_beam::SeparatorRule("", widths));
    };
    head();
    const double fu = o.ForceUnitFactor, mu = common::NumberText.MomentUnitFactor, su = o.StressUnitFactor;
    const std::int32_t divisor = Model.ColumnDivisor;
    const auto numberOf = [](std::int32_t c) { return c > 0 && c <= decltype(Model.ColumnTable)::Upper ? Model.ColumnTable[c].Number : 0; };
    // Height that must be left for a separator: six rows need more room than two. Both values
    // exceed or undercut the page-break limit of 25 according to the method, so check them
    // together when the row count changes.
    const double separatorRoom = ultimate ? 28 : 11;
    for (long i = 1; i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t c = Engine.MemberOrderList[i];
        const std::int32_t number = numberOf(c);
        if (number == 0 || divisor <= 0) break;
        const auto storey = static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / divisor));
        const std::int32_t p = number - storey * divisor;
        const model::ColumnEntry& e = Model.ColumnTable[c];
        // In a retrofit project only columns of material 0 are printed. Skipping happens before
        // the page-break test, so a column left out cannot start a new page.
        if (!ColumnShown(number) || (retrofit && e.MaterialNumber != 0)) continue;
        // Keeps the rows of one column together: with less than 25 of the page height left, the
        // table is closed and opened again on a new page.
        if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - 25) {
            line(slab_beam::BottomRule("", widths));
            PrintPageHeader(1);
            head();
        }
        VerticalMemberRecord m;
        VerticalRebarRecord x;
        rt::Get(model::ColumnFileNo, c, m);
        rt::Get(model::VerticalRebarFileNo, c, x);
        // Must precede ColumnDesignCells, which takes the steel class and the concrete class from
        // the current material.
        common::SetElementMaterial(e.MaterialNumber);
        const float topRecord = m.Get(VerticalMemberRecord::BaseValue);
        const double top = topRecord > 0 ? static_cast<double>(topRecord) : static_cast<double>(Model.StoreyTable[storey].Level);
        const double hk = ColumnHeight(top, ColumnBottomLevel(m, p));
        // Kind 0 is treated as the rectangular kind 1 from here on.
        int shape = Model.NodeTable[p].Kind;
        if (shape == 0) shape = 1;
        // Run before any row is formatted: it may zero the steel areas or replace the concrete
        // values in x, and the row lambdas below read the changed record.
        const ColumnDesignTexts t = ColumnDesignCells(c, shape, m, x);
        const std::string ck = ColumnOnBeamCell(m.Get(VerticalMemberRecord::OverBeamSupport), slab_beam::Services.ColumnOnBeamFactor,
                                                ModernSeismicCode() && Model.Setting10_9 > 0);
        // Left parts.
        const std::string l1 = "¡" + common::ElementLetter("S") + slab_beam::PadText(MemberLabel(number, divisor), 5);
        std::string s1, s2;
        if (shape <= 2) {
            s1 = l1 + "¡Bx=" + slab_beam::PadText(PlainNumber(e.SizeX), 5) + "  ";
            s2 = "¡      ¡By=" + slab_beam::PadText(PlainNumber(e.SizeY), 5) + "  ";
        } else {
            s1 = l1 + "¡Polygon   ";
            s2 = common::LangText("¡      ¡ kolon    ", "¡      ¡ column   ");
        }
        // Formats one row's numbers in the order of the header, converted to the project's units.
        // The ratio is the steel area over the section area, so 18 over 1800 prints 0.0100;
        // without a section area a dash stands there and the division is avoided.
        const auto cells = [&](double n, double minor, double major, double stress, double steel) {
            std::string s = FieldNum(fu * n, 9, 3 - nd) + V;
            if (ultimate) s += FieldNum(mu * minor, 9, 2 - nd) + V;
            s += FieldNum(mu * major, 9, 2 - nd) + V + FieldNum(su * stress, 7, 1) + V;
            s += (t.SectionArea > 0 ? FieldNum(steel / t.SectionArea, 7, 4) : std::string(6, ' ') + "-") + V;
            return s + FieldNum(steel, 7, 2) + V;
        };
        // k is the combination row, 1 to 3. Concrete value and steel area are read from cases 1
        // and 2 only, so rows 2 and 3 show the same pair beside their own forces. Row 1 prints the
        // value without its sign.
        const auto xCells = [&](int k) {
            const int stressCase = k == 1 ? 1 : 2;
            const double stress = x.Get(R::CaseConcreteValueX(stressCase));
            return cells(x.Get(R::CaseAxialForceX(k)), x.Get(R::CaseMinorMomentX(k)), x.Get(R::CaseMajorMomentX(k)), k == 1 ? std::fabs(stress) : stress,
                         x.Get(R::CaseSteelAreaX(stressCase)));
        };
        const auto yCells = [&](int k) {
            const int stressCase = k == 1 ? 1 : 2;
            const double stress = x.Get(R::CaseConcreteValueY(stressCase));
            // The G+Q rows of both directions print the one axial force.
            const double n = k == 1 ? x.Get(R::CaseAxialForceX(1)) : x.Get(R::CaseAxialForceY(k));
            return cells(n, x.Get(R::CaseMinorMomentY(k)), x.Get(R::CaseMajorMomentY(k)), k == 1 ? std::fabs(stress) : stress,
                         x.Get(R::CaseSteelAreaY(stressCase)));
        };
        const auto right = [](const std::string& text) { return slab_beam::PadText(text, 23) + V; };
        if (ultimate) {
            const bool pdelta = ColumnWallSettings.PDeltaOption == 1;
            // With the P-Delta option the two magnifier cells, which stand one above the other,
            // read as \"P-Delta\" and \"Analysis\" instead of showing the factors.
            const std::string bx = pdelta ? "P-Delta" : "ßx =" + common::FormatNum(x.Get(R::BetaX), "###0.000");
            const std::string by = pdelta ? common::LangText("Analiz", "Analysis") : "ßy =" + common::FormatNum(x.Get(R::BetaY), "###0.000");
            // Without a live load factor in the seismic combination the third rows are labelled
            // G-E instead of G+Q-E.
            const bool live = ColumnWallSettings.SeismicCombinationLiveFactor != 0;
            // Each row pairs one combination with one right-hand text, in the order bar text, tie
            // text, then t.Cells 0 to 3. The left part is 18 characters before the combination
            // label: 7 for the label with its rule, 1 rule and 10 for the size or magnifier.
            line(s1 + " X-( G+Q )¡" + xCells(1) + right(t.BarText));
            line(s2 + " X-(G+Q+E)¡" + xCells(2) + right(t.TieText));
            line(Padded("¡I:" + common::FormatNum(m.Get(VerticalMemberRecord::TopJoint), "###0"), 7) + "¡" + ck + " Y-( G+Q )¡" + yCells(1) +
                 right(t.Cells[0]));
            // Padded to 18 as a whole, because the length of the height text varies with its
            // decimals: 3 prints as 3.0 and 2.875 with all three.
            line(Padded(Padded("¡J:" + common::FormatNum(m.Get(VerticalMemberRecord::BottomJoint), "###0"), 7) + "¡" + "Hk=" +
                            common::FormatNum(hk, "##0.0##") + "m",
                        18) +
                 " Y-(G+Q+E)¡" + yCells(2) + right(t.Cells[1]));
            line((m.Get(VerticalMemberRecord::CriticalHeightMark) != 0 ? "¡ Hcrò ¡" : "¡      ¡") + slab_beam::PadText(bx, 10) +
                 (live ? " X-(G+Q-E)¡" : " X-( G-E )¡") + xCells(3) + right(t.Cells[2]));
            line((e.OrthogonalFlag != 0 ? "¡ A4 ò ¡" : "¡      ¡") + slab_beam::PadText(by, 10) + (live ? " Y-(G+Q-E)¡" : " Y-( G-E )¡") + yCells(3) + right(t.Cells[3]));
        } else {
            // Allowable stresses print combination 1 in both directions, beside the bar and tie
            // texts; the texts in t.Cells have no row here.
            line(s1 + "     X    ¡" + xCells(1) + right(t.BarText));
            line(s2 + "     Y    ¡" + yCells(1) + right(t.TieText));
        }
        // The next entry decides whether a separator is due, so the last column is followed by the
        // bottom rule alone.
        const std::int32_t next = i < decltype(Engine.MemberOrderList)::Upper ? numberOf(Engine.MemberOrderList[i + 1]) : 0;
        if (next > 0 && (Engine.OutputMode == OutputTextFile || Engine.LineY < Engine.UsablePageHeight - separatorRoom))
            line(slab_beam::SeparatorRule("", widths));
    }
    line(slab_beam::BottomRule("", widths));
    line(common::LangText(" ßx,ßy : Kolon Moment büyütme katsayısı", " ßx,ßy : Column moment magnification factor"));
    line(common::LangText(" Cx,Cy : Güçlü kolon Moment büyütme katsayısı", " Cx,Cy : Strong column magnification factor  "));
    line(common::LangText(" Ck    : Kiriş üstüne oturan kolonların Dinamik Etki çarpanı", " Ck    : Column support beam magnification factor           "));
    line(model::Options.SeismicCodeIndex() == 1 ? common::LangText(" A4    : A4 Düzensizliği (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)",
                                                                   " A4    : A4 Irregularity (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)")
                                                 : std::string(" A4    : (Ba=Bax+0.3*Bay,Ba=0.3*Bax+Bay)"));
}

}  // namespace dralip::column_wall
