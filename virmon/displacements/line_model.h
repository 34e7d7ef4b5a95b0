#pragma once
// The displaced-shape line model: the building as straight lines between
// analysis joints (beams, shear-wall panel edges and diagonals, columns and
// long wall outlines, support and release marks, the struts of the infill
// walls of a linear wall-effect analysis), diaphragm by diaphragm,
// with what the drawings scale by: the largest drawn joint displacement of
// every case, the extents of the undeformed model in the oblique view and
// the largest hinge-formation step. Built once; the displaced-shape views,
// the animation and the finite-element joint matching draw from it.
//
// Tests reset it with `LineModel = DisplacedLineModel{}`.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

// Line kinds.
enum : std::uint8_t {
    LinePanelDiagonal = 1,  // diagonal or bottom edge of a shear-wall panel
    LineInfillStrut = 3,
    LineWallEdge = 4,       // top or bottom edge of a long wall or polygon column
    LineBeam = 9,           // beam; panel edge where no column stands
    LineColumn = 12,        // column, or an edge of a long wall or polygon column
    LineSupportMark = 14,   // 0.05 m down from a base joint
    LineReleaseMark = 15,   // 0.02 m beyond a column end attached at its other joint only
};

struct FrameLine {
    std::int16_t N1 = 0, N2 = 0;  // analysis joints of the two ends; 0 none
    std::int16_t K1 = 0, K2 = 0;  // rigid diaphragms of the two ends (up to 1111); 0 none
    std::array<float, 2> X{}, Y{}, Z{};  // m
    std::uint8_t Kind = 0;
    // Steps at which a plastic hinge forms: end 1 X, end 2 X, end 1 Y, end 2 Y.
    std::array<std::int16_t, 4> HingeStep{};
    std::array<std::int16_t, 4> WallFlags{};
    std::int16_t CurveRise = 0;
    // Beam row; column row + 30000; infill-wall member + 50000.
    std::int32_t MemberId = 0;
};

// The eight values a joint keeps for the 3D displaced frame.
using JointDisplacementRow = std::array<float, 8>;

struct DisplacedLineModel {
    std::vector<FrameLine> Lines;  // line k is Lines[k - 1]
    bool Built = false;
    // Per case 1..24 plus the modes shown: the largest drawn |X| and |Y| of a
    // joint displacement. Only ever raised.
    std::vector<std::array<double, 2>> CaseDisplacementPeaks;
    double MaxX = 0, MinX = 0, MaxY = 0, MinY = 0;  // ModelViewExtents
    std::int32_t MaxHingeStep = 0;
    std::int32_t ModesShown = 0;
    // Joints 0..JointCount + 500.
    std::vector<JointDisplacementRow> JointDisplacementTable;
};
extern DisplacedLineModel LineModel;

// Builds the model unless it is built.
void LoadJointDisplacements(std::int32_t argument = 0);
// Adds a line; its hinge steps, wall flags and curve value start at 0.
FrameLine& AddFrameLine(std::int32_t n1, std::int32_t n2, std::int32_t k1, std::int32_t k2, double x1, double y1,
                        double x2, double y2, double z1, double z2, std::uint8_t kind, std::int32_t memberId);
// The top and bottom levels of column row c (m): its own top level, else
// its storey's level; its foot level, else the level of the storey below
// when the foot does not lie below the top or is 0 over a column below.
double ColumnTopLevel(std::int32_t c);
double ColumnBottomLevel(std::int32_t c);
// The largest case index of the peaks table (24 plus the modes shown).
std::int32_t PeakCaseCount();

// A list of more than 5000 lines loses every line whose squared length is at
// most 0.01 m², the support marks excepted; a shorter list stays whole.
void PruneShortLines(std::vector<FrameLine>& lines);

}  // namespace virmon
