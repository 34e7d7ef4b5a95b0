#include "dralip/office_export/office_export_services.h"

#include <gtest/gtest.h>

#include "common/helpers/stand_ins.h"

namespace office_export {
namespace {

TEST(OfficeExportStandIns, RoutinesNotBuiltYetReachTheirStandIns) {
    common::StandInCalls.clear();
    ExportPlasticRotationsToExcel();
    EXPECT_TRUE(common::StandInCalled("ExportPlasticRotationsToExcel"));
    common::StandInCalls.clear();
}

}  // namespace
}  // namespace office_export
