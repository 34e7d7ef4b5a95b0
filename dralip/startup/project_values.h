#pragma once
// The project's values taken into the state the printing program's chapters
// read; run by the start-up once the project and its result files are open.

namespace dralip {

void LoadProjectValues();

void LoadDesignChapterValues();   // beam, column, wall, slab and foundation chapters
void LoadSeismicChapterValues();  // seismic and assessment chapters

// The two wall flags and the counts of concrete walls of the shear-wall check,
// from the ".COL" and ".SWL" files and the model's material sets.
void SetWallShearFlags();

}  // namespace dralip
