// A column's case inputs are filled in where the run keeps them, a place
// that held another column's inputs and what its cases left there: the
// filled place holds what a fresh one holds, so that neither the threads'
// design of the cases nor the walk's comparison sees anything of the
// column before.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tests/tools/design/designed_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_ahead.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/member_bars_work.h"

namespace virmon::test {
namespace {

using member_bars::CaseWork;

CaseWork* keptPlace = nullptr;

CaseWork* KeptPlace(std::int32_t) { return keptPlace; }

// What the cases of `cw` leave in it and in the shared states they write.
struct CasesOutcome {
    member_bars::Work work;
    model::VerticalMemberRecord column;
    model::VerticalRebarRecord rebar;
    double layoutRatio = 0;
    std::vector<std::uint8_t> overRatio;
    std::int32_t barsWritten = 0, zoneWritten = 0, sectionBarCount = 0, designFailed = 0;
    bool extentsWritten = false, factorSet = false;
};

bool SameOutcome(const CasesOutcome& a, const CasesOutcome& b) {
    return SameBytes(a.work, b.work) && SameBytes(a.column, b.column) && SameBytes(a.rebar, b.rebar) &&
           SameBytes(a.layoutRatio, b.layoutRatio) && a.overRatio == b.overRatio && a.barsWritten == b.barsWritten &&
           a.zoneWritten == b.zoneWritten && a.sectionBarCount == b.sectionBarCount &&
           a.designFailed == b.designFailed && a.extentsWritten == b.extentsWritten && a.factorSet == b.factorSet;
}

TEST_F(StartupFixture, CaseInputsFilledWhereAnotherColumnsCasesWereDesignedAreThoseOfAFreshPlace) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::vector<std::int32_t> columns = RectangularColumns(2);
    ASSERT_EQ(columns.size(), 2u);
    const std::int32_t a = columns[0], b = columns[1];
    const ColumnRecordsAsRead asRead(columns);
    // Every state a bar design up to its cases, and the cases, read or write.
    const MemberBarsState bars = MemberBars;
    const member_bars::Work work = member_bars::W;
    const common::MaterialState materials = common::Materials;
    const engineering::SectionDesignState design = engineering::SectionDesign;
    const engineering::MemberSectionState section = engineering::MemberSection;
    const common::WorkPolygonState polygon = common::WorkPolygon;
    const RigidZoneTextState texts = RigidZoneTexts;
    const auto restore = [&] {
        asRead.PutBack();
        MemberBars = bars;
        member_bars::W = work;
        common::Materials = materials;
        engineering::SectionDesign = design;
        engineering::MemberSection = section;
        common::WorkPolygon = polygon;
        RigidZoneTexts = texts;
    };
    // Column i's bar design up to its cases, its inputs filled in at `place`.
    const auto keepInputs = [&](std::int32_t i, CaseWork& place) {
        restore();
        keptPlace = &place;
        member_bars::CaseInputsKept = KeptPlace;
        double AsX = 0, AsY = 0;
        DesignMemberBars(i, AsX, AsY);
        member_bars::CaseInputsKept = nullptr;
    };
    const auto designCases = [&](CaseWork& cw) {
        restore();
        member_bars::DesignCases(cw);
        CasesOutcome o{.work = cw.W,
                       .column = cw.Column,
                       .rebar = cw.Rebar,
                       .layoutRatio = cw.LayoutRatio,
                       .overRatio = std::vector<std::uint8_t>(cw.OverRatio.begin(), cw.OverRatio.end()),
                       .barsWritten = cw.BarsWritten,
                       .zoneWritten = cw.ZoneWritten,
                       .sectionBarCount = engineering::MemberSection.SectionBarCount,
                       .designFailed = engineering::MemberSection.DesignFailed,
                       .extentsWritten = cw.ExtentsWritten,
                       .factorSet = cw.SteelRatioFactorSet};
        return o;
    };

    static CaseWork fresh, used;
    keepInputs(a, fresh);
    // The place held column b's inputs, its cases designed there, and what
    // the cases and the run set beside the inputs.
    keepInputs(b, used);
    designCases(used);
    used.LayoutRatio = 0.031;
    used.Order[0] = 6;
    used.SteelRatioFactorSet = true;
    used.BarsWritten = 40;
    used.ZoneWritten = 30;
    used.ExtentsWritten = true;
    static engineering::MemberSectionState otherSection;
    used.Section = &otherSection;
    used.Polygon = nullptr;
    used.Texts = nullptr;
    ASSERT_FALSE(SameCaseInputs(fresh, used)) << "the two columns reach their cases with the same inputs";

    keepInputs(a, used);
    EXPECT_TRUE(SameCaseInputs(fresh, used));
    EXPECT_TRUE(SameBytes(fresh.LayoutRatio, used.LayoutRatio));
    EXPECT_EQ(used.Order[0], fresh.Order[0]);
    EXPECT_EQ(used.SteelRatioFactorSet, fresh.SteelRatioFactorSet);
    EXPECT_EQ(used.BarsWritten, fresh.BarsWritten);
    EXPECT_EQ(used.ZoneWritten, fresh.ZoneWritten);
    EXPECT_EQ(used.ExtentsWritten, fresh.ExtentsWritten);
    EXPECT_EQ(used.Section, &engineering::MemberSection);
    EXPECT_EQ(used.Polygon, &common::WorkPolygon);
    EXPECT_EQ(used.Texts, &RigidZoneTexts);
    EXPECT_EQ(used.Section, fresh.Section);
    // The cases designed from either leave the same.
    EXPECT_TRUE(SameOutcome(designCases(used), designCases(fresh)));
    restore();
}

}  // namespace
}  // namespace virmon::test
