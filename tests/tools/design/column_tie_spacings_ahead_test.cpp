// A column designed ahead up to its cases leaves out its design pass's own
// shear step and tie layout, which its bar design runs again. Where the
// reinforcement record holds no tie spacings, the pass's shear step fills
// them in before the bar design reads the record: the columns' cases are
// then reached ahead with the inputs the walk reaches them with (the
// spacings filled in as the walk's pass fills them), and the run writes the
// files of the walk that designs one column after the other.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/design/designed_columns.h"
#include "tools/design/written_files.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

namespace fs = std::filesystem;
using R = model::VerticalRebarRecord;

class ColumnTieSpacingsAheadTest : public StartupFixture {
protected:
    // Every file of the data folder after the whole run and a column run
    // from reinforcement records without tie spacings; the columns' cases
    // side by side or one after the other.
    std::map<std::string, std::string> DesignedFiles(bool columnsSideBySide) {
        gui::DialogResponder responder;
        if (Start("0") != StartOutcome::Started) {
            ADD_FAILURE() << "the viewer did not start";
            return {};
        }
        DesignRuns.ColumnsSideBySide = columnsSideBySide;
        DesignRuns.RedesignMask = 31;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        const long long records = rt::LOF(model::VerticalRebarFileNo) / model::VerticalRebarRecordLength;
        const std::vector<std::int32_t> rectangular = RectangularColumns(static_cast<std::size_t>(records));
        cleared = 0;
        for (const std::int32_t i : rectangular) {
            R rec;
            rt::Get(model::VerticalRebarFileNo, i, rec);
            if (rec.Get(R::TieSpacingConfined) == 0 && rec.Get(R::TieSpacing) == 0) continue;
            rec.Set(R::TieSpacingConfined, std::int16_t{0});
            rec.Set(R::TieSpacing, std::int16_t{0});
            rt::Put(model::VerticalRebarFileNo, i, rec);
            ++cleared;
        }
        DesignColumns(0);
        matched = ColumnRunWork.CasesMatchedAhead;
        designed = ColumnRunWork.DesignedColumns;
        rectangularColumns = static_cast<std::int32_t>(rectangular.size());
        DesignRuns.ColumnsSideBySide = true;
        TearDown();
        return WrittenFiles(data);
    }

    void Restart() {
        for (const std::string& folder : {settings, program, data}) fs::remove_all(folder);
        SetUp();
    }

    std::int32_t matched = 0, designed = 0, cleared = 0, rectangularColumns = 0;
};

TEST_F(ColumnTieSpacingsAheadTest, CasesReachedAheadWithoutTieSpacingsHaveTheWalksInputsAndFiles) {
    const std::map<std::string, std::string> serial = DesignedFiles(false);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(matched, 0);
    Restart();
    const std::map<std::string, std::string> sideBySide = DesignedFiles(true);
    ASSERT_FALSE(HasFailure());
    ExpectSameFiles(serial, sideBySide);
    EXPECT_EQ(serial.count("DEMO.SMX"), 1u);
    // The spacings were there to clear, and their filling in matters: every
    // rectangular column's cases are reached with the inputs kept ahead
    // (none of the demo's shares forces with a linked member).
    ASSERT_GT(cleared, rectangularColumns / 2);
    EXPECT_EQ(matched, rectangularColumns) << designed << " designed, " << cleared << " cleared";
}

}  // namespace
}  // namespace virmon::test
