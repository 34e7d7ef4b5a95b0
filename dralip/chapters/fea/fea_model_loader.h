#pragma once
// The printing program's finite-element model, loaded once at start-up from
// "<base>.Fea3D" (model and static results), "<base>.FeaMod" (modes) and
// "<base>.FeaVec" (mode vectors of every joint), through the readers of the
// model library that the viewer uses too. The loader works out the
// constraint joints, the joint of each dynamic equation, the vectors a joint
// without its own borrows, the storeys' seismic displacements, the joint map
// and the block seismic loads report.
//
// Tests reset it with `FeaLoad = FeaLoadState{}` (and the model tables).

#include <cstdint>
#include <string>

namespace dralip::fea {

struct FeaLoadState {
    bool Loaded = false;                   // the load ran to its end
    std::int32_t ConstraintJointCount = 0; // joints whose constraint number is not 0
    std::string LastMessage;               // the read error shown last
};
extern FeaLoadState FeaLoad;

// The start-up's call: when the project's finite-element flag of ".3dBackup"
// is 1, ".Fea3D" exists and the project allows finite-element results, the
// model is loaded; then the seismic results are read again and the block
// seismic loads report runs once more. Whatever the loader meets, the
// start-up goes on.
void LoadFeaModelAtStartup();

// Loads the three files; a damaged file shows its one message ("<table>
// Error reading file ...") and ends the load: what was read before the
// damaged block stays, and the joint counts and the derived data are not
// worked out.
void ReadFeaModel();

// The joints' mode vectors of ".FeaVec" for joints without their own: a
// joint of storey 1 or above whose translations are 0 in every mode takes
// the vectors of the far end of the first one-joint member that touches it.
void BorrowModeVectors();

}  // namespace dralip::fea
