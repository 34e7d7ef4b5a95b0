#include "model/settings/named_settings.h"

#include <array>
#include <string>

#include "platform/rt/errors.h"

namespace model {

namespace {

// One row per value; rows of one computation stay together.
constexpr NamedSetting Rows[] = {
    // Beam design.

    // Column and wall design.

    // Slab and foundation design.

    // Seismic report, model passes and assessments.
    {"SeismicJointFactor", 1, "seismic report: the joint factor of the TBDY 2018 seismic-joint gap (alpha = R x factor / I)"},
    {"RequiredModalMassRatio", 0.9, "seismic report: the least sum of the effective modal masses over the total mass"},
    {"SpectrumLongPeriodTL", 6, "seismic report and its spectrum: the long-period corner TL (s)"},
    {"StandardEccentricityRatio", 0.05, "seismic report: the standard eccentricity of the torsion irregularity note"},
    {"EmpiricalPeriodRule", 10, "seismic report: the empirical period rule of the first-period section"},
    {"EmpiricalPeriodCt", 0.07, "seismic report: the period coefficient Ct of the height rule"},
    {"EmpiricalPeriodExponent", 0.75, "seismic report: the exponent of the height rule"},
    {"TopForceHeightLimit", 25, "seismic report: the building height (m) up to which no top force is added"},
    {"SquaredHeightForces", 0, "seismic report: 1 distributes the storey forces by Wi.Hi squared"},
    {"TallBuildingAlphaN", 1, "seismic report: the tall-building factor alpha-n of the storey forces"},
    {"HigherDriftLimit", 0, "seismic report: 1 takes the higher TBDY drift limit 0.016"},
    {"WallMomentBeamsOmitted", 0, "seismic report: 1 checks the shear-wall base moments without the connected-beam moments"},
    {"SingleBaseOption", 0, "seismic report: nonzero keeps the rigid basement level as the base of every block"},
    {"FiniteElementBlocks", 0, "seismic report: the block rows of a finite-element analysis"},
    {"ConfinedMasonry", 0, "seismic report's performance targets: 1 when the masonry counts as confined"},
    {"LibraryUnitWeight", 7.85, "infill wall weight rule: the unit weight (t/m3) of members of a library material"},
    {"PushoverPerformanceMethod", 0, "pushover report: 0 by the seismic code, 1 FEMA356, other ATC40"},
    {"VerticalPlasticResult", 0, "pushover report: 1 when the vertical-load plastic analysis holds"},
    {"AssessmentPurpose", 0, "existing-building report and report window: the assessment's purpose (1 a storey addition, 2 no existing bars in the capacity)"},

    // Printing program's chapters.


    // Kept last, so the table is never empty.
    {"NamedSettingsEnd", 0, "nothing: the table's end"},
};

}  // namespace

std::span<const NamedSetting> NamedSettings() { return Rows; }

double NamedSettingValue(std::string_view name) {
    for (const NamedSetting& r : Rows)
        if (name == r.Name) return r.Value;
    throw rt::VbError{5, "named setting " + std::string(name) + " is not in the table"};
}

}  // namespace model
