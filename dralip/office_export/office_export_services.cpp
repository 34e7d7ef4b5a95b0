#include "dralip/office_export/office_export_services.h"

#include "common/helpers/stand_ins.h"

namespace office_export {

void SlabZoneData(int& storey) { common::ReachStandIn(common::StandIn::SlabZoneData, storey); }

void OverhangSlabArea(int storey, float& area) {
    common::ReachStandIn(common::StandIn::OverhangSlabArea, storey);
    area = 0;
}

void ExportPlasticRotationsToExcel() { common::ReachStandIn(common::StandIn::ExportPlasticRotationsToExcel); }

}  // namespace office_export
