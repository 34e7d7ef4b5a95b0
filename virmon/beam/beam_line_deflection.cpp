// Deflection of a beam line: the curvature M / EI integrated twice over the
// 200 stations, with the gross sections (elastic) and with depths that
// follow the effective moment of inertia (instantaneous); the long-time
// deflection by the creep factor; the limit L / D and the check.

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/geometry/arc_points.h"
#include "engineering/design/beam_deflection_line.h"
#include "engineering/design/fea_line_deflection.h"
#include "engineering/design/beam_deflection_limits.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_deflection_model.h"
#include "virmon/sheets/arc_centre.h"

namespace virmon {

namespace {

using model::BeamRecord;

// Read-only, so the lines checked side by side write nothing of the table.
const model::BeamEntry& Entry(std::int32_t j) { return std::as_const(model::Model).BeamTable[j]; }

// The two passes over the line's stations: its spans, its effective sections
// (each evaluation left in the model for the long-time factor and the
// sheet's inertia texts) and its flanged sections.
engineering::DeflectionLine<double> LinePasses(BeamLineModel& m, const StationArray& arc) {
    // Needs at least one span; ComputeLineDeflection returns before this call when there is none.
    const DeflectionSpan& first = m.Spans.front();
    const DeflectionSpan& last = m.Spans.back();
    const model::BeamEntry& g = Entry(m.Given);
    engineering::DeflectionLineInput in;
    in.L = m.L, in.dx = m.dx, in.cL = m.cL, in.cR = m.cR, in.eL = m.eL, in.eR = m.eR;
    in.zL = m.z1, in.zR = m.z2;
    in.Case = m.EndCondition;
    in.iL = m.iL, in.iR = m.iR;
    in.VL = m.VL, in.ML = m.ML, in.VR = m.VR, in.MR = m.MR;
    in.Ec = m.Mat.Ec;
    in.Depth = g.Depth, in.Width = g.Width, in.HaunchDepth = g.V9;
    in.FirstDepth = Entry(first.Beam).Depth, in.LastDepth = Entry(last.Beam).Depth;
    in.HaunchLeft = Entry(first.Beam).V10 >= 1, in.HaunchLeftLength = Entry(first.Beam).V10;
    in.HaunchRight = Entry(last.Beam).V11 >= 1, in.HaunchRightLength = Entry(last.Beam).V11;
    // Span limits are given as distances from the start of the first span, so the first one begins
    // at 0 whatever the plan coordinates are.
    for (const DeflectionSpan& s : m.Spans)
        in.Spans.push_back({Distance(first.S, s.S), Distance(first.S, s.E), double(Entry(s.Beam).Depth),
                            double(Entry(s.Beam).Width)});
    StationArray q;
    for (int i = 0; i < StationSlots; ++i) q[i] = m.G[i] + m.Q[i];
    const double top = (g.StartLevel + g.EndLevel) / 2;
    engineering::DeflectionLineCallbacks c;
    // This callback and the next write their results into m as well as returning them, so the
    // order in which the passes call them decides what m holds afterwards. If the given beam isn't
    // among the spans, the first span is evaluated.
    c.Section = [&] {
        const auto given = std::find_if(m.Spans.begin(), m.Spans.end(),
                                        [&](const DeflectionSpan& s) { return s.Beam == m.Given; });
        EvaluateEffectiveInertia(m, given == m.Spans.end() ? 0 : static_cast<std::size_t>(given - m.Spans.begin()));
        return engineering::EffectiveLineSection{m.Iefo, m.b, double(g.V9)};
    };
    // The span's own evaluation stays: the long-time factor and the sheet's
    // inertia texts take the last one of the line.
    c.SpanMiddle = [&](std::size_t k) {
        EvaluateEffectiveInertia(m, k);
        return m.Ie[1];
    };
    c.Flanged = [&](double depth) {
        // A copy is passed, so whatever the call does to it stays out of m.Flanges.
        BeamFlanges f = m.Flanges;
        return BeamGrossInertia(m.Given, depth, top, f);
    };
    return engineering::DeflectionPasses<double>(in, m.x, q, arc, c, engineering::ViewerDeflectionPassRules);
}

}  // namespace

// Fills Results[1] with the elastic, [2] with the instantaneous and [3] with the long-time
// deflection, in metres, then checks [2] against the limit. They are cleared first, so a line
// without spans or length reports 0 for each.
void ComputeLineDeflection(BeamLineModel& m) {
    for (double& r : m.Results) r = 0;
    m.MaxStation = 0;
    m.Drawn = 0;
    if (m.Spans.empty() || m.L <= 0) {
        m.ElasticCurve.fill(0);
        return;
    }
    // LineArcRise writes every slot of the arc.
    StationArray arc;
    LineArcRise(m, arc);
    const engineering::DeflectionLine<double> line = LinePasses(m, arc);
    m.Results[1] = line.Result[1];
    m.MaxStation = line.Station[1];
    m.Drawn = m.Results[1];
    m.ElasticCurve = line.FirstPass;
    m.Results[2] = line.Result[2];
    m.h = line.h, m.I = line.I, m.w = line.w, m.theta = line.theta, m.y = line.y;
    const model::BeamEntry& g = Entry(m.Given);
    const double d = g.Depth - m.Opt.ConcreteCover;
    // Has to follow LinePasses, because m.At and m.b are those left by the last section evaluated
    // there.
    const double creep = engineering::LongTimeDeflectionFactor(m.SumG, m.SumQ, m.At, m.b, d);
    m.Results[3] = m.Results[2] * creep;
    // When the finite element tables give a result it replaces the values above, so this must come
    // before the check. Without a positive SumG the factor passed is 0, and Results[3] keeps the
    // value just computed.
    if (m.Fea && m.FeaTables) FeaLineDeflection(m, *m.FeaTables, m.SumG > 0 ? creep : 0.0);
    m.Divisor = g.V18 <= 10000 ? m.Opt.DeflectionLimit1 : m.Opt.DeflectionLimit2;
    // The limit is taken on the clear span: 6.00 m with 0.25 m off at each end counts as 5.50 m.
    m.Allowed = engineering::AllowedDeflection(m.L - m.cL - m.cR, m.Divisor);
    // Allowed is in millimetres and the result in metres: 0.012 is compared as 12.
    m.Passes = m.Allowed >= m.Results[2] * 1000;
}

namespace {

// The beam number of member-table entry `beam`; -1 outside the table.
std::int32_t BeamNumber(std::int32_t beam) { return model::Model.BeamTable.InRange(beam) ? Entry(beam).Number : -1; }

}  // namespace

// Groups the member elements by kind and beam number for as long as this object lives, which
// spares each line a scan of the whole table. Positions are added in ascending order, so a group
// keeps the table's order. The tables must outlive the object, and their members mustn't change
// meanwhile, or the positions no longer fit.
FeaBeamElementIndex::FeaBeamElementIndex(FeaModelTables& t) : t_(t) {
    t.ElementsByBeam.clear();
    for (std::size_t j = 0; j < t.Members.size(); ++j) {
        const FeaMemberElement& e = t.Members[j];
        t.ElementsByBeam[FeaModelTables::BeamKey(e.Kind, BeamNumber(e.BeamIndex))].push_back(static_cast<std::uint32_t>(j));
    }
    t.Indexed = true;
}

// Clears the flag along with the map, so later lookups go back to the unindexed walk instead of
// finding nothing.
FeaBeamElementIndex::~FeaBeamElementIndex() {
    t_.ElementsByBeam.clear();
    t_.Indexed = false;
}

// Replaces the line's deflections with those read from the finite element nodes. On false, m is
// left untouched and the integrated results stand.
bool FeaLineDeflection(BeamLineModel& m, const FeaModelTables& t, double creep) {
    if (m.Spans.empty()) return false;
    engineering::FeaLineWalk w;
    w.Kind = m.Given > m.BeamCount ? 7 : 1;
    w.BeamNumber = BeamNumber(m.Given);
    w.FirstBeam = m.Spans.front().Beam;
    w.Count = t.Members.size();
    w.Element = [&t](std::size_t j) {
        const FeaMemberElement& e = t.Members[j];
        return engineering::FeaLineElement{e.Kind, e.BeamIndex, BeamNumber(e.BeamIndex), e.Node1, e.Node2, e.Flags};
    };
    w.NodeDeflection = [&t](std::int32_t node) { return t.NodeDeflection(node); };
    const std::vector<std::uint32_t> none;
    if (t.Indexed) {
        const auto it = t.ElementsByBeam.find(FeaModelTables::BeamKey(w.Kind, w.BeamNumber));
        // A beam missing from the index gets an empty list, which differs from the unset pointer
        // of an unindexed table. The list is declared outside the block because w keeps its
        // address until the walk is done.
        w.Positions = it != t.ElementsByBeam.end() ? &it->second : &none;
    }
    const engineering::FeaLineEnds ends = engineering::FeaLineEndDeflections(w, engineering::ViewerFeaLineWalkRules);
    if (!ends.Found) return false;
    const double stored = m.Spans.back().Record.Get(BeamRecord::SpanMomentPosition);
    const double f = engineering::FeaLineDeflectionOf(ends, m.EndCondition);
    double position;
    switch (m.EndCondition) {
        case 3: position = 0; break;
        // A stored position of 0 means none was stored: end condition 4 then takes the far end and
        // the default case mid-span.
        case 4: position = stored == 0 ? m.L : stored; break;
        default: position = stored == 0 ? m.L / 2 : stored; break;
    }
    m.Results[1] = m.Results[2] = f;
    if (creep > 0) m.Results[3] = f * creep;
    // Turns the position into a station number: 3.0 m at a spacing of 0.03 m is station 100. The
    // clamp keeps a stored position beyond the line within the station range.
    m.MaxStation = m.dx > 0 ? std::clamp(static_cast<int>(std::nearbyint(position / m.dx)), 0, LineStations) : 0;
    m.Drawn = ends.Max;
    return true;
}

// The order is fixed: the deflection passes read the station loads and the end shears and moments
// from m, so both must be up to date.
void CheckLineDeflection(BeamLineModel& m) {
    BuildLineLoads(m);
    SolveLineStatics(m);
    ComputeLineDeflection(m);
}

void LineArcRise(const BeamLineModel& m, StationArray& a) {
    a.fill(0);
    const model::BeamEntry& e = Entry(m.Given);
    if (e.V16 == 0 || m.L <= 0) return;
    double height = -e.V16 / 1000.0, Tx = 0, Ty = 0;
    ArcCentrePoints(0, 0, m.L, 0, height, Tx, Ty);
    // The arc routine leaves its results in the shared ArcLists; slot 100 is read as the centre,
    // and must be read before another arc is computed.
    const double xc = common::ArcLists.ArcX[100], yc = common::ArcLists.ArcY[100];
    const double R = std::hypot(xc, yc);
    for (int i = 0; i <= LineStations + 1 && i < StationSlots; ++i) {
        double d = m.x[i] - m.L / 2;
        // Beyond the radius there is no arc height: on the right the distance is pulled back to
        // just inside R, and on the left the max below keeps the root real.
        if (R < d) d = R - 0.001;
        // Height of the arc above its chord. With the centre at (3, -4) and L = 6, R is 5:
        // mid-span gives 5 - 4 = 1 and the ends give 4 - 4 = 0.
        a[i] = std::sqrt(std::max(0.0, R * R - d * d)) - std::abs(yc);
    }
}

}  // namespace virmon
