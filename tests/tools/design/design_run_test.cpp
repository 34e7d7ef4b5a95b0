// The design run on the demo project: the slab and beam records it writes
// with mask 3, dumped field by field and compared with golden files
// (tests/fixtures/design). ZOV_UPDATE_GOLDEN=1 rewrites them.

#include <cmath>
#include <cstdio>
#include <sstream>
#include <tuple>
#include <string>

#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "engineering/design/section_design_state.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "golden_dump.h"
#include "record_dumps.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/slab_design.h"
#include "virmon/startup/project_values.h"

namespace virmon::test {

using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;

std::string DumpSlabs() {
    std::ostringstream out;
    const long long n = rt::LOF(SlabDesignFileNo) / 250;
    D r;
    for (int i = 1; i <= n; ++i) {
        rt::Get(SlabDesignFileNo, i, r);
        out << "slab " << i << " M";
        for (auto f : {D::MxLeft, D::MxRight, D::MxSpan, D::MyLeft, D::MyRight, D::MySpan}) out << ' ' << Num(r.Get(f));
        out << " As";
        for (auto f : {D::AsxLeft, D::AsxRight, D::AsxSpan, D::AsyLeft, D::AsyRight, D::AsySpan}) out << ' ' << Num(r.Get(f));
        out << " f";
        for (int k = 1; k <= 6; ++k) out << ' ' << Num(r.Get(D::SectionCheck(k)));
        out << " bars";
        for (auto f : {D::XStraightCode, D::XStraightSpacing, D::XMeshIndex, D::XBentDiameter, D::XBentSpacing,
                       D::XLeftAddCode, D::XLeftAddSpacing, D::XRightAddCode, D::XRightAddSpacing, D::YStraightCode,
                       D::YStraightSpacing, D::YMeshIndex, D::YBentDiameter, D::YBentSpacing, D::YLeftAddCode,
                       D::YLeftAddSpacing, D::YRightAddCode, D::YRightAddSpacing, D::XMountDiameter, D::XMountSpacing,
                       D::YMountDiameter, D::YMountSpacing})
            out << ' ' << r.Get(f);
        out << " mark " << int(SlabDesign.InsufficientMark[i]) << '\n';
    }
    return out.str();
}

std::string DumpBeams() {
    std::ostringstream out;
    const long long n = rt::LOF(BeamRebarFileNo) / 300;
    K r;
    for (int i = 1; i <= n; ++i) {
        rt::Get(BeamRebarFileNo, i, r);
        out << "beam " << i << " f";
        for (auto f : {K::ConcreteStressTopLeft, K::ConcreteStressBottomLeft, K::ConcreteStressTopRight,
                       K::ConcreteStressBottomRight, K::ConcreteStressSpan})
            out << ' ' << Num(r.Get(f));
        out << " As";
        for (auto f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsSpan}) out << ' ' << Num(r.Get(f));
        out << " As'";
        for (auto f : {K::AsCompTopLeft, K::AsCompBottomLeft, K::AsCompTopRight, K::AsCompBottomRight, K::AsCompSpan})
            out << ' ' << Num(r.Get(f));
        out << " bars";
        for (auto f : {K::BottomStraightCount, K::BottomStraightDiameter, K::BentUpCount, K::BentUpDiameter,
                       K::SecondBentUpCount, K::SecondBentUpDiameter, K::DesignWarnings})
            out << ' ' << r.Get(f);
        out << " top " << Num(r.Get(K::TopContinuousArea)) << " neg " << int(r.Get(K::NegativeSpanFlag));
        out << " Asw " << Num(r.Get(K::AswLeft)) << ' ' << Num(r.Get(K::AswRight)) << " stirrups";
        for (auto f : {K::StirrupSets, K::StirrupDiameter, K::StirrupSpacing, K::StirrupSpacing2, K::TopHangerCount,
                       K::TopHangerDiameter, K::WebBarCount, K::WebBarDiameter})
            out << ' ' << r.Get(f);
        out << BeamExtrasText(r);
        out << " shares " << int(r.Get(K::TopContinuation)) << ' ' << int(r.Get(K::BottomContinuation));
        out << " line " << BeamDesign.ChainFirst[i] << '-' << BeamDesign.ChainLast[i] << ' '
            << Num(BeamDesign.DesignSpan[i]) << '\n';
    }
    return out.str();
}

namespace {

struct Variant {
    const char* name;
    std::int32_t seismicCode;
    std::int32_t concreteCode;
    double groundAcceleration;
    // 1: the high-ductility checks run (the capacity shear of the beams:
    // with the demo's light loads every beam keeps its stirrups).
    float highDuctility = 0;
};

class DesignRunTest : public StartupFixture, public ::testing::WithParamInterface<Variant> {};

TEST_P(DesignRunTest, SlabAndBeamRecordsMatchTheirGoldenDumps) {
    const Variant& v = GetParam();
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabDesign = SlabDesignState{};
    LoadSlabFoundationValues();
    BeamDesign = BeamDesignState{};
    common::Materials.SeismicCodeIndex = v.seismicCode;
    common::Materials.DesignCodeIndex = v.concreteCode;
    DesignSettings.GroundAccelerationCoefficient = v.groundAcceleration;
    model::Model.HighDuctility = v.highDuctility;
    DesignRuns.RedesignMask = 3;
    DesignBuilding(0);
    EXPECT_FALSE(DesignRuns.Active);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    Compare(std::string(v.name) + ".DMX.txt", DumpSlabs());
    Compare(std::string(v.name) + ".KMX.txt", DumpBeams());
}

INSTANTIATE_TEST_SUITE_P(Codes, DesignRunTest,
                         ::testing::Values(Variant{"demo", 0, 0, 0}, Variant{"tbdy2018", 6, 0, 0.4},
                                           Variant{"aci318", 6, 3, 0.4}, Variant{"tbdy2018_high", 6, 0, 0.4, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupFixture, SecondRunDoesNotStartWhileOneIsActive) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int runs = DesignRuns.BuildingRuns;
    DesignRuns.Active = true;
    DesignRuns.RedesignMask = 3;
    DesignBuilding(0);
    EXPECT_EQ(DesignRuns.BuildingRuns, runs);
    DesignRuns.Active = false;
}

TEST_F(StartupFixture, FailingPassEndsTheRunCleanly) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // A slab naming a material row beyond the table raises error 9 in the
    // slab pass: the run ends, takes its display down and reports it, and
    // the next run starts.
    model::Model.FloorTable[1].V24 = 200;
    DesignRuns.RedesignMask = 1;
    responder.AnswerMsgBox(gui::vbOK);
    DesignBuilding(0);
    EXPECT_FALSE(DesignRuns.Active);
    EXPECT_EQ(common::MemberLabels.RefreshClock, 0);
    EXPECT_FALSE(DesignRuns.LastError.empty());
    model::Model.FloorTable[1].V24 = 0;
    const int runs = DesignRuns.BuildingRuns;
    DesignBuilding(0);
    EXPECT_EQ(DesignRuns.BuildingRuns, runs + 1);
    EXPECT_TRUE(DesignRuns.LastError.empty());
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

TEST_F(StartupFixture, JointAndPunchingPassesClearOldFailureBits) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    R rec;
    rt::Get(VerticalRebarFileNo, 1, rec);
    rec.Set(R::CheckFlags, std::int16_t{1 | 2 | 8});
    rt::Put(VerticalRebarFileNo, 1, rec);
    CheckJointShear();
    CheckColumnPunching();
    rt::Get(VerticalRebarFileNo, 1, rec);
    // No joint or punching failure found: both bits cleared, the friction bit kept.
    EXPECT_EQ(rec.Get(R::CheckFlags), 8);
}

TEST_F(StartupFixture, JointCapacityRatiosArePackedAndClamped) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    DesignSettings.JointCapacityFlags = 1;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    // The run takes the ratios of the joint moment check, at least 1.4, and
    // stores them in hundredths, Y x 10000 + X, each at most 99.
    const double x = DesignRuns.JointCapacityRatioX, y = DesignRuns.JointCapacityRatioY;
    EXPECT_GE(x, 1.4);
    EXPECT_GE(y, 1.4);
    EXPECT_LE(x, 99);
    EXPECT_LE(y, 99);
    R rec;
    rt::Get(VerticalRebarFileNo, 2, rec);
    EXPECT_EQ(rec.Get(R::BuildingValue), rt::CLng(rt::RoundEven(y * 100) * 10000 + rt::RoundEven(x * 100)));
    DesignSettings = DesignRunSettings{};
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

TEST_F(StartupFixture, ShellSlabsGetMembraneSteel) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // Slab 1 a dome rising 250 % (beyond a half sphere), slab 2 a cylinder
    // without a rise ratio (taken as 60 %).
    model::Model.FloorTable[1].V5 = 3;
    model::Model.FloorTable[1].V8 = 250;
    model::Model.FloorTable[2].V5 = 5;
    model::Model.FloorTable[2].V8 = 0;
    DesignRuns.RedesignMask = 1;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    EXPECT_EQ(model::Model.FloorTable[1].V8, 250);
    EXPECT_EQ(model::Model.FloorTable[2].V8, 60);
    model::SlabDesignRecord r;
    for (int i : {1, 2}) {
        rt::Get(SlabDesignFileNo, i, r);
        const float x = r.Get(model::SlabDesignRecord::AsxSpan), y = r.Get(model::SlabDesignRecord::AsySpan);
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << i;
        // At least the least ratio 0.8 fctd / fyd of the 15 cm strip.
        EXPECT_GT(x, 0) << i;
        EXPECT_GT(y, 0) << i;
        EXPECT_EQ(r.Get(model::SlabDesignRecord::MxSpan), 0) << i;
        // Bars for the areas: a diameter of the slab group at a spacing
        // that gives at least the area (10 cm for the last diameter).
        const double dx = r.Get(model::SlabDesignRecord::XStraightCode), sx = r.Get(model::SlabDesignRecord::XStraightSpacing);
        const double dy = r.Get(model::SlabDesignRecord::YStraightCode), sy = r.Get(model::SlabDesignRecord::YStraightSpacing);
        EXPECT_GT(dx, 0) << i;
        EXPECT_GT(sx, 0) << i;
        EXPECT_GT(dy, 0) << i;
        EXPECT_GT(sy, 0) << i;
    }
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

TEST_F(StartupFixture, RibbedSlabGetsRibBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // Slab 5: a joist slab 32 cm deep, ribs 12 cm wide at 50 cm, top slab 7 cm.
    model::FloorEntry& e = model::Model.FloorTable[5];
    e.V2 = 32;
    e.V7 = 12;
    e.V8 = 50;
    e.V13 = 107;
    DesignRuns.RedesignMask = 1;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    using D = model::SlabDesignRecord;
    D r;
    rt::Get(SlabDesignFileNo, 5, r);
    // Per rib: at least two rib bars of 10 mm or more in each direction,
    // stirrups, two montage bars, and top-slab distribution bars.
    for (auto [code, count, stirrup, mount, mountCount] :
         {std::tuple{D::XStraightCode, D::XStraightSpacing, D::StirrupDiameterX, D::XMountDiameter, D::XMountSpacing},
          std::tuple{D::YStraightCode, D::YStraightSpacing, D::StirrupDiameterY, D::YMountDiameter, D::YMountSpacing}}) {
        EXPECT_GE(r.Get(code), 10);
        EXPECT_GE(r.Get(count), 2);
        EXPECT_GT(r.Get(stirrup), 0);
        EXPECT_GT(r.Get(mount), 0);
        EXPECT_EQ(r.Get(mountCount), 2);
    }
    EXPECT_GT(r.Get(D::TopBarCode), 0);
    EXPECT_GT(r.Get(D::TopBarSpacing), 0);
    // The span area is per rib: below the metre value of a solid slab.
    EXPECT_GT(r.Get(D::AsxSpan), 0);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

TEST_F(StartupFixture, PrecastPanelTopSlabAndChord) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    // Slab 6: a precast panel (type 5, 5 cm top slab), ribs 15 cm at 60 cm, 25 cm deep.
    model::FloorEntry& e = model::Model.FloorTable[6];
    e.V2 = 25;
    e.V7 = 15;
    e.V8 = 60;
    e.V13 = 505;
    DesignRuns.RedesignMask = 1;
    DesignBuilding(0);
    EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    using D = model::SlabDesignRecord;
    D r;
    rt::Get(SlabDesignFileNo, 6, r);
    // The top slab spans the 0.6 m between ribs: M2 = q2 l² / 12 in X.
    const double q2 = 1.4 * e.V3 + 1.6 * e.V4;
    EXPECT_NEAR(r.Get(D::MxSpan), q2 * 0.36 / 12, 1e-5);
    EXPECT_GT(r.Get(D::XStraightCode), 0);
    EXPECT_EQ(r.Get(D::XMeshIndex), 2);
    // The chord check asks for a top bar in the main (Y) direction.
    EXPECT_GT(r.Get(D::YMountDiameter), 0);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

TEST_F(StartupFixture, LockedStartTopExtrasSurviveTheBeamRun) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabDesign = SlabDesignState{};
    BeamDesign = BeamDesignState{};
    // Beam 4 carries locked start top extras of the engineer's: 5 bars of
    // 20 mm; its end top extras are not locked.
    K r;
    rt::Get(BeamRebarFileNo, 4, r);
    r.Set(K::BarLockFlags, std::uint8_t{1});
    r.Set(K::StartExtraTopCount, std::int16_t{5});
    r.Set(K::StartExtraTopDiameter, std::int16_t{20});
    r.Set(K::EndExtraTopCount, std::int16_t{5});
    r.Set(K::EndExtraTopDiameter, std::int16_t{20});
    rt::Put(BeamRebarFileNo, 4, r);
    DesignRuns.RedesignMask = 3;
    DesignBuilding(0);
    rt::Get(BeamRebarFileNo, 4, r);
    EXPECT_EQ(r.Get(K::StartExtraTopCount), 5);
    EXPECT_EQ(r.Get(K::StartExtraTopDiameter), 20);
    EXPECT_NE(r.Get(K::EndExtraTopDiameter), 20);
    // A column run clears the locks: the extras are chosen anew.
    DesignRuns.RedesignMask = 7;
    DesignBuilding(0);
    rt::Get(BeamRebarFileNo, 4, r);
    EXPECT_EQ(r.Get(K::BarLockFlags), 0);
    EXPECT_NE(r.Get(K::StartExtraTopDiameter), 20);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

using B = model::BeamRecord;

TEST_F(StartupFixture, ShortBeamTakesItsEqualTopExtrasAsContinuousBars) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    SlabDesign = SlabDesignState{};
    BeamDesign = BeamDesignState{};
    // Beam 5, the middle span of the line 4-6 between two columns: its
    // supports reach 1.2 m into the span (a clear run of 2.6 m), and the
    // spans beside it sit 20 cm lower, so no top bars are shared across
    // its supports. It needs the same extras at both ends.
    B b;
    rt::Get(BeamFileNo, 5, b);
    b.Set(B::StartSupportInner, 1.2f);
    b.Set(B::EndSupportInner, 1.2f);
    rt::Put(BeamFileNo, 5, b);
    for (int k : {4, 6}) {
        model::Model.BeamTable[k].StartLevel -= 20;
        model::Model.BeamTable[k].EndLevel -= 20;
    }
    // Beam bars up to 12 mm, so that the extras are of the continuous bars'
    // diameter (the supports would anchor larger ones).
    for (std::int32_t k = 1; k <= 13; ++k)
        if (model::BarLibraries.BarTable[2][k] == 12) {
            model::BarLibraries.BarGroupCount[2] = k;
            common::RebarRules.BarGroupCount[2] = k;
        }
    DesignRuns.RedesignMask = 3;
    DesignBuilding(0);
    K r;
    rt::Get(BeamRebarFileNo, 5, r);
    // The extras (2 of 12 mm at each end, as on the longer spans) joined the
    // two continuous top bars of 12 mm.
    EXPECT_EQ(r.Get(K::TopHangerDiameter), 12);
    EXPECT_EQ(r.Get(K::TopHangerCount), 4);
    for (auto f : {K::StartExtraTopCount, K::StartExtraTopDiameter, K::EndExtraTopCount, K::EndExtraTopDiameter})
        EXPECT_EQ(r.Get(f), 0);
    EXPECT_EQ(r.Get(K::StartTopExtraArea), 0.0f);
    EXPECT_EQ(r.Get(K::EndTopExtraArea), 0.0f);
}

}  // namespace
}  // namespace virmon::test
