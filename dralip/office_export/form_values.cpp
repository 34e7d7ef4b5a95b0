/*
 * Turns the model values in FormInputs, and the study storey chosen in dralip::Choices, into the
 * finished texts the risk forms print. Nothing is cached: a call reads the shared state afresh, so
 * that state has to be filled first. A storey index that picks a single row passes through
 * CheckedStorey, so a bad one raises a run-time error instead of reading beyond the table.
 */
#include "dralip/office_export/form_values.h"

#include <cmath>

#include "common/helpers/number_text.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/rt/numtext.h"

namespace office_export {

// With the default rounding mode "2,5" gives storey 2 and "3,5" gives storey 4.
int StudyStorey() { return static_cast<int>(std::nearbyint(common::ValDot(dralip::Choices.StudyStoreyText))); }

int CheckedStorey(int storey, int last) {
    if (storey < 0 || storey > last) rt::Raise(rt::ErrSubscript);
    return storey;
}

namespace {

float BuildingHeight() {
    const RiskFormInputs& in = FormInputs;
    // The level at index StoreyCount is the top of the highest storey; a count of 0 reads row 0.
    return in.StoreyLevels[CheckedStorey(in.StoreyCount, 99)];
}

std::string PlainNumber(float value) { return rt::Trim(rt::Str(value)); }

}  // namespace

std::string BuildingHeightText() { return common::FormatNum(BuildingHeight(), "####0.0#"); }

std::string AverageStoreyHeightText() {
    // Float division by zero would give infinity or NaN instead of an error, so the check has to
    // raise it before the division.
    if (FormInputs.StoreyCount < 1) rt::Raise(rt::ErrDivisionByZero);
    const float average = BuildingHeight() / static_cast<float>(FormInputs.StoreyCount);
    return common::FormatNum(average, "####0.0#");
}

std::string StudyStoreyAreaText() {
    return common::FormatNum(FormInputs.StoreyFloorArea[CheckedStorey(StudyStorey(), 1111)], "####0.0#");
}

int BasementStoreyCount() {
    const RiskFormInputs& in = FormInputs;
    int count = 0;
    const float limit = in.BasementTopLevel + 0.5f;
    // The loop runs on after a match, so the highest matching storey wins. With a basement top of
    // 3.0 the limit is 3.5: levels 3.0 and 6.0 give 1.
    for (int i = 1; i <= in.StoreyCount && i <= 99; ++i)
        if (limit > in.StoreyLevels[i]) count = i;
    return count;
}

std::string LongitudeText() { return "E" + PlainNumber(FormInputs.SiteLongitude); }
std::string LatitudeText() { return "N" + PlainNumber(FormInputs.SiteLatitude); }
std::string GroundMotionText() { return "DD" + std::to_string(FormInputs.GroundMotionLevel); }
// Index 1 gives code 65, 'A', and index 6 gives 'F'.
std::string SoilClassText() { return std::string("Z") + static_cast<char>(64 + FormInputs.SoilClassIndex); }
std::string SpectralText(float value) { return common::FormatNum(value, "##0.0##"); }

std::string VersionText() {
    return "V" + std::to_string(ProgramMajorVersion) + "." + std::to_string(ProgramMinorVersion);
}
std::string ProgramNameText() { return "MELVORA " + VersionText(); }

}  // namespace office_export
