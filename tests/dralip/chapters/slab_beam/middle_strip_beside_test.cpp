// The middle-strip moments of the demo's two-way slab (its third edge on the
// first strip member beyond the project's beams) as the slab analysis
// block, the combined slab chapter and the viewer's slab sheet give them:
// one routine, so the same totals.

#include <string>
#include <vector>

#include "dralip/chapters/combined/slab_statics_lines.h"
#include "dralip/chapters/slab_beam/slab_analysis.h"
#include "engineering/design/slab_middle_strip.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/numtext.h"
#include "platform/rt/filetable.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using F = model::SlabResultRecord;

class MiddleStripBeside : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.memberChapterBranches = true;
        spec.slabBeams = true;
        return spec;
    }
};

TEST_F(MiddleStripBeside, BlockCombinedChapterAndSheetGiveTheSameMoments) {
    common::Language.EnglishFlag = 1;
    F result;
    rt::Get(model::SlabResultFileNo, 1, result);
    const std::int32_t first = result.Get(F::EdgeSupportMember(3)), second = result.Get(F::EdgeSupportMember(4));
    ASSERT_EQ(first, Model.BeamCount + 1);
    ASSERT_GT(second, 0);
    // The viewer's sheet: width SpanY less a quarter for each edge member,
    // each member's share.
    const double span = result.Get(F::SpanY);
    const double width = engineering::MiddleStripWidth(span, first, second, engineering::SlabSheetStripRules);
    EXPECT_DOUBLE_EQ(width, span * 0.5);
    const auto share = [&](std::int32_t member, bool isFirst) {
        model::BeamRecord beam;
        model::BeamRebarRecord rebar;
        model::BmcRecord strip;
        rt::Get(model::BeamFileNo, member, beam);
        rt::Get(model::BeamRebarFileNo, member, rebar);
        rt::Get(model::BmcFileNo, member, strip);
        return engineering::EdgeMemberShare(beam, rebar, strip, isFirst, width, engineering::SlabSheetStripRules);
    };
    const engineering::MiddleStripShare a = share(first, true), b = share(second, false);
    const std::vector<std::string> block = slab_beam::BuildTwoWaySlabBlock(1);
    const std::vector<std::string> combined = combined::SlabStaticsLines(1, result, combined::ReadStaticsMember);
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        // The block's total cell (10 characters after the two formula cells)
        // and the combined line's last 10 characters, 3 decimals each.
        const std::string blockTotal = block[4 + static_cast<std::size_t>(i)].substr(92, 10);
        const std::string& line = combined[2 + static_cast<std::size_t>(i)];
        const std::string combinedTotal = line.substr(line.size() - 10);
        EXPECT_NEAR(rt::Val(blockTotal), (a.PerWidth[i] + b.PerWidth[i]), 0.0005) << blockTotal;
        EXPECT_NEAR(rt::Val(combinedTotal), (a.PerWidth[i] + b.PerWidth[i]), 0.0005) << combinedTotal;
        sum += (a.PerWidth[i] + b.PerWidth[i]);
    }
    EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace dralip::test
