/*
 * Turns the counts of a finite-element model into label texts for joints and estimated pages,
 * dividing the rows a chapter needs by the rows that fit on a page.
 */
#include "dralip/engine/fea_page_estimates.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/number_fields.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"

namespace dralip {

std::optional<FeaCounts> FeaModelCounts;

std::array<std::string, 9> EstimateFeaPages(const FeaCounts& c, bool allJoints, double usablePageHeight) {
    // The joint choice affects the coordinates, mode vectors and displacements; the mesh results
    // use all joints whatever the choice.
    const double s = allJoints ? c.Joints : c.ConstraintJoints;
    const std::string joints = common::LangText(" Nokta", " Joints");
    const std::string pages = common::LangText(" Sayfa", " Pages");
    // A row takes 3 mm and a partial row is dropped: a usable height of 257 gives 217 / 3.0 =
    // 72.33, so 72 rows.
    const double l = rt::Int(rt::CLng(usablePageHeight - 40) / 3.0);
    const double l42 = rt::Int(rt::CLng(usablePageHeight - 42) / 3.0);
    const double l38 = rt::Int(rt::CLng(usablePageHeight - 38) / 3.0);
    long beams = 0, columns = 0;
    for (int kind : c.FrameKinds) {
        if (kind == 1 || kind == 4 || kind == 5) ++beams;
        else if (kind == 2) ++columns;
    }
    const auto text = [&](long v) { return rt::Str(v) + pages; };
    return {
        rt::Str(c.Joints) + joints,
        rt::Str(c.ConstraintJoints) + joints,
        text(RoundUpInt(s / 3 / l)),
        text(RoundUpInt(rt::CLng(c.AreaElements / 3.0) / l)),
        text(RoundUpInt(c.Modes / 9.0) * RoundUpInt(7 * s / l42)),
        text(RoundUpInt(15.0 * c.Joints / l38)),
        text(RoundUpInt(16.0 * beams / l) + 1),
        text(RoundUpInt(16.0 * columns / l)),
        text(RoundUpInt(16 * s / l)),
    };
}

}  // namespace dralip
