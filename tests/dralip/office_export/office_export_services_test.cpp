#include "dralip/office_export/office_export_services.h"

#include <gtest/gtest.h>

#include "common/helpers/stand_ins.h"

namespace office_export {
namespace {

TEST(OfficeExportStandIns, RoutinesNotBuiltYetReachTheirStandIns) {
    common::StandInCalls.clear();
    int storey = 2;
    SlabZoneData(storey);
    float area = 5;
    OverhangSlabArea(storey, area);
    ExportPlasticRotationsToExcel();
    EXPECT_TRUE(common::StandInCalled("SlabZoneData"));
    EXPECT_TRUE(common::StandInCalled("OverhangSlabArea"));
    EXPECT_TRUE(common::StandInCalled("ExportPlasticRotationsToExcel"));
    EXPECT_EQ(storey, 2);
    EXPECT_EQ(area, 0);
    common::StandInCalls.clear();
}

}  // namespace
}  // namespace office_export
