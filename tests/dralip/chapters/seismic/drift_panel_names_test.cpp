// The drift chapters name a wall panel among a row's extreme points by its
// panel beam (10000 + the beam's number in the beam table): its label is the
// beam's, its foot that of the panel's wall record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/storey_drift.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using model::Model;
using VM = model::VerticalMemberRecord;

class DriftPanelNamesTest : public SlabBeamFixture {};

TEST_F(DriftPanelNamesTest, APanelIsNamedByItsPanelBeam) {
    const long panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(panels, 1) << "the demo has wall panels";
    int checked = 0;
    for (long wall = 1; wall <= panels; ++wall) {
        VM r;
        rt::Get(model::PanelFileNo, wall, r);
        const long beam = r.Get(VM::PanelLink);
        // Only a panel whose beam index differs from its wall record shows
        // which of the two the identifier names.
        if (beam < 1 || beam == wall) continue;
        const std::string label = seismic::DriftMemberLabel(10000 + beam);
        const std::string name = ("P" + seismic::MemberLabel(Model.BeamTable[beam].Number, Model.BeamDivisor)).substr(0, 7);
        EXPECT_NE(label.find(name), std::string::npos) << label << " " << name;
        long row = -1;
        double level = -1;
        seismic::DriftMemberBottom(10000 + beam, row, level);
        const long expected = r.Get(VM::SecondDiaphragmRow);
        EXPECT_EQ(row, std::clamp<long>(expected, 0, model::SeismicResults.DiaphragmCount)) << wall;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace dralip::test
