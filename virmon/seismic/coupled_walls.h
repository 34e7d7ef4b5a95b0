#pragma once
// The coupled shear walls of the on-screen seismic report (TBDY 2018 and
// IBC 2015): pairs of walls joined by short coupling beams, gathered into
// groups by plan position; per group the share Nv.C / Movtr of the base
// overturning moment that the coupling beams carry as a couple of axial
// forces, the conclusion on the behaviour factor R, the coupling flag of
// every beam in ".BEA" and, when coupling beams run both ways, the offer of
// the R and tie-beam arrangement.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/seismic/report_lines.h"
#include "virmon/seismic/seismic_report.h"

namespace virmon {

struct CoupledWallState {
    std::vector<int32_t> ColumnGroup;  // by column index, 0 none
    std::vector<int32_t> BeamGroup;    // by beam-table entry, 0 none
    int32_t Groups = 0;
    int32_t Passing = 0;
    // The Movtr sums of the passing groups, X and Y.
    double PassingMomentX = 0, PassingMomentY = 0;
};
extern CoupledWallState CoupledWalls;

// The wall test along a beam: its length along the beam at least 1.4 m, at
// most three crossings of its outline by the beam line, and the distance
// through it (2 m unless crossed exactly twice) at least 1.5 m.
bool CouplingWallAccepted(double lengthAlong, int crossings, double through);

// The beam is short enough to couple its two walls: clear span at most
// 3.99 m and at most 0.8 times the two wall lengths.
bool CouplingSpan(double clearSpan, double startWallLength, double endWallLength);

// The mark of a group's ratio Nv.C / Movtr (judged in single precision) and
// whether the group passes.
std::string CoupledRatioMark(double ratio, bool& passes);

// The R of the system the tie-beam arrangement starts from: the R before
// any arrangement, or, while none was made, the R of the structural system
// class (the project's R when the class has none).
double TieBeamBaseR(const SeismicReportInputs& in);

// The section (nothing under codes other than 6 and 8).
void CoupledWallBaseMomentCheck(ReportLines& out, const SeismicReportInputs& in);

}  // namespace virmon
