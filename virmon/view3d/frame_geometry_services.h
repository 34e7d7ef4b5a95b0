#pragma once
// The list builders of the member kinds that the scene assembly, the picking
// and the DXF export call. Each takes the list counter by reference and a
// member number: 0 builds the lists of all members of its kind that pass the
// storey filter, raising the counter by one before each list it compiles
// (and recording the list with RecordList); a number above 0 rebuilds that
// member's list under the list id passed in `counter`, highlighted while
// Scene.HighlightBuild is set.
//
// The project's polygon area, its ground outline, is built by
// BuildGroundList (ground_solid.h). The steel trusses, covers and braced
// panels are built in virmon/steel/ (truss_lists.h, cover_lists.h,
// braced_panels.h).

#include <cstdint>

#include "common/helpers/steel_profile_state.h"

namespace virmon {

void BuildBeamPanelList(std::int32_t& counter, std::int32_t number);
// After a result sheet found the check state of beam-table member `member`
// changed: when the 3D view has been opened, marks failing members and the
// member has a list, its list is compiled again, marked (`flagged`) or not,
// and the view is asked to draw again.
void RefreshBeamInView(std::int32_t member, bool flagged);
// The same while the 3D view is open and shown, whether or not insufficient
// members blink (the deflection check's write-back).
void RefreshBeamInShownView(std::int32_t member, bool flagged);
// The rebuild itself: the beam's list, when it has one, and its mark.
void RebuildBeamInView(std::int32_t member, bool flagged);
void BuildColumnList(std::int32_t& counter, std::int32_t number);
void BuildPolygonColumnList(std::int32_t& counter, std::int32_t number);
void BuildBeamWallList(std::int32_t& counter, std::int32_t number);
void BuildSlabList(std::int32_t& counter, std::int32_t number);
void BuildContinuousFootingList(std::int32_t& counter, std::int32_t number);
void BuildSingleFootingList(std::int32_t& counter, std::int32_t number);
void BuildTieBeamList(std::int32_t& counter, std::int32_t number);
void BuildMatFoundationList(std::int32_t& counter, std::int32_t number);
void BuildWallList(std::int32_t& counter, std::int32_t number);
void BuildPileList(std::int32_t& counter, std::int32_t number);

// The profile of the steel beam or column last drawn, left for the steel
// parts of its ends.
extern common::SteelProfileRecord SteelConnectionProfile;

// The second display list of beam row `row` (built by BuildBeamWallList), 0 none.
std::int32_t BeamSecondListId(std::int32_t row);

}  // namespace virmon
