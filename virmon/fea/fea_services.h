#pragma once
// Finite-element results as far as the start-up and the view changes use
// them: the view state of the main window's finite-element view, the model
// reading, the stair mesh and the result window. Until the finite-element
// views are built these are stand-ins of the registry: nothing is read or
// shown, and each tells that its feature is not available.
// Tests reset the state with `FeaViews = FeaViewStateValues{}`.

#include <cstdint>

namespace virmon {

struct FeaViewStateValues {
    int32_t FeaViewState = 0;  // 0 none; below 100 an animation runs; 100 or more a view is open
    int32_t FeaViewStep = 0;   // the view's step counter
    int32_t ReleaseRuns = 0;
    int32_t WindowRuns = 0;
    int32_t AnimationRuns = 0;
};

extern FeaViewStateValues FeaViews;

// Reads "<base>.Fea3D" and ".FeaMod"; `failed` 0 when read, 1 after a failure
// (reported by the reader itself).
void ReadFeaModel(int32_t& failed);
// Writes the stair mesh file "<base>.Stair".
void WriteStairMesh();
// Places the finite-element result window beside the main window and shows it.
void ShowFeaWindow();
// Unloads the finite-element view's OpenGL object; FeaViewState becomes 0.
void ReleaseFeaViewport();
// The animated deformed shape of the finite-element model in the main
// window's finite-element picture.
void AnimateFeaDeformedShape();

}  // namespace virmon
