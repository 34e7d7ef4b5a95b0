#pragma once
// The values of one shear and torsion check that the combination table, the
// redesign and the report share (lengths cm unless said, spans m, forces t,
// moments t·m, strengths kg/cm²).

#include <cstdint>
#include <string>

#include "engineering/design/beam_shear_torsion.h"
#include "model/results/records.h"
#include "platform/rt/table.h"

namespace virmon {

struct ShearTorsionRow {
    double V1 = 0, V2 = 0, T1 = 0, T2 = 0;  // at the left and right critical sections
    double Left = 0, Right = 0;              // check values of the two ends
    bool FailLeft = false, FailRight = false;
    std::string Text;
};

// The records of a check: each is read or copied whole before the check
// looks at it, so a work used again for the next line needs none of them
// made afresh.
struct ShearTorsionRecords {
    model::BeamRecord FirstRecord, LastRecord;
    model::BeamRebarRecord Rebar;   // the given element's, span spacing 0 read as 25
    model::BeamRebarRecord InWork;  // the record read last (by the redesign)
};

// The combination rows of a check: the forming of the rows writes every
// value of every row before anything reads it, and the report's texts where
// it forms them (the report, which alone reads them), so a work used again
// for the next line needs no row made afresh.
struct ShearTorsionRows {
    rt::Table<ShearTorsionRow, 1, 14> Rows;
};

// The values of a check, made afresh for every line.
struct ShearTorsionValues {
    std::int32_t Beam = 0, First = 0, Last = 0;
    bool Aci = false;
    std::int16_t EndCode = 0;      // of the first element, for both ends
    double bw = 0, h = 0, c = 0;
    double Sx = 0, x1 = 0, y1 = 0;
    double dL = 0, dR = 0;         // end depths, as the support depth check left them
    double Ln = 0, aL = 0, aR = 0, aLc = 0, aRc = 0, LoadSpan = 0;
    double fck = 0;        // class table value (√ of it is √fc')
    double fctd = 0, fywd = 0, fyd = 0, phi = 1;
    double s = 25, se = 0;         // span and end-zone stirrup spacing
    // The section's capacities (d, Vc, Vr, Tcr, the ACI limit, ...).
    engineering::BeamShearTorsionSection Section;
    float DeadFactor = 1.4f, LiveFactor = 1.6f;

    // The redesign.
    std::int32_t GovernLeft = 0, GovernRight = 0;  // rows, 0 none
    bool LineFails = false;
    double Vmax = 0;
    double AvsL = 0, AtsL = 0, AslL = 0, AosL = 0;
    double AvsR = 0, AtsR = 0, AslR = 0, AosR = 0;
    bool GovernIsLeft = false;
    double Required = 0, AslRequired = 0, StoredAs = 0, Provided = 0;
    bool Suffice = false, Redesigned = false;
    std::int32_t NewDiameter = 0, NewSets = 0;
    double Ratio = 0;               // total longitudinal ratio of the side-bar step, 0 when it did not run
};

struct ShearTorsionWork : ShearTorsionRecords, ShearTorsionRows, ShearTorsionValues {};

// The redesign of the line's stirrups and torsion side bars, written back
// into ".KMX" (every mode).
void RedesignShearTorsionBars(ShearTorsionWork& w);

// The combination table and the summary lines in the pending report list.
void WriteShearTorsionReport(const ShearTorsionWork& w);

}  // namespace virmon
