// The project's values of the seismic report and model.
#include "virmon/seismic/seismic_values.h"

#include "model/project/isolated_columns.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/seismic_joint_gap.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/startup/project_values.h"

namespace virmon {

// Holds the defaults of its declaration until LoadSeismicValues replaces it as a whole.
SeismicValueState SeismicValues;

// Must run after the project and its options are read, as it takes values from both. Calling it
// again rebuilds everything from the current settings, so nothing set by hand in SeismicValues
// survives.
void LoadSeismicValues() {
    using model::NamedSettingValue;
    // The values are collected in a fresh local state and assigned in one step at the end. If a
    // lookup throws, the former state stays complete instead of being half replaced.
    SeismicValueState v;
    const model::IsolatedColumns isolators = model::IsolatedColumnsOf(model::Model);
    v.IsolatorCount = isolators.Count;
    v.IsolatorStorey = isolators.Storey;
    v.JointFactor = static_cast<float>(model::SeismicJointGapFactor());
    v.RequiredMassRatio = static_cast<float>(NamedSettingValue("RequiredModalMassRatio"));
    v.TL = NamedSettingValue("SpectrumLongPeriodTL");
    v.StandardEccentricity = static_cast<float>(NamedSettingValue("StandardEccentricityRatio"));
    v.PeriodRule = static_cast<float>(NamedSettingValue("EmpiricalPeriodRule"));
    v.PeriodCt = static_cast<float>(NamedSettingValue("EmpiricalPeriodCt"));
    v.PeriodExponent = static_cast<float>(NamedSettingValue("EmpiricalPeriodExponent"));
    v.Hmax = static_cast<float>(NamedSettingValue("TopForceHeightLimit"));
    // The value that follows the seismic code index in the options.
    v.SquaredHeight = model::Options.Value[22][4] != 0 ? 1 : 0;
    // The settings are numbers with a fraction, and the conversion to a whole number cuts it off:
    // 1.9 would become 1. The same holds for the other whole-number settings here.
    v.HigherDriftLimit = static_cast<std::int32_t>(NamedSettingValue("HigherDriftLimit"));
    v.WallMomentBeamsOmitted = static_cast<std::int32_t>(NamedSettingValue("WallMomentBeamsOmitted"));
    v.SingleBaseOption = static_cast<std::int32_t>(NamedSettingValue("SingleBaseOption"));
    // The finite-element block flag: bit 0 of the project's option flags.
    v.FiniteElementBlocks = model::FeaAnalysisOption(model::Model);
    v.ConfinedMasonry = static_cast<std::int32_t>(NamedSettingValue("ConfinedMasonry"));
    v.LibraryUnitWeight = NamedSettingValue("LibraryUnitWeight");
    v.PerformanceMethod = static_cast<std::int32_t>(NamedSettingValue("PushoverPerformanceMethod"));
    v.VerticalPlasticResult = NamedSettingValue("VerticalPlasticResult");
    // The assessment purpose belongs to RebarOptions, so it is written separately after this
    // assignment.
    SeismicValues = v;
    // The purpose of an existing building's assessment (1 a storey addition).
    RebarOptions.AssessmentPurpose = static_cast<std::int32_t>(NamedSettingValue("AssessmentPurpose"));
}

}  // namespace virmon
