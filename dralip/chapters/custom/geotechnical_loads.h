#pragma once
// The foundation loads for the geotechnical report (a custom table): the
// building summary and foundation base areas, the forces every column and
// shear wall on the foundation passes to it under the six combinations of
// the ductile-design seismic effects (TBDY2018 4.10.3), the foundations'
// own weight and floor load, the totals with the overturning moments of the
// storey seismic forces, the load inclination of the bearing formula
// (TBDY 16.8.3.2) and, on request, the mat soil-stress pages of the raft
// program TUMBEL.

#include <array>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace dralip {

// The load cases of a member's lower end, 1..22 (index 0 unused), t and m:
// axial force N, moments A and B about its first and second local axis and
// shears C and D along them.
struct MemberEndForces {
    std::array<double, 23> N{}, A{}, B{}, C{}, D{};
};

MemberEndForces EndForcesOf(const model::VerticalMemberRecord& record);

// The factors of the six combinations.
struct CombinationFactors {
    double DeadG = 1.0;        // γG of combination 3 (1.2 with the dialog's "G >> 1.2G")
    double DesignDead = 1.4;   // γGu
    double DesignLive = 1.6;   // γQu
    double Live = 1.0;         // n, the live-load participation of the member
    double Vertical = 0.0;     // v = 0.2 SDS
};

// One row of the member table (t, m): forces along and moments about the
// plan directions, and the axial force.
struct CombinationRow {
    double Fx = 0, Fy = 0, Fz = 0, Mx = 0, My = 0;
};

// The six rows 1, 2, 3X, 3Y, 4X, 4Y of a member turned by the angle whose
// cosine and sine are given; a wall's moments are halved (each end takes
// half) and its seismic axial force keeps its sign.
std::array<CombinationRow, 6> CombinationRows(const MemberEndForces& f, double cosine, double sine, bool wall,
                                              const CombinationFactors& k);

// Whether a wall turned by the angle of the given cosine and sine takes both
// its axes reversed: |sine| above 0.7 (compared in single precision) with
// the turned X shear of case 9 and the turned Y shear of case 11 both
// negative.
bool WallAxesReversed(const MemberEndForces& f, double cosine, double sine);

// The totals of the six combinations (t, m). Fx and Fy of rows 1 and 2 stay 0.
struct FoundationTotals {
    std::array<double, 6> Fx{}, Fy{}, Fz{};
    void Add(const std::array<CombinationRow, 6>& rows);
};

// β of the inclination factor, degrees: the larger of atan(√(Fx² + Fy²) / Fz)
// of combinations 3X and 3Y; a vertical total of 0 counts as 1.
double LoadInclination(const FoundationTotals& totals);

// The foundations' own weight Gf and the floor load Qf they carry (t):
// continuous footings, single footings, tie beams, mats and the slabs at
// foundation level (or of a catalogue ribbed system).
struct FoundationWeight {
    double Gf = 0, Qf = 0;
};
FoundationWeight SumFoundationLoads();

// Whether the project has a foundation of any kind.
bool ProjectHasFoundation();

// The raft program's page file of the project ("<base>_GEO.GPR") and the
// call that makes it: the program and its one argument "<base>^2". The base
// is the data folder and the project name cut before its first ".".
std::string GeotechnicalBasePath();
struct RaftPagesCall {
    std::string Program = "TUMBEL.EXE";
    std::vector<std::string> Args;
};
RaftPagesCall RaftPagesCallFor(const std::string& basePath);

// The mat soil-stress pages: runs TUMBEL when its page file is missing and
// the raft files ".SO1" and ".RAD" exist (a program missing from the
// program folder gets the "not available" message and the table goes on),
// then copies the page file into the job when it exists.
void AppendMatSoilStressPages();

// The table; `factoredDead` is the dialog's "G >> 1.2G" and `matPages` its
// mat soil-stress box.
void PrintGeotechnicalFoundationLoads(bool factoredDead, bool matPages);

}  // namespace dralip
