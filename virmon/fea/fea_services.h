#pragma once
// Finite-element results as far as the start-up and the view changes use
// them: the model and stair mesh reading at start-up, the view state of the
// main window's finite-element view and the result window.
// Tests reset the state with `FeaViews = FeaViewStateValues{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/fea/fea_display_state.h"

namespace virmon {

struct FeaViewStateValues {
    // The view's state (0 none, below 100 being built, 100 ready) is the
    // display state's FeaMainViewState.
    int32_t FeaViewStep = 0;   // the view's step counter
    int32_t ReleaseRuns = 0;
    int32_t WindowRuns = 0;
    int32_t AnimationRuns = 0;
    // The text of the last read failure shown ("KoorG Error reading file ..."); "" none.
    std::string LastReadMessage;
};

extern FeaViewStateValues FeaViews;

// The viewer's general-purpose work array of 4-byte floats shared by the
// drawing and design routines; reading the finite-element model sets its
// first element to 1000.
extern std::vector<float> SharedWorkArray;

// Reads "<base>.Fea3D" and ".FeaMod" into model::FeaModel and derives its
// tables, prepares the finite-element displacements and writes the block
// seismic loads report. `failed` 0 when read; 1 when ".Fea3D" is missing
// (silently) or damaged (a message names the table once; every table is
// left empty, so the finite-element features stay off).
void ReadFeaModel(int32_t& failed);
// Rewrites the block seismic loads report "<base>.FeaBlk" from ".FeaSeismic"
// and ".WrkRep" and moves the blocks' storey forces into the seismic
// report's tables; a damaged ".WrkRep" is told once and changes nothing.
void ReportBlockSeismicLoads();
// Reads "<base>.Stair" into model::StairMesh and gives the floor slabs their
// stair groups; each short block is told and what arrived is kept.
void ReadStairMesh();
// Places the finite-element result window over the plan area of the main
// window and shows it.
void ShowFeaWindow();
// The finite-element window's view built again (a new viewport, the scene
// compiled anew): the diaphragm quantity buttons and the storey list call it.
void FeaReDraw();
// The window's diaphragm irregularity page, and back to the stress results.
void DiyaframFea3D();
void DiyaframFea3DReturn();
// Unloads the main window's finite-element viewport OglEkr when one stands
// (FeaMainViewState and MainViewportLive become 0).
void ReleaseFeaViewport();
// The finite-element picture of the member in work in the main window's
// finite-element picture (the member view, animated with the option on).
void AnimateFeaDeformedShape();

}  // namespace virmon
