#pragma once
// How many tie legs a rectangular column needs across each side and how many
// of them are cross-ties, from the confinement ratio, the transverse steel
// the column design asks for and the largest distance allowed between held
// longitudinal bars. Nothing is drawn or written: the caller keeps the
// reinforcement record (and writes it) when it wants what was stored.
//
// b is the column's first size and h its second (cm); legs "parallel to b"
// hold one bar on each face of length h. `member` is the member's ".COL"
// record, `rebar` the reinforcement record in work; `selector` 0 marks it as
// the current record, any other value as the second buffer.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/results/records.h"
#include "virmon/design/column_run_kept.h"

namespace virmon {

struct TieRequirement {
    std::int32_t LegsAcrossB = 0;  // legs parallel to b
    std::int32_t LegsAcrossH = 0;  // legs parallel to h
    std::int32_t CrossTiesFirst = 0;
    std::int32_t CrossTiesSecond = 0;
};

// Also fills in an unset confinement spacing (from the design run's tie
// spacing rule) and an unset middle spacing (25) of `rebar`.
TieRequirement ColumnTieRequirement(std::int32_t column, double confinementRatio, const model::VerticalMemberRecord& member,
                                    model::VerticalRebarRecord& rebar, int selector);

// A requirement as a column run keeps it (column_run_kept.h): the bytes of
// everything it reads that a run may change, and the answer with the two
// spacings it stores in the reinforcement record.
constexpr std::size_t TieRequirementInputBytes = 72;
using TieRequirementInputs = KeptInputs<TieRequirementInputBytes>;
struct KeptTieRequirement {
    TieRequirement r;
    std::int16_t confined = 0, middle = 0;
};
TieRequirementInputs TieRequirementInputsOf(std::int32_t column, double confinementRatio,
                                            const model::VerticalMemberRecord& member,
                                            const model::VerticalRebarRecord& rebar, int selector);
// The requirement worked out afresh, its spacings stored in `rebar`. Where
// the confinement zone does not cover the lap splice (option 20.6 not 1) it
// reads, besides its inputs, only what stays as it is through a run (the
// options, the project's tables and the run's options), so that a thread
// of its own may work it out.
KeptTieRequirement WorkOutKeptTieRequirement(std::int32_t column, double confinementRatio,
                                             const model::VerticalMemberRecord& member,
                                             model::VerticalRebarRecord& rebar, int selector);

// The two leg counts of an ordinary column, each at least 2; a wall-like
// member (wall direction above 0) leaves both as they are.
void SetColumnTies(std::int32_t column, std::int32_t& legsAcrossB, std::int32_t& legsAcrossH,
                   const model::VerticalMemberRecord& member, model::VerticalRebarRecord& rebar, int selector);

// SetColumnTies, handing back the requirement it asked (none of a
// wall-like member) and whether asking it again of the record it left would
// give the same requirement and store nothing new: so where the ask left
// both spacings as they were, or a confinement spacing in the record (the
// requirement then works with the two spacings as they stand and fills in
// neither; the rule's confinement spacing it may fill in lies in 5-15 cm,
// so the record holds the spacing it worked with). Where the ask filled in a
// middle spacing of a record with no
// confinement spacing, the next ask may store the rule's confinement
// spacing of the current record.
struct AskedTieRequirement {
    TieRequirement r;
    bool sameAskedAgain = false;
};
std::optional<AskedTieRequirement> SetColumnTiesAsked(std::int32_t column, std::int32_t& legsAcrossB,
                                                      std::int32_t& legsAcrossH, const model::VerticalMemberRecord& member,
                                                      model::VerticalRebarRecord& rebar, int selector);

// What SetColumnTies stores in `rebar`, without the leg counts: the
// unset spacings the requirement fills in.
void FillInTieSpacings(std::int32_t column, const model::VerticalMemberRecord& member, model::VerticalRebarRecord& rebar,
                       int selector);

// Works out the two cross-tie counts of a column or of a wall-like column's
// end zones and stores them in `rebar`.
void ColumnTieCheck(std::int32_t column, const model::VerticalMemberRecord& member, model::VerticalRebarRecord& rebar,
                    int selector);
// The same of a record that `asked` (SetColumnTiesAsked of the same
// column, member, record and selector) was asked of and that has not changed
// since where the requirement reads it: the counts of the requirement asked,
// where asking it again gives the same.
void ColumnTieCheck(std::int32_t column, const model::VerticalMemberRecord& member, model::VerticalRebarRecord& rebar,
                    int selector, const std::optional<AskedTieRequirement>& asked);

// The wall direction code of the member: 0 column, 1 wall along X, 2 along Y.
int WallDirectionCode(const model::VerticalMemberRecord& member);

// Option values the column tie routines read.
struct ColumnTieOptionValues {
    double Cover = 0;          // c, cm
    double SpacingLimit = 25;  // S0, cm, at least 25
    double TieFactor = 0;      // k, multiple of the tie diameter
    double MinimumBar = 0;     // mm
    double LapZone = 0;        // 1: the confinement zone covers the lap splice
    double WallRatio = 0;      // W
    double EndZoneLength = 0;  // Lmin, cm
    double CriticalB = 0, CriticalD = 0;  // gB, gD
    double FactorB = 0, FactorD = 0;      // fB, fD
    // The least clear spacing of column bars (cm); the options file holds no
    // place for it, so it is this setting's default.
    double BarClearSpacing = 2.5;
};
ColumnTieOptionValues ColumnTieOptions();

}  // namespace virmon
