#pragma once
// The coupled shear walls of a building: walls joined by short coupling
// beams, gathered into groups by plan position, and the couple Nv.C that a
// coupling beam's shear makes over the distance between its two walls. The
// on-screen report and the printed report group and sum alike; where they
// differ, the difference is a rule of CouplingRules. A beam's segments are
// the consecutive beam-table entries of its number, through the whole table
// (the entries appended after the frame's beams too).

#include <cstdint>
#include <vector>

#include "model/geometry/column_outline.h"

namespace engineering {

// The ".BEA" and ".COL" values the check reads, every record read once.
struct CouplingBeamValues {
    long StartColumn = 0, EndColumn = 0;
    long Previous = 0, Next = 0;
    double CutStart = 0, CutEnd = 0;  // rigid ends, m
    double ShearX = 0, ShearY = 0;    // at the start, first X and Y earthquake cases
    int Block = 0;
    int Coupling = 0;
};

struct CouplingPoint {
    double x = 0, y = 0;
};

struct CouplingMemberValues {
    int WallDirection = 0;
    long Linked = 0;        // the member it is linked to, 0 none
    long Below = 0;         // the record it stands on, 0 none
    long BottomStorey = 0;  // 0 on the foundation
    CouplingPoint Plan;
    double MomentX = 0, MomentY = 0;  // bottom Mx (first X case) and My (first Y case)
    int Block = 0;
};

struct CouplingRecords {
    std::vector<CouplingBeamValues> Beams;
    std::vector<CouplingMemberValues> Members;

    // Beams 1..beams and members 1..columns from the open ".BEA" and ".COL".
    void Read(long beams, long columns);
    const CouplingBeamValues& Beam(long b) const;
    const CouplingMemberValues& Member(long c) const;
};

struct CouplingRules {
    // How the walls' rectangles take the outline's margin.
    model::RectangleMargin OutlineMargin = model::RectangleMargin::AnyNonZero;
    // The beam segment goes first to the crossing routine (else the outline's edge).
    bool BeamSegmentFirst = true;
    // The least crossing status of the routine that counts as a crossing.
    int LeastCrossingStatus = 1;
    // Only the first segment of a beam starts a coupling.
    bool FirstSegmentsOnly = true;
    // A wall's group also goes to the member it is linked to (else the one it stands on).
    bool GroupLinkedMember = false;
    // The lever runs to the end of the beam's last segment (else to the end
    // axis of the segment itself).
    bool LeverToLastSegment = true;
};

// The on-screen report's rules: a beam's first segment starts a coupling, a
// polygon wall's crossings count where the beam line meets its edge, a group
// passes to the member a wall stands on, the lever runs to the end of the
// beam's last segment.
CouplingRules ScreenCouplingRules();
// The printed report's rules: every beam segment may start a coupling, a
// polygon wall's crossings count where the beam line meets its edge inside
// both, a group passes to the linked member, the lever runs to the segment's
// own end axis.
CouplingRules PrintedCouplingRules();

// The wall test along a beam: its length along the beam at least 1.4 m, at
// most three crossings of its outline by the beam line, and the distance
// through it (2 m unless crossed exactly twice) at least 1.5 m.
bool CouplingWallAccepted(double lengthAlong, int crossings, double through);

// The beam is short enough to couple its two walls: clear span at most
// 3.99 m and at most 0.8 times the two wall lengths.
bool CouplingSpan(double clearSpan, double startWallLength, double endWallLength);

// The groups: by column index and by beam-table entry (0 none), numbered
// 1..Groups; groups with coupling beams on fewer than 0.6 of the storeys are
// dropped and the others close up in their order.
struct CoupledGroups {
    std::vector<std::int32_t> ColumnGroup, BeamGroup;
    int Groups = 0;
};

// Beam-table entries 1..tried (at most `beams`) are tried; `columns` and
// `beams` size the lists.
CoupledGroups FindCoupledGroups(const CouplingRecords& rec, const CouplingRules& rules, long tried, long beams,
                                long columns);

// The couple of beam-table entry b's shears over the distance between its
// walls, X and Y (t·m).
void BeamCouple(long b, const CouplingRecords& rec, const CouplingRules& rules, double& nx, double& ny);

}  // namespace engineering
