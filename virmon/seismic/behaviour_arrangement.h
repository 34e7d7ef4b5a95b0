#pragma once
// The behaviour factor arrangement: what the arrangement dialog shows and
// applies from the proposals the seismic report left per block
// (BehaviourArrangement.Table): the R offered on opening, the block list with
// the present and the proposed R, the ductility choice, and on OK the new
// behaviour factors of the building and the own R of every member.
//
// The R typed by the engineer is checked before anything is applied: a
// text that does not start with a behaviour factor between 1 and 10 is
// refused and changes nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "virmon/seismic/wall_share_totals.h"

namespace virmon {

struct ArrangementInputs {
    int32_t SeismicCode = 0;
    int32_t SystemClass = 0;
    float Rx = 0, Ry = 0;             // the project's behaviour factors
    double BaseRx = 0, BaseRy = 0;    // R of the system before any arrangement (0: none yet)
    float HighDuctility = 0;          // 1.0 for the high-ductility class
    int32_t BlockCount = 0;
    int32_t ReferenceStorey = 0;      // storeys below it are common to all blocks
    std::array<float, 13> SystemR{};  // R per system class (TBDY 2018)
};

struct ArrangementDialogState {
    int32_t SelectedBlock = 0;
    int32_t HighDuctility = 0;  // 1: column 2 of the table, 0: column 3
    float SelectedR = 0;
    bool Loaded = false;
    int32_t ChosenSystemClass = 0;
    bool OptionsVisible = true;  // the ductility choice (hidden under TBDY 2018 and IBC2015)
    bool TieBeams = false;       // a tie-beam arrangement is proposed and ticked
    std::string RText;           // the building R box
};

// Opening the dialog (the block list is filled as well).
ArrangementDialogState OpenArrangement(const ArrangementInputs& in, BehaviourArrangementState& a);

// The rows of the block list: block, present R, new R. Fills the proposals a
// block lacks with the default proposal.
std::vector<std::array<std::string, 3>> ArrangementBlockRows(const ArrangementDialogState& d, const ArrangementInputs& in,
                                                             BehaviourArrangementState& a);

// A click on a ductility option (0 high, 1 nominal).
void ChooseDuctility(ArrangementDialogState& d, const ArrangementInputs& in, const BehaviourArrangementState& a, int option);

// The R of the building box: its leading number (a decimal comma is taken);
// none when it is not a behaviour factor between 1 and 10.
std::optional<float> ArrangementR(std::string_view text);

// A member whose own R the arrangement sets.
struct ArrangementTarget {
    bool Beam = false;
    int32_t Storey = 0;
    int32_t RowA = 0, RowB = 0;  // diaphragm rows of its two ends (a column: RowA)
    bool CouplingBeam = false;   // a beam the seismic report found coupling two walls
    float R = 0;                 // the result
};

struct ArrangementResult {
    float Rx = 0, Ry = 0;
    double BaseRx = 0, BaseRy = 0;
    int32_t SystemClass = 0;
};

// OK: the new factors and every target's own R (rounded to two decimals,
// half to even). Nothing when the typed R is refused.
std::optional<ArrangementResult> ApplyArrangement(const ArrangementDialogState& d, const ArrangementInputs& in,
                                                  const BehaviourArrangementState& a, std::vector<ArrangementTarget>& targets);

}  // namespace virmon
