/*
 * Gets a member's clear heights and short lengths from the shared joint routine, building the
 * joint beam lists first when no index is kept, and turns that routine's failure into an error
 * line naming the member.
 */
#include "virmon/checks/member_clear_heights.h"

#include "common/helpers/lang_text.h"
#include "model/settings/options_file.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/strong_column_joint.h"

namespace virmon {

bool MemberClearHeights(std::int32_t member, double& clearHeight1, double& clearHeight2, float& shortLength1,
                        float& shortLength2) {
    // The joint lists stand for the project loaded (the kept index of a run does).
    if (!JointData.IndexKept) EnsureJointBeamLists();
    const auto infill = static_cast<std::int32_t>(model::Options.Value[24][3]);
    if (engineering::ColumnClearHeights(member, infill, clearHeight1, clearHeight2, shortLength1, shortLength2)) return true;
    // Nothing here resets the four outputs on failure, so a caller must test the result before
    // using them.
    WriteCheckError(ColumnLabel(member) + common::LangText(" : birlesimlerde 100 den fazla kiris var, kesme kontrolu disi",
                                                           " : more than 100 beams at the joints, shear not checked"));
    return false;
}

}  // namespace virmon
