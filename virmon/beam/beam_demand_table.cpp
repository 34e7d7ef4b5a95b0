// The lower left block of the beam sheet: the corrected and largest design
// moments, the required concrete strength and the required steel areas at
// the five design sections, as a text grid.

#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/rt/strings.h"
#include "virmon/beam/beam_results.h"
#include "virmon/beam/beam_sheet_state.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"

using namespace model;

namespace virmon {

namespace {

// Text columns of the sections 0 left top, 1 left bottom, 2 right top,
// 3 right bottom, 4 span; shown in the order 0, 1, 4, 2, 3.
constexpr int SectionColumn[5] = {17, 28, 50, 61, 39};

// Four bytes per section follow the base: base 40 with section 4 reads offset 56, so the five
// values of one quantity take 20 bytes.
R32 SectionField(int base, int section) { return R32{static_cast<std::size_t>(base + 4 * section)}; }

void Number(double value, int column, int row) { DrawNumberText(value, column, row, 7, 3); }

}  // namespace

// Prints from BeamSheet.Rebar and BeamSheet.Beam, which must already hold this member's records;
// the number itself just picks the heading and the slab strip mark. Without a result picture
// nothing is drawn.
void DrawBeamDemandTable(std::int32_t member) {
    gui::Picture* p = SheetHost.ResultPictures[0];
    if (!p) return;
    const BeamRebarRecord& r = BeamSheet.Rebar;
    const bool fea = ResultFiles.FeaResultsFlag != 0;
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const float momentFactor = common::NumberText.MomentUnitFactor;

    p->SetForeColor(common::ColorCode(12));
    std::string heading = common::LangText("BETONARME SONUCLARI:", "DESIGN RESULTS     :");
    // A member of its own material in the redesign case of an existing building.
    if (model::RetrofitProject(Model) == 1 && member >= 1 && Model.BeamTable[member].MaterialNumber >= 1)
        heading = rt::LTrim(common::LangText("YENIDEN TASARIM DURUMU ", "REDESIGN CASE")) + heading;
    TextOutFont(heading, 3, 20.1, 5);

    p->SetForeColor(gui::QBColor(10));
    TextOutFont(common::LangText(
                    "ustMsol                  altMsol                 Maciklik                ustMsag                  altMsag",
                    "topMlft                  botMlft                 M span                  topMrgt                  botMrgt"),
                19, 21, 0);
    // The label and the values of row 22 hang on the same flag, so a change to one condition must
    // be made to the other as well.
    if (!fea) TextOutFont(common::LangText("M duzeltme ", "M correct") + Options.MomentUnitText + ":", 3, 22, 0);
    TextOutFont("max M        " + Options.MomentUnitText + ":", 3, 23, 0);
    TextOutFont(Model.ConcreteStressLabel + "       " + Options.StressUnitText + ":", 3, 24, 0);
    // Steel classes from 6 up get no area rows; the same test guards the figures of rows 25 and 26
    // at the end.
    if (steel < 6) {
        TextOutFont(Model.CompressionSteelLabel + "             (cm²):", 3, 25, 0);
        TextOutFont(Model.TensionSteelLabel + "              (cm²):", 3, 26, 0);
        if (IsSlabStrip(member)) TextOutFont("/m", 73, 26, 0);
        TextOutFont(common::LangText("DONATI:", "REBAR  :"), 3, 27, 1);
    }

    p->SetForeColor(gui::QBColor(11));
    for (int section = 0; section < 4; ++section) {
        // Moments at 8, 12, 24, 28 and their reductions 8 bytes further on.
        const int base = section < 2 ? 8 : 24;
        // k restarts at 0 for the right support: section 3 has base 24 and k 1, which reads the
        // moment at 28 and its reduction at 36.
        const int k = section % 2;
        if (!fea) Number(r.Get(SectionField(base + 8, k)) * momentFactor, SectionColumn[section], 22);
        Number(r.Get(SectionField(base, k)) * momentFactor, SectionColumn[section], 23);
    }
    // The span moment comes from the beam record, not the rebar record, so it stands outside the
    // loop. It has no reduction, which leaves row 22 of its column free for the position.
    Number(BeamSheet.Beam.Get(BeamRecord::SpanMoment) * momentFactor, SectionColumn[4], 23);
    TextOutFont("(" + common::FormatNum(BeamSheet.Beam.Get(BeamRecord::SpanMomentPosition), "###.00") + "m)", 41, 22, 0);

    const float strength = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    // A margin of 0.1 is taken off before the comparison: a strength of 25 becomes 24.9, so a
    // requirement of 24.95 already switches to colour 12.
    const float fc = strength - 0.1f;
    for (int section = 0; section < 5; ++section) {
        const float required = r.Get(SectionField(40, section));
        p->SetForeColor(fc >= required ? gui::QBColor(11) : gui::QBColor(12));
        // With design code index 3 the five cells show the strength of the class itself, while
        // their colour still follows the required value.
        const double shown = Options.DesignCodeIndex() == 3 ? strength : required;
        Number(shown * Options.StressUnitFactor, SectionColumn[section], 24);
    }

    // The strength loop leaves the colour of its last section behind, so it is set again before
    // the areas.
    p->SetForeColor(gui::QBColor(11));
    if (steel < 6) {
        for (int section = 0; section < 5; ++section) {
            Number(r.Get(SectionField(80, section)), SectionColumn[section], 25);
            // The tension area may be stored with a sign; the table prints its size alone.
            Number(std::fabs(r.Get(SectionField(60, section))), SectionColumn[section], 26);
        }
    }
}

}  // namespace virmon
