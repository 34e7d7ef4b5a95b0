// The printed chapters that go over every ".COL" record for the columns
// that stand on the foundation, on a one-storey demo with the polygon
// columns: its L-shaped polygon column (appended after the plain columns,
// the last record) stands on the foundation in the back right corner, on a
// plan node of its own, beside the rectangular columns. The foundation loads
// chapter gives it a block, the ductile moments table a row, the
// geotechnical report's member table its rows, the application principles
// table a row, and the overturning check's plan extents reach its point.

#include <gtest/gtest.h>

#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/custom/application_principles.h"
#include "dralip/chapters/custom/geotechnical_loads.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/foundation/sliding_check.h"
#include "dralip/chapters/member_checks/overturning_check.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

namespace fd = foundation;

class BaseColumnsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.storeys = 1;
        s.polygonColumns = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        fd::FoundationSettings = fd::FoundationSettingValues{};
        polygon = model::Model.ColumnTotal;
        rectangle = 1;
    }
    std::string Label(std::int32_t column) const {
        return column_wall::MemberLabel(model::Model.ColumnTable[column].Number, model::Model.ColumnDivisor);
    }
    std::int32_t polygon = 0, rectangle = 0;
};

TEST_F(BaseColumnsTest, TheDemoHasAPolygonColumnOnTheFoundation) {
    ASSERT_EQ(polygon, model::Model.ColumnCount + 1);
    const std::int32_t node = model::Model.ColumnTable[polygon].Number % model::Model.ColumnDivisor;
    EXPECT_EQ(model::Model.NodeTable[node].Kind, 3);
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, polygon, r);
    EXPECT_EQ(r.Get(model::VerticalMemberRecord::MemberBelow), 0);
    EXPECT_EQ(r.Get(model::VerticalMemberRecord::BottomStorey), 0);
}

// Each chapter's rows of the rectangular and the polygon column.
TEST_F(BaseColumnsTest, EveryChapterOverTheFoundationTakesBothKindsOfColumn) {
    model::Options.Value[22][3] = 6;  // TBDY2018: the sliding check and the ductile moments
    const std::string loads = PrintText(fd::PrintFoundationLoads);
    const std::string moments = PrintText(fd::PrintDuctileFoundationMoments);
    const std::string geotechnical = PrintText([] { PrintGeotechnicalFoundationLoads(false, false); });
    model::Options.Value[22][3] = 0;
    for (const std::int32_t c : {rectangle, polygon}) {
        const std::string label = "\xA1S" + Label(c);
        EXPECT_NE(loads.find(label + " "), std::string::npos) << "foundation loads " << label << "\n" << loads;
        EXPECT_NE(moments.find(label), std::string::npos) << "ductile moments " << label << "\n" << moments;
        EXPECT_NE(geotechnical.find(label), std::string::npos) << "geotechnical " << label << "\n" << geotechnical;
    }
}

// The application principles table (TBDY2018) lists every column of the
// table: the polygon column gets its row with its outline's area.
TEST_F(BaseColumnsTest, TheApplicationPrinciplesListThePolygonColumn) {
    model::Options.Value[22][3] = 6;  // TBDY2018
    TakeApplicationClasses();
    const std::string text = PrintText(PrintApplicationPrinciples);
    model::Options.Value[22][3] = 0;
    const std::size_t at = text.find("\xA1S" + Label(polygon));
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("Poligon Kolon", at), std::string::npos) << text.substr(at, 120);
    // The L of 60 x 60 cm with 30 cm legs: 2700 cm2.
    EXPECT_NE(text.find("    2700\xA1", at), std::string::npos) << text.substr(at, 120);
}

// The overturning check's plan extents take the polygon column's point: the
// crossing of its node's axes, moved by the node's offset (mm / 10) and the
// outline's centroid, (-10, -10) cm for the L of 60 x 60 cm with 30 cm legs
// (1800 cm2 about (-15, 0) and 900 cm2 about (0, -30)). With the node 5 m
// out in X the column is the building's farthest point in X.
TEST_F(BaseColumnsTest, TheOverturningExtentsReachThePolygonColumn) {
    model::ProjectModel& m = model::Model;
    const std::int32_t node = m.ColumnTable[polygon].Number % m.ColumnDivisor;
    m.NodeTable[node].OffsetX = 5000;
    m.NodeTable[node].OffsetY = 0;
    const member_checks::BuildingBase base = member_checks::BuildingBaseOf();
    const double x = common::AxisCrossX(m.NodeTable[node].XAxisId, m.NodeTable[node].YAxisId) + (500 - 10) / 100.0;
    EXPECT_NEAR(base.MaxX, x, 1e-6);
}

}  // namespace
}  // namespace dralip::test
