// The plastic-hinge results of a nonlinear assessment for the member checks
// (BuildingSpec::memberHinges), on top of the capacity run's second record
// set: the assessment by plastic rotations and strains (method 3) in
// ".SMX" record 1; in ".BEA" the hinge rigidity ratios and plastic moments
// of the beam ends (first and second set apart), and in the second set the
// plastic rotations of the four seismic directions (cases 13 to 16); in
// ".COL" the end-fixity ratios, and in the second set the plastic rotations
// of both ends and directions and the elastic-modulus percentage; the wall
// panels' fixity ratios in ".SWL" and their rotations in ".SW2". The
// rotations grow with the direction, from none in the first one to well
// past the collapse limits in the last, so that every damage zone shows.

#include <cstdint>
#include <string>

#include "model/results/hinge_result_fields.h"
#include "model/results/plastic_hinge_fields.h"
#include "model/results/records.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
namespace H = model::HingeResults;

}  // namespace

void WriteMemberHinges(const DemoBuilding& b, const std::string& base) {
    {
        RecordPatch<VR> smx(base + ".SMX");
        if (smx.Count() >= 1) {
            smx[1].Set(VR::BuildingValue, std::int32_t{100 * MemberHingeMethod + AssessedLevel});
            smx.Write();
        }
    }
    {
        RecordPatch<BR> beams(base + ".BEA");
        const std::size_t n = beams.Count() / 2;
        for (std::size_t k = 1; k <= n; ++k) {
            BR& own = beams[k];
            BR& second = beams[n + k];
            own.Set(H::BeamStiffnessRatio1, std::int16_t{2500});
            own.Set(H::BeamStiffnessRatio2, std::int16_t{5000});
            own.Set(H::BeamYieldMomentTop1, 10.5f);
            own.Set(H::BeamYieldMomentTop2, 12.25f);
            own.Set(H::BeamYieldMomentBottom1, 8.5f);
            own.Set(H::BeamYieldMomentBottom2, 9.75f);
            second.Set(H::BeamStiffnessRatio1, std::int16_t{3000});
            second.Set(H::BeamStiffnessRatio2, std::int16_t{4000});
            second.Set(H::BeamYieldMomentTop1, 11.5f);
            second.Set(H::BeamYieldMomentTop2, 13.25f);
            second.Set(H::BeamYieldMomentBottom1, 9.5f);
            second.Set(H::BeamYieldMomentBottom2, 10.75f);
            for (int d = 1; d <= 4; ++d) {
                second.Set(BR::LeftMoment, 12 + d, static_cast<float>(MemberHingeRotation(d)));
                second.Set(BR::RightMoment, 12 + d, static_cast<float>(MemberHingeRotation(5 - d)));
            }
        }
        beams.Write();
    }
    RecordPatch<VM> columns(base + ".COL");
    const std::size_t n = columns.Count() / 2;
    for (std::size_t k = 1; k <= n; ++k) {
        VM& own = columns[k];
        VM& second = columns[n + k];
        for (int e = 1; e <= 4; ++e) own.Set(VM::EndHinge(e), static_cast<std::int16_t>(2500 * e));
        second.Set(model::VerticalHingeFields::ElasticModulusPercent, 0.65f);
        for (int d = 1; d <= 4; ++d) {
            const float r = static_cast<float>(MemberHingeRotation(d));
            second.Set(VM::TopMomentX, 12 + d, r);
            second.Set(VM::BottomMomentX, 12 + d, r / 2);
            second.Set(VM::TopMomentY, 12 + d, r / 4);
            second.Set(VM::BottomMomentY, 12 + d, r / 8);
        }
    }
    columns.Write();
    // The wall panels: fixity ratios in ".SWL", rotations in ".SW2".
    RecordPatch<VM> panels(base + ".SWL");
    for (std::size_t k = 1; k <= panels.Count(); ++k)
        for (int e = 1; e <= 4; ++e) panels[k].Set(VM::EndHinge(e), static_cast<std::int16_t>(2000 * e));
    if (panels.Count() > 0) panels.Write();
    RecordPatch<VM> second(base + ".SW2");
    for (std::size_t k = 1; k <= second.Count(); ++k)
        for (int d = 1; d <= 4; ++d) {
            const float r = static_cast<float>(MemberHingeRotation(d)) / 4;
            second[k].Set(VM::TopMomentX, 12 + d, r);
            second[k].Set(VM::BottomMomentX, 12 + d, r / 2);
            second[k].Set(VM::TopMomentY, 12 + d, r);
            second[k].Set(VM::BottomMomentY, 12 + d, r / 2);
        }
    if (second.Count() > 0) second.Write();
    (void)b;
}

}  // namespace demo
