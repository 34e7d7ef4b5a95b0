#pragma once
// The risk chapters' building data of the risk form (slab_zone_data.cpp) and
// the plastic rotation workbook (plastic_rotation_export.cpp).

namespace office_export {

// Fills the building-wide fields of the risk form for the given storey.
void SlabZoneData(int& storey);
// The storey's overhanging slab area (m2) into `area`; 0 when there is none.
void OverhangSlabArea(int storey, float& area);
// The plastic rotations and curvatures of the beams and columns as a
// workbook beside the project, when the chapter dialog's box asks for it.
// A workbook that cannot be written raises a run-time error (rt::VbError)
// with the save's reason; nothing is told here.
void ExportPlasticRotationsToExcel();
// Makes the export the chapter the performance dispatcher runs by its name.
void RegisterPlasticRotationExport();

}  // namespace office_export
