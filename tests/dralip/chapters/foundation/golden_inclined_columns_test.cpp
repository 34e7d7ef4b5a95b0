// The foundation loads chapter on the demo with two leaning column positions
// (their tops offset in plan by 0.75 m / 1.00 m and by -1.25 m over 3 m
// storeys): the axial loads of the leaning columns reach the foundation
// multiplied by the true length over the height, 3.25 / 3 = 13 / 12, the
// others as their records hold them. Text and graphic page files, Turkish
// and English, against golden files reviewed by hand.

#include <cstdlib>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/foundation/foundation_loads.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using model::Model;
using model::VerticalMemberRecord;

void ExpectGolden(const std::string& actualPath, const std::string& name) { ExpectGoldenFile(actualPath, "foundation", name); }

class GoldenInclinedColumnsTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.inclinedColumns = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        ClearChapterRegistry();
        RegisterChapter("PrintFoundationLoads", [](double) { foundation::PrintFoundationLoads(); });
        foundation::FoundationSettings = foundation::FoundationSettingValues{};
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }

    // The ".COL" record of the lowest column at plan position `position`.
    static std::int32_t LowestColumn(std::int32_t position) {
        for (std::int32_t j = 1; j <= Model.ColumnCount; ++j) {
            const std::int32_t number = Model.ColumnTable[j].Number;
            if (number % Model.ColumnDivisor != position) continue;
            VerticalMemberRecord r;
            rt::Get(model::ColumnFileNo, j, r);
            if (r.Get(VerticalMemberRecord::MemberBelow) == 0 && r.Get(VerticalMemberRecord::BottomStorey) == 0) return j;
        }
        return 0;
    }
};

TEST_F(GoldenInclinedColumnsTest, TurkishTextFile) { ExpectGolden(Print("INCLINED.PRN"), "inclined_columns_tr.PRN"); }

TEST_F(GoldenInclinedColumnsTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("INCLINED.PRN"), "inclined_columns_en.PRN");
}

TEST_F(GoldenInclinedColumnsTest, GraphicPageFile) { ExpectGolden(Print("INCLINED.GPR"), "inclined_columns_tr.GPR"); }

TEST_F(GoldenInclinedColumnsTest, EnglishGraphicPageFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("INCLINED.GPR"), "inclined_columns_en.GPR");
}

// L/|h| by hand: sqrt(0.75² + 1.00²) = 1.25 m in plan, sqrt(1.25² + 3²) =
// 3.25 m long over 3 m; a vertical position keeps its record's loads. The
// printed Ng and the unreduced Nq of each position against its record.
TEST_F(GoldenInclinedColumnsTest, LeaningColumnsCarryTrueLengthOverHeight) {
    const std::vector<std::string> lines = Lines(testing_support::ReadFile(Print("INCLINED.PRN")));
    const struct {
        std::int32_t position;  // plan node of the demo's 3 x 2 bays
        double ratio;
    } cases[] = {{6, 13.0 / 12.0}, {3, 13.0 / 12.0}, {1, 1.0}, {7, 1.0}};
    for (const auto& c : cases) {
        const std::int32_t j = LowestColumn(c.position);
        ASSERT_GT(j, 0) << c.position;
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, j, r);
        ASSERT_EQ(r.Get(VerticalMemberRecord::Height), 3.0f);
        const std::string label = "¡S" + column_wall::MemberLabel(Model.ColumnTable[j].Number, Model.ColumnDivisor) + " ";
        std::size_t at = 0;
        while (at < lines.size() && lines[at].rfind(label, 0) != 0) ++at;
        ASSERT_LT(at + 1, lines.size()) << label;
        const std::string& n = lines[at + 1];
        const std::string head = "¡      N   ¡";
        ASSERT_EQ(n.rfind(head, 0), 0u) << n;
        const double ng = std::strtod(n.c_str() + head.size(), nullptr);
        EXPECT_NEAR(ng, r.Get(VerticalMemberRecord::AxialForce, 1) * c.ratio, 0.006) << label;
        const std::size_t q = n.find("Nq=");
        ASSERT_NE(q, std::string::npos) << n;
        const double nq = std::strtod(n.c_str() + q + 3, nullptr);
        EXPECT_NEAR(nq, r.Get(VerticalMemberRecord::AxialForce, 2) * c.ratio, 0.006) << label;
    }
}

}  // namespace
}  // namespace dralip::test
