// The steel area of a polygon column at a panel's end, on the demo's
// L-shaped polygon column of an existing building: its designed bar lines
// (".PMX") and its surveyed bar groups (".MED") counted in the thirteen
// diameter slots of 6 to 30 mm, worked by hand.

#include <cstdint>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/chapters/combined/column_section_settings.h"
#include "dralip/chapters/member_checks/column_section_areas.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/design/column_bar_areas.h"
#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class PolygonColumnSteelTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.assessed = true;
        s.polygonColumns = true;
        return s;
    }
    // The demo's polygon column (its column-table row).
    static std::int32_t PolygonColumn() {
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c)
            if (ColumnSectionKind(c) > 2) return c;
        return 0;
    }
};

// The demo's L column has six bar lines of 4, 2, 2, 2, 2 and 4 bars: 16 mm
// in the design, 12 mm in the survey (wall 1 of ".MED", no corrosion).
// The first line is made 32 mm, which no slot holds (32/2 − 2 = 14 > 13),
// and, in the survey, the second line's diameter 0, counted as 12 mm.
// - designed: 12 bars of 16 mm: 12·0.00785·256 = 24.1152 cm², no loss;
// - surveyed, the project's losses 10 %: 12 bars of 12 mm:
//   12·0.00785·144·0.9 = 12.208320 cm².
// Summed bar by bar, the 32 mm bars would add 4·0.00785·1024 = 32.15 cm².
TEST_F(PolygonColumnSteelTest, BarsOutsideTheSlotsAddNothingAndNoDiameterIsTwelve) {
    const std::int32_t column = PolygonColumn();
    ASSERT_GT(column, 0);
    model::Model.Setting6_6 = 10;
    model::Model.Setting12_7 = 10;

    const std::vector<std::int32_t>& lines = model::PmxRecordsOf(column);
    ASSERT_EQ(lines.size(), 6u);
    model::PmxRecord first;
    rt::Get(model::PmxFileNo, lines[0], first);
    ASSERT_EQ(first.Get(model::PmxRecord::BarCount), 4);
    first.Set(model::PmxRecord::Diameter, std::int16_t{32});
    rt::Put(model::PmxFileNo, lines[0], first);
    EXPECT_NEAR(member_checks::ColumnSectionAreas(column, false).Steel, 12 * 0.00785 * 256, 1e-9);

    // The survey's groups of wall 1 (key 2·10000 + 1): part 1 the first line, part 2 the second.
    int patched = 0;
    for (long long r = 1; r <= rt::LOF(model::ExistingRebarFileNo) / static_cast<long long>(model::MedRecord::Size); ++r) {
        model::MedRecord m;
        rt::Get(model::ExistingRebarFileNo, r, m);
        if (m.Get(model::MedRecord::MemberKey) != 20001) continue;
        const int part = m.Get(model::MedRecord::PartNo);
        if (part == 1) m.Set(model::MedRecord::Data(2), std::int16_t{32}), ++patched;
        if (part == 2) m.Set(model::MedRecord::Data(2), std::int16_t{0}), ++patched;
        rt::Put(model::ExistingRebarFileNo, r, m);
    }
    ASSERT_EQ(patched, 2);
    EXPECT_NEAR(member_checks::ColumnSectionAreas(column, true).Steel, 12 * 0.00785 * 144 * 0.9, 1e-9);
}

// The slot sum itself: slot k holds bars of 2k + 4 mm; 2 of 6 mm (slot 1),
// 3 of 20 mm (slot 8) and 1 of 30 mm (slot 13) with f = 0.5:
// 0.5·0.00785·(2·36 + 3·400 + 900) = 8.5565 cm²; element 0 is not a slot.
TEST(SlotBarArea, TheThirteenSlots) {
    engineering::BarSlotCounts counts{};
    counts[0] = 5;
    counts[1] = 2, counts[8] = 3, counts[13] = 1;
    EXPECT_NEAR(engineering::SlotBarArea(counts, 0.5), 0.5 * 0.00785 * (2 * 36 + 3 * 400 + 900), 1e-12);
}

}  // namespace
}  // namespace dralip::test
