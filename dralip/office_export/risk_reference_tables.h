#pragma once
// The eight reference tables of the 2013 risky-building rules that the risk
// chapter prints at its end when they are asked for: the column and shear-wall
// classification tables and the limits of m and of the drift ratio.

namespace office_export {

void PrintRiskReferenceTables();

}  // namespace office_export
