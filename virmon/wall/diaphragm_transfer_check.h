#pragma once
// The wall-diaphragm transfer check: whether the seismic storey shear that a
// shear wall hands to its floor crosses the faces where the wall touches
// the floor's slabs and beams, transfer bars added where it does not, and
// the outcome kept in the wall's reinforcement record. Silent for every wall
// at the end of the design run, or on screen for the member in work with
// its picture and report (commands 87 and 88).

#include <cstdint>

namespace gui {
class Picture;
}

namespace virmon {

class ReportLines;
struct StoreyMemberLists;

// Every column whose ".COL" record marks a shear wall, then every ".SWL"
// panel, checked silently; the storeys' slab and beam lists are built once.
void EnterDiaphragmTransferCheck();

// The check of the member in work (MainState's current member): memberKind
// 0 a column-type wall, 1 a wall panel (beam-table number); silent 0 draws
// the picture and writes the report list of the main window.
void ReportDiaphragmTransferCheck(std::int32_t memberKind, std::int32_t silent = 0);

// The check of `member` with its report lines and picture going where the
// caller says (either may be null: nothing written there); `lists` built by
// the caller or null (built here).
void RunDiaphragmTransferCheck(std::int32_t memberKind, std::int32_t silent, std::int32_t member, ReportLines* lines,
                               gui::Picture* picture, StoreyMemberLists* lists, std::int32_t planWidthPx = 1300);

// The slab thickness (cm, rounded) that would carry a shortfall of
// `deficit` t in concrete along a face `faceLength` m long (3 m when 0):
// 1 cm of slab over 1 m carries fctd / 10 t.
std::int32_t SlabThicknessIncrease(float deficit, float faceLength, float fctd);

}  // namespace virmon
