#pragma once
// The finite-element chapters of the report: the model summary and the
// tables of joint coordinates, mesh elements, mode vectors, joint static
// results, joint displacements, and beam and column static results, each
// in the finite-element table layout.

namespace dralip::fea {

void PrintFeaModelSummary();
void PrintFeaJointCoordinates();
void PrintFeaMeshProperties();
void PrintModeVectors();
void PrintJointStaticResults();
void PrintJointDisplacements();
void PrintFeaBeamStaticResults();
void PrintFeaColumnStaticResults();

}  // namespace dralip::fea
