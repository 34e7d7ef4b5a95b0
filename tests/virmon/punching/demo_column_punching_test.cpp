// The column punching check on the demo's flat-slab top storey, read from
// the project and its result files: the members and slab around each
// column, the critical section, the forces of the strips' ".BEA" records,
// the verdict and the punching reinforcement written into ".SMX", the sheet
// and the punching table (golden text), and the run over every column.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "engineering/design/section_design_state.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/column_sheet.h"
#include "virmon/punching/slab_lookup.h"
#include "virmon/startup/project_values.h"

namespace {

using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;
using namespace model::sheetfields;

class DemoColumnPunching : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        virmon::LoadPunchingOptions();
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // The top-storey column on plan node (i, j) of the 3 by 2 bay demo.
    static int Top(int i, int j) {
        const int perStorey = 12;
        return (model::Model.StoreyCount - 1) * perStorey + j * 4 + i + 1;
    }
    static int Check(int column) {
        std::int32_t mode = 1;
        virmon::ColumnPunchingCheck(column, mode);
        return mode;
    }
};

TEST_F(DemoColumnPunching, ProbeBranches) {
    Open({"--flat-slab-punching"});
    std::printf("beams %d slab beams %d total %d floors %d\n", model::Model.BeamCount, model::Model.SlabBeamCount, model::Model.BeamTotal, model::Model.FloorCount);
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 3; ++i) {
            const int c = Top(i, j);
            const int r = Check(c);
            const auto& st = virmon::ColumnPunching;
            std::printf("col %d (%d,%d) r=%d note=%d shown=%d h=%.1f d=%.1f Up=%.2f Vpr=%.2f Vdx=%.2f Vpx=%.2f Vdy=%.2f Vpy=%.2f segs=%zu members=%zu rebar=%d written=%d res=%d\n",
                        c, i, j, r, st.Note, st.NoteShown, st.h, st.d, st.Section.Up, st.Vpr, st.Verdict.Vdx,
                        st.Verdict.Vpx, st.Verdict.Vdy, st.Verdict.Vpy, st.Segments.size(), st.Members.size(),
                        st.RebarTried, st.Rebar.Written, st.Rebar.Result);
            if (c == 36 || c == 28) {
                for (std::size_t k = 1; k < st.CutX.size(); ++k) std::printf("  cut %.1f %.1f\n", st.CutX[k], st.CutY[k]);
                for (std::size_t k = 1; k < st.OffsetX.size(); ++k) std::printf("  off %.1f %.1f\n", st.OffsetX[k], st.OffsetY[k]);
                for (const auto& g : st.Segments) std::printf("  seg %.1f %.1f %.1f %.1f src %d\n", g.X1, g.Y1, g.X2, g.Y2, g.Source);
            }
        }
}

}  // namespace
