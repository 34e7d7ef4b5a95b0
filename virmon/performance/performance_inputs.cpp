#include "virmon/performance/performance_inputs.h"

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/second_result_set.h"
#include "model/results/ductility.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"

namespace virmon {

PerformanceInputState PerformanceInputs;

void LoadPerformanceInputs() {
    const model::ProjectModel& m = model::Model;
    PerformanceInputState s;
    s.BeamCover = static_cast<float>(model::Options.Value[10][1]);
    s.ColumnCover = static_cast<float>(model::Options.Value[12][1]);
    s.StirrupHooks90 = model::StirrupHooks90(m);
    for (int k = 0; k <= 10; ++k) {
        const float e = m.MaterialTable[k].ElasticModulus;
        s.ConcreteModulusBySet[k] = e != 0 ? e : m.MaterialTable[0].ElasticModulus;
    }
    // The user reinforcement in place of steel class 5: option line 35, its
    // strength and its modulus, as the design routines read them.
    s.UserSteelStrength = static_cast<float>(model::Options.Value[35][3]);
    s.UserSteelModulus = static_cast<float>(model::Options.Value[35][4]);
    s.SeismicCodeGroupFlag = m.SpectrumCodeFlag;  // the seismic code index 6, 8 or 9
    s.PlasticHingeMode = m.Nonlinear > 0 && model::Ductility.AssessmentMethod > 1 ? 1 : 0;
    s.BehaviourFactorX = m.BehaviourFactorX != 0 ? m.BehaviourFactorX : 1.0f;
    s.RetrofitProject = model::RetrofitProject(m);
    s.RiskyBuildingRules = model::RiskyBuildingRules(m);
    // The assessment's live-load reduction factor, the first of the packed
    // factors (not the seismic mass's live-load participation factor).
    s.LiveLoadFactor = m.PackedFactor1;
    s.ColumnSetOffset = model::SecondSetColumnRecord(m, 0);
    s.PlainBarOption = model::NamedSettingValue("PlainBarOption");
    PerformanceInputs = s;
}

}  // namespace virmon
