#include "model/settings/helper_copies.h"

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"

namespace model {

void RefreshHelperCopies() {
    const ProjectModel& m = Model;
    const OptionsState& o = Options;

    common::MaterialState& mat = common::Materials;
    for (long k = 0; k <= 10; ++k) {
        const MaterialEntry& e = m.MaterialTable[k];
        mat.MaterialTable[k] = {e.MaterialConcreteStrength, e.SteelClass, e.ElasticModulus, e.V4, e.V5, e.StirrupClass};
    }
    mat.BeamColumnConcreteClass = m.BeamColumnConcreteClass;
    mat.BeamColumnSteelClass = m.BeamColumnSteelClass;
    mat.BeamColumnStirrupClass = m.BeamColumnStirrupClass;
    mat.FoundationConcreteClass = m.FoundationConcreteClass;
    mat.FoundationSteelClass = m.FoundationSteelClass;
    mat.FoundationStirrupClass = m.FoundationStirrupClass;
    mat.ConcreteMaterialFactor = o.ConcreteMaterialFactor();
    mat.SteelMaterialFactor = o.SteelMaterialFactor();
    mat.DesignMethod = m.DesignMethod;
    mat.DesignCodeIndex = o.DesignCodeIndex();
    mat.SeismicCodeIndex = o.SeismicCodeIndex();
    for (long k = 0; k <= 10; ++k) mat.PhiFactors[k] = CodeTables.PhiFactors[k];
    mat.BehaviourFactorX = m.BehaviourFactorX;
    mat.BehaviourFactorY = m.BehaviourFactorY;
    mat.MemberBehaviourMode = o.MemberBehaviourMode();

    common::NumberText.StoreyCount = m.StoreyCount;
    common::NumberText.Etr5cm = Settings.Etr5cm;
    common::Language.SpectrumCodeFlag = m.SpectrumCodeFlag;

    common::RebarRuleState& rr = common::RebarRules;
    rr.MinClearSpacing = o.MinClearSpacing();
    rr.Option10_1 = float(o.Value[10][1]);
    rr.Option24_8 = float(o.Value[24][8]);
    rr.Option7_1 = float(o.Value[7][1]);
    rr.MinKolFilBoy = Settings.MinKolFilBoy;
    rr.EffectiveImportance = m.EffectiveImportance;
    rr.SpectralAccelerationS = m.SpectralAccelerationS;
    rr.SpectralAcceleration1 = m.SpectralAcceleration1;
    rr.Setting11_4 = m.Setting11_4;
    rr.SpectrumPeriodB = m.SpectrumPeriodB;

    for (long s = 0; s <= 99; ++s) common::MemberLabels.StoreyName[s] = m.StoreyTable[s].Name;
}

}  // namespace model
