#pragma once
// Punching of a single footing around the column (or column group) it
// carries: fourteen combinations of the first column's foot forces, the
// moment-transfer factors of the active code, the governing pair written
// into the footing's design record. Forces in t, moments in t·m, lengths
// in cm, strengths in kg/cm².

#include <array>
#include <cstdint>

#include "engineering/punching/footing_punching_rows.h"
#include "virmon/punching/footing_section.h"

namespace virmon {

// The foot forces of the first column by load case 1..12 (index 0 not used)
// and the factors of the check.
struct FootingPunchingInputs {
    std::array<double, 13> N{}, Mx{}, My{};
    double DeadFactor = 0, LiveFactor = 0;  // γG, γQ of the first load combination
    double LiveReduction = 1;               // n, on N only
    double Fctd = 0;
    bool Aci = false;
    double GravityPhi = 0, SeismicPhi = 0;  // code table entries 4 and 5 (ACI 318)
    double ColumnSize = 0;                  // D, the diameter of a circular column
};

// A combination's row: its case, N, 0.4·|M|, factors, forces and resistances.
using FootingPunchingRow = engineering::FootingPunchingRow;

struct FootingPunchingResult {
    std::array<FootingPunchingRow, 14> Rows{};
    double Vpr = 0;
    // The governing values per direction.
    double Vdx = 0, Vdy = 0, Vpx = 0, Vpy = 0;
    double MomentX = 0, MomentY = 0, GammaX = 0, GammaY = 0, PhiX = 0, PhiY = 0;
    std::int32_t Status = 0;  // 1 fails in X or in Y
    double Vp = 0, Vd = 0;    // the pair the design record receives
};

// The combinations, factors, governing rows and verdict for a built section.
FootingPunchingResult FootingPunchingVerdict(const FootingPunchingSection& s, const FootingPunchingInputs& in);

// Distinct tie beams framing into the footing's first column at its level.
void CountFootingTieBeams(std::int32_t& footing, std::int32_t& count);

// While one lives (a run over every footing), the tie beams of ".THE" are
// read once and indexed by their columns; outside one each count reads the
// records itself. The counts are the same.
class FootingTieBeamIndexScope {
public:
    FootingTieBeamIndexScope();
    ~FootingTieBeamIndexScope();
    FootingTieBeamIndexScope(const FootingTieBeamIndexScope&) = delete;
    FootingTieBeamIndexScope& operator=(const FootingTieBeamIndexScope&) = delete;
};

// The check of single footing `footing` (its entry in the footing table)
// for the loaded current foundation record and its design record
// (FoundationDesign.Design[0]); writes Vp, Vd and the tie-beam count into
// that record and puts it to ".TMX" at `record`. mode 1 silent, 0 or less
// also shows the check. status: 0 passes, 1 fails, 5 no check needed
// (shown); unchanged when the footing has no column or no section.
void DrawFootingPunchingCheck(std::int32_t footing, std::int32_t mode, std::int32_t& status, std::int32_t record);

// The section and verdict of the last check (for its display).
struct FootingPunchingState {
    FootingPunchingSection Section;
    FootingPunchingResult Result;
    std::int32_t TieBeams = 0;
    std::int32_t Column = 0;  // the first column's entry of the column table
    double Fctd = 0;
    bool Aci = false;
};
extern FootingPunchingState FootingPunching;

}  // namespace virmon
