// The column table's orthogonal-share flag (value 17) read by the printed
// column block: the column the demo marks shows the A4 note beside its
// design rows, an unmarked one does not.

#include <gtest/gtest.h>

#include <string>

#include "../../print_fixture.h"
#include "dralip/chapters/combined/column_block.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class OrthogonalColumnTest : public PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.orthogonalColumn = true;
        return s;
    }
    static std::string DesignNote(std::int32_t column) {
        model::VerticalMemberRecord col;
        model::VerticalRebarRecord bars;
        rt::Get(model::ColumnFileNo, column, col);
        rt::Get(model::VerticalRebarFileNo, column, bars);
        combined::ColumnBlock block;
        for (int i = 0; i < 19; ++i) block.Add("");
        combined::ColumnBars areas;
        areas.SectionArea = model::Model.ColumnTable[column].SizeX * model::Model.ColumnTable[column].SizeY;
        combined::AddColumnDesignRows(block, column, 1, col, bars, areas, combined::ProjectColumnBlockOptions());
        return block.Notes[7];
    }
};

TEST_F(OrthogonalColumnTest, TheMarkedColumnShowsTheA4Note) {
    ASSERT_EQ(model::Model.ColumnTable[1].OrthogonalFlag, 1);
    ASSERT_EQ(model::Model.ColumnTable[2].OrthogonalFlag, 0);
    EXPECT_NE(DesignNote(1).find(" A4"), std::string::npos) << DesignNote(1);
    EXPECT_EQ(DesignNote(2).find(" A4"), std::string::npos) << DesignNote(2);
}

}  // namespace
}  // namespace dralip::test
