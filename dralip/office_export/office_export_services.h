#pragma once
// The routines of the office export that are not built yet: the slab and zone
// data of the risk form, the overhanging slab area of a storey and the
// plastic rotation workbook. Each is a registered stand-in.

namespace office_export {

// Fills the building-wide fields of the risk form for the given storey.
void SlabZoneData(int& storey);
// The storey's overhanging slab area (m2) into `area`; 0 when there is none.
void OverhangSlabArea(int storey, float& area);
// The plastic rotations and curvatures of the beams and columns as a workbook.
void ExportPlasticRotationsToExcel();

}  // namespace office_export
