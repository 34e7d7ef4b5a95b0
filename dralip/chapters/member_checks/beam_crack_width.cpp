/*
 * Gathers the reinforcement, material and option inputs for one beam's crack width, passes them to
 * the engineering routine under this chapter's rules, and copies back the result. Beam data comes
 * from the project model and record files, material strengths from the shared material state. That
 * state is set for the beam before it is read.
 */
#include "dralip/chapters/member_checks/beam_crack_width.h"

#include <algorithm>

#include "common/helpers/materials.h"
#include "dralip/chapters/member_checks/beam_support_case.h"
#include "engineering/design/beam_crack_width.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::member_checks {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

}  // namespace

CrackWidthResult BeamCrackWidth(std::int32_t beam, std::int16_t supportCase, std::int32_t first, std::int32_t last, double b,
                                std::int32_t method) {
    CrackWidthResult out;
    // A beam number outside the table yields the result as constructed, before any record is read.
    if (!Model.BeamTable.InRange(beam)) return out;
    K own;
    rt::Get(model::BeamRebarFileNo, beam, own);
    // The neighbour across the held end of a cantilever run, when there is one.
    K other;
    const K* neighbour = nullptr;
    if (supportCase == LeftFree || supportCase == RightFree) {
        // The held end is opposite the free one. With LeftFree and a run from 3 to 5, beam 5 is
        // read and its NextSpan followed; with RightFree, beam 3 and its PreviousSpan.
        const bool rightHeld = supportCase == LeftFree;
        B end;
        rt::Get(model::BeamFileNo, rightHeld ? last : first, end);
        const std::int16_t n = end.Get(rightHeld ? B::NextSpan : B::PreviousSpan);
        // A span number below 1 leaves the pointer null, so the tension groups get no neighbour.
        if (n >= 1) {
            rt::Get(model::BeamRebarFileNo, n, other);
            neighbour = &other;
        }
    }
    engineering::BeamCrackInput in;
    engineering::CrackTensionGroups(own, neighbour, supportCase, in.Groups);
    // Slab beams are numbered after the ordinary ones: with BeamCount 40, beam 41 is a slab beam.
    in.SlabBeam = beam > Model.BeamCount;
    in.Width = b;
    in.Cover = model::Options.Value[10][1];
    // Must precede the strength reads below, which index by the current classes.
    common::SetElementMaterial(Model.BeamTable[beam].MaterialNumber);
    const common::MaterialState& m = common::Materials;
    // Clamping keeps the index in range; class 12 would read entry 10.
    in.fyk = m.SteelClassStrength[std::clamp(m.CurrentSteelClass, 0, 10)];
    in.fck = m.ConcreteClassStrength[std::clamp(m.CurrentConcreteClass, 0, 20)];
    in.SteelFactor = m.SteelMaterialFactor;
    in.UserBars = model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0 && m.CurrentSteelClass == 5;
    in.SpanRequiredArea = own.Get(K::AsSpan);
    in.Method = method;
    // The chapter's rules: a slab beam's third group stays out; a beam
    // without tension steel takes the ratio 0.0025.
    engineering::BeamCrackRules rules;
    rules.SlabBeamThirdGroup = false;
    rules.RatioWithoutSteel = 0.0025;
    rules.SingleTensionArea = false;
    const engineering::BeamCrackResult r = engineering::BeamCrackWidth(in, rules);
    out.Width = r.Width;
    out.TensionArea = r.TensionArea;
    out.Steel = r.Steel;
    out.Layers = r.Layers;
    return out;
}

}  // namespace dralip::member_checks
