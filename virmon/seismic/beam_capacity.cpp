#include "virmon/seismic/beam_capacity.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/beam/support_bar_shares.h"
#include "virmon/design/beam_line.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

BeamCapacityState BeamCapacityShared;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr std::int32_t LastBeamNumber = 30001;
// Neighbour faces further apart than this (cm) carry no bars across.
constexpr double FaceStep = 10;

bool InTable(std::int32_t j) { return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j); }

B ReadBeam(std::int32_t j) {
    B r;
    rt::Get(model::BeamFileNo, j, r);
    model::WorkBuffers.Beam[0] = r;
    return r;
}

// Reads the bars of beam j into rebar buffer `buffer`, the existing bars in
// their place when asked for.
const K& ReadBars(std::int32_t j, std::int32_t buffer, bool existing) {
    K& r = model::WorkBuffers.BeamRebar[buffer];
    rt::Get(model::BeamRebarFileNo, j, r);
    if (existing) {
        int kind = 0;
        model::UseExistingRebar(kind, j, buffer);
    }
    return r;
}

struct Pair {
    double count = 0, diameter = 0;
};

Pair PairOf(const K& r, model::BeamBarGroup g) { return {static_cast<double>(r.Get(g.Count)), static_cast<double>(r.Get(g.Diameter))}; }

// A pair of a slab-section member: diameter at a spacing (cm) over `width`.
double SpacedArea(const Pair& p, double width) {
    return p.count > 0 ? width * p.diameter * p.diameter / 127.3 / p.count : 0;
}

double Area(const Pair& p) { return BarArea(p.count, p.diameter); }
double SharedArea(const Pair& p, double share) { return BarArea(rt::RoundEven(p.count * share), p.diameter); }

// The end of beam a that meets beam b: true for a's end, false for its start.
bool MeetsAtEnd(const B& a, const B& b) {
    const std::int16_t e = a.Get(B::EndNode), s = a.Get(B::StartNode);
    if (e != 0 && (e == b.Get(B::StartNode) || e == b.Get(B::EndNode))) return true;
    if (s != 0 && (s == b.Get(B::StartNode) || s == b.Get(B::EndNode))) return false;
    return true;
}

struct FaceLevels {
    double topA, topB, bottomA, bottomB;
};

FaceLevels FacesAtJoint(std::int32_t a, std::int32_t b) {
    const B ra = ReadBeam(a), rb = ReadBeam(b);
    const bool aEnd = MeetsAtEnd(ra, rb), bEnd = MeetsAtEnd(rb, ra);
    const model::BeamEntry& ea = model::Model.BeamTable[a];
    const model::BeamEntry& eb = model::Model.BeamTable[b];
    auto top = [](const model::BeamEntry& e, bool atEnd) { return static_cast<double>(atEnd ? e.EndLevel : e.StartLevel); };
    // V9 haunch depth, V10 / V11 the haunch at the start / end (present above 0).
    auto bottom = [&](const model::BeamEntry& e, bool atEnd) {
        const bool haunch = (atEnd ? e.V11 : e.V10) > 0;
        return top(e, atEnd) - e.Depth - (haunch ? e.V9 : 0);
    };
    return {top(ea, aEnd), top(eb, bEnd), bottom(ea, aEnd), bottom(eb, bEnd)};
}

// What the neighbour beyond one end of the run adds to that end's top and
// bottom steel. atRunStart: the neighbour meets the run's start with its own
// end (its end bars and continuation value 2), else the run's end with its
// start (its start bars and value 1).
struct Gain {
    double top = 0, bottom = 0;
};

Gain NeighbourGain(std::int32_t runEnd, std::int32_t neighbour, bool atRunStart, bool existing, double width) {
    Gain g;
    double sT = 1, sB = 1;
    WideNeighbourBarShares(runEnd, neighbour, atRunStart ? 1 : 2, sT, sB);
    const double dTop = BeamDepthOf(neighbour, runEnd);
    const double dBottom = BeamPairJoint(neighbour, runEnd);
    // A wall panel's beam entry carries no beam bars.
    if (ReadBeam(neighbour).Get(B::PanelRecord) != 0) return g;
    const K& n = ReadBars(neighbour, 1, existing);
    namespace Bars = model::BeamBars;
    const Pair extraTop = PairOf(n, atRunStart ? Bars::RightTop : Bars::LeftTop);
    const Pair extraBottom = PairOf(n, atRunStart ? Bars::RightBottom : Bars::LeftBottom);
    const std::uint8_t through = atRunStart ? 2 : 1;
    const bool topOn = (static_cast<std::uint8_t>(n.Get(K::TopContinuation)) & through) != 0;
    const bool bottomOn = (static_cast<std::uint8_t>(n.Get(K::BottomContinuation)) & through) != 0;
    const bool countForm = neighbour <= model::Model.BeamCount || existing;
    if (countForm) {
        if (dTop < FaceStep) {
            g.top = Area(PairOf(n, Bars::Bent)) + Area(PairOf(n, Bars::SecondBent)) + SharedArea(extraTop, sT);
            if (topOn) g.top += Area(PairOf(n, Bars::Montage));
        }
        if (dBottom < FaceStep) {
            g.bottom = SharedArea(extraBottom, sB);
            if (bottomOn) g.bottom += SharedArea(PairOf(n, Bars::Straight), sB);
        }
    } else {
        if (dTop < FaceStep) g.top = SpacedArea(PairOf(n, Bars::Bent), width) + SpacedArea(extraTop, width);
        if (dBottom < FaceStep) {
            g.bottom = SpacedArea(extraBottom, width);
            if (bottomOn) g.bottom += SpacedArea(PairOf(n, Bars::Straight), width);
        }
    }
    return g;
}

}  // namespace

double BeamDepthOf(std::int32_t beamA, std::int32_t beamB) {
    if (beamA == 0 || beamB == 0) return 50;
    const FaceLevels f = FacesAtJoint(beamA, beamB);
    return std::abs(f.topA - f.topB);
}

double BeamPairJoint(std::int32_t beamA, std::int32_t beamB) {
    if (beamA == 0 || beamB == 0) return 50;
    const FaceLevels f = FacesAtJoint(beamA, beamB);
    return std::abs(f.bottomA - f.bottomB);
}

void BeamCapacity(std::int32_t beam, std::int32_t barSource, double& bottomAtStart, double& topAtStart,
                  double& bottomAtEnd, double& topAtEnd, double& clearSpan, std::int16_t& width,
                  std::int16_t& depthAtStart, std::int16_t& depthAtEnd, std::int16_t& startColumn,
                  std::int16_t& endColumn) {
    if (beam < 0 || beam > LastBeamNumber) throw std::out_of_range("beam number out of range");
    bottomAtStart = topAtStart = bottomAtEnd = topAtEnd = clearSpan = 0;
    width = depthAtStart = depthAtEnd = startColumn = endColumn = 0;
    BeamCapacityState& s = BeamCapacityShared;
    s = BeamCapacityState{};
    BeamLine.ChainFirst = BeamLine.ChainLast = beam;
    if (!InTable(beam)) return;
    const bool existing = barSource == 1;

    // The run, its clear span, its end columns and neighbours.
    const BeamRunLengthValues run = BeamRunLengths(beam);
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    const B rf = ReadBeam(first);
    const B rl = ReadBeam(last);
    startColumn = rf.Get(B::StartColumn);
    endColumn = rl.Get(B::EndColumn);
    // A run shorter than its supports by 0.1 m or less keeps the support widths as its span.
    const double supports = static_cast<double>(rf.Get(B::StartSupportInner)) + rl.Get(B::EndSupportInner);
    clearSpan = run.Clear > 0.1 ? run.Clear : supports;
    auto neighbourOf = [](std::int32_t n) { return InTable(n) ? n : 0; };
    const std::int32_t startNeighbour = neighbourOf(rf.Get(B::PreviousSpan));
    const std::int32_t endNeighbour = neighbourOf(rl.Get(B::NextSpan));

    // The bars of the run's two ends; the corrosion of its first segment is kept.
    auto& corrosion = model::ExistingRebar.CorrosionPercent;
    corrosion = 0;
    namespace Bars = model::BeamBars;
    const K startBars = ReadBars(first, 0, existing);
    const std::int32_t keptCorrosion = corrosion;
    const K endBars = ReadBars(last, 0, existing);
    const Pair p1 = PairOf(startBars, Bars::Montage), p2 = PairOf(startBars, Bars::Straight);
    const Pair p3 = PairOf(startBars, Bars::Bent), p4 = PairOf(startBars, Bars::SecondBent);
    const Pair p5 = PairOf(startBars, Bars::LeftTop), p6 = PairOf(startBars, Bars::LeftBottom);
    const Pair p7 = PairOf(endBars, Bars::RightTop), p8 = PairOf(endBars, Bars::RightBottom);
    s.BeamEndBarDiameters[1] = static_cast<float>(std::max(p1.diameter, p5.diameter));
    s.BeamEndBarDiameters[2] = static_cast<float>(std::max(p2.diameter, p6.diameter));
    s.BeamEndBarDiameters[3] = static_cast<float>(std::max(p1.diameter, p7.diameter));
    s.BeamEndBarDiameters[4] = static_cast<float>(std::max(p2.diameter, p8.diameter));

    // Sections of the ends.
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const model::BeamEntry& ef = model::Model.BeamTable[first];
    const model::BeamEntry& el = model::Model.BeamTable[last];
    width = e.Width;
    depthAtStart = static_cast<std::int16_t>(ef.Depth + (ef.V10 > 0 ? ef.V9 : 0));
    depthAtEnd = static_cast<std::int16_t>(el.Depth + (el.V11 > 0 ? el.V9 : 0));

    // Own areas; a slab-section member's designed bars are diameters at spacings.
    double A1, A2, A5, A6, A7, A8, AB;
    if (existing || beam <= model::Model.BeamCount) {
        A1 = Area(p1);
        A2 = Area(p2);
        A5 = Area(p5);
        A6 = Area(p6);
        A7 = Area(p7);
        A8 = Area(p8);
        AB = Area(p3) + Area(p4);
    } else {
        const double w = width;
        A1 = 0;
        A2 = SpacedArea(p2, w);
        A5 = SpacedArea(p5, w);
        A6 = SpacedArea(p6, w);
        A7 = SpacedArea(p7, w);
        A8 = SpacedArea(p8, w);
        AB = SpacedArea(p3, w);
    }

    // The bars of the beams beyond the run that reach over its supports.
    const Gain gs = startNeighbour > 0 ? NeighbourGain(first, startNeighbour, true, existing, width) : Gain{};
    const Gain ge = endNeighbour > 0 ? NeighbourGain(last, endNeighbour, false, existing, width) : Gain{};

    // Sums at the two supports.
    bottomAtStart = A2 + A6 + gs.bottom;
    topAtStart = AB + A1 + A5 + gs.top;
    bottomAtEnd = A2 + A8 + ge.bottom;
    topAtEnd = AB + A1 + A7 + ge.top;
    const double areas[] = {topAtStart, bottomAtStart, AB + A2, topAtEnd, bottomAtEnd, A1};
    for (int k = 0; k < 6; ++k) s.BeamEndBarAreas[k + 1] = static_cast<float>(areas[k]);
    corrosion = keptCorrosion;
}

}  // namespace virmon
