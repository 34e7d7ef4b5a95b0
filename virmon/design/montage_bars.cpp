// Montage bars (the top through bars) of beams that run on as one line:
// the beams of a line are split into runs of equal width, each run takes a
// common montage, sized to carry a share of the top steel that the support
// bars leave uncovered; every ".KMX" record of a line is written back.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "common/helpers/member_labels.h"
#include "engineering/design/bar_area.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/column_run_services.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr std::size_t MaxLines = 15000, MaxLineBeams = 498, MaxRuns = 500;

double Area(const K& k, model::I16 count, model::I16 diameter) {
    const double d = k.Get(diameter);
    return k.Get(count) * 0.00785 * d * d;
}

double BentArea(const K& k) {
    return Area(k, K::BentUpCount, K::BentUpDiameter) + Area(k, K::SecondBentUpCount, K::SecondBentUpDiameter);
}

using engineering::BarArea;

struct Montage {
    std::int16_t Count = 0, Diameter = 0;
    double Area = 0, Demand = 0;
};

// Montage bars for the demand Q (cm²) of a beam b cm wide with t stirrup sets.
Montage ChooseMontage(double Q, double b, double t, const BeamDesignOptions& o) {
    const auto& lib = model::BarLibraries;
    const std::int32_t last = std::clamp(lib.BarGroupCount[2], 0, 13);
    const std::int32_t first = std::clamp(static_cast<std::int32_t>(rt::RoundEven(lib.BarGroupFrom12[2])), 1, 13);
    double d = 0, a = 0;
    for (std::int32_t i = first; i <= last; ++i) {
        const double di = lib.BarTable[2][i];
        if (di < o.MinMontageDiameter && i != last) continue;
        d = di;
        a = 0.00785 * d * d;
        if (a <= 0) continue;
        double n = o.MontageBarSpacing > 0 ? rt::Int(b / o.MontageBarSpacing) + 1 : 2;
        if (n < 2 * t) n = 2 * t;
        if (n * a > Q) return {rt::CInt(n), rt::CInt(d), n * a, 0};
        double m = rt::Int(Q / a);
        if (0.97 * Q / a > m) m += 1;
        m = std::max(m, 2.0);
        if (b / (m - 1) > 10) return {rt::CInt(m), rt::CInt(d), m * a, 0};
    }
    if (a <= 0) return {};
    double n = rt::RoundEven(Q / a);
    const double fit = rt::Int((b - o.BeamCover) / (d / 10 + 2));
    if (fit < n) n = fit;
    return {rt::CInt(std::clamp(n, 0.0, 32767.0)), rt::CInt(d), n * a, 0};
}

std::int32_t Beams() {
    return std::clamp(model::Model.BeamCount, 0, static_cast<std::int32_t>(decltype(model::Model.BeamTable)::Upper));
}

// The span links of beams 1..count as their records hold them (entry 0
// unused): the pass writes no beam record, so each is read once; without
// them (BeamDesign.KeepRecords off) each link is read at its use.
struct SpanLinks {
    std::vector<std::int32_t> Previous, Next;
    std::int32_t Of(std::int32_t b, bool previous) const {
        if (Previous.empty()) {
            B r;
            rt::Get(model::BeamFileNo, b, r);
            return r.Get(previous ? B::PreviousSpan : B::NextSpan);
        }
        return (previous ? Previous : Next)[static_cast<std::size_t>(b)];
    }
};

SpanLinks ReadSpanLinks(std::int32_t count) {
    SpanLinks links;
    if (!BeamDesign.KeepRecords || count < 1) return links;
    const auto n = static_cast<std::size_t>(count) + 1;
    links.Previous.assign(n, 0);
    links.Next.assign(n, 0);
    const std::span<const std::uint8_t> held = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    B read;
    for (std::int32_t b = 1; b <= count; ++b) {
        const B* r = rt::HeldRecordAt<B>(held, b);
        if (!r) {
            rt::Get(model::BeamFileNo, b, read);
            r = &read;
        }
        links.Previous[static_cast<std::size_t>(b)] = r->Get(B::PreviousSpan);
        links.Next[static_cast<std::size_t>(b)] = r->Get(B::NextSpan);
    }
    return links;
}

// The beams of every line, one line after the other, and where each line
// ends among them.
struct BeamLineList {
    std::vector<std::int32_t> Beams;
    std::vector<std::size_t> Ends;
    std::size_t Count() const { return Ends.size(); }
    std::span<const std::int32_t> Line(std::size_t i) const {
        const std::size_t from = i == 0 ? 0 : Ends[i - 1];
        return {Beams.data() + from, Ends[i] - from};
    }
};

// The beams of each line from its head, walking the span links.
BeamLineList BeamLines(const SpanLinks& links) {
    const std::int32_t count = Beams();
    BeamLineList lines;
    lines.Beams.reserve(static_cast<std::size_t>(std::max(count, 0)));
    std::vector<std::uint8_t> onLine(static_cast<std::size_t>(count) + 1, 0);
    const auto& T = model::Model.BeamTable;
    auto link = [&](std::int32_t b, bool previous) {
        const std::int32_t v = links.Of(b, previous);
        return v >= 1 && v <= count ? v : 0;
    };
    for (std::int32_t i = 1; i <= count && lines.Count() < MaxLines; ++i) {
        if (i > 1 && T[i].Number == T[i - 1].Number) continue;
        if (onLine[static_cast<std::size_t>(i)]) continue;
        std::int32_t head = i;
        for (int step = 0; step < 499; ++step) {
            const std::int32_t p = link(head, true);
            if (p == i || p < 1) break;
            head = p;
        }
        const std::size_t from = lines.Beams.size();
        std::int32_t cur = head, before = 0;
        for (int step = 0; step < 500 && cur >= 1; ++step) {
            const std::int32_t next = links.Of(cur, false), previous = links.Of(cur, true);
            if (before != 0 && next == before) break;
            common::StatusText("K", T[cur].Number);
            if (previous > 0 && previous == next) break;
            const std::size_t size = lines.Beams.size() - from;
            if ((size == 0 || lines.Beams.back() != cur) && size < MaxLineBeams) {
                lines.Beams.push_back(cur);
                onLine[static_cast<std::size_t>(cur)] = 1;
            }
            if (next < 1 || next > count) break;
            before = cur;
            cur = next;
        }
        if (lines.Beams.size() > from) lines.Ends.push_back(lines.Beams.size());
    }
    return lines;
}

// The ".KMX" records the first walk over a line reads: the walk writes no
// record, so one it read before in the line is the record on file (the last
// three read are kept; none when BeamDesign.KeepRecords is off).
class LineReads {
public:
    void Clear() { std::fill(std::begin(beam_), std::end(beam_), 0); }
    // Record b as a read of it now gives it, valid until the next call.
    const K& Of(std::int32_t b) {
        if (BeamDesign.KeepRecords)
            for (int i = 0; i < 3; ++i)
                if (beam_[i] == b) return records_[i];
        const int i = next_;
        next_ = (next_ + 1) % 3;
        rt::Get(model::BeamRebarFileNo, b, records_[i]);
        beam_[i] = b;
        return records_[i];
    }

private:
    K records_[3];
    std::int32_t beam_[3] = {0, 0, 0};
    int next_ = 0;
};

}  // namespace

void BeamDesignPass() {
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    const BeamDesignOptions& o = BeamDesign.Options;
    const double share = std::clamp(o.MontageShare, 0.0, 1.0);
    const auto& T = model::Model.BeamTable;
    const std::int32_t count = Beams();
    K k, other;
    LineReads reads;
    const SpanLinks links = ReadSpanLinks(count);
    // The runs of a line and the run of each of its beams, storage kept from line to line.
    std::vector<Montage> runs;
    std::vector<std::size_t> runOf;
    const BeamLineList lines = BeamLines(links);
    for (std::size_t l = 0; l < lines.Count(); ++l) {
        const std::span<const std::int32_t> line = lines.Line(l);
        // Runs of equal width and their demands.
        runs.clear();
        runOf.assign(line.size(), 0);
        double R = 1000.0, w0 = 0;
        std::int32_t neighbour = 0;
        std::size_t used = 0;
        reads.Clear();
        for (std::size_t idx = 0; idx < line.size(); ++idx) {
            const std::int32_t j = line[idx];
            if (T[j].Number == 0) break;
            used = idx + 1;
            k = reads.Of(j);
            const double Am = Area(k, K::TopHangerCount, K::TopHangerDiameter);
            double Ds = k.Get(K::AsTopLeft), De = k.Get(K::AsTopRight);
            if (k.Get(K::AsTopLeft) < k.Get(K::AsCompBottomLeft)) Ds = k.Get(K::AsCompBottomLeft);
            if (k.Get(K::AsTopRight) < k.Get(K::AsCompBottomRight)) De = k.Get(K::AsCompBottomRight);
            double Bs = Area(k, K::StartExtraTopCount, K::StartExtraTopDiameter);
            const std::int32_t p = links.Of(j, true), q = links.Of(j, false);
            if (idx > 0 && p >= 1 && p <= count) {
                const K& before = reads.Of(p);
                Bs += BentArea(before);
                if (Ds < before.Get(K::AsTopRight) && T[p].StartLevel == T[j].StartLevel) Ds = before.Get(K::AsTopRight);
                neighbour = p;
            }
            double Be = Area(k, K::EndExtraTopCount, K::EndExtraTopDiameter);
            if (idx + 1 < line.size() && q >= 1 && q <= count) {
                const K& after = reads.Of(q);
                Be += BentArea(after);
                if (De < after.Get(K::AsTopLeft) && T[q].StartLevel == T[j].StartLevel) De = after.Get(K::AsTopLeft);
                neighbour = q;
            }
            const double Bb = BentArea(k);
            R = std::min({R, share * (Ds - (Bb + Bs)), share * (De - (Bb + Be))});
            const double b = T[j].Width;
            const Montage own{k.Get(K::TopHangerCount), k.Get(K::TopHangerDiameter), Am, R};
            if (b != w0 || runs.empty()) {
                if (runs.size() < MaxRuns) runs.push_back(own);
            } else {
                Montage& run = runs.back();
                run.Demand = R;
                if (k.Get(K::NegativeSpanFlag) == 0 && static_cast<float>(Am) > static_cast<float>(run.Area)) {
                    run.Count = own.Count;
                    run.Diameter = own.Diameter;
                    run.Area = Am;
                }
            }
            runOf[idx] = runs.size() - 1;
            w0 = b;
            if (neighbour >= 1 && (T[neighbour].Width != b || T[neighbour].StartLevel != T[j].StartLevel)) R = 1000.0;
        }

        // Each beam's montage.
        for (std::size_t idx = 0; idx < used; ++idx) {
            const std::int32_t j = line[idx];
            const Montage& run = runs[runOf[idx]];
            rt::Get(model::BeamRebarFileNo, j, k);
            const double Am = Area(k, K::TopHangerCount, K::TopHangerDiameter);
            const double Dmax = std::max(k.Get(K::AsTopLeft), k.Get(K::AsTopRight));
            const float least = k.Get(K::TopContinuousArea);
            if (static_cast<float>(Am) >= static_cast<float>(run.Demand)) {
                const float A = BarArea(run.Count, run.Diameter);
                if (A > least && Dmax > A) {
                    k.Set(K::TopHangerCount, run.Count);
                    k.Set(K::TopHangerDiameter, run.Diameter);
                    // The beam's other segments take it too.
                    std::int32_t first = j, last = j;
                    while (first > 1 && T[first - 1].Number == T[j].Number) --first;
                    while (last < count && T[last + 1].Number == T[j].Number) ++last;
                    for (std::int32_t s = first; s <= last; ++s) {
                        if (s == j) continue;
                        rt::Get(model::BeamRebarFileNo, s, other);
                        other.Set(K::TopHangerCount, run.Count);
                        other.Set(K::TopHangerDiameter, run.Diameter);
                        rt::Put(model::BeamRebarFileNo, s, other);
                    }
                }
            } else {
                const Montage m = ChooseMontage(run.Demand, T[j].Width, k.Get(K::StirrupSets), o);
                if (BarArea(m.Count, m.Diameter) > least) {
                    k.Set(K::TopHangerCount, m.Count);
                    k.Set(K::TopHangerDiameter, m.Diameter);
                }
            }
            rt::Put(model::BeamRebarFileNo, j, k);
        }
    }
}

}  // namespace virmon
