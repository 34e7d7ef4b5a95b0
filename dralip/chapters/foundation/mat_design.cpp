/*
 * Prints a framed block of results for each mat in the project's table. The loop reads the mat's
 * analysis and design records, scales their values to the chosen units, builds ten text lines and
 * prints them between two rules. The bar lines come from MatBarText, which reads the design record
 * alone and so can be used apart from the page. Records are read by the mat's table index, so the
 * table and both result files must be in the same order.
 */
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/foundation/mat_design.h"

#include <array>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_design_cells.h"
#include "model/project/foundation_fields.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::foundation {

using namespace model::foundationfields;

using model::Model;
using model::RaftDesignRecord;
using model::RaftRecord;
using column_wall::PlainNumber;

namespace {


// Picks the language and passes the text through PrintableText, for the fixed words of the block.
std::string T(const char* turkish, const char* english) { return PrintableText(common::LangText(turkish, english)); }

}  // namespace

// Joins the bar groups present in one direction with "+". Straight bars of diameter 12 at spacing
// 20 and left additional bars of 10 at 25 give 12/20(str)+10/25(lft add), with character 248
// before each diameter; a direction without bars gives an empty text.
std::string MatBarText(const RaftDesignRecord& r, bool x) {
    using I = model::I16;
    // The direction is settled here once, so the loop below is the same for x and y. The order of
    // the rows is the order in the printed text.
    const struct {
        I dia, spacing;
        const char *turkish, *english;
    } groups[4] = {{x ? RaftDesignRecord::XStraightDia : RaftDesignRecord::YStraightDia,
                    x ? RaftDesignRecord::XStraightSpacing : RaftDesignRecord::YStraightSpacing, "(düz)", "(str)"},
                   {x ? RaftDesignRecord::XBentDia : RaftDesignRecord::YBentDia, x ? RaftDesignRecord::XBentSpacing : RaftDesignRecord::YBentSpacing,
                    "(pil.)", "(bent)"},
                   {x ? RaftDesignRecord::XLeftAddDia : RaftDesignRecord::YLeftAddDia,
                    x ? RaftDesignRecord::XLeftAddSpacing : RaftDesignRecord::YLeftAddSpacing, "(sol ila.)", "(lft add) "},
                   {x ? RaftDesignRecord::XRightAddDia : RaftDesignRecord::YRightAddDia,
                    x ? RaftDesignRecord::XRightAddSpacing : RaftDesignRecord::YRightAddSpacing, "(sağ ila.)", "(rgt add.)"}};
    std::string text;
    for (const auto& g : groups) {
        // A diameter of 0 or less marks a group that is absent; its spacing is then ignored.
        if (r.Get(g.dia) <= 0) continue;
        // Tested on the text and not on the group's index, so a skipped first group leaves no
        // leading plus sign.
        if (!text.empty()) text += "+";
        text += std::string(1, static_cast<char>(248)) + PlainNumber(r.Get(g.dia)) + "/" + PlainNumber(r.Get(g.spacing)) +
                common::LangText(g.turkish, g.english);
    }
    return text;
}

void PrintMatFoundationDesign() {
    PrintPageHeader(0);
    const model::OptionsState& o = model::Options;
    // The factors are applied only where a number is printed; the section check below works on the
    // stored values.
    const double mu = common::NumberText.MomentUnitFactor, au = o.PressureUnitFactor, su = o.StressUnitFactor;
    const std::string mt = o.MomentUnitText, at = o.PressureUnitText, st = o.StressUnitText;
    const bool ultimate = Model.DesignMethod == 1, aci = common::Materials.DesignCodeIndex == 3;
    // Design code index 3 takes precedence over the design method for the stress label, while the
    // steel label depends on the method alone.
    const std::string stressLabel = aci ? "fc'" : ultimate ? "fcd" : "Gb ";
    const std::string steelLabel = ultimate ? "As" : "Fe";
    const double fc = common::ConcreteStrength(common::Materials.FoundationConcreteClass);
    const bool designOpen = rt::Files.IsOpen(model::RaftDesignFileNo), analysisOpen = rt::Files.IsOpen(model::RaftFileNo);
    const auto line = [](const std::string& text) { BodyLine(Converted(text)); };
    for (std::int32_t v = 1; v <= 1000; ++v) {
        const model::SlabFoundationEntry& e = Model.SlabFoundationTable[v];
        // The table is filled from the front, and the first entry without a first axis ends it.
        if (MatAxis1(e) == 0) break;
        // Both records are created anew for each mat, so a file that is not open leaves default
        // values and never those of the mat before.
        RaftRecord a;
        RaftDesignRecord d;
        if (analysisOpen) rt::Get(model::RaftFileNo, v, a);
        if (designOpen) rt::Get(model::RaftDesignFileNo, v, d);
        // The share divides the soil load between the directions: with gz 10 and share 0.6 the
        // block shows Gzx 6, Gzy 4 and Gz 10.
        const double gz = d.Get(RaftDesignRecord::SoilLoad) * au, share = a.Get(RaftRecord::LoadShareX);
        // The three lists keep one order, left, right, x span, top, bottom, y span, which is also
        // the order of the column heading. Changing one alone would put values under the wrong
        // heading.
        const std::array<model::R32, 6> moments = {RaftDesignRecord::MomentLeft, RaftDesignRecord::MomentRight, RaftDesignRecord::MomentSpanX,
                                                   RaftDesignRecord::MomentTop,  RaftDesignRecord::MomentBottom, RaftDesignRecord::MomentSpanY};
        const std::array<model::R32, 6> stresses = {RaftDesignRecord::StressLeft, RaftDesignRecord::StressRight, RaftDesignRecord::StressSpanX,
                                                    RaftDesignRecord::StressTop,  RaftDesignRecord::StressBottom, RaftDesignRecord::StressSpanY};
        const std::array<model::R32, 6> steels = {RaftDesignRecord::SteelLeft, RaftDesignRecord::SteelRight, RaftDesignRecord::SteelSpanX,
                                                  RaftDesignRecord::SteelTop,  RaftDesignRecord::SteelBottom, RaftDesignRecord::SteelSpanY};
        bool insufficient = false;
        std::string m = "¡Moment " + mt + ": ", s = "¡" + stressLabel + " " + st + ": ", f = "¡" + steelLabel + "     (cm²): ";
        for (std::size_t k = 0; k < 6; ++k) {
            const std::string gap = k < 5 ? "    " : "";
            m += FieldNum(d.Get(moments[k]) * mu, 7, 2) + gap;
            s += FieldNum(d.Get(stresses[k]) * su, 7, 2) + gap;
            f += FieldNum(d.Get(steels[k]), 7, 2) + "    ";
            // Compared before the unit factor is applied, since fc is not scaled either. A stress
            // equal to the strength already counts as insufficient, and one such place out of six
            // is enough for the warning.
            if (d.Get(stresses[k]) >= fc) insufficient = true;
        }
        f += insufficient ? common::LangText("!!!!   KESİT YETERSİZ   !!!!", "!!!!   INCREASE SIZE    !!!!") : std::string();
        const std::string lines[10] = {
            "¡" + rt::RTrim(e.Label) + T(" RADYE PLAK BETONARME SONUÇLARI", " MAT FOUNDATION DESIGN RESULTS ") + "    Material=E" + PlainNumber(e.V16 + 1),
            T("¡STATİK MOMENTLER:    SolMx", "¡RESULTANT MOMENTS:   LftMx") + mt + T(" SagMx", " RgtMx") + mt + T("    UstMy", "    TopMy") + mt +
                T(" AltMy", " BotMy") + mt + "    " + T("ZEMİN YÜKÜ : Gzx=", "SOIL LOAD  : Gzx=") + FieldNum(share * gz, 6, 3) + at,
            "¡d=" + FieldNum(MatThickness(e), 5, 1) + " cm         " + FieldNum(a.Get(RaftRecord::MomentLeft) * mu, 7, 2) + "    " +
                FieldNum(a.Get(RaftRecord::MomentRight) * mu, 7, 2) + "  " + FieldNum(a.Get(RaftRecord::MomentTop) * mu, 7, 2) + "    " +
                FieldNum(a.Get(RaftRecord::MomentBottom) * mu, 7, 2) + std::string(26, ' ') + " Gzy=" + FieldNum((1 - share) * gz, 6, 3) + at,
            T("¡BETONARME HESABI:", "¡ RC DESIGN      :") + std::string(66, ' ') + " Gz =" + FieldNum(gz, 6, 3) + at,
            T("¡               Sol Mx     Sağ Mx      aç.Mx     Üst My     Alt My      aç.My",
              "¡               lft Mx     rgt Mx     spanMx     top My     bot My     spanMy"),
            m,
            s,
            f,
            T("¡DONATI:  <x yönü> ", "¡REBAR :  <x dir.> ") + MatBarText(d, true),
            T("¡         <y yönü> ", "¡         <y dir.> ") + MatBarText(d, false)};
        // ReportTextLines is filled from index 1, the local array from 0.
        for (int k = 1; k <= 10; ++k) Engine.ReportTextLines[k] = lines[k - 1];
        // Tested once per mat before the frame starts, so that a block is not begun with less than
        // 40 left on the page. The text file has no pages to break.
        if (Engine.LineY > Engine.UsablePageHeight - 40 && Engine.OutputMode != OutputTextFile) PrintPageHeader(1);
        line("Ú" + std::string(103, '\xC4') + "¿");
        // Padding to 104 and the closing bar make 105 characters, the same as the rules with their
        // 103 dashes and two corners.
        for (const std::string& l : lines) line(slab_beam::PadText(l, 104) + slab_beam::BoxVertical);
        line("À" + std::string(103, '\xC4') + "Ù");
    }
}

}  // namespace dralip::foundation
