#pragma once
// The list builders of the member kinds that the scene assembly, the picking
// and the DXF export call. Each takes the list counter by reference and a
// member number: 0 builds the lists of all members of its kind that pass the
// storey filter, raising the counter by one before each list it compiles
// (and recording the list with RecordList); a number above 0 rebuilds that
// member's list under the list id passed in `counter`, highlighted while
// Scene.HighlightBuild is set.
//
// The polygon areas and the steel model's builders are stand-ins of the
// registry: they draw nothing and compile no list.

#include <cstdint>
#include <functional>

#include "common/helpers/steel_profile_state.h"

namespace virmon {

// Geometry that tests and benchmarks put in place of the member builders
// while these draw nothing: called by BuildColumnList for number 0 with the
// list counter.
struct StandInBuilderState {
    std::function<void(std::int32_t& counter)> WholeScene;
    // Told of every call of the steel model's connection items (beam row,
    // end 1 or 2) and column end details (30000 + column, slot 1 or 2),
    // which draw nothing until the steel model is built.
    std::function<void(std::int32_t member, std::int32_t end)> SteelEndItems;
};

extern StandInBuilderState StandInBuilders;

void BuildBeamPanelList(std::int32_t& counter, std::int32_t number);
// After a result sheet found the check state of beam-table member `member`
// changed: when the 3D view has been opened, marks failing members and the
// member has a list, its list is compiled again, marked (`flagged`) or not,
// and the view is asked to draw again.
void RefreshBeamInView(std::int32_t member, bool flagged);
void BuildColumnList(std::int32_t& counter, std::int32_t number);
void BuildPolygonColumnList(std::int32_t& counter, std::int32_t number);
void BuildBeamSecondList(std::int32_t& counter, std::int32_t number);
void BuildSlabList(std::int32_t& counter, std::int32_t number);
void BuildContinuousFootingList(std::int32_t& counter, std::int32_t number);
void BuildSingleFootingList(std::int32_t& counter, std::int32_t number);
void BuildTieBeamList(std::int32_t& counter, std::int32_t number);
void BuildMatFoundationList(std::int32_t& counter, std::int32_t number);
void BuildWallList(std::int32_t& counter, std::int32_t number);
void BuildPileList(std::int32_t& counter, std::int32_t number);
void BuildPolygonAreaList(std::int32_t& counter);
void BuildSteelScene(std::int32_t& counter, std::int32_t number);
void BuildSteelTrussLists(std::int32_t& listId, std::int32_t truss, std::int32_t member);
void BuildSteelPlateLists(std::int32_t& listId, std::int32_t truss, std::int32_t member);
void BuildSteelConnectionLists(std::int32_t& counter, std::int32_t number);
void BuildSteelDetailLists(std::int32_t& counter, std::int32_t number);

// The connection items of the steel model: of end `end` (1 start, 2 end) of
// steel beam row `row`, drawn from SteelBeamFrame and SteelConnectionProfile
// into the open list; and the end details of end slot `slot` (1 top, 2
// bottom) of steel column `column`, drawn from SteelMemberFrame and
// SteelConnectionProfile. Until the steel model is built they draw nothing
// and leave the counter as it is.
void BuildSteelMemberLists(std::int32_t& row, std::int32_t end, std::int32_t& listId, double halfA, double halfB);
void BuildSteelMemberListsB(std::int32_t& column, std::int32_t slot, std::int32_t& listId);
// The profile of the steel member last drawn, left for those two.
extern common::SteelProfileRecord SteelConnectionProfile;

// The second display list of beam row `row` (built by BuildBeamSecondList), 0 none.
std::int32_t BeamSecondListId(std::int32_t row);

}  // namespace virmon
