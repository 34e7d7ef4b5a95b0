/*
 * Settles the ductility class and turns the packed assessment value into display text.
 * ApplyDuctilityClassRule sets the model's HighDuctility and SpectrumCodeFlag,
 * ApplyStoredDuctilitySelection may then replace HighDuctility, and SetDuctilityClassText reads
 * both, so it has to come last. Decoding the performance target does not depend on these steps and
 * fills the other fields of Ductility.
 */
#include "model/results/ductility.h"

#include "common/helpers/lang_text.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/building_word.h"
#include "model/results/result_files.h"

namespace model {

DuctilityState Ductility;

float DuctilityClassRule() {
    const int c = Options.SeismicCodeIndex();
    const float A = Model.ZoneCoefficient;
    const float Rx = Model.BehaviourFactorX;
    const float Ry = Model.BehaviourFactorY;
    // A later test replaces what an earlier one set, so the order of these lines is part of the
    // rule. Code 2 with Rx 5, for example, starts at 0 here and becomes 1 on the next line.
    float high = ((Rx > 6 || Ry > 6) && (c == 1 || c == 5)) ? 1.0f : 0.0f;
    if (Rx >= 5 && c == 2) high = 1.0f;
    if (Rx > 6 && c == 3 && A > 0.25f) high = 1.0f;
    if (c == 0 || c == 4) high = 0;
    if (c >= 6 && c <= 9) high = Model.Setting10_6 == 3 ? 1.0f : 0.0f;
    // The columns' own factors can only raise the class to high; they never take back a 1 found
    // from Rx or Ry.
    if (Options.MemberBehaviourMode() > 0 && c == 5) {
        float largest = 0;
        for (int32_t i = 1; i <= Model.ColumnTotal; ++i)
            if (Model.ColumnTable[i].BehaviourFactor > largest) largest = Model.ColumnTable[i].BehaviourFactor;
        if (largest > 6) high = 1.0f;
    }
    // Comes last so that a zone coefficient of 0 gives medium whatever the code and the factors
    // say.
    if (A == 0) high = 0;
    return high;
}

void ApplyDuctilityClassRule() {
    Model.HighDuctility = DuctilityClassRule();
    const int c = Options.SeismicCodeIndex();
    Model.SpectrumCodeFlag = (c == 6 || c == 8 || c == 9) ? 1 : 0;
}

void ApplyStoredDuctilitySelection() {
    if (Model.BeamTotal <= 0) return;
    BeamRebarRecord r;
    rt::Get(BeamRebarFileNo, 1, r);
    const int32_t s = r.Get(BeamRebarRecord::DuctilitySelection);
    // Stored 1 gives 0 (medium) and 2 gives 1 (high); 0 leaves the rule's result.
    if (s > 0) Model.HighDuctility = static_cast<float>(s - 1);
}

void SetDuctilityClassText() {
    const int seismicCodeIndex = Options.SeismicCodeIndex();
    std::string t = Model.HighDuctility == 1.0f
                        ? common::LangText("YUKSEK SUNEK YAPI", "HIGH DUCTILITY CLASS")
                        : common::LangText("NORMAL SUNEK YAPI", "MEDIUM DUCTILITY CLASS");
    if (Model.HighDuctility == 0 && Model.SpectrumCodeFlag == 1)
        t = common::LangText("SINIRLI SUNEK YAPI", "MEDIUM DUCTILITY CLASS");
    // Changes the Turkish text only, as the English ones do not contain the word.
    if (seismicCodeIndex > 5) t = rt::Replace(t, "NORMAL", "SINIRLI");
    Ductility.DuctilityClassText = t;
    // Negative only when the two factors lie on opposite sides of 6: 8 and 4 give -4.
    const float product = (Model.BehaviourFactorY - 6) * (Model.BehaviourFactorX - 6);
    if (product < 0) Ductility.DuctilityClassTip = common::LangText("YS, NS secimi", "Select HD or ND");
}

void DecodePerformanceTargetValue(int32_t packed) {
    const int seismicCodeIndex = Options.SeismicCodeIndex();
    // 302 gives method 3 and level 2.
    const double method = rt::Int(packed / 100.0);
    Ductility.AssessmentMethod = rt::CByte(method);
    Ductility.PerformanceLevel = rt::CByte(packed - 100.0 * method);

    static const std::string levelsTr[] = {"Hemen kullanim", "Can güvenliği", "Göçmenin önlenmesi durumu",
                                           "Göçme durumu"};
    static const std::string levelsEn[] = {"Immediate occupancy", "Life safety", "Collapse Prevention",
                                           "Collaps Case"};
    static const std::string newLevelsTr[] = {"Sınırlı Hasar", "Kontrollu hasar"};
    static const std::string newLevelsEn[] = {"Limited Damage", "Controlled damage"};
    const int level = Ductility.PerformanceLevel;
    if (level >= 1 && level <= 4) {
        // From code index 6 on, levels 1 and 2 have names of their own; 3 and 4 use the common
        // ones.
        if (seismicCodeIndex >= 6 && level <= 2)
            Ductility.PerformanceTargetText = common::LangText(newLevelsTr[level - 1], newLevelsEn[level - 1]);
        else
            Ductility.PerformanceTargetText = common::LangText(levelsTr[level - 1], levelsEn[level - 1]);
    }

    static const std::string methodsTr[] = {"(Lineer Moment kapasitesi)", "(Nonlineer Moment kapasitesi)",
                                            "(Nonlineer plastik dönme ve şekil değiştirme kapasitesi)",
                                            "(Lineer plastik dönme ve şekil değiştirme kapasitesi)"};
    static const std::string methodsEn[] = {"(Linear Moment capacity)", "(Nonlinear Moment capacity)",
                                            "(Nonlinear plastic rotate chord capacity)",
                                            "(Linear plastic rotate chord capacity)"};
    const int m = Ductility.AssessmentMethod;
    if (m >= 1 && m <= 4)
        Ductility.PerformanceTargetText += common::LangText(methodsTr[m - 1], methodsEn[m - 1]);
    else
        Ductility.PerformanceTargetText.clear();
}

void DecodePerformanceTarget() {
    VerticalRebarRecord r;
    rt::Get(VerticalRebarFileNo, 1, r);
    // Design flags in the word come back as 0 from AssessmentValueOf, which decodes to method 0
    // and an empty target text.
    DecodePerformanceTargetValue(AssessmentValueOf(r.Get(VerticalRebarRecord::BuildingValue)));
}

}  // namespace model
