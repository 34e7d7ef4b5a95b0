/*
 * Passes the request for the plastic rotation workbook on to common::ReachStandIn and does no work
 * of its own.
 */
#include "dralip/office_export/office_export_services.h"

#include "common/helpers/stand_ins.h"

namespace office_export {

void ExportPlasticRotationsToExcel() { common::ReachStandIn(common::StandIn::ExportPlasticRotationsToExcel); }

}  // namespace office_export
