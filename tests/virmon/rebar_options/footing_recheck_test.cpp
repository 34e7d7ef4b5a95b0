// The foundation pass after a restore, on the demo project's open files
// with three foundation records of their own: two spans of one continuous
// footing (line key 7, joined over column 12) and a single footing.

#include <gtest/gtest.h>

#include <cstdint>

#include "common/helpers/materials_state.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "demo_results.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/sufficiency_passes.h"

namespace virmon {
namespace {

using FR = model::FoundationRecord;
using FD = model::FoundationDesignRecord;

constexpr float Fck = 250, Factor = 1.5f;

class FootingRecheckTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir);
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
        kept = common::Materials;
        auto& m = common::Materials;
        m.DesignMethod = 1;
        m.DesignCodeIndex = 0;
        for (int c = 0; c <= 20; ++c) m.ConcreteClassStrength[c] = Fck;
        m.ConcreteMaterialFactor = m.CurrentConcreteFactor = Factor;
        keptCount = model::ResultFiles.FoundationRecordCount;
        model::ResultFiles.FoundationRecordCount = 3;
    }
    void TearDown() override {
        model::ResultFiles.FoundationRecordCount = keptCount;
        common::Materials = kept;
        rt::Files.CloseAll();
    }
    static void Span(std::int32_t i, double x1, double x2, std::int16_t startKey, std::int16_t endKey, std::int16_t left,
                     std::int16_t right, std::int16_t endKind) {
        FR r;
        r.Set(FR::FoundationKind, static_cast<std::int16_t>(model::ContinuousFootingKind));
        r.Set(FR::FoundationNumber, std::int16_t{7});
        r.Set(FR::ColumnA, startKey);
        r.Set(FR::ColumnB, endKey);
        r.Set(FR::SpanType, endKind);
        r.Set(FR::StartJoint, left);
        r.Set(FR::EndJoint, right);
        r.Set(FR::X1, static_cast<float>(x1));
        r.Set(FR::X2, static_cast<float>(x2));
        rt::Put(model::FoundationFileNo, i, r);
    }
    static void Set(FD& d, model::I16 count, int n, int dia) {
        d.Set(count, static_cast<std::int16_t>(n));
        d.Set(model::I16{count.offset + 2}, static_cast<std::int16_t>(dia));
    }
    static FD Design(std::int32_t i) {
        FD d;
        rt::Get(model::FoundationDesignFileNo, i, d);
        return d;
    }
    common::MaterialState kept;
    std::int32_t keptCount = 0;
    testing_support::TempFolder dir;
};

// Span 2 (5 to 10 m) with 2Ø12 montage and 3Ø14 straight bars; span 1 on
// its left with 2Ø14 bent-up bars, 2Ø16 right bottom extras and 4Ø14
// straight bars. Areas (n d² / 127.3): 2Ø12 2.262, 2Ø14 3.079, 2Ø16 4.022,
// 3Ø14 4.619, 1Ø14 1.540, 4Ø14 6.158.
//  left bottom: 2.262 + 0 + 4.022 + 3.079 = 9.364 against 9.0: sufficient;
//  left top: 3Ø14 + no extra = 4.619 against 5.5 short by more than one bar
//    of the extra's (empty) diameter: marked; against 4.0 sufficient;
//  span: 0 + 4.619 against 5.5: one more 14 mm bar (6.159) covers it;
//  right bottom 2.262 against 2.0 and right top 4.619 against 0: sufficient.
// End kind 4 takes the neighbour's larger straight bars 4Ø14 (6.158): the
// span and the left top are then covered, nothing is raised.
TEST_F(FootingRecheckTest, AContinuousFootingIsRaisedByOneBarOrMarked) {
    struct Case {
        int raise;
        float leftTop;
        std::int16_t endKind;
        float leftTopValue, spanValue;
        int straightCount;
        bool listed;
    } cases[] = {
        {1, 5.5f, 0, Fck, Fck / Factor, 4, false},
        {1, 4.0f, 0, Fck / Factor, Fck / Factor, 4, true},
        {0, 4.0f, 0, Fck / Factor, Fck, 3, false},
        {1, 4.0f, 4, Fck / Factor, Fck / Factor, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raise << " " << c.leftTop << " " << c.endKind);
        RebarBackups = RebarBackupState{};
        RebarBackups.RaiseInsufficient = c.raise;
        Span(1, 0, 5, 11, 12, 0, 0, 0);
        Span(2, 5, 10, 12, 13, 1, 0, c.endKind);
        FR none;
        rt::Put(model::FoundationFileNo, 3, none);
        FD d1, d2;
        Set(d1, FD::BentCount, 2, 14);
        Set(d1, FD::RightBottomExtraCount, 2, 16);
        Set(d1, FD::StraightCount, 4, 14);
        rt::Put(model::FoundationDesignFileNo, 1, d1);
        Set(d2, FD::MontageCount, 2, 12);
        Set(d2, FD::StraightCount, 3, 14);
        d2.Set(FD::TensionArea(1), 9.0f);
        d2.Set(FD::TensionArea(2), c.leftTop);
        d2.Set(FD::TensionArea(5), 5.5f);
        d2.Set(FD::TensionArea(3), 2.0f);
        rt::Put(model::FoundationDesignFileNo, 2, d2);
        FD d3;
        rt::Put(model::FoundationDesignFileNo, 3, d3);
        RecheckFootingBars();
        const FD r = Design(2);
        EXPECT_FLOAT_EQ(r.Get(FD::Concrete(1)), Fck / Factor);
        EXPECT_FLOAT_EQ(r.Get(FD::Concrete(2)), c.leftTopValue);
        EXPECT_FLOAT_EQ(r.Get(FD::Concrete(5)), c.spanValue);
        EXPECT_FLOAT_EQ(r.Get(FD::Concrete(3)), Fck / Factor);
        EXPECT_FLOAT_EQ(r.Get(FD::Concrete(4)), Fck / Factor);
        EXPECT_EQ(r.Get(FD::StraightCount), c.straightCount);
        EXPECT_EQ(r.Get(FD::StraightDiameter), 14);
        // The neighbour's extras are only read: the own left bottom extra stays empty.
        EXPECT_EQ(r.Get(FD::LeftBottomExtraCount), 0);
        ASSERT_EQ(RebarBackups.RaisedMemberList.size(), c.listed ? 1u : 0u);
        if (c.listed) {
            EXPECT_EQ(RebarBackups.RaisedMemberList[0].Kind, 4);
            EXPECT_EQ(RebarBackups.RaisedMemberList[0].Member, 2);
            EXPECT_EQ(RebarBackups.RaisedMemberList[0].How, 1);
        }
    }
}

// The right-hand walk: span 1 (0 to 5 m, end kind 3) whose end key is 0,
// so the walk goes on over span 2 (end key 13) to span 3, which is then the
// right neighbour. On the way the empty own right bottom extra takes span
// 2's right bottom extra 2Ø12; span 3 has no left bottom extra to put in
// its place, its bent-up 1Ø14 counts at the right bottom and its straight
// bars 4Ø14 are larger than the own 3Ø14 and replace them.
//  right bottom: montage 2Ø12 2.262 + 0 + 2Ø12 2.262 + 1Ø14 1.540 = 6.064
//  against 6.0: sufficient (without the walk's 2Ø12 only 3.802: short).
TEST_F(FootingRecheckTest, TheRightNeighbourAcrossAnOpenJoint) {
    Span(1, 0, 5, 11, 0, 0, 1, 3);
    Span(2, 5, 10, 0, 13, 1, 1, 0);
    Span(3, 10, 15, 13, 14, 1, 0, 0);
    FD d1, d2, d3;
    Set(d1, FD::MontageCount, 2, 12);
    Set(d1, FD::StraightCount, 3, 14);
    d1.Set(FD::TensionArea(3), 6.0f);
    Set(d2, FD::RightBottomExtraCount, 2, 12);
    Set(d3, FD::BentCount, 1, 14);
    Set(d3, FD::StraightCount, 4, 14);
    rt::Put(model::FoundationDesignFileNo, 1, d1);
    rt::Put(model::FoundationDesignFileNo, 2, d2);
    rt::Put(model::FoundationDesignFileNo, 3, d3);
    RecheckFootingBars();
    const FD r = Design(1);
    EXPECT_FLOAT_EQ(r.Get(FD::Concrete(3)), Fck / Factor);
    EXPECT_EQ(r.Get(FD::StraightCount), 4);
    EXPECT_EQ(r.Get(FD::RightBottomExtraCount), 0);  // taken for the check only
}

// A single footing is marked, never raised: each direction is sufficient
// when its old value was below fck - 1 and its bars (5Ø14 = 7.70) cover the
// required area.
TEST_F(FootingRecheckTest, ASingleFootingIsOnlyMarked) {
    struct Case {
        float required, old;
        float value;
    } cases[] = {{7.5f, 0, Fck / Factor}, {7.8f, 0, Fck}, {7.5f, Fck, Fck}, {7.5f, Fck - 1, Fck}, {7.5f, Fck - 1.5f, Fck / Factor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.required << " " << c.old);
        RebarBackups = RebarBackupState{};
        RebarBackups.RaiseInsufficient = 1;
        for (std::int32_t i = 1; i <= 2; ++i) {
            FR none;
            rt::Put(model::FoundationFileNo, i, none);
        }
        FR f;
        f.Set(FR::FoundationKind, static_cast<std::int16_t>(model::SingleFootingKind));
        rt::Put(model::FoundationFileNo, 3, f);
        FD d;
        d.Set(FD::BottomXCount, std::int16_t{5});
        d.Set(FD::BottomXDiameter, std::int16_t{14});
        d.Set(FD::BottomYCount, std::int16_t{5});
        d.Set(FD::BottomYDiameter, std::int16_t{14});
        d.Set(FD::TensionArea(1), c.required);
        d.Set(FD::TensionArea(3), 7.5f);
        d.Set(FD::Concrete(1), c.old);
        rt::Put(model::FoundationDesignFileNo, 3, d);
        RecheckFootingBars();
        const FD r = Design(3);
        EXPECT_FLOAT_EQ(r.Get(FD::Concrete(1)), c.value);
        EXPECT_FLOAT_EQ(r.Get(FD::Concrete(3)), Fck / Factor);
        EXPECT_EQ(r.Get(FD::BottomXCount), 5);
        EXPECT_TRUE(RebarBackups.RaisedMemberList.empty());
    }
}

}  // namespace
}  // namespace virmon
