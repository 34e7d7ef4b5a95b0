#include "dralip/chapters/shear_punching/beam_span.h"

#include <cmath>

#include "common/helpers/axis_geometry.h"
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

constexpr int MaxSteps = 100;
// Plan tolerance (m) of the direction test of a neighbour.
constexpr double PlanStep = 0.01;

bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }

const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

// Reads the record of piece j into work buffer `buffer`.
const B& ReadInto(std::int32_t j, int buffer) {
    B& r = model::WorkBuffers.Beam[buffer];
    rt::Get(model::BeamFileNo, j, r);
    return r;
}

struct PlanPoint {
    double x = 0, y = 0;
};

PlanPoint Crossing(std::int32_t lineAxis, std::int32_t axis) {
    return {common::AxisCrossX(lineAxis, axis), common::AxisCrossY(lineAxis, axis)};
}

double PieceLength(std::int32_t j) {
    const model::BeamEntry& e = Entry(j);
    const PlanPoint s = Crossing(e.LineAxis, e.StartAxis), f = Crossing(e.LineAxis, e.EndAxis);
    return std::hypot(f.x - s.x, f.y - s.y);
}

// A piece that may continue the span of `beam`: of the same member, or the
// next record when joining by number.
bool SameSpanMember(std::int32_t beam, std::int32_t next, std::int32_t adjacent, std::int32_t joinByNumber) {
    return Entry(next).Number == Entry(beam).Number || (next == adjacent && joinByNumber == 1);
}

}  // namespace

void BeamSpanChain(std::int32_t beam, BeamSpanExtent& span, std::int32_t joinByNumber) {
    span = BeamSpanExtent{};
    span.First = span.Last = beam;
    if (!InTable(beam)) return;
    const model::BeamEntry& own = Entry(beam);
    const PlanPoint S1 = Crossing(own.LineAxis, own.StartAxis), E1 = Crossing(own.LineAxis, own.EndAxis);
    // A beam on a second-family axis runs along x, one on a first-family axis along y.
    const bool alongX = own.LineAxis > 2000;

    // Towards the start.
    std::int32_t w = beam;
    for (int i = 0;;) {
        const B& rw = ReadInto(w, 1);
        if (i > 0 && w == beam) break;
        span.Length += PieceLength(w);
        if (++i > MaxSteps) break;
        if (rw.Get(B::StartColumn) != 0 || rw.Get(B::StartNode) <= 0 || Entry(w).V16 != 0) break;
        const std::int32_t L = rw.Get(B::PreviousSpan);
        if (L <= 0 || !InTable(L)) break;
        if (rw.Get(B::StartCrossBeam1) > 0 && rw.Get(B::StartCrossBeam2) > 0 && Entry(L).Number != own.Number) break;
        const B& rL = ReadInto(L, 2);
        if (Entry(L).V15 != 0 || rL.Get(B::EndNode) != rw.Get(B::StartNode) || L >= w) break;
        if (!SameSpanMember(beam, L, w - 1, joinByNumber)) break;
        const PlanPoint P = Crossing(Entry(L).LineAxis, Entry(L).EndAxis);
        if (alongX ? E1.x - PlanStep < P.x : E1.y - PlanStep < P.y) break;
        w = L;
    }
    const B& first = ReadInto(w, 1);
    span.Clear = first.Get(B::StartSupportInner);
    if (first.Get(B::StartColumn) > 0)
        span.StartSupportSize = (static_cast<double>(first.Get(B::StartSupportOuter)) + first.Get(B::StartSupportInner)) / 2;
    span.First = w;
    span.StartAxis = Entry(w).StartAxis;
    if (Entry(w).V10 > 0) span.StartHaunchMark = 1;

    // Towards the end.
    std::int32_t A = beam;
    for (int j = 0;;) {
        const B& rA = ReadInto(A, 1);
        if (j > 0 && A == beam) break;
        if (A != beam) span.Length += PieceLength(A);
        if (++j > MaxSteps) break;
        if (rA.Get(B::EndColumn) != 0 || rA.Get(B::EndNode) <= 0 || Entry(A).V16 != 0) break;
        std::int32_t R = rA.Get(B::NextSpan);
        if (R > 0 && InTable(R) && rA.Get(B::EndCrossBeam1) > 0 && rA.Get(B::EndCrossBeam2) > 0 &&
            Entry(R).Number != own.Number)
            R = 0;
        if (R <= 0 || R - beam >= 10 || !InTable(R)) break;
        const B& rR = ReadInto(R, 2);
        if (Entry(R).V15 != 0 || rR.Get(B::StartNode) != rA.Get(B::EndNode) || A >= R) break;
        if (!SameSpanMember(beam, R, A + 1, joinByNumber)) break;
        const PlanPoint Q = Crossing(Entry(R).LineAxis, Entry(R).StartAxis);
        if (alongX ? S1.x + PlanStep > Q.x : S1.y + PlanStep > Q.y) break;
        A = R;
    }
    const B& last = ReadInto(A, 1);
    span.Clear += last.Get(B::EndSupportInner);
    if (last.Get(B::EndColumn) > 0)
        span.EndSupportSize = (static_cast<double>(last.Get(B::EndSupportInner)) + last.Get(B::EndSupportOuter)) / 2;
    span.Last = A;
    span.EndAxis = Entry(A).EndAxis;
    if (Entry(A).V11 > 0) span.EndHaunchMark = 1;

    if (span.Length > span.Clear + 0.1) span.Clear = span.Length - span.Clear;
}

void BeamSpanRebarAreas(std::int32_t beam, std::int32_t existing, double& bottomStart, double& topStart,
                        double& bottomEnd, double& topEnd, double& clearSpan, double& width, double& heightStart,
                        double& heightEnd, std::int32_t& startSupport, std::int32_t& endSupport) {
    BeamSpanState& s = BeamSpan;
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
    for (int k = 1; k <= 6; ++k) s.SpanBarAreas[k] = steel.EndBarAreas[k];
    for (int k = 1; k <= 4; ++k) s.SpanMaxBarDia[k] = steel.EndBarDiameters[k];

    const model::BeamEntry& ef = Entry(span.First);
    const model::BeamEntry& el = Entry(span.Last);
    width = Entry(beam).Width;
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
            s.MemberFyd = m.CurrentSteelFactor != 0 ? s.MemberFyk / m.CurrentSteelFactor : s.MemberFyk;
            const float factor = common::MaterialFactor(1);
            s.MemberFcd = factor != 0 ? s.MemberFck / factor : s.MemberFck;
        }
        capacity = engineering::RectMomentCapacityUltimate(section, s.MemberFcd, s.MemberFyd);
    } else {
        capacity = engineering::RectMomentCapacityWorking(section, s.MemberFyk);
    }
}

}  // namespace dralip::shear_punching
