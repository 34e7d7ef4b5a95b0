/*
 * Finds the span a beam piece belongs to, gathers the steel and section sizes at its two ends, and
 * computes rectangular moment capacities. The span walk and the steel search are done by the
 * engineering functions; the code here feeds them from the project model and spreads their results
 * over output arguments and shared state. BeamSpan, WorkBuffers.Beam and MemberStrengths are
 * overwritten by later calls, so a caller must read them first.
 */
#include "dralip/chapters/shear_punching/beam_span.h"

#include <algorithm>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/capacity/capacity_settings.h"
#include "dralip/chapters/capacity/member_strengths.h"
#include "engineering/capacity/rect_moment_capacity.h"
#include "engineering/capacity/span_support_steel.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::shear_punching {

BeamSpanState BeamSpan;

namespace {

using B = model::BeamRecord;

// Tests both the used count and the table's own bounds; Entry does no check of its own.
bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }

const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

}  // namespace

void BeamSpanChain(std::int32_t beam, BeamSpanExtent& span, std::int32_t joinByNumber) {
    // The segments are the records of the beam table's beams and slab beams.
    span = engineering::FindBeamSpanRun(
        beam, joinByNumber, std::min<std::int32_t>(model::Model.BeamTotal, decltype(model::Model.BeamTable)::Upper));
    // For a piece outside the table the work buffers keep their earlier records.
    if (!InTable(beam)) return;
    model::WorkBuffers.Beam[1] = span.LastRecord;
    model::WorkBuffers.Beam[2] = span.NeighbourRecord;
}

void BeamSpanRebarAreas(std::int32_t beam, std::int32_t existing, double& bottomStart, double& topStart,
                        double& bottomEnd, double& topEnd, double& clearSpan, double& width, double& heightStart,
                        double& heightEnd, std::int32_t& startSupport, std::int32_t& endSupport) {
    BeamSpanState& s = BeamSpan;
    // Everything is cleared before the table check, so an invalid beam yields zeros and a span
    // consisting of itself, not values of the previous call.
    bottomStart = topStart = bottomEnd = topEnd = clearSpan = width = heightStart = heightEnd = 0;
    startSupport = endSupport = 0;
    for (float& a : s.SpanBarAreas) a = 0;
    for (float& d : s.SpanMaxBarDia) d = 0;
    s.SpanFirstBeam = s.SpanLastBeam = beam;
    if (!InTable(beam)) return;
    BeamSpanExtent span;
    BeamSpanChain(beam, span, 1);
    s.SpanFirstBeam = span.First;
    s.SpanLastBeam = span.Last;
    clearSpan = span.Clear;

    const engineering::SpanSupportSteel steel = engineering::SupportSteelOfSpan(
        beam, span.First, span.Last, existing == 1, capacity::CapacitySettings.NeighbourBarOption);
    B firstRecord, lastRecord;
    rt::Get(model::BeamFileNo, span.First, firstRecord);
    rt::Get(model::BeamFileNo, span.Last, lastRecord);
    startSupport = firstRecord.Get(B::StartColumn);
    endSupport = lastRecord.Get(B::EndColumn);
    bottomStart = steel.BottomAtStart;
    topStart = steel.TopAtStart;
    bottomEnd = steel.BottomAtEnd;
    topEnd = steel.TopAtEnd;
    // Both arrays are used from index 1; element 0 stays 0.
    for (int k = 1; k <= 6; ++k) s.SpanBarAreas[k] = steel.EndBarAreas[k];
    for (int k = 1; k <= 4; ++k) s.SpanMaxBarDia[k] = steel.EndBarDiameters[k];

    const model::BeamEntry& ef = Entry(span.First);
    const model::BeamEntry& el = Entry(span.Last);
    width = Entry(beam).Width;
    // V9 counts at the start only if V10 is positive, at the end only if V11 is. A one-piece span
    // with Depth 50, V9 20, V10 1 and V11 0 gives 70 and 50.
    heightStart = ef.Depth + (ef.V10 > 0 ? ef.V9 : 0);
    heightEnd = el.Depth + (el.V11 > 0 ? el.V9 : 0);
}

void RectMomentCapacity(double width, double height, double steelArea, double& capacity, std::int32_t characteristic) {
    const common::MaterialState& m = common::Materials;
    capacity::MemberStrengthValues& s = capacity::MemberStrengths;
    s.MemberFck = common::ConcreteStrength(m.CurrentConcreteClass);
    s.MemberFyk = common::SteelStrength(m.CurrentSteelClass);
    const engineering::RectSection section{width, height, steelArea};
    if (m.DesignMethod == 1) {
        if (characteristic != 0) {
            s.MemberFyd = s.MemberFyk;
            s.MemberFcd = s.MemberFck;
        } else {
            // A factor of 0 leaves the strength unreduced instead of dividing by zero; 4200 with
            // factor 1.15 gives about 3652.
            s.MemberFyd = m.CurrentSteelFactor != 0 ? s.MemberFyk / m.CurrentSteelFactor : s.MemberFyk;
            const float factor = common::MaterialFactor(1);
            s.MemberFcd = factor != 0 ? s.MemberFck / factor : s.MemberFck;
        }
        capacity = engineering::RectMomentCapacityUltimate(section, s.MemberFcd, s.MemberFyd);
    } else {
        // This branch ignores the characteristic argument and leaves MemberFcd and MemberFyd as an
        // earlier call set them.
        capacity = engineering::RectMomentCapacityWorking(section, s.MemberFyk);
    }
}

}  // namespace dralip::shear_punching
