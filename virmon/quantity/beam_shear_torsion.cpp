// The combination table of a beam line's shear and torsion check: the line
// between two supports, its section and material values, the 14 rows of
// end shears and torsions reduced to the critical sections and their check
// values, by ACI 318 (code index 3) or by TS500 (every other index).
#include "virmon/quantity/beam_shear_torsion.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/beam_shear_torsion.h"
#include "engineering/geometry/beam_run_ends.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/beam_record_source.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/cores.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/kept_threads.h"
#include "virmon/beam/beam_end_support_depth.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/material_key.h"
#include "virmon/quantity/beam_shear_torsion_work.h"

namespace virmon {

BeamShearTorsionState BeamShearTorsion;

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using model::Model;

// x² · y / 3 of a rectangle, x its shorter side; 0 for one of no size.
double RectangleTorsion(double a, double b) {
    if (a <= 0 || b <= 0) return 0;
    const double x = std::min(a, b), y = std::max(a, b);
    return x * x * y / 3;
}

}  // namespace

double RequiredStirrupRatio() { return BeamShearTorsion.RequiredStirrupRatio; }

namespace {

// The lines worked out ahead by the innermost ShearTorsionLinesAhead alive.
ShearTorsionLinesAhead* LinesAhead = nullptr;

// The line's clear span (m): from the first element's start axis to the last
// element's end axis along the beam's axis, less the inner support lengths at
// the two outer ends; at least 0.2.
double ClearSpanOf(std::int32_t beam, const BeamLineEnds& ends) {
    const model::BeamEntry& e = Model.BeamTable[beam];
    const common::AxisPoint p0 = common::AxisCrossing(e.LineAxis, Model.BeamTable[ends.First].StartAxis);
    const common::AxisPoint p1 = common::AxisCrossing(e.LineAxis, Model.BeamTable[ends.Last].EndAxis);
    const double x0 = p0.x, y0 = p0.y, x1 = p1.x, y1 = p1.y;
    const double ln = std::hypot(x1 - x0, y1 - y0) - ends.OuterLeft - ends.OuterRight;
    return ln < 0.2 ? 0.2 : ln;
}

engineering::BeamFlanges LineFlanges(std::int32_t beam, double ln, std::int32_t slab1, std::int32_t slab2,
                                     std::int32_t endCondition) {
    return BeamEffectiveFlanges(beam, Model.BeamTable[beam].LineAxis / 1000, ln, slab1, slab2, endCondition);
}

}  // namespace

BeamLineEnds FindBeamLineEnds(std::int32_t beam) {
    // The walk's records, each filled whole by its read before it is looked at.
    thread_local B walk, neighbour;
    const engineering::BeamRunEnds run = engineering::FindBeamRunEnds(
        beam, decltype(Model.BeamTable)::Upper, engineering::ViewerBeamRunEndsRules, walk, neighbour);
    BeamLineEnds ends;
    ends.First = run.First;
    ends.Last = run.Last;
    ends.OuterLeft = run.StartOffset;
    ends.OuterRight = run.EndOffset;
    BeamLine.ChainFirst = ends.First;
    BeamLine.ChainLast = ends.Last;
    return ends;
}

namespace {

// Steps up to the stirrup capacity: false when the line gets no check.
bool PrepareSection(ShearTorsionWork& w, const ShearTorsionLinesAhead* lines) {
    const std::int32_t beam = w.Beam;
    // Filled whole by the read (zeros past the file's end).
    thread_local B given;
    model::GetBeamRecord(beam, given);
    model::GetBeamBars(beam, w.Rebar);
    if (given.Get(B::PanelRecord) > 0) return false;

    // The line's ends and clear span as worked out ahead (from the records
    // as they stand now: the checks write no beam record), else now.
    const ShearTorsionLinesAhead::Line* ahead = lines ? lines->Of(beam) : nullptr;
    BeamLineEnds ends;
    const bool spanAhead = ahead && lines->SpanWorked(*ahead);
    if (ahead) {
        ends = ahead->Ends;
        BeamLineInWork().ChainFirst = ends.First;
        BeamLineInWork().ChainLast = ends.Last;
    } else {
        ends = FindBeamLineEnds(beam);
    }
    w.Ln = spanAhead ? ahead->Ln : ClearSpanOf(beam, ends);
    w.First = ends.First;
    w.Last = ends.Last;
    const model::BeamEntry& e = Model.BeamTable[beam];
    const model::BeamEntry& ef = Model.BeamTable[w.First];
    const model::BeamEntry& el = Model.BeamTable[w.Last];

    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& mat = common::MaterialsInWork();
    const double gammaS = mat.SteelMaterialFactor;
    const double fcd = common::ConcreteStrength(mat.CurrentConcreteClass) / common::MaterialFactor(3);
    w.fyd = gammaS != 0 ? common::SteelStrength(mat.CurrentSteelClass) / gammaS : 0;
    engineering::SectionDesignInWork().DesignConcreteStrength = static_cast<float>(fcd);
    engineering::SectionDesignInWork().DesignSteelStrength = static_cast<float>(w.fyd);
    const std::int32_t set = std::clamp<std::int32_t>(e.MaterialNumber, 0, 10);
    if (w.fyd == 0 || Model.MaterialTable[set].V5 == 2) return false;
    w.fctd = 1.106 * std::sqrt(common::ConcreteStrength(mat.CurrentConcreteClass)) / common::MaterialFactor(5);
    w.fywd = common::SteelStrength(mat.CurrentStirrupClass) / gammaS;

    w.bw = e.Width;
    w.h = e.Depth;
    w.c = BeamDesign.Options.BeamCover;
    // A section with no stirrup strength or no core has nothing to check.
    if (w.fywd <= 0 || w.bw <= 2 * w.c || w.h <= 2 * w.c) return false;
    const std::int16_t slab1 = given.Get(B::LeftSlab), slab2 = given.Get(B::RightSlab);
    const std::int16_t endCondition = given.Get(B::EndCondition);
    const BeamFlanges f = spanAhead && ahead->Slab1 == slab1 && ahead->Slab2 == slab2 && ahead->EndCondition == endCondition
                              ? ahead->Flanges
                              : LineFlanges(beam, w.Ln, slab1, slab2, endCondition);
    w.Sx = RectangleTorsion(w.bw, w.h) + RectangleTorsion(f.Overhang1, f.Thickness1) +
           RectangleTorsion(f.Overhang2, f.Thickness2);
    w.x1 = w.bw - 2 * w.c;
    w.y1 = w.h - 2 * w.c;

    // The given element's record is the one just read: nothing since writes a beam record.
    if (w.First == beam) w.FirstRecord = given;
    else model::GetBeamRecord(w.First, w.FirstRecord);
    if (w.Last == beam) w.LastRecord = given;
    else model::GetBeamRecord(w.Last, w.LastRecord);
    w.EndCode = w.FirstRecord.Get(B::EndCondition);
    // A haunch counts at an end whose haunch length is above 0.
    w.dL = ef.Depth + (ef.V10 > 0 ? ef.V9 : 0) - w.c;
    w.dR = el.Depth + (el.V11 > 0 ? el.V9 : 0) - w.c;
    BeamEndSupportDepth(beam, w.First, w.Last, w.FirstRecord, w.LastRecord, w.dL, w.dR);

    w.Aci = mat.DesignCodeIndex == 3;
    w.phi = mat.PhiFactors[std::clamp(model::CodeTables.ShearFactorIndex, 0, 10)];
    w.fck = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    const double root = std::sqrt(std::max(0.0, w.fck));
    if (w.Aci) {
        w.fctd = root;
        w.fywd = common::SteelStrength(mat.CurrentStirrupClass);
    }

    // Capacities of the section with the stored stirrups.
    if (w.Rebar.Get(K::StirrupSpacing) == 0) w.Rebar.Set(K::StirrupSpacing, 25);
    w.s = w.Rebar.Get(K::StirrupSpacing);
    w.se = w.Rebar.Get(K::StirrupSpacing2);
    const engineering::BeamShearTorsionInput in{.Aci = w.Aci,
                                                 .bw = w.bw,
                                                 .h = w.h,
                                                 .c = w.c,
                                                 .Sx = w.Sx,
                                                 .dStart = w.dL,
                                                 .dEnd = w.dR,
                                                 .fctd = w.fctd,
                                                 .RootFc = root,
                                                 .fywd = w.fywd,
                                                 .Phi = w.phi,
                                                 .StirrupSets = static_cast<double>(w.Rebar.Get(K::StirrupSets)),
                                                 .StirrupDiameter = static_cast<double>(w.Rebar.Get(K::StirrupDiameter)),
                                                 .Spacing = w.s,
                                                 .EndSpacing = w.se};
    const engineering::BeamShearTorsionSection x = engineering::BeamShearTorsionSectionOf(in, engineering::ViewerBeamShearTorsionRules);
    w.Section = x;
    if (x.d <= 0 || w.dL <= 0 || w.dR <= 0) return false;
    if (w.Aci) {
        w.fyd = common::SteelStrength(mat.CurrentSteelClass);
        engineering::SectionDesignInWork().DesignConcreteStrength = common::ConcreteStrength(mat.CurrentConcreteClass);
        engineering::SectionDesignInWork().DesignSteelStrength = static_cast<float>(w.fyd);
    }
    return true;
}

// The critical sections and the span that turns end shears into a load.
void CriticalSections(ShearTorsionWork& w) {
    const B& F = w.FirstRecord;
    const B& L = w.LastRecord;
    w.aL = (F.Get(B::StartSupportOuter) + F.Get(B::StartSupportInner)) / 2.0;
    w.aR = (L.Get(B::EndSupportInner) + L.Get(B::EndSupportOuter)) / 2.0;
    const engineering::BeamCriticalSectionInput in{.Aci = w.Aci,
                                                   .aL = w.aL,
                                                   .aR = w.aR,
                                                   .StartOnColumn = F.Get(B::StartColumn) != 0,
                                                   .EndOnColumn = L.Get(B::EndColumn) != 0,
                                                   .EndCode = w.EndCode,
                                                   .dL = w.dL,
                                                   .dR = w.dR,
                                                   .Ln = w.Ln,
                                                   .SectionsFromAxes = model::Options.Value[2][1] == 1.0};
    const engineering::BeamCriticalSections x = engineering::BeamCriticalSectionsOf(in, engineering::ViewerBeamShearTorsionRules);
    w.aLc = x.xL;
    w.aRc = x.xR;
    w.LoadSpan = x.LoadSpan;
}

std::string Label(const ShearTorsionWork& w, int row) {
    if (row <= 6)
        return "¡ " + common::StrDot(w.DeadFactor) + "·G(1) + " + common::StrDot(w.LiveFactor) + "·Q(" +
               std::to_string(row + 1) + ")";
    const int k = 9 + (row - 7) / 2;
    return std::string("¡ ") + ((row - 7) % 2 == 0 ? "G(1) + Q(2) + E(" : "G(1) + Q(2) - E(") + std::to_string(k) + ")";
}

// Every row of the table is formed, each value of it.
static_assert(engineering::BeamShearTorsionCombinations == 14);

// The combination rows; their report lines only when `withText` (the
// design run, which shows no report, forms none).
void FormRows(ShearTorsionWork& w, bool withText) {
    engineering::BeamShearTorsionCombination rows[15];
    engineering::BeamShearTorsionRows(w.FirstRecord, w.LastRecord, w.DeadFactor, w.LiveFactor, w.Aci, w.Section,
                                      {w.aLc, w.aRc, w.LoadSpan}, rows);
    const double u = w.Aci ? model::Options.ForceUnitFactor : 1.0;
    for (int j = 1; j <= engineering::BeamShearTorsionCombinations; ++j) {
        ShearTorsionRow& r = w.Rows[j];
        const engineering::BeamShearTorsionCombination& c = rows[j];
        r.V1 = c.V1;
        r.V2 = c.V2;
        r.T1 = c.T1;
        r.T2 = c.T2;
        r.Left = c.Left;
        r.Right = c.Right;
        r.FailLeft = c.FailLeft;
        r.FailRight = c.FailRight;
        if (!withText) continue;
        using common::FieldNum;
        r.Text = common::PadRight(Label(w, j), 25) + "¡" + FieldNum(u * r.V1, 8, 2) + "¡" + FieldNum(u * r.V2, 8, 2) +
                 "¡" + FieldNum(u * r.T1, 8, 2) + "¡" + FieldNum(u * r.T2, 8, 2) + "¡";
        if (w.Aci) {
            const bool below = r.Left < w.Section.Limit && r.Right < w.Section.Limit;
            r.Text += FieldNum(u * r.Left, 8, 5) + " , " + FieldNum(u * r.Right, 8, 5) + (below ? " < " : " > ") +
                      FieldNum(u * w.Section.Limit, 8, 5) + " ¡";
        } else {
            r.Text += FieldNum(r.Left, 8, 3) + " , " + FieldNum(r.Right, 8, 3) + "¡";
        }
    }
}

// The check of the line of `beam` with the lines worked out ahead in
// `lines` (null: none), the files open.
void CheckLine(std::int32_t beam, std::int32_t mode, const ShearTorsionLinesAhead* lines) {
    // One work a thread, its values made fresh for every line; its records
    // are each read or copied whole before use, its rows each formed whole.
    static const ShearTorsionValues fresh;
    thread_local ShearTorsionWork w;
    static_cast<ShearTorsionValues&>(w) = fresh;
    w.Beam = beam;
    w.DeadFactor = model::CodeTables.DesignDeadFactor;
    w.LiveFactor = model::CodeTables.DesignLiveFactor;
    if (!PrepareSection(w, lines)) return;
    CriticalSections(w);
    FormRows(w, mode == 0);
    RedesignShearTorsionBars(w);
    if (mode == 0) WriteShearTorsionReport(w);
}

// A record the copies do not hold whole: the check is left to its turn.
struct OutsideRecords : std::runtime_error {
    OutsideRecords() : std::runtime_error("record outside the copy") {}
};

// Unwritten marks of the values a check may leave (a check writes each
// value it leaves, never one of these).
constexpr std::uint32_t UnwrittenFloat = 0x7fc0'beefu;
constexpr std::uint64_t UnwrittenDouble = 0x7ff8'dead'beef'0002ull;
constexpr std::int32_t UnwrittenEnd = -0x7ffe'beef;

}  // namespace

// The checks made ahead: what each read and what it wrote and left.
struct ShearTorsionLinesAhead::Checks {
    // Each on cache lines of its own, as each check's state: a thread
    // writes them, the walk reads them, next to none of another check's.
    struct alignas(64) Check {
        std::vector<std::int32_t> Reads;               // ".KMX" records read from the copy
        std::vector<std::pair<std::int32_t, K>> Puts;  // the last write of each record it wrote
        MaterialKey After;
        BeamLineState Line;
        float Strengths[2] = {};  // design concrete and steel strengths
        double Ratio = 0;
    };
    // The thread's state for the time of one check.
    struct ThreadState {
        common::MaterialState Materials;
        engineering::SectionDesignState Section;
        BeamLineState Line;
        BeamShearTorsionState Torsion;
    };
    class Records final : public model::BeamRecordSource {
    public:
        Records(const Checks& s, Check& c) : s_(s), c_(c) {}
        void GetBeam(std::int32_t i, B& r) override { Copy(s_.Beams, i, r.bytes()); }
        void GetBars(std::int32_t i, K& r) override {
            if (const K* put = Put(i)) {
                r = *put;
                return;
            }
            Copy({s_.Bars.data(), s_.Bars.size()}, i, r.bytes());
            if (std::find(c_.Reads.begin(), c_.Reads.end(), i) == c_.Reads.end()) c_.Reads.push_back(i);
        }
        // A record written again replaces its earlier write: the records
        // the walk puts at the turn are the ones the check left.
        void PutBars(std::int32_t i, const K& r) override {
            if (K* put = Put(i)) *put = r;
            else c_.Puts.emplace_back(i, r);
        }

    private:
        K* Put(std::int32_t i) {
            for (auto& [k, r] : c_.Puts)
                if (k == i) return &r;
            return nullptr;
        }
        static void Copy(std::span<const std::uint8_t> from, std::int32_t i, std::span<std::uint8_t> to) {
            if (i < 1 || static_cast<std::size_t>(i) * to.size() > from.size()) throw OutsideRecords();
            std::memcpy(to.data(), from.data() + static_cast<std::size_t>(i - 1) * to.size(), to.size());
        }
        const Checks& s_;
        Check& c_;
    };

    // The storage of the last walk's checks, kept for the next: the
    // records' copy and the checks' lists keep their room.
    struct Kept {
        std::mutex Lock;
        std::vector<Check> List;
        std::vector<std::uint8_t> Bars;
    };
    static Kept& KeptStorage() {
        static Kept kept;
        return kept;
    }

    // A check not begun, at work on a thread, done there, or left to its
    // turn (taken by the walk before a thread began it, or failed).
    static constexpr std::uint8_t Waiting = 0, Running = 1, Done = 2, Left = 3;
    struct alignas(64) Slot {
        std::atomic<std::uint8_t> State{Waiting};
    };

    const ShearTorsionLinesAhead* Lines = nullptr;
    std::span<const std::uint8_t> Beams;  // the held ".BEA" in place (the walk writes no beam record)
    std::vector<std::uint8_t> Bars;       // ".KMX" as the walk began
    common::MaterialState Materials;      // as the walk began
    MaterialKey Before;
    engineering::SectionDesignState Section;
    std::size_t Count = 0;
    std::vector<Check> List;  // in the walk's order (Count of them used)
    std::unique_ptr<Slot[]> Slots;
    std::int32_t Taken = 0;
    // The threads' own counters, apart from what the walk reads and writes.
    alignas(64) std::atomic<std::size_t> Next{0};
    std::atomic<bool> Stop{false};
    std::atomic<std::int32_t> Finished{0};
    alignas(64) const std::function<void()> Loop{[this] { Run(); }};
    // Last: the threads leave before the rest goes.
    std::unique_ptr<rt::KeptThreadRound> Round;

    Checks() {
        Kept& kept = KeptStorage();
        const std::lock_guard<std::mutex> hold(kept.Lock);
        List.swap(kept.List);
        Bars.swap(kept.Bars);
    }
    ~Checks() {
        Stop.store(true, std::memory_order_relaxed);
        Round.reset();
        Kept& kept = KeptStorage();
        const std::lock_guard<std::mutex> hold(kept.Lock);
        kept.List.swap(List);
        kept.Bars.swap(Bars);
    }
    Checks(const Checks&) = delete;
    Checks& operator=(const Checks&) = delete;

    // The checks in the walk's order, each one the walk has not taken yet.
    void Run() {
        for (std::size_t i = Next++; i < Count && !Stop.load(std::memory_order_relaxed); i = Next++) {
            std::uint8_t s = Waiting;
            if (!Slots[i].State.compare_exchange_strong(s, Running)) continue;
            bool done = false;
            try {
                Work(i);
                done = true;
            } catch (...) {
                // Left to its turn, which meets the failure again.
            }
            Slots[i].State.store(done ? Done : Left, std::memory_order_release);
            Finished.fetch_add(1, std::memory_order_release);
        }
    }

    void Work(std::size_t i) {
        Check& c = List[i];
        // The storage may hold an earlier walk's check: only its room stays.
        c.Reads.clear();
        c.Puts.clear();
        thread_local ThreadState t;
        t.Materials = Materials;
        t.Section = Section;
        t.Section.DesignConcreteStrength = t.Section.DesignSteelStrength = std::bit_cast<float>(UnwrittenFloat);
        t.Line.ChainFirst = t.Line.ChainLast = UnwrittenEnd;
        t.Torsion.RequiredStirrupRatio = std::bit_cast<double>(UnwrittenDouble);
        Records records(*this, c);
        struct InWork {
            InWork(ThreadState& t, model::BeamRecordSource& r) {
                common::MaterialsOfThread = &t.Materials;
                engineering::SectionDesignOfThread = &t.Section;
                BeamLineOfThread = &t.Line;
                BeamShearTorsionOfThread = &t.Torsion;
                model::BeamRecordsOfThread = &r;
            }
            ~InWork() {
                common::MaterialsOfThread = nullptr;
                engineering::SectionDesignOfThread = nullptr;
                BeamLineOfThread = nullptr;
                BeamShearTorsionOfThread = nullptr;
                model::BeamRecordsOfThread = nullptr;
            }
            InWork(const InWork&) = delete;
            InWork& operator=(const InWork&) = delete;
        } inWork(t, records);
        CheckLine(Lines->order_[i], 1, Lines);
        c.After = KeyOf(t.Materials);
        c.Line = t.Line;
        c.Strengths[0] = t.Section.DesignConcreteStrength;
        c.Strengths[1] = t.Section.DesignSteelStrength;
        c.Ratio = t.Torsion.RequiredStirrupRatio;
    }
};

ShearTorsionLinesAhead::ShearTorsionLinesAhead(bool sideBySide) : outer_(LinesAhead) {
    LinesAhead = this;
    if (!sideBySide || !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    const std::span<const std::uint8_t> held = rt::HeldRecordBytes(model::BeamFileNo, B::Size);
    if (held.empty()) return;
    const std::int32_t count = std::min<std::int32_t>(Model.BeamCount, decltype(Model.BeamTable)::Upper);
    if (count < 1) return;
    lines_.resize(static_cast<std::size_t>(count) + 1);
    // The lines in the walk's order, each checked from its first beam; a
    // check that stops before its ends (a wall panel) leaves the walk on the
    // next beam. The ends are worked out as each check's turn would, with
    // the beam line state left as it was.
    const BeamLineState before = BeamLine;
    try {
        for (std::int32_t k = 1; k <= count;) {
            std::int32_t last = k;
            if (Model.BeamTable[k].V15 == 0) {
                const B* given = rt::HeldRecordAt<B>(held, k);
                // Past the copy: the lines from there on are worked out at their turn.
                if (!given) break;
                if (given->Get(B::PanelRecord) <= 0) {
                    Line& l = lines_[static_cast<std::size_t>(k)];
                    l.Ends = FindBeamLineEnds(k);
                    l.Slab1 = given->Get(B::LeftSlab);
                    l.Slab2 = given->Get(B::RightSlab);
                    l.EndCondition = given->Get(B::EndCondition);
                    l.Order = static_cast<std::int32_t>(order_.size());
                    l.Worked = true;
                    order_.push_back(k);
                    last = l.Ends.Last;
                }
            }
            k = last > k && last - k < 20 ? last + 1 : k + 1;
        }
    } catch (...) {
        // A read that failed fails again at its line's turn.
    }
    BeamLine = before;
    worked_ = static_cast<std::int32_t>(order_.size());
    if (order_.empty()) return;
    done_ = std::make_unique<std::atomic<bool>[]>(order_.size());
    // One thread works out the lines' spans and flanges in the walk's order
    // (they read the beam, floor, storey and axis tables and the options
    // only); a check whose line it has not reached works them out itself.
    work_ = [this] {
        try {
            for (std::size_t i = 0; i < order_.size() && !stop_.load(std::memory_order_relaxed); ++i) {
                const std::int32_t k = order_[i];
                Line& l = lines_[static_cast<std::size_t>(k)];
                l.Ln = ClearSpanOf(k, l.Ends);
                l.Flanges = LineFlanges(k, l.Ln, l.Slab1, l.Slab2, l.EndCondition);
                done_[i].store(true, std::memory_order_release);
            }
        } catch (...) {
            // The lines from there on are worked out at their turn, which
            // raises what this raised.
        }
    };
    // Without a thread every check works them out itself.
    helper_ = std::make_unique<rt::KeptThreadRound>(1, work_);
    // The checks themselves, on a copy of ".KMX" as it stands now.
    const std::span<const std::uint8_t> bars = rt::HeldRecordBytes(model::BeamRebarFileNo, K::Size);
    if (bars.empty()) return;
    auto checks = std::make_unique<Checks>();
    checks->Lines = this;
    checks->Beams = held;
    checks->Bars.assign(bars.begin(), bars.end());
    checks->Materials = common::Materials;
    checks->Before = KeyOf(checks->Materials);
    checks->Section = engineering::SectionDesign;
    checks->Count = order_.size();
    if (checks->List.size() < checks->Count) checks->List.resize(checks->Count);
    checks->Slots = std::make_unique<Checks::Slot[]>(checks->Count);
    try {
        checks->Round = std::make_unique<rt::KeptThreadRound>(std::min<std::size_t>(checks->Count, std::clamp(rt::Cores(), 1u, 7u)),
                                                             checks->Loop);
    } catch (...) {
        // Without threads every check is made at its turn.
        return;
    }
    checks_ = std::move(checks);
}

ShearTorsionLinesAhead::~ShearTorsionLinesAhead() {
    checks_.reset();
    stop_.store(true, std::memory_order_relaxed);
    helper_.reset();
    LinesAhead = outer_;
}

const ShearTorsionLinesAhead::Line* ShearTorsionLinesAhead::Of(std::int32_t beam) const {
    if (beam < 1 || static_cast<std::size_t>(beam) >= lines_.size()) return nullptr;
    const Line& l = lines_[static_cast<std::size_t>(beam)];
    return l.Worked ? &l : nullptr;
}

bool ShearTorsionLinesAhead::SpanWorked(const Line& l) const {
    return done_ && done_[static_cast<std::size_t>(l.Order)].load(std::memory_order_acquire);
}

void ReportBeamShearTorsion(std::int32_t beam, std::int32_t mode) {
    if (beam == 0 || !Model.BeamTable.InRange(beam)) return;
    // Without the beam results and their reinforcement there is nothing to check.
    if (!rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo)) return;
    if (mode != 0 && LinesAhead && LinesAhead->TakeCheck(beam)) return;
    CheckLine(beam, mode, LinesAhead);
}

bool ShearTorsionLinesAhead::TakeCheck(std::int32_t beam) {
    Checks* s = checks_.get();
    const Line* l = Of(beam);
    if (!s || !l) return false;
    const std::size_t i = static_cast<std::size_t>(l->Order);
    // A check not begun is the walk's; one a thread is at is not waited for.
    std::uint8_t state = Checks::Waiting;
    if (s->Slots[i].State.compare_exchange_strong(state, Checks::Left) || state != Checks::Done) return false;
    const Checks::Check& c = s->List[i];
    if (!Same(KeyOf(common::Materials), s->Before)) return false;
    // The bar records it read are those on file now (the beam records it
    // read, in place, stand as they were: the walk writes none).
    const std::span<const std::uint8_t> bars = rt::HeldRecordBytes(model::BeamRebarFileNo, K::Size);
    for (const std::int32_t k : c.Reads) {
        const std::size_t at = static_cast<std::size_t>(k - 1) * K::Size;
        if (at + K::Size > bars.size() || std::memcmp(bars.data() + at, s->Bars.data() + at, K::Size) != 0)
            return false;
    }
    // Taken: what the check wrote, in its order, and what it left.
    for (const auto& [k, r] : c.Puts) rt::Put(model::BeamRebarFileNo, k, r);
    Leave(common::Materials, c.After);
    if (c.Line.ChainFirst != UnwrittenEnd) BeamLine.ChainFirst = c.Line.ChainFirst;
    if (c.Line.ChainLast != UnwrittenEnd) BeamLine.ChainLast = c.Line.ChainLast;
    float* strengths[2] = {&engineering::SectionDesign.DesignConcreteStrength,
                           &engineering::SectionDesign.DesignSteelStrength};
    for (int k = 0; k < 2; ++k)
        if (std::bit_cast<std::uint32_t>(c.Strengths[k]) != UnwrittenFloat) *strengths[k] = c.Strengths[k];
    if (std::bit_cast<std::uint64_t>(c.Ratio) != UnwrittenDouble) BeamShearTorsion.RequiredStirrupRatio = c.Ratio;
    ++s->Taken;
    return true;
}

std::int32_t ShearTorsionLinesAhead::ChecksFinished() const {
    return checks_ ? checks_->Finished.load(std::memory_order_acquire) : 0;
}

std::int32_t ShearTorsionLinesAhead::ChecksTaken() const { return checks_ ? checks_->Taken : 0; }

}  // namespace virmon
