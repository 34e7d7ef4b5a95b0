/*
 * Fills the numbered slots of the masonry risk form and hands them to WriteForm. The seismic code
 * index chooses between the 2013 and the 2019 form, each with its own filler, template and slot
 * count. The fillers mix texts taken from RiskFormFields, values formatted from FormInputs and the
 * building texts of form_values. The 2019 form also counts the wall pieces in the masonry report's
 * state, so that report has to run first.
 */
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/form_values.h"
#include "dralip/office_export/risk_form_document.h"
#include "dralip/office_export/risk_forms.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/quantity/quantity_state.h"
#include "model/project/project_model.h"

namespace office_export {

namespace {

constexpr int Tbdy2018 = 6;
// The masonry assessment holds the storeys 0..50 (row 0 the governing
// storey's): a study storey beyond them gives no 2019 form.
constexpr int AssessedStoreyLimit = 50;

const std::string& Field(int k) { return RiskFormFields[k]; }

// Wraps the caller's slots by reference, so values land directly in the form. Setting slots
// through it ensures that the text passes through RtfValue before it is stored.
struct Slots {
    FormSlots& s;
    void Set(int k, const std::string& value) { s[k] = RtfValue(value); }
};

void FillMasonry2013(FormSlots& filled) {
    const RiskFormInputs& in = FormInputs;
    Slots f{filled};
    // Maps a slot number to its index in RiskFormFields: slot 5 takes field 20. Entry 0 only fills
    // the place before slot 1, and -1 marks a slot that is not copied. Of those, 3, 4, 14, 15, 18
    // and 27 are computed below, and slot 12 is left as it came in.
    const int fieldOf[] = {0, 2, 25, -1, -1, 20, 21, 22, 1, 0, 3, 6, -1, 23, -1, -1, 10, 12, -1, 13, 14, 7, 8, 15,
                           16, 17, 18, -1, 24, 30};
    for (int n = 1; n <= 29; ++n)
        if (fieldOf[n] >= 0) f.Set(n, Field(fieldOf[n]));
    f.Set(3, AverageStoreyHeightText());
    f.Set(4, BuildingHeightText());
    f.Set(14, "fem=" + common::FormatNum(in.MasonryWallStrength, "##0.0"));
    f.Set(15, common::FormatNum(in.MasonryWallStrength * in.WallCrackStressRatio, "##0.00"));
    f.Set(18, common::FormatNum(in.SoilAllowableStress / 10, "##0.00"));
    f.Set(27, VersionText());
}

// Wall pieces of the study storey: counts and cross-section areas (m2) by
// direction, from the piers the masonry report has just cut; a wall on a
// first-family axis (ids below 2001) runs along Y. The quantity take-off's
// storey areas, when it ran before in this job, replace the summed areas.
struct PieceTally {
    float countX = 0, countY = 0, areaX = 0, areaY = 0;
};

PieceTally WallPiecesOf(int storey) {
    const model::ProjectModel& m = model::Model;
    const dralip::masonry::MasonryReportState& piers = dralip::masonry::Masonry;
    PieceTally t;
    // Piers are numbered from 1, and the second bound keeps the walk inside the array whatever the
    // count says.
    for (int k = 1; k <= piers.MasonryPierCount && k <= dralip::masonry::MaxPiers; ++k) {
        const dralip::masonry::MasonryPierRecord& p = piers.MasonryPiers[k];
        // The beam number is used as a table row below, so a pier without a valid beam is left
        // out.
        if (p.BeamNo < 1 || p.BeamNo > m.BeamTotal) continue;
        const model::BeamEntry& b = m.BeamTable[p.BeamNo];
        if (model::MemberStorey(b.Number, m.BeamDivisor) != storey) continue;
        // Thickness and length in cm give m² with the factor 0.0001: 25 by 200 is 0.5.
        const float area = p.WallThickness * p.PierLength * 0.0001f;
        if (b.LineAxis < 2001) {
            t.countY += 1;
            t.areaY += area;
        } else {
            t.countX += 1;
            t.areaX += area;
        }
    }
    const auto& areas = dralip::quantity::Quantity.StoreyFormworkArea;
    if (storey >= 0 && storey <= dralip::quantity::QuantityStoreyLimit) {
        // Only a positive area replaces the sum from the piers, and the two directions are decided
        // separately. The piece counts always come from the piers.
        if (areas[1][storey] > 0) t.areaX = static_cast<float>(areas[1][storey]);
        if (areas[2][storey] > 0) t.areaY = static_cast<float>(areas[2][storey]);
    }
    return t;
}

// Names the wall kind by the first project material with a positive kind value; the later ones are
// not looked at. Entry 0 of both lists is a filler, so the code indexes them directly.
std::string WallKindText() {
    const RiskFormInputs& in = FormInputs;
    static const char* const turkish[] = {"", "Düşey delikli tuğla", "Dolu harman tuğlası", "Dolu briketli duvar",
                                          "Gaz beton duvar", "Taş duvar"};
    static const char* const english[] = {"", "Vertical perforated brick", "Full Brick", "Full briquette",
                                          "Gas concrete wall", "Stone wall"};
    for (int m = 1; m <= in.ProjectMaterialCount && m <= 5; ++m) {
        if (in.MasonryWallKind[m] <= 0) continue;
        // The value is rounded to the nearest code, so 1.6 gives 2. A positive value that rounds
        // to 0, such as 0.4, gives an empty text, as does a code above 5.
        const long code = std::lround(in.MasonryWallKind[m]);
        if (code < 1 || code > 5) return {};
        return common::LangText(turkish[code], english[code]);
    }
    return {};
}

// Compares two sums: columns 15 and 16 of the study storey's row against columns 1 and 2 of row 0.
// Equal sums count as the axial case. The storey must already be checked, because it indexes the
// table directly.
std::string FailureModeText(int s) {
    const auto& a = FormInputs.MasonryAssessment;
    const float axial = a[s][15] + a[s][16];
    const float collapse = a[0][1] + a[0][2];
    return axial >= collapse ? "Eksenel Gerilme Sınırının Aşılması" : "Kesme Gerilme Sınırının Aşılması";
}

void FillMasonry2019(FormSlots& filled) {
    const RiskFormInputs& in = FormInputs;
    Slots f{filled};
    // The check comes before the first slot is set, so a study storey outside 0..50 raises its
    // error without leaving a half-filled form.
    const int s = CheckedStorey(StudyStorey(), AssessedStoreyLimit);
    const auto& a = in.MasonryAssessment;
    // Two formatters, one taking double and one taking float, so that a value is not converted on
    // its way into the lambda.
    const auto num = [](double v, const char* pattern) { return common::FormatNum(v, pattern); };
    const auto single = [](float v, const char* pattern) { return common::FormatNum(v, pattern); };
    // The slots 12, 14, 17, 19, 20, 22, 23, 25 and 26 are not set by this function and stay as
    // they came in.
    f.Set(1, LongitudeText());
    f.Set(2, LatitudeText());
    f.Set(3, Field(2));
    f.Set(4, dralip::Choices.StudyStoreyText);
    f.Set(5, Field(20));
    f.Set(6, Field(0));
    f.Set(7, StudyStoreyAreaText());
    f.Set(8, Field(21));
    f.Set(9, Field(25));
    f.Set(10, BuildingHeightText());
    f.Set(11, AverageStoreyHeightText());
    f.Set(13, std::to_string(BasementStoreyCount()));
    f.Set(15, Field(6));
    f.Set(16, Field(10));
    f.Set(18, GroundMotionText());
    f.Set(21, SoilClassText());
    f.Set(24, SpectralText(in.SpectralSDS));
    f.Set(27, SpectralText(in.SpectralSD1));
    f.Set(28, WallKindText());
    f.Set(29, Field(55));
    f.Set(30, Field(44));
    f.Set(31, Field(22));
    f.Set(32, Field(17));
    f.Set(33, FailureModeText(s));
    // One tally serves slots 34, 35, 38 and 39, so the counts and areas come from the same walk
    // over the piers.
    const PieceTally t = WallPiecesOf(s);
    f.Set(34, single(t.countX, "##0"));
    f.Set(35, single(t.countY, "##0"));
    f.Set(36, single(a[s][1], "##0"));
    f.Set(37, single(a[s][2], "##0"));
    f.Set(38, single(t.areaX, "###0.00"));
    f.Set(39, single(t.areaY, "###0.00"));
    f.Set(40, single(a[s][3], "##0.00"));
    f.Set(41, single(a[s][4], "##0.00"));
    // Slots 42, 43, 56 and 57 read row 0, the governing storey's, and not the study storey's row
    // as their neighbours do.
    f.Set(42, single(a[0][3], "###0.0"));
    f.Set(43, single(a[0][4], "###0.0"));
    f.Set(44, single(a[s][21], "###0.0"));
    f.Set(45, single(a[s][22], "###0.0"));
    f.Set(46, single(a[s][11], "##0"));
    f.Set(47, single(a[s][12], "##0"));
    // Two values share this slot, parted by a carriage return: a whole number above and an area in
    // m² below.
    f.Set(48, single(a[s][25], "##0 ") + "\r" + single(a[s][27], "##0.0#m²"));
    f.Set(49, single(a[s][26], "##0 ") + "\r" + single(a[s][28], "##0.0#m²"));
    f.Set(50, single(a[s][13], "###0.00"));
    f.Set(51, single(a[s][14], "###0.00"));
    f.Set(52, num(in.MasonryStoreyShear[s][5], "###0.0"));
    f.Set(53, num(in.MasonryStoreyShear[s][6], "###0.0"));
    f.Set(54, single(a[s][15], "###0.00"));
    f.Set(55, single(a[s][16], "###0.00"));
    f.Set(56, single(a[0][9], "##0.00"));
    f.Set(57, single(a[0][10], "##0.00"));
    f.Set(58, Field(24));
    f.Set(59, Field(30));
    f.Set(60, ProgramNameText());
}

}  // namespace

void WriteMasonryRiskForms() {
    const RiskFormInputs& in = FormInputs;
    // This one flag chooses the template, the last slot and the filler together. They have to
    // agree: the 2019 filler sets slots up to 60, the 2013 filler up to 29. A code index other
    // than 6 gives the 2013 form.
    const bool rules2019 = in.SeismicCodeIndex == Tbdy2018;
    FormRequest request;
    request.rtfTemplate = rules2019 ? 108 : 104;
    request.lastSlot = rules2019 ? 60 : 29;
    request.outputBase = in.ProjectBasePath + "_RBTF";
    request.format = dralip::Engine.RiskFormFormat;
    WriteForm(request, rules2019 ? FillMasonry2019 : FillMasonry2013);
}

}  // namespace office_export
