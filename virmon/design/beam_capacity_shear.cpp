// Capacity shear of the beams under high ductility: the design shear from
// the moment capacities at the ends of the beam line, against the shear
// strength of concrete and stirrups; new stirrups (and corner top bars)
// where it falls short, the failure bit, and the result copied along the line.

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "engineering/capacity/span_support_steel.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/member_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/cores.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/kept_threads.h"
#include "platform/rt/prefetch.h"
#include "virmon/beam/beam_run_lengths.h"
#include "virmon/design/design_progress.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/beam_capacity_shear_steps.h"
#include "virmon/design/design_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/section_capacity.h"
#include "model/settings/option_flags.h"
#include "model/settings/design_option_flags.h"

namespace virmon {

double AxisSkew(std::int32_t axis) {
    const auto& ax = common::Axes;
    double c = 0;
    if (axis > 1000 && axis <= 2000) c = ax.XAxisTable[axis - 1000].Coefficient1;
    else if (axis > 2000 && axis <= 3000) c = ax.YAxisTable[axis - 2000].Coefficient1;
    return std::abs(std::atan(c)) * 180 / std::numbers::pi;
}

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;


std::int32_t BeamRows() { return std::clamp(model::BarLibraries.BarGroupCount[2], 0, 13); }
double BeamBar(std::int32_t r) { return model::BarLibraries.BarTable[2][r]; }

double MaxQuake(const B& r, model::CaseArray f) {
    double m = 0;
    for (int k = 9; k <= 12; ++k) {
        const float v = std::abs(r.Get(f, k));
        if (v > static_cast<float>(m)) m = v;
    }
    return m;
}

}  // namespace

void BoundCapacityShears(std::int32_t i, const B& own, const B& last, ShearEnds& Ve) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const std::int32_t flags = o.OrthogonalCombinationFlags;
    const double c =
        i <= model::Model.BeamCount && model::OrthogonalEffectOnBeam(flags, AxisSkew(model::Model.BeamTable[i].LineAxis))
            ? 0.3 : 0;
    double G1 = 0, G2 = 0, F1 = 0, F2 = 0;
    for (int k = 2; k <= 6; ++k) {
        G1 = std::max(G1, static_cast<double>(std::abs(own.Get(B::LeftShear, 1) + own.Get(B::LeftShear, k))));
        G2 = std::max(G2, static_cast<double>(std::abs(last.Get(B::RightShear, 1) + last.Get(B::RightShear, k))));
        F1 = std::max(F1, std::abs(o.DeadLoadFactor * own.Get(B::LeftShear, 1) + o.LiveLoadFactor * own.Get(B::LeftShear, k)));
        F2 = std::max(F2, std::abs(o.DeadLoadFactor * last.Get(B::RightShear, 1) + o.LiveLoadFactor * last.Get(B::RightShear, k)));
    }
    const auto& m = common::Materials;
    double a = o.SeismicShearFactor, b = o.SeismicShearFactor;
    if (m.SeismicCodeIndex <= 5) {
        a = m.BehaviourFactorX / 2;
        b = m.BehaviourFactorY / 2;
    }
    auto cap = [&](double G, const B& r, model::CaseArray f) {
        double C = 0;
        for (int x : {9, 10})
            for (int y : {11, 12}) {
                const double sx = std::abs(r.Get(f, x)), sy = std::abs(r.Get(f, y));
                C = std::max({C, G + a * sx + c * b * sy, G + b * sy + c * a * sx});
            }
        return C;
    };
    const double C1 = cap(G1, own, B::LeftShear), C2 = cap(G2, last, B::RightShear);
    if (F1 > Ve.v1) Ve.v1 = F1;
    if (Ve.v1 > C1) Ve.v1 = C1;
    if (F2 > Ve.v2) Ve.v2 = F2;
    if (Ve.v2 > C2) Ve.v2 = C2;
}

namespace {

struct Strengths {
    ShearEnds Vc, Vmax;
    double fyw = 0;
};

}  // namespace

double StirrupSpacingInForce(const K& r) {
    const double zone = r.Get(K::StirrupSpacing2), middle = r.Get(K::StirrupSpacing);
    double s = zone > 0 && zone < middle ? zone : middle;
    return s == 0 ? 30 : s;
}

namespace {

double StirrupArea(const K& r, double d) { return 2 * r.Get(K::StirrupSets) * 0.00785 * d * d; }

}  // namespace

void ChooseCapacityStirrups(K& r, const ShearEnds& W, double h1, double h2, double fyw, double height, double& d, double& s) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const double cover = engineering::SectionDesign.BeamCover;
    double sHi = static_cast<std::int32_t>(o.ZoneSpacingCap);
    if (r.Get(K::StirrupSpacing2) == 0 && height / o.ZoneDepthDivisor < sHi) sHi = rt::RoundEven(height / o.ZoneDepthDivisor);
    double sLo = static_cast<std::int32_t>(o.ZoneSpacingLimit);
    sLo = std::min(sLo, rt::RoundEven(height / o.ZoneDepthDivisor));
    sLo = std::min(sLo, sHi);
    const double dmin = std::min(r.Get(K::TopHangerDiameter), r.Get(K::BottomStraightDiameter));
    sLo = std::min(sLo, rt::Int(o.ZoneBarFactor * dmin / 10));
    sLo = std::max(sLo, 7.0);
    auto carries = [&](double sp, double Asw) {
        return W.v1 <= (h1 - cover) * Asw * fyw / sp / 1000 && W.v2 <= (h2 - cover) * Asw * fyw / sp / 1000;
    };
    auto threshold = [&](double phi, int& t) {
        t = phi <= 8 ? 0 : phi == 10 ? 1 : phi == 12 ? 2 : -1;
        return t;
    };
    const double present = r.Get(K::StirrupDiameter);
    bool phase2 = false;
    for (std::int32_t k = 1; k <= BeamRows() && !phase2; ++k) {
        const double phi = BeamBar(k);
        if (phi < present) continue;
        const double Asw = 2 * r.Get(K::StirrupSets) * 0.00785 * phi * phi;
        bool nextDiameter = false;
        for (double sp = sHi; sp >= sLo && !nextDiameter && !phase2; sp -= 1) {
            if (carries(sp, Asw)) {
                d = phi;
                s = sp;
                return;
            }
            int t = 0;
            if (threshold(phi, t) >= 0 && o.StirrupSpacingThresholds[t] > sp) {
                if (o.DoubleStirrupAllowed[t] != 0) phase2 = true; else nextDiameter = true;
            }
        }
    }
    if (!phase2 && r.Get(K::StirrupSets) > 1) return;
    r.Set(K::StirrupSets, static_cast<std::int16_t>(r.Get(K::StirrupSets) + 1));
    for (std::int32_t k = 1; k <= BeamRows(); ++k) {
        const double phi = BeamBar(k);
        if (phi > 12) {
            d = k > 1 ? BeamBar(k - 1) : phi;
            s = sHi;
            return;
        }
        if (phi < present) continue;
        const double Asw = 2 * r.Get(K::StirrupSets) * 0.00785 * phi * phi;
        for (double sp = sHi; sp >= sLo; sp -= 1) {
            int t = 0;
            if (threshold(phi, t) >= 0 && !(o.StirrupSpacingThresholds[t] >= sp && o.DoubleStirrupAllowed[t] != 0)) break;
            if (carries(sp, Asw)) {
                d = phi;
                s = sp;
                return;
            }
        }
    }
}

// Top bars with a corner bar for every stirrup leg.
void ChooseCornerTopBars(K& r, double bw) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const double cover = engineering::SectionDesign.BeamCover;
    const double A0 = BarArea(r.Get(K::TopHangerCount), r.Get(K::TopHangerDiameter));
    const double sets = std::max<std::int16_t>(r.Get(K::StirrupSets), 1);
    const double t = std::min((bw - 2 * cover) / 2 / sets, 10.0);
    double a = 0, phi = 0;
    for (std::int32_t k = std::clamp(rt::CLng(model::BarLibraries.BarGroupFrom12[2]), 1, 13); k <= BeamRows(); ++k) {
        phi = BeamBar(k);
        a = 0.00785 * phi * phi;
        if (phi < o.MinTopBarDiameter) continue;
        double n = std::max(rt::Int(bw / o.MaxBarSpacing) + 1, 2 * sets);
        if (n * a > A0) {
            r.Set(K::TopHangerCount, rt::CInt(n));
            r.Set(K::TopHangerDiameter, rt::CInt(phi));
            return;
        }
        double m = rt::Int(A0 / a);
        if (0.97 * A0 / a > m) ++m;
        m = std::max(m, 2.0);
        if (rt::RoundEven(bw / (m - 1)) >= t) {
            r.Set(K::TopHangerCount, rt::CInt(m));
            r.Set(K::TopHangerDiameter, rt::CInt(phi));
            return;
        }
    }
    if (a > 0) {
        r.Set(K::TopHangerCount, rt::CInt(rt::Int(A0 / a)));
        r.Set(K::TopHangerDiameter, rt::CInt(phi));
    }
}

namespace {

// The storage of the capacities worked out ahead, kept from one walk to the
// next so that a walk neither makes nor zero-fills it afresh: the entries
// (each written whole before it is marked ready) and the threads' copy of
// the bar records (written whole before it is read).
struct KeptAheadStorage {
    std::vector<BeamCapacityAhead> Ahead;
    std::unique_ptr<std::uint8_t[]> BarsBefore;
    std::size_t BarsSize = 0;
};

KeptAheadStorage& KeptStorage() {
    static KeptAheadStorage kept;
    return kept;
}

// The support steel of the walk's beams worked out on the kept threads
// beside it, from the beam records in place in the held copy of ".BEA"
// (which the walk never writes) and a copy of the bar records as they stood
// when it began, and the bar records the walk has changed since in more than
// their stirrups: a beam whose steel the threads have worked out, and read
// none of those, takes it at its turn (with the buffers it leaves as the
// records stand); the others are worked out at their turn.
class CapacitiesAhead {
public:
    CapacitiesAhead(std::span<const std::uint8_t> heldBeams, std::span<const std::uint8_t> heldBars)
        : beams_(heldBeams), bars_(heldBars) {
        // The beams the walk checks (CheckOneBeam's first test).
        for (std::int32_t i = 1; i <= 30001; ++i) {
            const model::BeamEntry& e = model::Model.BeamTable[i];
            if (e.Number == 0) break;
            if (e.V15 == 0 && i <= model::Model.BeamCount) checked_.push_back(i);
        }
        if (checked_.empty()) return;
        const std::size_t size = static_cast<std::size_t>(checked_.back()) + 1;
        KeptAheadStorage& kept = KeptStorage();
        if (kept.Ahead.size() < size) kept.Ahead.resize(size);
        ahead_ = kept.Ahead.data();
        aheadSize_ = size;
        ready_ = std::make_unique<std::atomic<bool>[]>(size);
        changed_.assign(static_cast<std::size_t>(model::Model.BeamTotal) + 2, 0);
        // The threads read the bar records as they stand now, in a copy of
        // their own: the walk writes the held copy meanwhile. The threads
        // make the copy, in chunks, before they read it; a write of the walk
        // waits for the chunks it writes into (Put).
        if (kept.BarsSize < heldBars.size()) {
            kept.BarsBefore.reset(new std::uint8_t[heldBars.size()]);
            kept.BarsSize = heldBars.size();
        }
        barsSource_ = heldBars;
        barsBefore_ = std::span<std::uint8_t>(kept.BarsBefore.get(), heldBars.size());
        copyChunks_ = (heldBars.size() + CopyChunk - 1) / CopyChunk;
        chunkState_ = std::make_unique<std::atomic<std::uint8_t>[]>(copyChunks_);
        work_ = [this] {
            CopyBars();
            while (copied_.load(std::memory_order_acquire) < copyChunks_) {
                if (stop_.load()) return;
                std::this_thread::yield();
            }
            const std::span<const std::uint8_t> bars(barsBefore_.data(), barsBefore_.size());
            for (std::size_t batch = next_++; batch * Batch < checked_.size() && !stop_.load(); batch = next_++) {
                for (std::size_t k = batch * Batch; k < std::min(checked_.size(), (batch + 1) * Batch); ++k) {
                    const auto i = static_cast<std::size_t>(checked_[k]);
                    BeamRunLengthValues run;
                    std::int32_t first = 0, last = 0;
                    if (BeamRunLengthsInPlace(checked_[k], beams_, run, first, last) &&
                        BeamCapacityInPlace(checked_[k], run, first, last, beams_, bars, ahead_[i]))
                        ready_[i].store(true, std::memory_order_release);
                }
            }
        };
        round_ = std::make_unique<rt::KeptThreadRound>(std::clamp(rt::Cores(), 2u, 8u) - 1, work_);
        if (DesignRuns.BeamShearAheadFirst) {
            // A round given no thread leaves the work to its caller.
            if (round_->Threads() == 0) work_();
            round_->Finish();
        }
    }
    CapacitiesAhead(const CapacitiesAhead&) = delete;
    CapacitiesAhead& operator=(const CapacitiesAhead&) = delete;
    ~CapacitiesAhead() {
        stop_.store(true);
        round_.reset();
        SettleBuffers();
    }

    // The work buffers the takes leave, copied in now.
    void SettleBuffers() {
        if (buffers_.Beam != 0) model::WorkBuffers.Beam[0] = *rt::HeldRecordAt<B>(beams_, buffers_.Beam);
        SettleBars(0);
        SettleBars(1);
        buffers_ = {};
    }

    // Bar record k written with r.
    void Put(std::int32_t k, const K& r) {
        const auto at = static_cast<std::size_t>(k);
        const K* now = rt::HeldRecordAt<K>(bars_, k);
        // The threads' copy of the bytes the put changes is made first; a
        // record beyond the held copy may move all of it.
        if (!barsCopied_) {
            if (now != nullptr && bars_.data() == barsSource_.data()) {
                const std::size_t from = (at - 1) * K::Size;
                for (std::size_t c = from / CopyChunk; c <= (from + K::Size - 1) / CopyChunk && c < copyChunks_; ++c)
                    CopyChunkNow(c);
            } else {
                for (std::size_t c = 0; c < copyChunks_; ++c) CopyChunkNow(c);
                barsCopied_ = true;
            }
        }
        if (at < changed_.size() && changed_[at] == 0 && (now == nullptr || !engineering::SameSupportSteelBars(*now, r)))
            changed_[at] = 1;
        if (buffers_.Bars0 == k) SettleBars(0);
        if (buffers_.Bars1 == k) SettleBars(1);
        rt::Put(model::BeamRebarFileNo, k, r);
        // A record within the copy is written in its place; one beyond it
        // makes the copy longer, which may move it.
        if (now == nullptr) bars_ = rt::HeldRecordBytes(model::BeamRebarFileNo, K::Size);
    }

    // The steel of beam i as BeamCapacity(i, 0, ...) gives and leaves it, when it was worked out ahead from
    // the bar records the file holds now.
    bool Take(std::int32_t i, double& bottomStart, double& topStart, double& bottomEnd, double& topEnd, double& ln,
              std::int16_t& bw, std::int16_t& h1, std::int16_t& h2, std::int16_t& supportStart, std::int16_t& supportEnd) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= aheadSize_ || !ready_[at].load(std::memory_order_acquire)) return false;
        const BeamCapacityAhead& a = ahead_[at];
        for (std::int32_t r = 0; r < a.Reads.BarCount; ++r) {
            const auto k = static_cast<std::size_t>(a.Reads.BarRecords[static_cast<std::size_t>(r)]);
            if (k >= changed_.size() || changed_[k] != 0) return false;
        }
        TakeBeamCapacity(a, bottomStart, topStart, bottomEnd, topEnd, ln, bw, h1, h2, supportStart, supportEnd);
        // The buffers are copied when one of their records is written, a
        // beam's steel is worked out at its turn, or the walk ends.
        const BeamCapacityBuffers left = BuffersLeftBy(a);
        buffers_.Beam = left.Beam;
        buffers_.Bars0 = left.Bars0;
        if (left.Bars1 != 0) buffers_.Bars1 = left.Bars1;
        ++DesignRuns.BeamShearTakenAhead;
        return true;
    }

    // Beam record i in place in the held copy, where a Get of it would read
    // it from there and leave the file as the last Get did (not past its
    // end) but for its position, which is set here; else null.
    const B* BeamInPlace(std::int32_t i) const {
        const B* r = rt::HeldRecordAt<B>(beams_, i);
        if (r == nullptr || rt::Eof(model::BeamFileNo)) return nullptr;
        rt::Seek(model::BeamFileNo, i + 1);
        return r;
    }

    // Asks for the held records of beam i, the walk's next, to be on their way in.
    void PrefetchRecords(std::int32_t i) const {
        if (const B* b = rt::HeldRecordAt<B>(beams_, i)) rt::PrefetchLines(b, B::Size);
        if (const K* k = rt::HeldRecordAt<K>(bars_, i)) rt::PrefetchLines(k, K::Size);
    }

private:
    // The chunks of the threads' copy of the bar records, in turn, each
    // made by the first thread (or the walk) to take it.
    void CopyBars() {
        for (std::size_t c = 0; c < copyChunks_; ++c) TakeChunk(c);
    }

    // Chunk c copied here if no one has taken it; true if it was.
    bool TakeChunk(std::size_t c) {
        std::uint8_t free = ChunkFree;
        if (!chunkState_[c].compare_exchange_strong(free, ChunkTaken, std::memory_order_acquire)) return false;
        const std::size_t from = c * CopyChunk, n = std::min(CopyChunk, barsSource_.size() - from);
        std::memcpy(barsBefore_.data() + from, barsSource_.data() + from, n);
        chunkState_[c].store(ChunkCopied, std::memory_order_release);
        copied_.fetch_add(1, std::memory_order_release);
        return true;
    }

    // Chunk c copied, here or by the thread that took it.
    void CopyChunkNow(std::size_t c) {
        if (TakeChunk(c)) return;
        while (chunkState_[c].load(std::memory_order_acquire) != ChunkCopied) std::this_thread::yield();
    }

    void SettleBars(int buffer) {
        std::int32_t& k = buffer == 0 ? buffers_.Bars0 : buffers_.Bars1;
        if (k != 0) model::WorkBuffers.BeamRebar[buffer] = *rt::HeldRecordAt<K>(bars_, k);
        k = 0;
    }

    // The held copies: the walk writes no beam record, and its bar records
    // go through Put.
    std::span<const std::uint8_t> beams_, bars_;
    // The records the work buffers hold since the last take, not yet copied.
    BeamCapacityBuffers buffers_;
    // The threads' work: batches of the checked beams, each beam's steel
    // made ready as it is worked out; stop_ ends the hand-out.
    static constexpr std::size_t Batch = 16;
    std::vector<std::int32_t> checked_;
    // The threads' copy of the bar records, in the kept storage: made from
    // barsSource_ in chunks of CopyChunk, copied_ of copyChunks_ done.
    static constexpr std::size_t CopyChunk = 16 * 1024;
    static constexpr std::uint8_t ChunkFree = 0, ChunkTaken = 1, ChunkCopied = 2;
    std::unique_ptr<std::atomic<std::uint8_t>[]> chunkState_;
    std::span<const std::uint8_t> barsSource_;
    std::span<std::uint8_t> barsBefore_;
    std::size_t copyChunks_ = 0;
    std::atomic<std::size_t> copied_{0};
    bool barsCopied_ = false;  // the walk's: the whole copy is made
    BeamCapacityAhead* ahead_ = nullptr;  // aheadSize_ entries in the kept storage
    std::size_t aheadSize_ = 0;
    std::unique_ptr<std::atomic<bool>[]> ready_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::function<void()> work_;
    std::unique_ptr<rt::KeptThreadRound> round_;
    std::vector<std::uint8_t> changed_;
};

// The walk's capacities worked out ahead, while it lives; null for a single beam.
CapacitiesAhead* Ahead = nullptr;

void PutBars(std::int32_t k, const K& r) {
    if (Ahead != nullptr) Ahead->Put(k, r);
    else rt::Put(model::BeamRebarFileNo, k, r);
}

// The line's bar records take the stirrups, top hangers and warnings of r,
// just put as record i. Record i is read and put back as it stands: that
// read and put are left out where what follows them in the line (or the put
// of i just made, with no read past the file's end since) leaves the file's
// position and last use as they would.
void CopyToLine(std::int32_t i, const K& r) {
    K other;
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    for (std::int32_t k = first; k <= last && k >= 1; ++k) {
        if (k == i && (k < last || (k == first && !rt::Eof(model::BeamRebarFileNo)))) continue;
        rt::Get(model::BeamRebarFileNo, k, other);
        for (auto f : {K::DesignWarnings, K::TopHangerCount, K::TopHangerDiameter, K::StirrupDiameter, K::StirrupSpacing,
                       K::StirrupSpacing2})
            other.Set(f, r.Get(f));
        PutBars(k, other);
    }
}

void SetFailure(K& r, bool failed) {
    const std::int16_t v = r.Get(K::DesignWarnings);
    r.Set(K::DesignWarnings, static_cast<std::int16_t>(failed ? (v | 1) : (v & ~1)));
}

void CheckOneBeam(std::int32_t i, double basement) {
    const BeamDesignOptions& o = BeamDesign.Options;
    const model::BeamEntry& e = model::Model.BeamTable[i];
    const auto& mat = common::Materials;
    common::SetElementMaterial(e.MaterialNumber);
    if (e.V15 != 0 || i > model::Model.BeamCount) return;
    for (int round = 0; round < 2; ++round) {
        double bottomStart = 0, topStart = 0, bottomEnd = 0, topEnd = 0, ln = 0;
        std::int16_t bw = 0, h1 = 0, h2 = 0, supportStart = 0, supportEnd = 0;
        if (Ahead == nullptr ||
            !Ahead->Take(i, bottomStart, topStart, bottomEnd, topEnd, ln, bw, h1, h2, supportStart, supportEnd)) {
            if (Ahead != nullptr) Ahead->SettleBuffers();
            BeamCapacity(i, 0, bottomStart, topStart, bottomEnd, topEnd, ln, bw, h1, h2, supportStart, supportEnd);
        }
        // Every read fills the whole record (zeros past the file's end): the
        // beam records are read into storage kept for the thread, not made
        // afresh, or taken in place in the walk (the read of the bar record
        // next notes its file as the one used last).
        thread_local B beamRead, firstRead, lastRead;
        K rec;
        const B* own = Ahead != nullptr ? Ahead->BeamInPlace(i) : nullptr;
        if (own == nullptr) {
            rt::Get(model::BeamFileNo, i, beamRead);
            own = &beamRead;
        }
        const B& beam = *own;
        rt::Get(model::BeamRebarFileNo, i, rec);
        const std::int32_t fixity = beam.Get(B::EndCondition);
        if (std::max(beam.Get(B::DiaphragmRowA), beam.Get(B::DiaphragmRowB)) <= basement) return;
        if (fixity > 2 || beam.Get(B::PanelRecord) > 0) return;
        if (supportStart == 0 && supportEnd == 0) return;
        if (supportStart == supportEnd) return;
        if (o.CantileverOption == 0 && fixity > 0 && (supportStart == 0 || supportEnd == 0)) return;
        if (rec.Get(K::DiagonalMarker) > 0 &&
            model::LineCarriesLargestSupportSteel(model::BeamArrangeOptions(model::Model, i)))
            return;
        // The material made current again: in the first round nothing has
        // touched the material state since it was made current above, and
        // making it current twice leaves what once did but for steel class 9.
        if (round > 0 || mat.CurrentSteelClass == 9) common::SetElementMaterial(e.MaterialNumber);
        if (mat.CurrentSteelClass > 5 || ln <= 0) return;
        // The four capacities of one member: its strengths read once.
        RectCapacityStrengths strengths = RectCapacityStrengthsInWork(1);
        const double M1 = RectMomentCapacityWith(strengths, bw, h1, bottomStart);
        const double M2 = RectMomentCapacityWith(strengths, bw, h1, topStart);
        const double M3 = RectMomentCapacityWith(strengths, bw, h2, bottomEnd);
        const double M4 = RectMomentCapacityWith(strengths, bw, h2, topEnd);
        // The beam's own record is the one read above: nothing since writes a beam record.
        const B* first = &beam;
        const B* last = &beam;
        if (BeamLine.ChainFirst != i) {
            rt::Get(model::BeamFileNo, BeamLine.ChainFirst, firstRead);
            first = &firstRead;
        }
        if (BeamLine.ChainLast != i) {
            rt::Get(model::BeamFileNo, BeamLine.ChainLast, lastRead);
            last = &lastRead;
        }
        const double Vg1 = std::abs(first->Get(B::LeftShear, 1) + first->Get(B::LeftShear, 2));
        const double VE1 = MaxQuake(beam, B::LeftShear);
        const double Vg2 = std::abs(last->Get(B::RightShear, 1) + last->Get(B::RightShear, 2));
        const double VE2 = MaxQuake(*last, B::RightShear);
        // Moments t·m over the clear span in m: shears in t.
        ShearEnds Ve{Vg1 + (M1 + M4) / ln, Vg2 + (M2 + M3) / ln};
        if (o.CapacityShearBoundOption == 1.0) BoundCapacityShears(i, beam, *last, Ve);

        // Strengths.
        const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        auto& sd = engineering::SectionDesign;
        const double cover = sd.BeamCover;
        const double d1 = h1 - cover, d2 = h2 - cover;
        const double b1 = model::Model.BeamTable[BeamLine.ChainFirst].Width;
        const double b2 = model::Model.BeamTable[BeamLine.ChainLast].Width;
        Strengths st;
        if (mat.DesignCodeIndex == 3) {
            sd.DesignConcreteStrength = static_cast<float>(fc);
            const double r = std::sqrt(fc);
            st.fyw = mat.SteelClassStrength[mat.CurrentStirrupClass];
            st.Vc = {0.5376 * r * b1 * d1 / 1000, 0.5376 * r * b2 * d2 / 1000};
            st.Vmax = {2.2 * r * b1 * d1 / 1000, 2.2 * r * b2 * d2 / 1000};
        } else {
            sd.DesignConcreteStrength = static_cast<float>(fc / common::MaterialFactor(3));
            const double fctd = 1.106 * std::sqrt(fc) / common::MaterialFactor(5);
            st.fyw = common::SteelStrength(mat.CurrentStirrupClass) / mat.CurrentSteelFactor;
            st.Vc = {o.ConcreteShearFactor * 0.65 * fctd * b1 * d1 / 1000, o.ConcreteShearFactor * 0.65 * fctd * b2 * d2 / 1000};
            st.Vmax = {0.22 * sd.DesignConcreteStrength * b1 * d1 / 1000, 0.22 * sd.DesignConcreteStrength * b2 * d2 / 1000};
        }
        if (!(VE1 <= 0.5 * (Vg1 + VE1) && VE2 <= 0.5 * (Vg2 + VE2))) st.Vc = {0, 0};
        auto resistance = [&](const K& r, bool capped) {
            const double s = StirrupSpacingInForce(r), Asw = StirrupArea(r, r.Get(K::StirrupDiameter));
            ShearEnds Vr{st.Vc.v1 + d1 * Asw * st.fyw / s / 1000, st.Vc.v2 + d2 * Asw * st.fyw / s / 1000};
            if (capped) {
                Vr.v1 = std::min(Vr.v1, st.Vmax.v1);
                Vr.v2 = std::min(Vr.v2, st.Vmax.v2);
            }
            return Vr;
        };
        const bool tooSmall = st.Vmax.v1 < Ve.v1 || st.Vmax.v2 < Ve.v2;
        const ShearEnds Vr = resistance(rec, true);
        const bool enough = Vr.v1 > Ve.v1 && Vr.v2 > Ve.v2;
        const ShearEnds W{Ve.v1 - st.Vc.v1, Ve.v2 - st.Vc.v2};
        bool repeat = false;
        if (!enough) {
            double dd = rec.Get(K::StirrupDiameter), ss = StirrupSpacingInForce(rec);
            ChooseCapacityStirrups(rec, W, h1, h2, st.fyw, e.Depth, dd, ss);
            rec.Set(K::StirrupDiameter, rt::CInt(dd));
            rec.Set(K::StirrupSpacing, rt::CInt(ss));
            if (rec.Get(K::StirrupSpacing) <= rec.Get(K::StirrupSpacing2)) rec.Set(K::StirrupSpacing2, std::int16_t{0});
            const ShearEnds now = resistance(rec, false);
            // The stirrups alone are put first where the corner top bars
            // follow (their choice may stop the check); else the put below,
            // of the same record with nothing read or put between, is the
            // one that counts.
            const bool corner = 2 * rec.Get(K::StirrupSets) > rec.Get(K::TopHangerCount);
            if (corner) PutBars(i, rec);
            SetFailure(rec, !(now.v1 > Ve.v1 && now.v2 > Ve.v2));
            if (corner) {
                ChooseCornerTopBars(rec, bw);
                repeat = true;
            }
            PutBars(i, rec);
            CopyToLine(i, rec);
        } else if (rec.Get(K::DesignWarnings) & 1) {
            SetFailure(rec, false);
            PutBars(i, rec);
            CopyToLine(i, rec);
        }
        if (tooSmall) {
            SetFailure(rec, true);
            PutBars(i, rec);
            CopyToLine(i, rec);
        }
        if (!repeat) return;
    }
}

}  // namespace

void CheckBeamShear(std::int32_t beam) {
    SetPassCaption(common::LangText("KIRISLERIN KESME DAYANIMI", "BEAMS SHEAR STRENGTH"));
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    const double basement = rt::RoundEven(std::min(model::BuildingClass.BasementStoreysX, model::BuildingClass.BasementStoreysY));
    if (beam > 0) {
        CheckOneBeam(beam, basement);
        return;
    }
    // The walk writes no beam record and changes no table: each beam's run
    // is worked out once, from the beam records in place in the held copy.
    const std::span<const std::uint8_t> heldBeams = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    const KeptBeamRunLengths runs(heldBeams);
    DesignRuns.BeamShearTakenAhead = 0;
    std::optional<CapacitiesAhead> ahead;
    const std::span<const std::uint8_t> heldBars = rt::HeldRecordBytes(model::BeamRebarFileNo, K::Size);
    if (DesignRuns.BeamShearSideBySide && !heldBeams.empty() && !heldBars.empty()) ahead.emplace(heldBeams, heldBars);
    struct AheadScope {
        explicit AheadScope(CapacitiesAhead* a) { Ahead = a; }
        ~AheadScope() { Ahead = nullptr; }
        AheadScope(const AheadScope&) = delete;
        AheadScope& operator=(const AheadScope&) = delete;
    } scope(ahead ? &*ahead : nullptr);
    for (std::int32_t i = 1; i <= 30001; ++i) {
        if (model::Model.BeamTable[i].Number == 0) break;
        common::StatusText("K", i);
        if (ahead) ahead->PrefetchRecords(i + 1);
        CheckOneBeam(i, basement);
    }
}

}  // namespace virmon
