#include "engineering/capacity/span_support_steel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"

namespace engineering {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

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

// The records of the file readers: read through rt::Files, the ones the
// work buffers take left there.
struct FileRecords {
    const B& Beam(std::int32_t j, B& into) {
        rt::Get(model::BeamFileNo, j, into);
        return into;
    }
    void LeaveBeam(std::int32_t, const B& r) { model::WorkBuffers.Beam[0] = r; }
    // Into rebar buffer `buffer`, the existing bars in their place when asked for.
    const K& BufferBars(std::int32_t j, std::int32_t buffer, bool existing) { return ReadBars(j, buffer, existing); }
    const K& Bars(std::int32_t j, K& into) {
        rt::Get(model::BeamRebarFileNo, j, into);
        return into;
    }
    std::int32_t& Corrosion() { return model::ExistingRebar.CorrosionPercent; }
};

// The records in place in the held copies, touching no file and no work
// buffer: what the file readers would leave in the buffers is noted in
// `reads`; a record the copies lack ends the work (Missing).
struct HeldRecords {
    std::span<const std::uint8_t> beams, bars;
    SpanSteelReads& reads;
    bool Missing = false;
    std::int32_t corrosion = 0;
    B noBeam{};
    K noBars{};

    const B& Beam(std::int32_t j, B&) {
        if (const B* r = rt::HeldRecordAt<B>(beams, j)) return *r;
        Missing = true;
        return noBeam;
    }
    void LeaveBeam(std::int32_t j, const B&) { reads.BeamLeft = j; }
    const K& BufferBars(std::int32_t j, std::int32_t buffer, bool) {
        (buffer == 0 ? reads.BarsLeft0 : reads.BarsLeft1) = j;
        return InPlace(j);
    }
    const K& Bars(std::int32_t j, K&) { return InPlace(j); }
    const K& InPlace(std::int32_t j) {
        const auto begin = reads.BarRecords.begin(), end = begin + reads.BarCount;
        if (std::find(begin, end, j) == end) {
            if (reads.BarCount == static_cast<std::int32_t>(reads.BarRecords.size())) Missing = true;
            else reads.BarRecords[static_cast<std::size_t>(reads.BarCount++)] = j;
        }
        if (const K* r = rt::HeldRecordAt<K>(bars, j)) return *r;
        Missing = true;
        return noBars;
    }
    std::int32_t& Corrosion() { return corrosion; }
};

struct Pair {
    double count = 0, diameter = 0;
};

Pair PairOf(const K& r, model::BeamBarGroup g) { return {static_cast<double>(r.Get(g.Count)), static_cast<double>(r.Get(g.Diameter))}; }

// A pair of a slab-section member: diameter at a spacing (cm) over `width`.
double SpacedArea(const Pair& p, double width) {
    return p.count > 0 ? width * p.diameter * p.diameter / 127.3 / p.count : 0;
}

double Area(const Pair& p) { return BeamBarArea(p.count, p.diameter); }
double SharedArea(const Pair& p, double share) { return BeamBarArea(rt::RoundEven(p.count * share), p.diameter); }
double GroupArea(const K& r, model::BeamBarGroup g) { return BeamBarArea(r.Get(g.Count), r.Get(g.Diameter)); }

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

FaceLevels FacesAtJoint(std::int32_t a, std::int32_t b, const B& ra, const B& rb) {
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

FaceLevels FacesAtJoint(std::int32_t a, std::int32_t b) {
    const B ra = ReadBeam(a), rb = ReadBeam(b);
    return FacesAtJoint(a, b, ra, rb);
}

// What the neighbour beyond one end of the span adds to that end's top and
// bottom steel. atSpanStart: the neighbour meets the span's start with its
// own end (its end bars and continuation value 2), else the span's end with
// its start (its start bars and value 1).
struct Gain {
    double top = 0, bottom = 0;
};

template <class Records>
void SharesOfRecords(Records& records, std::int32_t beam, std::int32_t neighbour, std::int32_t side,
                     std::int32_t option, const B& bRec, const B& nRec, double& topShare, double& bottomShare);

// own: the ".BEA" record of spanEnd, as the file holds it.
template <class Records>
Gain NeighbourGain(Records& records, std::int32_t spanEnd, const B& own, std::int32_t neighbour, bool atSpanStart,
                   bool existing, double width, std::int32_t option) {
    Gain g;
    double sT = 1, sB = 1;
    // The bar shares and the two faces' steps from one read of each record;
    // the neighbour's record is left in the beam buffer, as reading it last
    // leaves it.
    double dTop = 50, dBottom = 50;
    B read;
    const B& rn = records.Beam(neighbour, read);
    SharesOfRecords(records, spanEnd, neighbour, atSpanStart ? 1 : 2, option, own, rn, sT, sB);
    records.LeaveBeam(neighbour, rn);
    if (spanEnd != 0) {
        const FaceLevels faces = FacesAtJoint(neighbour, spanEnd, rn, own);
        dTop = std::abs(faces.topA - faces.topB);
        dBottom = std::abs(faces.bottomA - faces.bottomB);
    }
    // A wall panel's beam entry carries no beam bars.
    if (rn.Get(B::PanelRecord) != 0) return g;
    const K& n = records.BufferBars(neighbour, 1, existing);
    const Pair extraTop = PairOf(n, atSpanStart ? Bars::RightTop : Bars::LeftTop);
    const Pair extraBottom = PairOf(n, atSpanStart ? Bars::RightBottom : Bars::LeftBottom);
    const std::uint8_t through = atSpanStart ? 2 : 1;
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

double BeamDepthOf(std::int32_t beamA, std::int32_t beamB, const B& ra, const B& rb) {
    if (beamA == 0 || beamB == 0) return 50;
    model::WorkBuffers.Beam[0] = rb;
    const FaceLevels f = FacesAtJoint(beamA, beamB, ra, rb);
    return std::abs(f.topA - f.topB);
}

double BeamPairJoint(std::int32_t beamA, std::int32_t beamB, const B& ra, const B& rb) {
    if (beamA == 0 || beamB == 0) return 50;
    model::WorkBuffers.Beam[0] = rb;
    const FaceLevels f = FacesAtJoint(beamA, beamB, ra, rb);
    return std::abs(f.bottomA - f.bottomB);
}

BeamFaceSteps BeamFaceStepsOf(std::int32_t beamA, std::int32_t beamB, const B& ra, const B& rb) {
    if (beamA == 0 || beamB == 0) return {};
    const FaceLevels f = FacesAtJoint(beamA, beamB, ra, rb);
    return {std::abs(f.topA - f.topB), std::abs(f.bottomA - f.bottomB)};
}

namespace {

// NeighbourBarShares with the two beams' ".BEA" records given (read when
// the option is on).
template <class Records>
void SharesOfRecords(Records& records, std::int32_t beam, std::int32_t neighbour, std::int32_t side,
                     std::int32_t option, const B& bRec, const B& nRec, double& topShare, double& bottomShare) {
    topShare = 1;
    bottomShare = 1;
    double e = 0, f = 0;
    const model::BeamEntry& Bt = model::Model.BeamTable[beam];
    const model::BeamEntry& Nt = model::Model.BeamTable[neighbour];
    if (option != 0) {
        if (side == 1) {
            e = Bt.StartLevel;
            f = bRec.Get(B::StartNode) == nRec.Get(B::StartNode) ? Nt.StartLevel : Nt.EndLevel;
        } else {
            e = Bt.EndLevel;
            f = bRec.Get(B::EndNode) == nRec.Get(B::EndNode) ? Nt.EndLevel : Nt.StartLevel;
        }
        [&] {
            if (1.5 * Bt.Width >= Nt.Width) return;
            const double w = static_cast<double>(Bt.Width) / Nt.Width;
            K bRead, nRead;
            const K& bBars = records.Bars(beam, bRead);
            const K& nBars = records.Bars(neighbour, nRead);
            double S = GroupArea(bBars, Bars::Montage) + GroupArea(bBars, Bars::Bent) + GroupArea(bBars, Bars::SecondBent);
            double G = GroupArea(bBars, Bars::Straight);
            const std::int16_t J = side == 1 ? bRec.Get(B::StartNode) : bRec.Get(B::EndNode);
            const double P = bBars.Get(side == 1 ? K::AsTopLeft : K::AsTopRight);
            const double Q = bBars.Get(side == 1 ? K::AsBottomLeft : K::AsBottomRight);
            S += GroupArea(nBars, Bars::Bent) + GroupArea(nBars, Bars::SecondBent);
            if ((nBars.Get(K::BottomContinuation) & 2) != 0)
                G += BeamBarArea(rt::RoundEven(nBars.Get(K::BottomStraightCount) * w), nBars.Get(K::BottomStraightDiameter));
            const double M = P - S, D = Q - G;
            bool rightBars;
            if (side == 1) rightBars = J == nRec.Get(B::EndNode);
            else rightBars = J != nRec.Get(B::StartNode);
            f = rightBars ? Nt.EndLevel : Nt.StartLevel;
            const model::BeamBarGroup top = rightBars ? Bars::RightTop : Bars::LeftTop;
            const model::BeamBarGroup bottom = rightBars ? Bars::RightBottom : Bars::LeftBottom;
            const double topCount = nBars.Get(top.Count), topDia = nBars.Get(top.Diameter);
            if (topDia > 0 && topCount > 0) {
                const std::int32_t n = common::RoundUp(M / BeamBarArea(1, topDia));
                if (n >= topCount) return;
                topShare = n / topCount;
                if (static_cast<float>(w) > static_cast<float>(topShare)) topShare = w;
            }
            const double botCount = nBars.Get(bottom.Count), botDia = nBars.Get(bottom.Diameter);
            if (botDia > 0 && botCount > 0) {
                const std::int32_t n = common::RoundUp(D / BeamBarArea(1, botDia));
                if (n < botCount) {
                    bottomShare = n / botCount;
                    if (w > bottomShare) bottomShare = w;
                }
            }
        }();
    }
    if (std::abs(e - f) > 5) topShare = 0;
    if (std::abs((e - Bt.Depth) - (f - Nt.Depth)) > 5) bottomShare = 0;
}

}  // namespace

void NeighbourBarShares(std::int32_t beam, std::int32_t neighbour, std::int32_t side, std::int32_t option,
                        double& topShare, double& bottomShare) {
    B bRec, nRec;
    if (option != 0) {
        rt::Get(model::BeamFileNo, beam, bRec);
        rt::Get(model::BeamFileNo, neighbour, nRec);
    }
    FileRecords records;
    SharesOfRecords(records, beam, neighbour, side, option, bRec, nRec, topShare, bottomShare);
}

SpanSupportSteel SupportSteelOfSpan(std::int32_t beam, std::int32_t first, std::int32_t last, bool existing,
                                    std::int32_t neighbourOption) {
    const B rf = ReadBeam(first);
    const B rl = ReadBeam(last);
    return SupportSteelOfSpan(beam, first, last, rf, rl, existing, neighbourOption);
}

namespace {

template <class Records>
SpanSupportSteel SteelOfSpan(Records& records, std::int32_t beam, std::int32_t first, std::int32_t last, const B& rf,
                             const B& rl, bool existing, std::int32_t neighbourOption) {
    SpanSupportSteel s;
    auto neighbourOf = [](std::int32_t n) { return InTable(n) ? n : 0; };
    s.StartNeighbour = neighbourOf(rf.Get(B::PreviousSpan));
    s.EndNeighbour = neighbourOf(rl.Get(B::NextSpan));

    // The bars of the span's two ends; the corrosion of its first piece is kept.
    std::int32_t& corrosion = records.Corrosion();
    corrosion = 0;
    const K startBars = records.BufferBars(first, 0, existing);
    const std::int32_t keptCorrosion = corrosion;
    // A one-piece span's designed bars are the record just read, still in
    // the buffer; the existing bars are looked up again for the last piece.
    const K endBars = first == last && !existing ? startBars : records.BufferBars(last, 0, existing);
    const Pair p1 = PairOf(startBars, Bars::Montage), p2 = PairOf(startBars, Bars::Straight);
    const Pair p3 = PairOf(startBars, Bars::Bent), p4 = PairOf(startBars, Bars::SecondBent);
    const Pair p5 = PairOf(startBars, Bars::LeftTop), p6 = PairOf(startBars, Bars::LeftBottom);
    const Pair p7 = PairOf(endBars, Bars::RightTop), p8 = PairOf(endBars, Bars::RightBottom);
    s.EndBarDiameters[1] = static_cast<float>(std::max(p1.diameter, p5.diameter));
    s.EndBarDiameters[2] = static_cast<float>(std::max(p2.diameter, p6.diameter));
    s.EndBarDiameters[3] = static_cast<float>(std::max(p1.diameter, p7.diameter));
    s.EndBarDiameters[4] = static_cast<float>(std::max(p2.diameter, p8.diameter));

    // Own areas; a slab-section member's designed bars are diameters at spacings.
    const double width = model::Model.BeamTable[beam].Width;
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
        A1 = 0;
        A2 = SpacedArea(p2, width);
        A5 = SpacedArea(p5, width);
        A6 = SpacedArea(p6, width);
        A7 = SpacedArea(p7, width);
        A8 = SpacedArea(p8, width);
        AB = SpacedArea(p3, width);
    }

    // The bars of the beams beyond the span that reach over its supports.
    // Nothing here writes ".BEA": rf and rl stand for the two pieces' records.
    const Gain gs = s.StartNeighbour > 0
                        ? NeighbourGain(records, first, rf, s.StartNeighbour, true, existing, width, neighbourOption)
                        : Gain{};
    const Gain ge = s.EndNeighbour > 0
                        ? NeighbourGain(records, last, rl, s.EndNeighbour, false, existing, width, neighbourOption)
                        : Gain{};

    // Sums at the two supports.
    s.BottomAtStart = A2 + A6 + gs.bottom;
    s.TopAtStart = AB + A1 + A5 + gs.top;
    s.BottomAtEnd = A2 + A8 + ge.bottom;
    s.TopAtEnd = AB + A1 + A7 + ge.top;
    const double areas[] = {s.TopAtStart, s.BottomAtStart, AB + A2, s.TopAtEnd, s.BottomAtEnd, A1};
    for (int k = 0; k < 6; ++k) s.EndBarAreas[k + 1] = static_cast<float>(areas[k]);
    corrosion = keptCorrosion;
    return s;
}

}  // namespace

SpanSupportSteel SupportSteelOfSpan(std::int32_t beam, std::int32_t first, std::int32_t last, const B& rf, const B& rl,
                                    bool existing, std::int32_t neighbourOption) {
    FileRecords records;
    return SteelOfSpan(records, beam, first, last, rf, rl, existing, neighbourOption);
}

bool SameSupportSteelBars(const K& a, const K& b) {
    // The four stirrup fields lie side by side, the warnings after them.
    constexpr std::size_t s = K::StirrupSets.offset, e = s + 8, w = K::DesignWarnings.offset;
    static_assert(K::StirrupDiameter.offset == s + 2 && K::StirrupSpacing.offset == s + 4 &&
                  K::StirrupSpacing2.offset == s + 6 && w >= e && w + 2 <= K::Size);
    const std::uint8_t* x = a.data();
    const std::uint8_t* y = b.data();
    return std::memcmp(x, y, s) == 0 && std::memcmp(x + e, y + e, w - e) == 0 &&
           std::memcmp(x + w + 2, y + w + 2, K::Size - w - 2) == 0;
}

bool SupportSteelOfSpanInPlace(std::int32_t beam, std::int32_t first, std::int32_t last, const B& rf, const B& rl,
                               std::int32_t neighbourOption, std::span<const std::uint8_t> heldBeams,
                               std::span<const std::uint8_t> heldBars, SpanSupportSteel& steel, SpanSteelReads& reads) {
    reads = SpanSteelReads{};
    HeldRecords records{heldBeams, heldBars, reads};
    steel = SteelOfSpan(records, beam, first, last, rf, rl, false, neighbourOption);
    return !records.Missing;
}

}  // namespace engineering
