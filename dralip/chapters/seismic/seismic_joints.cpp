/*
 * Prints the table of storey displacements and joint widths, one row per storey from the top down
 * to storey 1, for seismic codes 5 and 6 alone. One factor α is worked out before the table and
 * serves both directions. Displacements come from ChapterInputs in metres and are shown in
 * millimetres, while levels come from the project model. Engine.LineY carries the print position
 * through all the steps, so the room test, the lines and the page breaks must keep their order.
 */
#include "dralip/chapters/seismic/seismic_joints.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/drift_checks.h"
#include "engineering/seismic/seismic_joint_factor.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

namespace {

// A storey outside the table gives 0, so a project without finite-element results still prints its
// rows, and the height rule alone then sets the joints.
float StoreyValue(const std::vector<float>& table, long storey) {
    return storey >= 0 && static_cast<std::size_t>(storey) < table.size() ? table[static_cast<std::size_t>(storey)] : 0.0f;
}

// The joint factor of the options; a value below 0.2 is taken as 0.5.
double JointGap() { return ChapterInputs.JointGapFactor < 0.2f ? 0.5 : ChapterInputs.JointGapFactor; }

}  // namespace

// Only the X behaviour factor goes in, so the Y joints use the same α.
double SeismicJointFactor(int seismicCode) {
    return engineering::SeismicJointFactor(seismicCode, model::Model.BehaviourFactorX, JointGap(),
                                           engineering::SpectrumImportanceFactor(model::Model));
}

void PrintSeismicJoints(int mode) {
    const int code = model::Options.SeismicCodeIndex();
    if (code != 5 && code != 6) return;
    if (mode != 0) return;  // nothing of the table is kept
    // Storey tables run from 0 to 99, so the clamp keeps the index k inside them.
    const long n = std::clamp<long>(model::Model.StoreyCount, 0, 99);
    const double alpha = SeismicJointFactor(code);
    const double room = 3.0 * static_cast<double>(n) + 21;
    // The table starts on this page when it fits whole or when 100 units are left. With 10 storeys
    // room is 51; from 27 storeys on it exceeds 100 (102), so the second test decides and the loop
    // breaks the table across pages.
    if (Engine.LineY <= Engine.UsablePageHeight - room || Engine.LineY <= Engine.UsablePageHeight - 100) Engine.LineY += 5;
    else PrintPageHeader(1);
    Line(Converted(std::string(code == 6 ? "    TBDY2018-4.9.3.1 " : "    TBDY2007-2.10.3 ") +
                   common::LangText("Maksimum Deprem deplasmanı ve minimum deprem derzi", "Maximum seismic displacement and minimum seismic joint") +
                   "  (mm)   "));
    // With a joint factor of 0.5, R = 8 and I = 1 the first form ends in 4.000; the second gives
    // 8/4 = 2.000.
    Line(Converted(code == 6 ? "    à= " + common::FormatNum(JointGap(), "0.0#") + " (R/I)=" + FieldNum(alpha, 6, 3)
                             : "    à=R/4=" + FieldNum(alpha, 6, 3)));
    // These count the characters between the bars of the header and of the rows; change all three
    // together or the frame no longer lines up.
    const std::initializer_list<int> widths = {6, 10, 12, 12, 12, 12};
    const std::string top = "   " + TopRule(widths), separator = "   " + SeparatorRule(widths), bottom = "   " + BottomRule(widths);
    const std::string header = common::LangText("   ¡  Kat ¡   Hi (m) ¡     uiX    ¡     uiY    ¡  min. diX  ¡  min. diY  ¡",
                                                "   ¡Story ¡   Hi (m) ¡     uiX    ¡     uiY    ¡  min. diX  ¡  min. diY  ¡");
    Line(Converted(top));
    Line(Converted(header + " Hi<=6m  min.di=30mm"));
    Line(Converted(separator + " Hi> 6m  min.di=30+10·[(Hi-6)/3] mm"));
    for (long k = n; k >= 1; --k) {
        const double hi = model::Model.StoreyTable[k].Level;
        const double ux = 1000.0 * StoreyValue(ChapterInputs.StoreySeismicDisplacementX, k);
        const double uy = 1000.0 * StoreyValue(ChapterInputs.StoreySeismicDisplacementY, k);
        // With α = 2 and ux = 10 mm the product is 28.3 mm, so a storey at 5 m gets the 30 mm
        // minimum instead.
        const double dx = engineering::MinimumSeismicJoint(alpha * ux * 1.4142, hi);
        const double dy = engineering::MinimumSeismicJoint(alpha * uy * 1.4142, hi);
        Line(Converted("   ¡" + FieldNum(static_cast<double>(k), 5, 0) + " ¡  " + FieldNum(hi, 6, 3) + "  ¡ " + FieldNum(ux, 8, 1) + "   ¡ " +
                       FieldNum(uy, 8, 1) + "   ¡ " + FieldNum(dx, 8, 1) + "   ¡ " + FieldNum(dy, 8, 1) + "   ¡"));
        if (PastPageBottom(10)) {
            Line(Converted(bottom));
            PrintPageHeader(1);
            // Printed without a step down, so the frame starts right at the position the page
            // header left.
            PrintLine(top, Engine.LineX, Engine.LineY, 8, 0);
            Line(header);
            Line(separator);
        }
    }
    Line(Converted(bottom));
    Engine.LineY += 3;
}

}  // namespace dralip::seismic
