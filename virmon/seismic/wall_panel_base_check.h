#pragma once
// The wall-panel passes of the shear-wall base check, after the column pass:
// the pre-pass (which panels stand at the base, the marks of the ordinary
// columns at their ends, the coupled-wall groups with their centroids and
// base overturning moments) and the panel rows (gravity loads, row shears,
// basement and storey wall areas, base reaction rows, the per-block
// shear-wall lines with the moment ratio, edge-wall candidates and the
// rows' plan extremes).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engineering/seismic/wall_group_members.h"
#include "model/project/member_flags.h"
#include "model/project/project_model.h"
#include "virmon/seismic/column_base_check.h"

namespace virmon {

struct BasePanel {
    int32_t Beam = 0;        // beam-table entry and ".BEA" record
    int32_t BeamNumber = 0;  // storey * divisor + number
    int32_t Storey = 0;
    double Thickness = 0;    // cm
    int32_t Axis = 0;        // the panel's own axis id
    double Slope = 0;        // its slope coefficient
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // the crossings at its start and end, m
    double CutStart = 0, CutEnd = 0;        // lengths cut off at the ends, m
    int32_t MaterialKind = 0;
    int32_t Flags = 0;        // bit 0: out of the wall counts
    int32_t Group = 0;        // coupled-wall group, 0 none
    int32_t StartColumn = 0, EndColumn = 0;  // column-table indices, 0 none
    int32_t MaterialNumber = 0;
    // The wall record: its number in ".SWL", the records linked above and
    // below it (0 none) and its joined-member field.
    int32_t Record = 0;
    int32_t Above = 0, Below = 0, Joined = 0;
    int32_t BottomStorey = 0;
    int32_t Row = 0;
    int32_t RowOneExcluded = 0;
    int32_t ReachesBase = 0;  // the shear-wall flag
    int32_t BlockByte = 0;
    int32_t EdgeCode = 0;
    double X = 0, Y = 0;      // plan point of the member as its record gives it, m
    MemberCaseForces Forces;
    // The linked records above (same wall), in chain order.
    std::vector<MemberCaseForces> Chain;
    int32_t ChainBottomStorey = 0, ChainReachesBase = 0, ChainBlockByte = 0, ChainEdgeCode = 0;
};

// The coupled-wall groups (1..100) of one call.
// Its panel beams and distinct end-column indices (at most 20 of each).
struct CoupledGroup : engineering::WallGroupMembers {
    std::vector<std::string> Labels;  // "P" and the panel's member name, per panel
    int32_t FirstRow = 0, FirstBlockByte = 0;  // of the group's first panel
    std::array<float, 11> Table{};  // area, area·X, area·Y, centroid X, Y, moments X, Y, end-column moments X, Y
};

struct PanelPassState {
    // By column index: the column ends a base-reaching panel acting in X (R)
    // or in Y (S).
    std::vector<char> PanelEndColumnR = std::vector<char>(15001);
    std::vector<char> PanelEndColumnS = std::vector<char>(15001);
    std::vector<uint8_t> WallEndMarkX = std::vector<uint8_t>(10001);
    std::vector<uint8_t> WallEndMarkY = std::vector<uint8_t>(10001);
    int32_t CoupledGroupCount = 0;
    std::vector<CoupledGroup> Groups = std::vector<CoupledGroup>(101);
    double ColumnCheckTotalX = 0, ColumnCheckTotalY = 0;
    uint32_t BlockWallMask = 0;
    int32_t WallColumnCount = 0;
    int32_t WallLineColumnTotal = 0;  // counts with WallColumnCount
};

extern PanelPassState PanelPass;

// Both passes (inside StoreySeismicForces, after the column pass).
void WallPanelBaseCheck(const SeismicReportInputs& in, const BaseCheckInputs& bc,
                        const std::vector<BaseColumn>& columns, const std::vector<BasePanel>& panels,
                        StoreyForceResults& result, int mode);

// The panels of the project (beam table, ".SWL" and ".BEA" records).
// The flag word of a beam-table entry (bit 0: stiffness reduced, the panel
// stays out of the wall counts; bit value 2: tie beam of coupled walls).
using model::BeamFlagWord;

std::vector<BasePanel> BasePanelsOfProject(const SeismicReportInputs& in);

}  // namespace virmon
