/*
 * Connects the section routines in engineering with the section held in SectionWorkspace. The
 * moment-curvature and capacity calls receive the workspace bars through WorkspaceBars, while the
 * yield calculation gets all its data as arguments. CircleSectionPoints fills those bars for a
 * circular column, so it has to run before an analysis of such a section.
 */
#include "dralip/performance/nonlinear/hinge_sections.h"

#include <vector>

#include "dralip/plan/section_workspace.h"
#include "engineering/nonlinear/circle_section.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/results/records.h"

namespace dralip::nonlinear {

namespace {

// Hands out pointers into the workspace arrays, not copies, so stresses written through them land
// in SectionWorkspace. The count is a snapshot; build a new view after the bars change.
engineering::HingeSectionBars WorkspaceBars() {
    SectionWorkspaceState& w = SectionWorkspace;
    engineering::HingeSectionBars bars;
    bars.Count = w.SectionBarCount;
    bars.Diameter = &w.SectionBarDiameter[0];
    bars.X = &w.SectionBarX[0];
    bars.Y = &w.SectionBarY[0];
    bars.Stress = &w.SectionBarStress[0];
    return bars;
}

}  // namespace

void SectionMomentCurvature(std::int32_t& materialIndex, double& n, std::int32_t& direction, double& b, double& h,
                            double& ab, double& ah, double& s, double& curvature, double& steelStrain,
                            double& concreteStrain, double& c, std::int32_t& legCount, float& ke, float& altStrength) {
    engineering::SectionMomentCurvature(materialIndex, n, direction, b, h, ab, ah, s, curvature, steelStrain,
                                        concreteStrain, c, legCount, ke, altStrength, WorkspaceBars());
}

// Fixes the two choices that the engineering routine leaves open, the material values and the rule
// set, to the printed variants.
void SectionYieldValues(std::int32_t& materialIndex, double& bw, double& h, double& hf, double& bf, double& as,
                        double& as2, double& d2, double& mcr, double& my, double& mu, double& phiCr, double& phiY,
                        double& phiU) {
    engineering::SectionYieldValues(materialIndex, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU,
                                    engineering::PrintedSectionYieldMaterial(materialIndex),
                                    engineering::PrintedSectionYieldRules);
}

void HingeCapacityValues(double n, std::int32_t direction, double& yieldCurvature, float& altStrength) {
    engineering::HingeCapacityValues(n, direction, yieldCurvature, altStrength, WorkspaceBars());
}

// Expects the column's rebar record in Rebar[0], the cover in HingeSectionInputs and a valid
// ColumnTable index; none of these is checked here.
void CircleSectionPoints(std::int32_t column) {
    using VR = model::VerticalRebarRecord;
    const model::VerticalRebarRecord& rebar = model::WorkBuffers.Rebar[0];
    const double diameter = model::Model.ColumnTable[column].SizeX;
    const std::vector<engineering::CircleBar> bars = engineering::CircleOutlineAndBars(
        diameter, engineering::HingeSectionInputs.ColumnCover, rebar.Get(VR::MainBarCount), rebar.Get(VR::MainBarDiameter));
    SectionWorkspaceState& w = SectionWorkspace;
    // Replaces the previous bar count; entries beyond it keep their old contents.
    w.SectionBarCount = static_cast<std::int32_t>(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Workspace bars are numbered from 1, so the vector's element 0 goes to slot 1.
        const long j = static_cast<long>(i) + 1;
        w.SectionBarX[j] = bars[i].X;
        w.SectionBarY[j] = bars[i].Y;
        w.SectionBarDiameter[j] = bars[i].Diameter;
    }
}

}  // namespace dralip::nonlinear
