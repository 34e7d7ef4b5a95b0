#pragma once
// The column pass of the shear-wall base check: for every column on a plan
// position with a section its section area and wall class, its gravity load
// and plan extremes per storey row, the basement wall areas, its seismic
// shears per row, its base reaction row ("S" row, columns on the foundation)
// and, for a wall-like column at the base, its line of the per-block
// shear-wall table with the wall moment totals; then the storey areas.
//
// The pass reads each column as a `BaseColumn`, gathered from the model
// tables and the ".COL" records by BaseColumnsOfProject, and writes into
// `StoreyForces` (storey_seismic_forces.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "virmon/seismic/element_lower_end.h"
#include "virmon/seismic/storey_seismic_forces.h"

namespace virmon {

// The forces of one vertical-member record (".COL" or ".SWL") that the base
// check uses, for the load cases G (1), Q (2), EX (9) and EY (11): index 0
// G, 1 Q, 2 EX, 3 EY.
struct MemberCaseForces {
    double N[4] = {0, 0, 0, 0};
    double Mb1[4] = {0, 0, 0, 0}, Mb2[4] = {0, 0, 0, 0};  // moments of the connected members
    double M1[4] = {0, 0, 0, 0}, M2[4] = {0, 0, 0, 0};    // the member's own moments
    double V1[4] = {0, 0, 0, 0}, V2[4] = {0, 0, 0, 0};
};

MemberCaseForces CaseForcesOf(const model::VerticalMemberRecord& r);

struct BaseColumn {
    int32_t Index = 0;   // column-table index
    int32_t MaterialNumber = 0;
    int32_t Number = 0;  // storey * divisor + plan position
    int32_t Storey = 0, Node = 0;
    int32_t NodeKind = 0;  // 0 none, 1 rectangle, 2 circle, 3 polygon
    double Width = 0, Depth = 0;    // cm (a circle: diameter and inner diameter)
    double Offset1 = 0, Offset2 = 0;  // offset codes, mm
    double Angle = 0;      // degrees
    double NodeLevel = 0;  // m
    double CrossX = 0, CrossY = 0;  // the crossing of the position's axes, m
    double BottomLevel = 0;         // m
    int32_t Flags = 0;              // bit 0: out of the edge tracking
    int32_t WallKind = 0;           // 0 column, 1 wall in X, 2 in Y, 3 both
    int32_t EndZoneFlags = 0;       // bit 0 end-zone column in X, bit 1 in Y
    // A polygon section: its outline points (cm, about the plan position,
    // not turned) and whether its wall class is fixed.
    std::vector<double> PolygonX, PolygonY;
    int32_t ClassFixed = 0;
    int32_t PolygonEntry = 0;  // its entry in the polygon column table, 0 none
    // From the record.
    int32_t SecondJoint = 0;   // field 2
    int32_t BottomStorey = 0;  // 0 on the foundation
    int32_t Linked = 0;        // the record one storey up, 0 none
    int32_t FurtherStorey = 0; // field 8
    int32_t WallMember = 0;    // positive: the column belongs to a wall
    int32_t Row = 0;           // diaphragm row of its top
    int32_t RowOneExcluded = 0;
    int32_t ReachesBase = 0;
    int32_t BlockByte = 0;
    int32_t EdgeCode = 0, SecondEdgeCode = 0;
    double StoredAreaX = 0, StoredAreaY = 0;  // cm2, polygon sections
    MemberCaseForces Forces;
    // The record one storey up (a negative wall shear on a common row takes
    // its shears): its number, row and shears.
    int32_t UpperNumber = 0, UpperRow = 0;
    MemberCaseForces UpperForces;
    // The column's moments in X and Y at both its ends (connected-beam and
    // own moments), which the chain walk of the base forces adds up the
    // members linked above it, and those of its top end alone, which a chain
    // that leaves the wall's position takes off again; its base shears.
    double ChainMomentX = 0, ChainMomentY = 0;
    double TopMomentX = 0, TopMomentY = 0;
    // The column's own bottom moments in X and Y: the base moments are never
    // smaller than these in the same sense.
    double OwnBottomMomentX = 0, OwnBottomMomentY = 0;
    // The record's end moments about its two axes as they stand, case 9
    // ([0]) and case 11 ([1]): a chain walk turns the members linked above
    // with the angle of the column it starts from.
    double RecordTopX[2] = {0, 0}, RecordBottomX[2] = {0, 0};
    double RecordTopY[2] = {0, 0}, RecordBottomY[2] = {0, 0};
    double BaseShearX = 0, BaseShearY = 0;
    int32_t Joined = 0;  // a further column joined to it, 0 none
    double PlanX = 0, PlanY = 0;  // the section centre, set by the pass (m)
    // The record's plan point (m) and the area of the column's built plan
    // outline (cm2): a coupled-wall group's centroid and arms take these.
    double RecordPlanX = 0, RecordPlanY = 0;
    double OutlineArea = 0;
};

// The base forces of a column in X and Y, each column counted once per
// pass: the first call gives its shears and its base moments, every later
// call zeros in all four. The base moments are the column's own end moments
// (the caller's values when an earlier walk took them) with those of the
// members linked above it that no walk took yet, each member once per pass;
// a polygon wall's walk stops at the first member of another plan position
// and takes the top-end moments of the last member added off again; under
// finite-element blocks the members above add only negative Y moments; the
// sums are raised to the own bottom moment where that is larger in the same
// sense, and in the plain-component mode under TBDY2018 are the own bottom
// moments. `all` holds the pass's columns in column-table order.
void ColumnBaseForcesXY(const BaseColumn& c, const std::vector<BaseColumn>& all, double& mx, double& my, double& vx,
                        double& vy);

// The section of a column: area (cm2), wall class, centre offset (cm) and
// the placement and force angles (rad).
struct ColumnSection {
    double Area = 0;
    int32_t Class = 0;
    double OffsetX = 0, OffsetY = 0;
    double PlaceAngle = 0, ForceAngle = 0;
    int32_t Direction = 0;  // rectangles: 1 along X (b > h), 2 along Y
};
ColumnSection SectionOfColumn(const BaseColumn& c);

// The angle (radians) that turns the column's forces into X and Y: its
// placement angle for a rectangle, signed by which side is the longer;
// 0 for a circle or a polygon.
double ForceAngleOf(const BaseColumn& c);

// The base-check inputs beyond the report's.
struct BaseCheckInputs {
    int32_t ColumnDivisor = 100;
    double BasementTopRowX = 0, BasementTopRowY = 0;
    float SdsDD2 = 0;
    int32_t WorkshopModel = 0;  // both workshop switches of a finite-element workshop model set
    int32_t BeamDivisor = 100;
    bool FeaResults = false;    // the finite-element results are shown
    // The drifts |dX|, |dY| of an element (a column index, 10000 + a
    // wall panel's beam entry) under seismic case 1..4 in the
    // finite-element results; unset: the joint results of the report.
    std::function<EndDisplacements(int element, int caseNo)> EndDrift;
};

// The finite-element form of a row's edge members: per side of the row's
// mass centre the member of the largest drift, in X from cases 1 and 2 and
// in Y from cases 3 and 4 (the drifts and the coordinates compared with
// `tolerance`: 0 for columns, 0.5 for wall panels).
void TrackDriftEdges(const BaseCheckInputs& bc, int row, int member, double x, double y, double tolerance);

// The cells of one direction of a shear-wall line: dashes when the wall does
// not count in the direction; under TDY2007 its shear; else its own,
// connected and total moments and, under TBDY 2018, the ratio of the total
// to the base moment (the block's when there are blocks), a dash without a
// base moment or below SDS 0.5. A ratio above 1/3 sets the block's bit in
// `mask` (blocks below 17); `highBlocksPass` gives blocks from 17 on the
// pass mark. The number printed is the ratio judged, or with
// `printedAgainstBuilding` the total over the whole building's base moment
// whatever the judging moment.
std::string WallLineCells(const SeismicReportInputs& in, float sdsDD2, bool counts, double ownShown, double connected,
                          double total, double shear, double baseMoment, float blockMoment, int block,
                          bool highBlocksPass, uint32_t& mask, bool printedAgainstBuilding);

// One line of the base reaction table: into the hidden list box of the
// main window (when there is one) and the pass's own copy.
void AddReactionLine(const std::string& line);

// The pass (inside StoreySeismicForces, after the storey table).
void ColumnBaseCheck(const SeismicReportInputs& in, const BaseCheckInputs& bc, std::vector<BaseColumn>& columns,
                     StoreyForceResults& result, int mode);

// The columns of the project (model tables and ".COL" records).
std::vector<BaseColumn> BaseColumnsOfProject(const SeismicReportInputs& in);
BaseCheckInputs BaseCheckInputsOfProject(const SeismicReportInputs& in);

}  // namespace virmon
