#pragma once
// The modelling notes printed after the program heading: the eccentricity
// of axial loads on columns and walls, and the shear deformations and rigid
// regions at member joints, each with its pictures.

namespace dralip {

void PrintModellingNotes();

}  // namespace dralip
