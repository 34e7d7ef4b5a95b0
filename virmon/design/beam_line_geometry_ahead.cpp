#include "virmon/design/beam_line_geometry_ahead.h"

#include <algorithm>
#include <bit>
#include <span>
#include <utility>

#include "common/helpers/axis_geometry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/cores.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/kept_threads.h"
#include "virmon/beam/beam_deflection_sheet.h"

namespace virmon {

namespace {

using B = model::BeamRecord;

constexpr std::int32_t BeamTableSize = 30001;
constexpr std::size_t Run = 16;  // lines a thread takes in one go

// As the deflection check's loading walks the lines: from each line's first
// beam on past the line the flexural pass walked from it (a beam the pass did
// not walk is taken as a line of its own; the check may walk it otherwise,
// and then finds nothing ahead for the lines it walks differently).
std::vector<std::int32_t> LineHeads(const std::vector<BeamLineWalk>& walks, std::int32_t count) {
    std::vector<std::int32_t> heads;
    for (std::int32_t k = 1; k <= count;) {
        heads.push_back(k);
        const auto at = static_cast<std::size_t>(k);
        const std::int32_t last = at < walks.size() && walks[at].Walked ? walks[at].Line.ChainLast : k;
        k = last > k && last - k < 20 ? last + 1 : k + 1;
    }
    return heads;
}

LinePoint Cross(std::int32_t a, std::int32_t b) {
    const common::AxisPoint p = common::AxisCrossing(a, b);
    return {p.x, p.y};
}

bool SameArguments(const BeamLineInputs::FlangeArguments& a, const BeamLineInputs::FlangeArguments& b) {
    return a.Family == b.Family && a.Slab1 == b.Slab1 && a.Slab2 == b.Slab2 && a.EndCondition == b.EndCondition &&
           std::bit_cast<std::uint64_t>(a.Span) == std::bit_cast<std::uint64_t>(b.Span);
}

}  // namespace

LineGeometryAhead::LineGeometryAhead(const std::vector<BeamLineWalk>& walks) {
    LastFilled = 0;
    const std::int32_t count = std::min(model::Model.BeamCount, BeamTableSize);
    if (count < 1 || walks.size() < static_cast<std::size_t>(count) + 1) return;
    const std::span<const std::uint8_t> beams = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    if (beams.empty()) return;
    walks_ = &walks;
    beams_ = beams.data();
    beamBytes_ = beams.size();
    withFlanges_ = !model::BeamSectionsWithoutFlanges(DeflectionCheck.Options.RectangularBeamOption);
    heads_ = LineHeads(walks, count);
    flanges_.resize(static_cast<std::size_t>(count) + 1);
    // Each beam's crossings are worked out with the first line that holds it.
    std::int32_t top = count;
    for (const std::int32_t k : heads_) {
        const BeamLineWalk& w = walks[static_cast<std::size_t>(k)];
        if (w.Walked) top = std::max(top, w.Line.ChainLast);
    }
    top = std::min<std::int32_t>(top, static_cast<std::int32_t>(decltype(model::Model.BeamTable)::UBound()));
    crossings_.resize(static_cast<std::size_t>(top) + 1);
    for (std::size_t i = 0; i < heads_.size(); ++i) {
        const BeamLineWalk& w = walks[static_cast<std::size_t>(heads_[i])];
        if (!w.Walked || w.Line.ChainLast > top) continue;
        for (std::int32_t b = std::max(w.Line.ChainFirst, 1); b <= w.Line.ChainLast; ++b) {
            Crossings& c = crossings_[static_cast<std::size_t>(b)];
            if (c.Line == NoLine) c.Line = i;
        }
    }
    work_ = [this] { Work(); };
    try {
        round_ = std::make_unique<rt::KeptThreadRound>(std::clamp(rt::Cores(), 1u, 8u) - 1, work_);
    } catch (...) {
        // Threads that could not start leave every line to the check.
        flanges_.clear();
        crossings_.clear();
        return;
    }
    stopped_ = false;
    // The caller takes lines with the threads until none is left.
    if (WaitForThreads) Work();
}

LineGeometryAhead::~LineGeometryAhead() { Stop(); }

void LineGeometryAhead::Stop() {
    if (stopped_) return;
    stopped_ = true;
    stop_.store(true, std::memory_order_relaxed);
    // The work raises nothing.
    round_->Finish();
}

void LineGeometryAhead::Work() {
    while (!stop_.load(std::memory_order_relaxed)) {
        const std::size_t from = next_.fetch_add(Run);
        if (from >= heads_.size()) return;
        const std::size_t to = std::min(heads_.size(), from + Run);
        for (std::size_t i = from; i < to; ++i) WorkOut(i);
    }
}

void LineGeometryAhead::WorkOut(std::size_t line) {
    const std::int32_t k = heads_[line];
    const BeamLineWalk& w = (*walks_)[static_cast<std::size_t>(k)];
    if (!w.Walked) return;
    const std::int32_t first = w.Line.ChainFirst, last = w.Line.ChainLast;
    if (first < 1 || last < first) return;
    const auto& beams = std::as_const(model::Model).BeamTable;
    try {
        // The spans' crossings this line works out (each beam's with the
        // first line that holds it).
        if (static_cast<std::size_t>(last) < crossings_.size())
            for (std::int32_t b = first; b <= last; ++b) {
                Crossings& c = crossings_[static_cast<std::size_t>(b)];
                if (c.Line != line) continue;
                const model::BeamEntry& e = beams[b];
                c.S = Cross(e.LineAxis, e.StartAxis);
                c.E = Cross(e.LineAxis, e.EndAxis);
                c.Done = true;
            }
        if (!withFlanges_ || w.Values.Lc < 0.2 || !beams.InRange(k) || beams[k].V15 != 0) return;
        const B* lr = rt::HeldRecordAt<B>(std::span<const std::uint8_t>(beams_, beamBytes_), last);
        if (!lr) return;
        Flanges& f = flanges_[static_cast<std::size_t>(k)];
        f.Arguments = {true, beams[k].LineAxis / 1000, lr->Get(B::LeftSlab), lr->Get(B::RightSlab),
                       lr->Get(B::EndCondition), w.Values.Lc};
        const BeamLineInputs::FlangeArguments& a = f.Arguments;
        f.Values = BeamEffectiveFlanges(k, a.Family, a.Span, a.Slab1, a.Slab2, a.EndCondition);
        f.Done = true;
    } catch (...) {
        // Left to the check.
    }
}

void LineGeometryAhead::Fill(BeamLineInputs& in) const {
    if (flanges_.empty() || !stopped_) return;
    BeamLineInputs::FlangeArguments& a = in.FlangesDue;
    if (a.Due && in.Given >= 1 && static_cast<std::size_t>(in.Given) < flanges_.size()) {
        const Flanges& f = flanges_[static_cast<std::size_t>(in.Given)];
        if (f.Done && SameArguments(f.Arguments, a)) {
            in.Flanges = f.Values;
            a.Due = false;
            if (WaitForThreads) LastFilled.fetch_add(1, std::memory_order_relaxed);
        }
    }
    if (!in.CrossingsDue) return;
    for (const DeflectionSpan& s : in.Spans)
        if (s.Beam < 1 || static_cast<std::size_t>(s.Beam) >= crossings_.size() ||
            !crossings_[static_cast<std::size_t>(s.Beam)].Done)
            return;
    for (DeflectionSpan& s : in.Spans) {
        const Crossings& c = crossings_[static_cast<std::size_t>(s.Beam)];
        s.S = c.S;
        s.E = c.E;
    }
    in.CrossingsDue = false;
}

}  // namespace virmon
