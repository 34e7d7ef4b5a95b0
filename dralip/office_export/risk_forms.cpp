/*
 * Fills the slots of the reinforced-concrete risk form and hands them to the document writer.
 * WriteRiskForms picks the rules edition, which settles the template, the highest slot and the
 * fill function together; WriteForm then calls that function. The texts come from RiskFormFields,
 * FormInputs and the form value helpers, and pass through Slots::Set, which makes them RTF. An rt
 * error raised while filling leaves the form unwritten.
 */
#include "dralip/office_export/risk_forms.h"

#include "common/helpers/number_text.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/office_export/form_values.h"
#include "dralip/office_export/risk_form_document.h"
#include "dralip/office_export/risk_form_state.h"
#include "platform/rt/strings.h"

namespace office_export {

namespace {

constexpr int Tbdy2018 = 6;

const std::string& Field(int k) { return RiskFormFields[k]; }

// The form's slot k gets a value as RTF text.
struct Slots {
    FormSlots& s;
    void Set(int k, const std::string& value) { s[k] = RtfValue(value); }
};

void Fill2013(FormSlots& filled) {
    Slots f{filled};
    // Index n is the slot and the entry its form field: slot 1 takes field 2, slot 9 field 0.
    // Negative entries are skipped by the loop; slots 3 and 4 are set after it, while 12 and 16
    // stay empty and their placeholders vanish. Entry 0 only pads the index.
    const int fieldOf[] = {0, 2, 25, -3, -4, 20, 21, 22, 1, 0, 3, 6, -1, 7, 8, 9, -1, 10, 23, 4, 11, 12, 13, 14,
                           5, 15, 16, 17, 18, 19, 24, 30};
    for (int n = 1; n <= 31; ++n)
        if (fieldOf[n] >= 0) f.Set(n, Field(fieldOf[n]));
    f.Set(3, AverageStoreyHeightText());
    f.Set(4, BuildingHeightText());
    f.Set(32, VersionText());
}

std::string Plain(const std::string& text) {
    int rowOffset = 1;
    return dralip::ConvertTurkishChars(text, rowOffset);
}

void Fill2019(FormSlots& filled) {
    const RiskFormInputs& in = FormInputs;
    // Has to run before slot 55 is set, or RtfValue would turn the carriage return into a line
    // break. With the bracket closed there, "12\r3" prints as "12 (3)". The field itself never
    // gets the closing bracket, so a second run gives the same text.
    RiskFormFields[15] = rt::Replace(RiskFormFields[15], "\r", " (");
    Slots f{filled};
    const int study = StudyStorey();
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
    f.Set(13, Field(8));
    // CheckedStorey gets 99 as the upper limit because the count tables end there.
    f.Set(14, std::to_string(in.StoreyColumnCount[CheckedStorey(study, 99)]));
    f.Set(15, std::to_string(in.StoreyWallCount[CheckedStorey(study, 99)]));
    f.Set(16, Field(6));
    f.Set(20, GroundMotionText());
    f.Set(21, Field(9));
    f.Set(24, SoilClassText());
    f.Set(25, Field(11));
    f.Set(28, SpectralText(in.SpectralSDS));
    f.Set(32, SpectralText(in.SpectralSD1));
    f.Set(33, std::to_string(BasementStoreyCount()));
    f.Set(36, Field(7));
    f.Set(37, Field(10));
    f.Set(60, ProgramNameText());
    f.Set(43, Field(40));
    f.Set(44, Field(41));
    f.Set(45, Field(44));
    f.Set(46, Field(42));
    f.Set(47, Field(43));
    f.Set(48, Field(17));
    f.Set(49, Field(31));
    f.Set(50, Field(32));
    f.Set(51, Field(30));
    f.Set(52, Field(13));
    f.Set(53, Field(22));
    f.Set(54, Field(5));
    f.Set(55, Field(15) + ")");
    f.Set(56, Field(33));
    f.Set(57, Field(16));
    f.Set(58, Plain(Field(24)));
    // Field 30 is used twice: as it is in slot 51 and with its Turkish characters converted here.
    f.Set(59, Plain(Field(30)));
}

}  // namespace

void WriteRiskForms() {
    const RiskFormInputs& in = FormInputs;
    const bool rules2019 = in.SeismicCodeIndex == Tbdy2018;
    FormRequest request;
    request.rtfTemplate = rules2019 ? 107 : 103;
    // Must reach the highest slot the fill function sets, 60 or 32; placeholders above it would
    // stay in the document as text.
    request.lastSlot = rules2019 ? 60 : 32;
    // Only the lowest bit counts: flags 1 give "_RBTF1", flags 2 "_RBTF". The separate name keeps
    // a mixed building's two forms from overwriting each other.
    request.outputBase = in.ProjectBasePath + ((in.StructureTypeFlags & 1) != 0 ? "_RBTF1" : "_RBTF");
    request.format = dralip::Engine.RiskFormFormat;
    WriteForm(request, rules2019 ? Fill2019 : Fill2013);
}

}  // namespace office_export
