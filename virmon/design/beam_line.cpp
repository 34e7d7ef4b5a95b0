#include "virmon/design/beam_line.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

BeamLineState BeamLine;

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;

struct Point {
    double x = 0, y = 0;
};

Point Cross(std::int32_t a, std::int32_t b) { return {common::AxisCrossX(a, b), common::AxisCrossY(a, b)}; }

double Distance(Point p, Point q) { return std::hypot(q.x - p.x, q.y - p.y); }

const model::BeamEntry& Entry(std::int32_t j) { return model::Model.BeamTable[j]; }

struct Records {
    BeamRecord beam;
    BeamRebarRecord rebar;
    void Read(std::int32_t j) {
        rt::Get(model::BeamFileNo, j, beam);
        rt::Get(model::BeamRebarFileNo, j, rebar);
    }
};

// The span-maximum point of beam j: its span moment position along its axis.
Point SpanMaxPoint(std::int32_t j, const BeamRecord& r) {
    const model::BeamEntry& e = Entry(j);
    const Point p1 = Cross(e.LineAxis, e.StartAxis), p2 = Cross(e.LineAxis, e.EndAxis);
    const double len = Distance(p1, p2);
    if (len == 0) return p1;
    const double s = r.Get(BeamRecord::SpanMomentPosition);
    return {p1.x + s * (p2.x - p1.x) / len, p1.y + s * (p2.y - p1.y) / len};
}

double LargestQuake(const BeamRecord& r, model::CaseArray f) {
    double v = 0;
    for (int k = 9; k <= 16; ++k) v = std::max(v, static_cast<double>(std::abs(r.Get(f, k))));
    return v;
}

bool ModePasses(std::int32_t mode, std::int32_t k, std::int32_t lineId) {
    return (mode == 0 && Entry(k).Number == lineId) || mode == 1;
}

// One direction of the walk; towardEnd false walks towards the start. At
// most `pieces` beams are joined on that side.
void Walk(bool towardEnd, std::int32_t beam, std::int32_t mode, double& Mmax, Point& Pm, Records& cur,
          std::int32_t pieces = 30001) {
    const std::int32_t lineId = Entry(beam).Number;
    using B = BeamRecord;
    const auto column = towardEnd ? B::EndColumn : B::StartColumn;
    const auto side1 = towardEnd ? B::EndCrossBeam1 : B::StartCrossBeam1;
    const auto side2 = towardEnd ? B::EndCrossBeam2 : B::StartCrossBeam2;
    const auto neighbour = towardEnd ? B::NextSpan : B::PreviousSpan;
    const auto joint = towardEnd ? B::EndNode : B::StartNode;
    const auto otherJoint = towardEnd ? B::StartNode : B::EndNode;
    std::int32_t j = beam;
    Records next;
    for (std::int32_t guard = 0; guard <= pieces; ++guard) {
        if (towardEnd) BeamLine.ChainLast = j; else BeamLine.ChainFirst = j;
        cur.Read(j);
        const BeamRecord& r = cur.beam;
        if (r.Get(B::SpanMoment) > Mmax) {
            Mmax = r.Get(B::SpanMoment);
            Pm = SpanMaxPoint(j, r);
            BeamLine.SpanMaxBeam = j;
        }
        std::int32_t k = r.Get(neighbour);
        if (r.Get(column) == 0 && r.Get(joint) > 0 && k > 0 && r.Get(side1) > 0 && r.Get(side2) > 0 &&
            model::Model.BeamTable.InRange(k)) {
            BeamRecord kb;
            rt::Get(model::BeamFileNo, k, kb);
            const double jump = towardEnd ? kb.Get(B::LeftShear, 1) - r.Get(B::RightShear, 1)
                                          : r.Get(B::LeftShear, 1) - kb.Get(B::RightShear, 1);
            if (static_cast<float>(jump) > 0.1f && Entry(k).Number != lineId) k = 0;
        }
        if (r.Get(B::PanelRecord) > 0) k = 0;
        // The bottom support moment of the line's end counts too: a beam
        // between two columns takes both of its own.
        const auto ownBottom = towardEnd ? BeamRebarRecord::MaxMomentBottomRight : BeamRebarRecord::MaxMomentBottomLeft;
        Mmax = std::max(Mmax, static_cast<double>(std::abs(cur.rebar.Get(ownBottom))));
        if (k <= 0 || !model::Model.BeamTable.InRange(k) || Entry(k).V15 != 0 || r.Get(column) != 0 ||
            r.Get(joint) <= 0)
            return;
        const auto nextBottom = towardEnd ? BeamRebarRecord::MaxMomentBottomLeft : BeamRebarRecord::MaxMomentBottomRight;
        next.Read(k);
        Mmax = std::max(Mmax, static_cast<double>(std::abs(next.rebar.Get(nextBottom))));
        const bool joined = r.Get(joint) == next.beam.Get(otherJoint);
        if (!joined || !ModePasses(mode, k, lineId) || k != (towardEnd ? j + 1 : j - 1)) return;
        j = k;
    }
}

}  // namespace

void BeamSpanDesign(BeamLineValues& v, std::int32_t beam, std::int32_t mode) {
    v = BeamLineValues{};
    double Mmax = -1000;
    const model::BeamEntry& given = Entry(beam);
    Point Pm = Cross(given.LineAxis, given.StartAxis);
    BeamLine.ChainFirst = BeamLine.ChainLast = BeamLine.SpanMaxBeam = beam;
    using B = BeamRecord;
    using K = BeamRebarRecord;
    Records first, last;
    Walk(false, beam, mode, Mmax, Pm, first);
    // End values of the line: the start end of its first beam, the far end of its last.
    auto ends = [&](Records& r, std::int32_t j, bool start, double& a, double& Vg, double& Vq, double& M, double& VE,
                    double& Ms) {
        r.Read(j);
        const BeamRecord& b = r.beam;
        const auto inner = start ? B::StartSupportInner : B::EndSupportInner;
        const auto outer = start ? B::StartSupportOuter : B::EndSupportOuter;
        const auto shear = start ? B::LeftShear : B::RightShear;
        const auto moment = start ? B::LeftMoment : B::RightMoment;
        a = (b.Get(outer) + b.Get(inner)) / 2;
        v.Lc -= b.Get(inner);
        Vg = b.Get(shear, 1);
        Vq = b.Get(shear, 2);
        M = static_cast<double>(b.Get(moment, 1)) + b.Get(moment, 2);
        VE = LargestQuake(b, shear);
        Ms = std::abs(r.rebar.Get(start ? K::MaxMomentTopLeft : K::MaxMomentTopRight)) -
             std::abs(r.rebar.Get(start ? K::CorrectedMomentTopLeft : K::CorrectedMomentTopRight));
    };
    ends(first, BeamLine.ChainFirst, true, v.a1, v.Vg1, v.Vq1, v.M1, v.VE1, v.Ms1);
    Walk(true, beam, mode, Mmax, Pm, last);
    ends(last, BeamLine.ChainLast, false, v.a2, v.Vg2, v.Vq2, v.M2, v.VE2, v.Ms2);

    const Point Ps = Cross(given.LineAxis, Entry(BeamLine.ChainFirst).StartAxis);
    const Point Pe = Cross(given.LineAxis, Entry(BeamLine.ChainLast).EndAxis);
    v.Lc += Distance(Ps, Pe);
    v.L = v.Lc + v.a1 + v.a2;
    if (v.L == 0) v.L = 0.1;
    v.x0 = Distance(Ps, Pm) - v.a1;
    v.Mmax = Mmax;
}

BeamChainSpan BeamChainSpanOf(std::int32_t beam) {
    BeamChainSpan c;
    BeamLine.ChainFirst = BeamLine.ChainLast = BeamLine.SpanMaxBeam = beam;
    double Mmax = -1000;
    Point Pm;
    Records r;
    Walk(false, beam, 0, Mmax, Pm, r, 100);
    Walk(true, beam, 0, Mmax, Pm, r, 100);
    c.First = BeamLine.ChainFirst;
    c.Last = BeamLine.ChainLast;
    for (std::int32_t j = c.First; j <= c.Last; ++j) {
        const model::BeamEntry& e = Entry(j);
        c.AxisLength += Distance(Cross(e.LineAxis, e.StartAxis), Cross(e.LineAxis, e.EndAxis));
    }
    BeamRecord first, last;
    rt::Get(model::BeamFileNo, c.First, first);
    rt::Get(model::BeamFileNo, c.Last, last);
    c.ClearSpan = c.AxisLength - first.Get(BeamRecord::StartSupportInner) - last.Get(BeamRecord::EndSupportInner);
    return c;
}

std::int32_t ChainDiscontinuity() {
    const std::int32_t a = BeamLine.ChainFirst, b = BeamLine.ChainLast;
    if (!model::Model.BeamTable.InRange(a) || !model::Model.BeamTable.InRange(b)) return 0;
    std::int32_t result = 0;
    if (a != b) {
        auto slope = [](std::int32_t j) {
            const model::BeamEntry& e = Entry(j);
            double len = Distance(Cross(e.LineAxis, e.StartAxis), Cross(e.LineAxis, e.EndAxis));
            if (len == 0) len = 1;
            return (static_cast<double>(e.StartLevel) - e.EndLevel) / len;
        };
        if (std::abs(slope(a) - slope(b)) > 10) result = 1;
    }
    if (Entry(a).FaceOffset != 0 || Entry(b).FaceOffset != 0) result = 1;
    return result;
}

}  // namespace virmon
