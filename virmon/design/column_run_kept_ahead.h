#pragma once
// The first answers of a batch's columns worked out ahead of the column
// run's design ahead (which runs each column's design up to its cases), on
// two threads of their own: each column's shear demand, its least-axial
// seismic pairs and the first tie requirements its design asks for (from
// the inputs the threads expect them to be asked with). The threads work
// from copies of each column's ".COL" and reinforcement records as they
// stand at the batch's start, read on the run's thread, and from copies of
// the run's values; they read no file and write no shared state. The run's
// thread takes an answer only where every byte it was worked out from
// equals the byte its own computation would read; any other answer (a
// record changed since, an ask not expected, an answer the threads have not
// reached yet) it works out as before. What it takes it keeps as its own
// (KeptColumnAnswers), so the walk finds it there as before.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engineering/design/column_design_forces.h"
#include "engineering/design/column_shear.h"
#include "model/results/records.h"
#include "virmon/columns/tie_requirement.h"
#include "virmon/design/column_run_kept.h"

namespace virmon {

// A shear demand reads the member's shears and strong-column factors (the
// run's load combinations and factors stay as they are through a run).
constexpr std::size_t ShearDemandBytes = 22 * 4 * 2 + 2 * 4;
using ShearDemandInputs = KeptInputs<ShearDemandBytes>;
ShearDemandInputs ShearDemandInputsOf(const model::VerticalMemberRecord& col);
engineering::ShearDemand WorkOutShearDemand(const model::VerticalMemberRecord& col,
                                            const std::vector<engineering::UserCombination>& combinations,
                                            double deadFactor, double liveFactor);

// The least-axial seismic pairs of a member record, with the run's seismic
// settings and the live-load reduction switch (option 25.1).
struct LeastAxialPairs {
    std::int32_t status1 = 0, status2 = 0;
    double N1 = 0, M1 = 0, N2 = 0, M2 = 0;
};
LeastAxialPairs WorkOutLeastAxialPairs(const model::VerticalMemberRecord& col,
                                       const engineering::SeismicCaseSettings& run, double reductionSwitch);
// Whether two member records hold the same bytes wherever the pairs read
// them: the forces, moments and shears of every case, the live-load
// participation and the rigid end zones.
bool SamePairInputs(const model::VerticalMemberRecord& a, const model::VerticalMemberRecord& b);

// What a column's shear step reads besides its records and table entry:
// the values of the materials in effect and the run's (on the run's thread).
struct ColumnShearSettings {
    std::int32_t DesignMethod = 1, ConcreteCodeIndex = 0, SeismicCodeIndex = 0, ConfinementShapeMask = 0;
    double HighDuctility = 0, fck = 0, fyk = 0, SteelFactor = 0, ConcreteFactor = 0, TensionFactor = 0, Cover = 0,
           WallMinWebRatio = 0, ConcreteTensionRuleOption = 0, Phi = 0;
};
ColumnShearSettings ColumnShearSettingsInWork();
// The shear step's inputs of column `member` of section kind `shape` from
// its records (a polygon's outline left to the caller); reads no state a run
// writes.
engineering::ColumnShearInput ColumnShearInputOf(std::int32_t member, std::int32_t shape,
                                                 const model::VerticalMemberRecord& col,
                                                 const model::VerticalRebarRecord& rec, const ColumnShearSettings& s);

// The tie requirements the design of rectangular column `member` (not a
// wall) asks for first, as expected from its records at the batch's start,
// its demand and its materials' settings: its shear step's cross-tie check
// on the reinforcement record in the file (given the step's shear area where
// it has none) without a tie area demand, then its tie layout on the record
// in work with the step's shear area and the demand the step gives it (its
// confinement ratio, the least ratio, or none); then those of its bar
// design's shear step and tie layout, on the record the check left in the
// file. Each is followed by the same ask of the record it leaves.
// `ask(ratio, member, rebar, selector)` for each, which is to leave `rebar`
// as the requirement does.
void ExpectedTieRequirements(std::int32_t member, const model::VerticalMemberRecord& record,
                             const model::VerticalRebarRecord& rebar, const ColumnShearSettings& settings,
                             std::int16_t minTieDiameter, const engineering::ShearDemand& demand,
                             const std::function<void(double, const model::VerticalMemberRecord&,
                                                      model::VerticalRebarRecord&, int)>& ask);

// Starts the answers of `columns` (column table entries) on the answer
// threads; those of the batch before are dropped. On the run's thread,
// while a KeptColumnAnswers lives.
void StartAnswersAhead(const std::vector<std::int32_t>& columns);
// The same for batches ahead of their taking (the batch after the next,
// while the next is walked; the first two at once): the threads have the
// walk's time for them as well as their taking's. A StartAnswersAhead in the
// same run of columns that stand in a row among them leaves them going (any
// other starts afresh). What a thread worked out is taken, as ever, only
// where its inputs are byte for byte those of the ask; a record the walk
// changes meanwhile is worked out again at its ask.
void StartAnswersEarly(const std::vector<std::int32_t>& columns);
// Stops the threads' work and drops the answers.
void EndAnswersAhead();

// The answer the threads worked out for `member` from these inputs, byte for
// byte, or null (on the run's thread, while its answers are kept).
const engineering::ShearDemand* ShearDemandAhead(std::int32_t member, const ShearDemandInputs& in);
const LeastAxialPairs* PairsAhead(std::int32_t member, const model::VerticalMemberRecord& col);
const KeptTieRequirement* TieRequirementAhead(std::int32_t member, const TieRequirementInputs& in);
// Asks for the lines of `member`'s answers ahead of its design (a thread
// wrote them on its core), so that their way over overlaps the design of
// the column before; reads and writes nothing.
void PrefetchAnswersAhead(std::int32_t member);

// The answers the run's thread took from those worked out ahead.
struct AnswersAheadCounts {
    std::size_t demands = 0, pairs = 0, requirements = 0;
};
extern AnswersAheadCounts AnswersTakenAhead;

}  // namespace virmon
