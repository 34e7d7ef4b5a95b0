#include "virmon/building/finite_beam_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/run_program.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/gui/application.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/process.h"
#include "virmon/building/building_services.h"
#include "virmon/building/member_check.h"
#include "virmon/commands/hand_over.h"
#include "model/geometry/model_fields.h"
#include "virmon/startup/startup_state.h"

namespace virmon {

namespace {

using B = model::BeamRecord;

constexpr int MaxPasses = 5;
constexpr int MaxWalkSteps = 100;
constexpr std::size_t MaxListed = 15000;

std::int32_t Divisor() {
    const double d = model::Model.BeamDivisor;
    return d >= 1 ? static_cast<std::int32_t>(d) : 100;
}

// The beam records of every row for a run (row 1 first), taken from the
// held copy of the beam file while the run holds it.
using RecordCache = RecordRows<B>;

const RecordCache* Cache = nullptr;  // the run's records, for the walk
std::vector<std::int32_t> RunNumbers;  // the new numbers the last run left, by row

bool IsPanelRow(std::int32_t row) { return model::Model.BeamTable[row].V15 != 0; }

bool ValidRow(std::int32_t row) { return row >= 1 && row <= model::Model.BeamTotal; }

// A point's coordinate along the line of a segment on `axis`: Y on an axis
// of the first family (ids up to 2000), X on one of the second.
double Along(std::int32_t axis, std::int32_t crossing) {
    return axis <= 2000 ? common::AxisCrossY(axis, crossing) : common::AxisCrossX(axis, crossing);
}
double StartAlong(std::int32_t row) {
    const model::BeamEntry& e = model::Model.BeamTable[row];
    return Along(e.LineAxis, e.StartAxis);
}
double EndAlong(std::int32_t row) {
    const model::BeamEntry& e = model::Model.BeamTable[row];
    return Along(e.LineAxis, e.EndAxis);
}
// The plan distance between the crossings of `line` with axes `from` and `to`.
double CrossingDistance(std::int32_t line, std::int32_t from, std::int32_t to) {
    const common::AxisPoint a = common::AxisCrossing(line, from), b = common::AxisCrossing(line, to);
    return std::hypot(b.x - a.x, b.y - a.y);
}
double SegmentLength(std::int32_t row) {
    const model::BeamEntry& e = model::Model.BeamTable[row];
    return CrossingDistance(e.LineAxis, e.StartAxis, e.EndAxis);
}

// The run lengths a run of the check has worked out, by their line and end
// axes (the beam table and the axes stay as they are while the check runs,
// and a length is a function of its three axes): the segments of a run ask
// for the same length one after the other.
using KeptRunLengths = std::unordered_map<std::uint64_t, double>;
KeptRunLengths* RunLengths = nullptr;

const B& Record(std::int32_t row) { return (*Cache)[static_cast<std::size_t>(row)]; }

// The flags a neighbour of the walk sets: a sagging or a hogging end moment.
void NeighbourFlags(const B& r, std::int16_t& flagN, std::int16_t& flagP) {
    const float ms = r.Get(B::LeftMoment, 1), me = r.Get(B::RightMoment, 1);
    if (ms > 0 || me < 0) flagP = 1;
    if (ms < 0 || me > 0) flagN = 1;
}

// One step of the walk at segment C, backward through its previous span or
// forward through its next: the support read at C, the neighbour it comes
// to (0: none) and whether the walk goes on to it.
struct WalkStep {
    std::int16_t Support = 0;
    std::int32_t Next = 0;
    bool On = false;
};
WalkStep StepBack(std::int32_t C) {
    const B& c = Record(C);
    WalkStep w{c.Get(B::StartColumn), 0, false};
    const std::int32_t P = c.Get(B::PreviousSpan);
    if (c.Get(B::StartColumn) != 0 || c.Get(B::StartNode) <= 0 || P <= 0 || !ValidRow(P)) return w;
    w.Next = P;
    w.On = !IsPanelRow(P) && Record(P).Get(B::EndNode) == c.Get(B::StartNode) && StartAlong(P) < StartAlong(C);
    return w;
}
WalkStep StepForward(std::int32_t D) {
    const B& d = Record(D);
    WalkStep w{d.Get(B::EndColumn), 0, false};
    const std::int32_t N = d.Get(B::NextSpan);
    if (d.Get(B::EndColumn) != 0 || d.Get(B::EndNode) <= 0 || N <= 0 || !ValidRow(N)) return w;
    w.Next = N;
    w.On = !IsPanelRow(N) && Record(N).Get(B::StartNode) == d.Get(B::EndNode) && EndAlong(N) > EndAlong(D);
    return w;
}

// The run's length: from the crossing of S's line with the first segment's
// start axis to its crossing with the last segment's end axis.
double RunLength(std::int32_t S, std::int32_t first, std::int32_t last) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t line = m.BeamTable[S].LineAxis, from = m.BeamTable[first].StartAxis, to = m.BeamTable[last].EndAxis;
    if (RunLengths == nullptr) return CrossingDistance(line, from, to);
    const auto bits = [](std::int32_t id) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(id)); };
    const std::uint64_t key = bits(line) << 32 | bits(from) << 16 | bits(to);
    const auto [at, fresh] = RunLengths->try_emplace(key, 0.0);
    if (fresh) at->second = CrossingDistance(line, from, to);
    return at->second;
}

// What the walk from a segment finds in one direction, worked out once a
// segment for a run: the walk going on from C to its neighbour finds what
// the walk from that neighbour finds, with the neighbour's flags added (a
// step goes on only to a start strictly lower, or an end strictly higher,
// than the last, so no walk comes back to a segment it left).
class RunEnds {
public:
    struct End {
        std::int32_t Row = 0;      // the first (backward) or last (forward) segment
        std::int16_t Support = 0;  // the support read at the last segment stood on
        std::int16_t FlagN = 0, FlagP = 0;
        std::int32_t Steps = 0;    // the segments stood on, without the step limit; 0 not worked out
        std::int32_t On = 0;       // the neighbour the walk goes on to; 0 none
    };
    explicit RunEnds(std::int32_t rows)
        : back_(static_cast<std::size_t>(rows) + 1), forward_(static_cast<std::size_t>(rows) + 1) {}
    const End& Back(std::int32_t S) { return Find(back_, S, StepBack); }
    const End& Forward(std::int32_t S) { return Find(forward_, S, StepForward); }

private:
    End& Find(std::vector<End>& ends, std::int32_t S, WalkStep (*step)(std::int32_t)) {
        auto at = [&](std::int32_t r) -> End& { return ends[static_cast<std::size_t>(r)]; };
        if (at(S).Steps > 0) return at(S);
        // Along the walk to a segment worked out before or to where it stops,
        // then each segment from the one before it.
        chain_.clear();
        for (std::int32_t C = S;;) {
            chain_.push_back(C);
            const WalkStep w = step(C);
            End& e = at(C);
            e.Support = w.Support;
            e.Row = w.Next != 0 ? w.Next : C;
            if (w.Next != 0) NeighbourFlags(Record(w.Next), e.FlagN, e.FlagP);
            e.Steps = 1;
            if (!w.On) break;
            e.On = w.Next;
            if (at(w.Next).Steps > 0) break;
            C = w.Next;
        }
        for (auto k = chain_.rbegin(); k != chain_.rend(); ++k) {
            End& e = at(*k);
            if (e.On == 0) continue;
            const End& n = at(e.On);
            e.Row = n.Row;
            e.Support = n.Support;
            e.FlagN = static_cast<std::int16_t>(e.FlagN | n.FlagN);
            e.FlagP = static_cast<std::int16_t>(e.FlagP | n.FlagP);
            e.Steps = n.Steps + 1;
        }
        return at(S);
    }
    std::vector<End> back_, forward_;
    std::vector<std::int32_t> chain_;
};

// The numbers of each storey in use by the rows' new numbers: how many rows
// hold each number, kept up to date as numbers change, so a free number is
// found without a look at every row.
class StoreyNumbers {
public:
    StoreyNumbers(const std::vector<std::int32_t>& numbers, std::int32_t divisor)
        : divisor_(divisor), last_(std::min<std::int32_t>(1000, divisor - 1)) {
        for (std::size_t r = 1; r < numbers.size(); ++r) Count(numbers[r], +1);
    }
    void Change(std::int32_t from, std::int32_t to) {
        Count(from, -1);
        Count(to, +1);
    }
    // The storey's first free number as a member number; 0 when every number
    // of the storey is taken (numbers stay below the next storey's range).
    std::int32_t Free(std::int32_t storey) const {
        const auto found = used_.find(storey);
        for (std::int32_t n = 1; n <= last_; ++n)
            if (found == used_.end() || found->second[static_cast<std::size_t>(n)] == 0) return storey * divisor_ + n;
        return 0;
    }

private:
    void Count(std::int32_t number, int step) {
        const std::int32_t storey = number / divisor_, n = number - storey * divisor_;
        if (n < 1 || n > last_) return;
        std::vector<std::int32_t>& u = used_[storey];
        if (u.empty()) u.assign(static_cast<std::size_t>(last_) + 1, 0);
        u[static_cast<std::size_t>(n)] += step;
    }
    std::int32_t divisor_, last_;
    std::unordered_map<std::int32_t, std::vector<std::int32_t>> used_;
};

std::string Letter(std::int32_t row) { return common::ElementLetter(row <= model::Model.BeamCount ? "K" : "M"); }
std::string Num(std::int32_t n) { return std::to_string(n); }

std::int64_t JointKey(std::int32_t p, std::int32_t s) { return (static_cast<std::int64_t>(p) << 32) | static_cast<std::uint32_t>(s); }

// A depth (cm) cubed: exact, as a whole number below 2^53.
double Cube(std::int16_t depth) {
    const double d = depth;
    return d * d * d;
}

struct Judgement {
    int W = 0, V = 0;
};

// The verdict at the joint of segment S with the segment P before it
// (W 1: S belongs to P's beam, 2: S is a beam of its own, 0: leave the names).
bool JudgeJoint(std::int32_t S, std::int32_t P, RunEnds& ends, Judgement& j) {
    const model::ProjectModel& m = model::Model;
    const model::CodeTableState& codes = model::CodeTables;
    const model::BeamEntry& es = m.BeamTable[S];
    // The run around S from its ends worked out before; a run longer than
    // the walk goes is walked with the walk's limit.
    SegmentRun run;
    const RunEnds::End& back = ends.Back(S);
    const RunEnds::End& forward = ends.Forward(S);
    const bool walked = back.Steps > MaxWalkSteps || forward.Steps > MaxWalkSteps;
    if (walked) {
        run = WalkSegmentRun(S);
    } else {
        run.First = back.Row;
        run.Last = forward.Row;
        run.StartSupport = back.Support;
        run.EndSupport = forward.Support;
        run.FlagN = static_cast<std::int16_t>(back.FlagN | forward.FlagN);
        run.FlagP = static_cast<std::int16_t>(back.FlagP | forward.FlagP);
        run.Length = RunLength(S, run.First, run.Last);
    }
    if (run.First != run.Last && ValidRow(run.First) && ValidRow(run.Last)) {
        const model::BeamEntry& f = m.BeamTable[run.First];
        const model::BeamEntry& l = m.BeamTable[run.Last];
        auto slope = [](const model::BeamEntry& e, double length) {
            return (e.StartLevel - e.EndLevel) / (length == 0 ? 1 : length);
        };
        if (f.Depth != l.Depth || std::fabs(f.EndLevel - l.StartLevel) > 5 ||
            std::fabs(slope(f, SegmentLength(run.First)) - slope(l, SegmentLength(run.Last))) > 10)
            return false;
    }
    // Lx: the length of the run's last segment with S's number (S itself
    // when none after it has it).
    auto lx = [&] {
        std::int32_t last = S;
        if (walked) {
            for (const std::int32_t r : run.Segments)
                if (m.BeamTable[r].Number == es.Number) last = r;
        } else {
            for (std::int32_t r = ends.Forward(S).On; r != 0; r = ends.Forward(r).On)
                if (m.BeamTable[r].Number == es.Number) last = r;
        }
        return SegmentLength(last);
    };
    const B& s = Record(S);
    const B& p = Record(P);
    std::int32_t crossRows[2] = {};
    std::size_t crossing = 0;
    for (const model::I16 f : {B::StartCrossBeam1, B::StartCrossBeam2})
        if (const std::int32_t c = s.Get(f); c > 0 && ValidRow(c)) crossRows[crossing++] = c;
    const std::span<const std::int32_t> cross(crossRows, crossing);
    double T = 0, Icross = 0;
    for (const std::int32_t c : cross) {
        const B& cr = Record(c);
        if (cr.Get(B::StartNode) == s.Get(B::StartNode)) T += cr.Get(B::LeftTorsion, 1);
        else if (cr.Get(B::EndNode) == s.Get(B::StartNode)) T += cr.Get(B::RightTorsion, 1);
        const model::BeamEntry& ce = m.BeamTable[c];
        Icross += ce.Width * Cube(ce.Depth) * 1e-8 / 12;
    }
    const double Is = es.Width * Cube(es.Depth) * 2e-8 / 12;
    int W = Icross - Is > Is / 5 ? 2 : 1;
    const double a1 = p.Get(B::LeftShear, 1) - p.Get(B::RightShear, 1);
    const double a2 = s.Get(B::LeftShear, 1) - s.Get(B::RightShear, 1);
    const double d1 = s.Get(B::LeftShear, 1) - p.Get(B::RightShear, 1);
    const double d2 = p.Get(B::LeftShear, 1) - s.Get(B::RightShear, 1);
    const double L1 = std::max(std::min(std::fabs(static_cast<double>(p.Get(B::LeftMoment, 1))) / 5, std::fabs(T)), 0.2);
    const double L2 = std::max(std::min(std::fabs(static_cast<double>(s.Get(B::RightMoment, 1))) / 5, std::fabs(T)), 0.2);
    const double MsP = p.Get(B::LeftMoment, 1), MeP = p.Get(B::RightMoment, 1);
    const double MsS = s.Get(B::LeftMoment, 1), MeS = s.Get(B::RightMoment, 1);
    if (d1 > 0) {
        if (!(L1 < MeP || -L2 > MsS)) W = 2;
        else if (!(-L1 > MeP || L2 < MsS || (a1 + a2) / 3 >= d1)) W = 2;
        if (W == 2 && run.StartSupport == 0 && run.EndSupport == 0 && run.FlagN == 1 && run.FlagP == 0) W = 1;
        if (d2 / 4 > d1) W = 1;
    }
    int V = -a1 / 5 <= p.Get(B::RightShear, 1) || a2 / 5 >= s.Get(B::LeftShear, 1) ? 1 : 2;
    if (s.Get(B::EndCondition) == p.Get(B::EndCondition)) {
        if (!(MsP <= MsS || -MeP >= MsP)) W = 1;
        if (!(MeS >= MeP || -MsS <= MeS)) W = 1;
    }
    if (W == 2 && !(L1 <= MeP || -L2 >= MsS || MsP <= MeP || -MeS <= MsS || (d1 > 0 && d2 / 4 <= d1))) W = 1;
    if (run.Length < 10 && run.StartSupport > 0 && run.EndSupport > 0) W = 1;
    if (s.Get(B::StartNode) != s.Get(B::EndNode) && V == 2) {
        const double Ms = codes.DesignDeadFactor * s.Get(B::LeftMoment, 1) + codes.DesignLiveFactor * s.Get(B::LeftMoment, 2);
        const double Me = codes.DesignDeadFactor * s.Get(B::RightMoment, 1) + codes.DesignLiveFactor * s.Get(B::RightMoment, 2);
        const double x = s.Get(B::SpanMomentPosition), span = s.Get(B::SpanMoment);
        if (0.01 < x && x < lx() - 0.01 && !(-Ms >= 0.5 * span || 0.5 * span <= Me)) W = 2;
    }
    V = a1 / 3 + a2 / 3 >= d1 ? 1 : 2;
    for (const std::int32_t c : cross)
        if (IsPanelRow(c)) W = 2;
    if (IsPanelRow(P)) W = 2;
    if (const std::int32_t n = s.Get(B::NextSpan); n > 0 && ValidRow(n) && s.Get(B::EndColumn) == 0 && IsPanelRow(n)) W = 2;
    if (s.Get(B::StartColumn) > 0 && W == 1) W = 0;
    if (p.Get(B::PanelRecord) > 0) W = 0;
    j = Judgement{W, V};
    return true;
}

struct NameRun {
    std::vector<std::int32_t> numbers;  // new numbers by row
    std::vector<FeaRenameRow> rows;
    std::unordered_set<std::int64_t> joints;
    Judgement last;
};

std::vector<FeaRenameRow> Renamings(bool judgeJoints) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t count = m.BeamTotal;
    if (count < 1 || !m.BeamTable.InRange(count) || !rt::Files.IsOpen(model::BeamFileNo)) return {};
    // Every record of the file, from one read of it.
    const rt::HeldReads held({model::BeamFileNo});
    const RecordCache records(model::BeamFileNo, count);
    Cache = &records;
    KeptRunLengths lengths;
    RunLengths = &lengths;
    struct Ending {
        ~Ending() { Cache = nullptr, RunLengths = nullptr; }
    } ending;
    RunEnds ends(count);
    NameRun run;
    run.numbers.assign(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t r = 1; r <= count; ++r) run.numbers[static_cast<std::size_t>(r)] = m.BeamTable[r].Number;
    const std::int32_t divisor = Divisor();
    StoreyNumbers storeys(run.numbers, divisor);
    auto number = [&](std::int32_t r) -> std::int32_t& { return run.numbers[static_cast<std::size_t>(r)]; };
    auto renumber = [&](std::int32_t r, std::int32_t to) {
        storeys.Change(number(r), to);
        number(r) = to;
    };
    std::vector<bool> panelListed(static_cast<std::size_t>(count) + 1, false);
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        bool changed = false;
        for (std::int32_t S = 1; S <= count && run.rows.size() < MaxListed; ++S) {
            const B& s = records[static_cast<std::size_t>(S)];
            const std::int32_t P = s.Get(B::PreviousSpan);
            const bool ownJoint = s.Get(B::PanelRecord) == 0 && m.BeamTable[S].FaceOffset == 0;
            if (P > 0 && ownJoint) {
                // Judged at its start joint, once, unless the segment before
                // it is kept out of the check.
                if (!judgeJoints || !ValidRow(P) || m.BeamTable[P].FaceOffset != 0 || run.joints.count(JointKey(P, S)))
                    continue;
                Judgement j;
                if (!JudgeJoint(S, P, ends, j)) continue;
                run.last = j;
                if (j.W == 1 && number(P) != number(S)) {
                    run.rows.push_back({Letter(S) + Num(number(P)) + "-" + Letter(S) + Num(number(S)) + " >> " + Letter(S) +
                                            Num(number(P)),
                                        S, j.V == 1});
                    renumber(S, number(P));
                } else if (j.W == 2 && number(P) == number(S)) {
                    const std::int32_t free = storeys.Free(m.BeamTable[S].Number / divisor);
                    if (free == 0) continue;  // no number of its storey left to give
                    const std::int32_t before = number(P);
                    renumber(S, free);
                    run.rows.push_back({Letter(S) + Num(before) + "-" + Letter(S) + Num(m.BeamTable[S].Number) + " >> " +
                                            Letter(S) + Num(before) + "-" + Letter(S) + Num(free),
                                        S, j.V == 2});
                } else {
                    continue;
                }
                run.joints.insert(JointKey(P, S));
                changed = true;
                continue;
            }
            // The panel rule.
            if (panelListed[static_cast<std::size_t>(S)] || IsPanelRow(S)) continue;
            const std::int32_t n = s.Get(B::NextSpan);
            if (!ValidRow(n) || !IsPanelRow(n) || number(n) != number(S)) continue;
            const std::int32_t free = storeys.Free(m.BeamTable[S].Number / divisor);
            if (free == 0) continue;
            renumber(S, free);
            const std::string panel = Num(number(n));
            run.rows.push_back({Letter(S) + Num(m.BeamTable[S].Number) + "-" + common::ElementLetter("P") + panel + " >> " +
                                    Letter(S) + Num(free) + "-P" + panel,
                                S, run.last.W == run.last.V});
            run.joints.insert(JointKey(P, S));
            panelListed[static_cast<std::size_t>(S)] = true;
            changed = true;
        }
        if (!changed) break;
    }
    Cache = nullptr;
    RunLengths = nullptr;
    RunNumbers = run.numbers;
    return run.rows;
}

// Renumbers line member m's entry from its beam-table row.
void RefreshLineMember(std::int32_t k) {
    model::ProjectModel& m = model::Model;
    const model::BeamEntry& b = m.BeamTable[m.BeamCount + k];
    model::SlabBeamEntry& s = m.SlabBeamTable[k];
    s.Number = b.Number;
    s.V2 = b.Width;
    s.V3 = b.Depth;
    s.V4 = b.V4;
    s.V5 = b.LineAxis;
    s.V6 = b.StartAxis;
    s.V7 = b.EndAxis;
    s.V8 = b.FaceOffset;
    s.V9 = static_cast<std::int16_t>(std::nearbyint(b.StartLevel));
    s.V10 = static_cast<std::int16_t>(std::nearbyint(b.EndLevel));
    s.V11 = b.MaterialNumber;
    s.V15 = b.V17;
    s.V16 = b.V18;
    s.DiaphragmNumber = b.DiaphragmNumber;
    s.V13 = b.V20;
    s.BehaviourFactor = b.BehaviourFactor;
    s.V17 = b.V25;
}

// The floors' direction beams: by row and by member number. A row that
// went to a position with a number follows it there; a floor whose row is
// gone follows the beam that carried its stored number (the first position
// it went to). `formerNumbers` holds each former row's member number.
void RepointFloorBeams(const std::vector<std::int32_t>& newRow, const std::vector<std::int32_t>& formerNumbers) {
    model::ProjectModel& m = model::Model;
    const std::int32_t count = static_cast<std::int32_t>(newRow.size()) - 1;
    std::unordered_map<std::int32_t, std::int32_t> positionOfNumber;
    for (std::int32_t r = 1; r <= count; ++r) {
        const std::int32_t pos = newRow[static_cast<std::size_t>(r)];
        auto [it, added] = positionOfNumber.emplace(formerNumbers[static_cast<std::size_t>(r)], pos);
        if (!added && pos < it->second) it->second = pos;
    }
    using Floors = decltype(m.FloorTable);
    const std::int32_t floors = std::min<std::int32_t>(m.FloorCount, Floors::Upper);
    for (std::int32_t f = 1; f <= floors; ++f) {
        std::int32_t& beam = model::sheetfields::DirectionBeam(f);
        std::int16_t& row = model::sheetfields::DirectionBeamRow(f);
        if (row <= 0) continue;
        std::int32_t pos = 0;
        if (row <= count) {
            const std::int32_t to = newRow[static_cast<std::size_t>(row)];
            if (to >= 1 && m.BeamTable[to].Number != 0) pos = to;
        }
        if (pos == 0) {
            const auto found = positionOfNumber.find(beam);
            if (found != positionOfNumber.end()) pos = found->second;
        }
        if (pos < 1) continue;
        beam = m.BeamTable[pos].Number;
        row = static_cast<std::int16_t>(pos);
    }
}

bool ExistingBarsInUse() {
    return model::ResultFiles.ExistingRebarMode != 0 && rt::Files.IsOpen(model::ExistingRebarFileNo) &&
           rt::FileExists(model::Paths.ProjectBasePath + ".MED");
}

// The ".MED" records of the beams name their new rows.
void RepointExistingBars(const std::vector<std::int32_t>& newRow) {
    using M = model::MedRecord;
    if (!ExistingBarsInUse()) return;
    const long long records = rt::LOF(model::ExistingRebarFileNo) / 18;
    model::ProjectModel& m = model::Model;
    M r;
    for (long long k = 1; k <= records; ++k) {
        rt::Get(model::ExistingRebarFileNo, k, r);
        const std::int32_t code = r.Get(M::MemberKey);
        if (r.Get(M::PartNo) != 0 || code >= 10000 || code < 1 || static_cast<std::size_t>(code) >= newRow.size()) continue;
        const std::int32_t to = newRow[static_cast<std::size_t>(code)];
        r.Set(M::MemberKey, static_cast<std::int16_t>(to));
        rt::Put(model::ExistingRebarFileNo, k, r);
        if (m.BeamTable.InRange(to)) m.BeamTable[to].V25 = static_cast<std::int32_t>(k);
        if (to == code) continue;
        for (long long n = k + 1; n <= std::min(k + 2, records); ++n) {
            M next;
            rt::Get(model::ExistingRebarFileNo, n, next);
            if (next.Get(M::MemberKey) != code) continue;
            next.Set(M::MemberKey, static_cast<std::int16_t>(to));
            rt::Put(model::ExistingRebarFileNo, n, next);
        }
    }
}

// The segments of one beam share their existing end bars: along every run
// of positions with one member number, the first segment takes the end
// extras of each later one, and each later one the start extras of the
// first, both written back to ".MED".
void ExchangeRunEndBars(std::int32_t count) {
    if (!ExistingBarsInUse()) return;
    // The records name the new rows now: the links follow them.
    model::LinkExistingRebarFile();
    using K = model::BeamRebarRecord;
    model::RecordWorkBuffers& w = model::WorkBuffers;
    model::ProjectModel& m = model::Model;
    auto load = [&](std::int32_t row, int set) {
        w.BeamRebar[set] = K{};
        w.Rebar[set] = model::VerticalRebarRecord{};
        model::ExistingRebar.CorrosionPercent = 0;
        int kind = 0;
        model::UseExistingRebar(kind, row, set);
        return model::ExistingRebar.CorrosionPercent;
    };
    auto store = [&](std::int32_t row, int set, std::int32_t corrosion) {
        model::ExistingRebar.CorrosionPercent = corrosion;
        model::UpdateExistingRebarRecord(0, row, set);
    };
    for (std::int32_t first = 1; first <= count;) {
        std::int32_t last = first;
        while (last < count && m.BeamTable[last + 1].Number == m.BeamTable[first].Number) ++last;
        for (std::int32_t later = first + 1; later <= last; ++later) {
            const std::int32_t kc = load(first, 0), dc = load(later, 1);
            K& k = w.BeamRebar[0];
            K& d = w.BeamRebar[1];
            for (const auto f : {K::EndExtraTopDiameter, K::EndExtraTopCount, K::EndExtraBottomDiameter, K::EndExtraBottomCount})
                k.Set(f, d.Get(f));
            for (const auto f : {K::StartExtraTopDiameter, K::StartExtraTopCount, K::StartExtraBottomDiameter,
                                 K::StartExtraBottomCount})
                d.Set(f, k.Get(f));
            store(first, 0, kc);
            store(later, 1, dc);
        }
        first = last + 1;
    }
}

}  // namespace

SegmentRun WalkSegmentRun(std::int32_t S) {
    SegmentRun run;
    run.First = run.Last = S;
    if (!Cache || !ValidRow(S)) return run;
    std::vector<std::int32_t> back, forward;
    for (std::int32_t C = S, steps = 0;;) {
        const WalkStep w = StepBack(C);
        run.StartSupport = w.Support;
        if (C == S && steps >= 1) break;
        if (++steps > MaxWalkSteps) break;
        back.push_back(C);
        if (w.Next == 0) break;
        run.First = w.Next;
        NeighbourFlags(Record(w.Next), run.FlagN, run.FlagP);
        if (!w.On) break;
        C = w.Next;
    }
    for (std::int32_t D = S, steps = 0;;) {
        const WalkStep w = StepForward(D);
        run.EndSupport = w.Support;
        if (D == S && steps >= 1) break;
        if (++steps > MaxWalkSteps) break;
        forward.push_back(D);
        if (w.Next == 0) break;
        run.Last = w.Next;
        NeighbourFlags(Record(w.Next), run.FlagN, run.FlagP);
        if (!w.On) break;
        D = w.Next;
    }
    run.Length = RunLength(S, run.First, run.Last);
    run.Segments.assign(back.rbegin(), back.rend());
    if (forward.size() > 1) run.Segments.insert(run.Segments.end(), forward.begin() + 1, forward.end());
    return run;
}

std::vector<FeaRenameRow> PanelNamedBeamRenamings() { return Renamings(false); }

std::vector<FeaRenameRow> FiniteBeamRenamings() { return Renamings(true); }

bool ApplyFiniteBeamRenamings(const std::vector<FeaRenameRow>& rows, const std::vector<std::int16_t>& ticks) {
    model::ProjectModel& m = model::Model;
    const std::int32_t count = m.BeamTotal;
    bool ticked = false;
    for (std::size_t k = 0; k < rows.size(); ++k) ticked = ticked || (k < ticks.size() && ticks[k] != 0);
    if (!ticked || count < 1) return false;
    // The new numbers the run left, a segment of an unticked row back at its own.
    if (RunNumbers.size() != static_cast<std::size_t>(count) + 1) return false;
    std::vector<std::int32_t> numbers = RunNumbers;
    for (std::size_t k = 0; k < rows.size(); ++k)
        if ((k >= ticks.size() || ticks[k] == 0) && ValidRow(rows[k].Beam))
            numbers[static_cast<std::size_t>(rows[k].Beam)] = m.BeamTable[rows[k].Beam].Number;
    // Re-sort: ordinary beams by number and then along their line, the
    // line members by number.
    std::vector<std::int32_t> origin(static_cast<std::size_t>(count) + 1);
    std::iota(origin.begin(), origin.end(), 0);
    auto byNumber = [&](std::int32_t a, std::int32_t b) {
        return numbers[static_cast<std::size_t>(a)] < numbers[static_cast<std::size_t>(b)];
    };
    std::stable_sort(origin.begin() + 1, origin.begin() + 1 + m.BeamCount, [&](std::int32_t a, std::int32_t b) {
        if (numbers[static_cast<std::size_t>(a)] != numbers[static_cast<std::size_t>(b)]) return byNumber(a, b);
        const model::BeamEntry& ea = m.BeamTable[a];
        const double xa = ea.LineAxis > 2000 ? common::AxisCrossX(ea.LineAxis, ea.StartAxis)
                                             : common::AxisCrossY(ea.LineAxis, ea.StartAxis);
        const model::BeamEntry& eb = m.BeamTable[b];
        const double xb = eb.LineAxis > 2000 ? common::AxisCrossX(eb.LineAxis, eb.StartAxis)
                                             : common::AxisCrossY(eb.LineAxis, eb.StartAxis);
        return xa < xb;
    });
    if (count > m.BeamCount) std::stable_sort(origin.begin() + 1 + m.BeamCount, origin.end(), byNumber);
    // The beam table rebuilt; where each former row went.
    std::vector<model::BeamEntry> before(static_cast<std::size_t>(count) + 1);
    for (std::int32_t r = 1; r <= count; ++r) before[static_cast<std::size_t>(r)] = m.BeamTable[r];
    std::vector<std::int32_t> newRow(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t pos = 1; pos <= count; ++pos) {
        const std::int32_t from = origin[static_cast<std::size_t>(pos)];
        m.BeamTable[pos] = before[static_cast<std::size_t>(from)];
        m.BeamTable[pos].Number = numbers[static_cast<std::size_t>(from)];
        newRow[static_cast<std::size_t>(from)] = pos;
    }
    // The openings of beam walls name their beam by row.
    for (long k = 1; k <= m.OpeningTable.UBound(); ++k) {
        model::OpeningEntry& o = m.OpeningTable[k];
        if (o.V1 == 0) break;
        if (o.V2 != 1 && o.V2 != 2) continue;
        if (o.V1 > 27000) {
            const std::int32_t row = m.BeamCount + o.V1 - 27000;
            if (ValidRow(row)) o.V1 = static_cast<std::int16_t>(newRow[static_cast<std::size_t>(row)] - m.BeamCount + 27000);
        } else if (ValidRow(o.V1)) {
            o.V1 = static_cast<std::int16_t>(newRow[static_cast<std::size_t>(o.V1)]);
        }
    }
    std::vector<std::int32_t> formerNumbers(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t r = 1; r <= count; ++r) formerNumbers[static_cast<std::size_t>(r)] = before[static_cast<std::size_t>(r)].Number;
    RepointFloorBeams(newRow, formerNumbers);
    RepointExistingBars(newRow);
    ExchangeRunEndBars(count);
    for (std::int32_t k = 1; k <= m.SlabBeamCount; ++k) RefreshLineMember(k);
    return true;
}

void CheckFiniteBeamNames() {
    ++BuildingChecks.FiniteBeamNameRuns;
    FeaNameDialog.Rows = FiniteBeamRenamings();
    FeaNameDialog.RowTicks.clear();
    FeaNameDialog.RenameConfirmed = 0;
    if (FeaNameDialog.Rows.empty()) return;
    FeaNameDialog.StartMode = Startup.StartMode;
    ShowFeaNameDialog(std::to_string(FeaNameDialog.Rows.size()));
    gui::DoEvents();
    if (FeaNameDialog.RenameConfirmed != 1) return;
    if (!ApplyFiniteBeamRenamings(FeaNameDialog.Rows, FeaNameDialog.RowTicks)) return;
    // The project text is written anew after its backup (write, then rename)
    // and the analysis program runs on it.
    const std::string path = model::Paths.ProjectPath;
    rt::ReplaceFileWith(model::BackupPath(path), model::ScratchFileNo,
                        [&](const std::string& fresh) { rt::FileCopy(path, fresh); });
    rt::CloseAll();
    model::WriteProjectText(path);
    const std::string program = rt::FindProgram("VESKA1.EXE", model::Paths.ProgramFolder);
    if (!program.empty() && rt::StartProgram(program, {}, rt::WindowStyle::Hidden).Started()) {
        if (HandOvers.EndViewer) HandOvers.EndViewer();
        return;
    }
    // Not started: the viewer says so and goes on with its files open again.
    common::ShowProgramNotAvailable("VESKA1");
    model::ResultFileContext context;
    context.BasePath = model::Paths.ProjectBasePath;
    context.SeismicStoreyCount = common::NumberText.SeismicStoreyCount;
    model::OpenResultFileSet(context);
}

}  // namespace virmon
