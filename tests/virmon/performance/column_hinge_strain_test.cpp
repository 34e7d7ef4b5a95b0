// The column plastic-hinge strains of the linear assessment: the tie legs,
// hinge lengths and yield rotations worked by hand, the evaluation of the
// demo's columns from their ".DIS" displacements through the real readers,
// and the capacity sheet by pixel probes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QImage>
#include <QString>
#include <fstream>
#include <type_traits>
#include <vector>

#include "common/helpers/materials.h"
#include "linear_demo_fixture.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/filesys.h"
#include "platform/rt/settings.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/column_hinge_strain_evaluation.h"
#include "virmon/performance/column_hinge_strain_sheet.h"
#include "virmon/performance/performance_services.h"
#include "virmon/sheets/sheet_host.h"

namespace {

using virmon::HingeDirectionResult;

TEST(ColumnHingeStrainRules, TieLegsByOrientationAndShape) {
    struct Case {
        int shape, code, setting;
        double d1, d2;
        int extra1, extra2, l1, l2;
    } cases[] = {
        {1, 21, 0, 30, 50, 0, 0, 6, 4},   // d1 < d2: L1 from the tens digit
        {1, 21, 0, 50, 30, 0, 0, 4, 6},   // d1 > d2: L1 from the units digit
        {1, 21, 2, 50, 30, 0, 0, 6, 4},   // setting 2 as d1 < d2
        {1, 21, 1, 40, 40, 1, 0, 5, 6},   // square, setting 1: as d1 > d2
        {1, 21, 0, 40, 40, 1, 2, 3, 4},   // square, setting 0: the code ignored
        {2, 21, 0, 40, 40, 1, 2, 3, 4},   // a circle: extra legs + 2
    };
    for (const Case& c : cases) {
        int l1 = -1, l2 = -1;
        virmon::HingeTieLegs(c.shape, c.code, c.setting, c.d1, c.d2, c.extra1, c.extra2, l1, l2);
        EXPECT_EQ(l1, c.l1) << c.shape << " " << c.code << " " << c.setting << " " << c.d1 << "x" << c.d2;
        EXPECT_EQ(l2, c.l2) << c.shape << " " << c.code << " " << c.setting << " " << c.d1 << "x" << c.d2;
    }
    EXPECT_DOUBLE_EQ(virmon::HingeLength(60), 0.3);
    EXPECT_DOUBLE_EQ(virmon::HingeLength(400), 2.0);
    EXPECT_DOUBLE_EQ(virmon::HingeLength(450), 2.0);
}

TEST(ColumnHingeStrainRules, YieldRotationsWorkedByHand) {
    const double Lc = 2.5, EIx = 3000, EIy = 2000;
    // A zero partner: the ratio term is 0; a zero capacity leaves 0.
    std::array<double, 5> M{0, 10, 0, 6, -3};
    std::array<double, 5> t = virmon::HingeYieldRotations(Lc, M, EIx, EIy, 0, 0);
    EXPECT_NEAR(t[1], 2.5 * 10 / 9000, 1e-12);
    EXPECT_EQ(t[2], 0);
    EXPECT_NEAR(t[3], 2.5 * 6 / 6000 * (1 + 0.25), 1e-12);
    EXPECT_NEAR(t[4], 2.5 * -3 / 6000 * (1 + 1.0), 1e-12);
    // Marked in both directions: the shear span replaces the X ends only.
    t = virmon::HingeYieldRotations(Lc, M, EIx, EIy, 3, 4.0);
    EXPECT_NEAR(t[1], 4.0 * 10 / 9000, 1e-12);
    EXPECT_EQ(t[2], 0);
    EXPECT_NEAR(t[3], 2.5 * 6 / 6000 * 1.25, 1e-12);
    // Marked in Y: the Y ends.
    t = virmon::HingeYieldRotations(Lc, M, EIx, EIy, 2, 4.0);
    EXPECT_NEAR(t[3], 4.0 * 6 / 6000, 1e-12);
    EXPECT_NEAR(t[4], 4.0 * -3 / 6000, 1e-12);
    // No stiffness: no yield rotation, never a division by zero.
    t = virmon::HingeYieldRotations(Lc, M, 0, 0, 0, 0);
    for (double v : t) EXPECT_EQ(v, 0);
}

class ColumnHingeStrainOnDemo : public ::testing::Test, public perftest::LinearDemo {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open({"--capacity-curves", "--code", "TBDY2018"}, 1));
        virmon::ColumnCurves = virmon::ColumnCurveState{};
    }
    void TearDown() override { Close(); }
    // The first column with a joint at its top and its bottom.
    static std::int32_t FramedColumn() {
        for (std::int32_t c = 1; c <= model::Model.ColumnCount; ++c) {
            model::VerticalMemberRecord r;
            rt::Get(model::ColumnFileNo, c, r);
            if (r.Get(model::VerticalMemberRecord::TopJoint) >= 1 && r.Get(model::VerticalMemberRecord::BottomJoint) >= 1)
                return c;
        }
        return 0;
    }
};

TEST_F(ColumnHingeStrainOnDemo, EveryEndIsEvaluatedFromTheDisplacements) {
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    const virmon::ColumnHingeStrainSetup su = virmon::PrepareColumnHingeStrains(c);
    EXPECT_EQ(su.Shape, 1);
    EXPECT_GT(su.Ix, 0);
    EXPECT_GT(su.E, 0);
    EXPECT_NEAR(su.Lp1, su.D1 / 200, 1e-12);
    const std::array<HingeDirectionResult, 5> rows = virmon::EvaluateColumnHingeStrains(su);
    double sumTheta = 0;
    for (int d = 1; d <= 4; ++d)
        for (int e = 0; e < 4; ++e) {
            const virmon::HingeEndResult& r = rows[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(e)];
            ASSERT_TRUE(r.Valid) << d << " " << e;
            const double lp = e < 2 ? su.Lp1 : su.Lp2;
            EXPECT_NEAR(r.PhiT, r.ThetaP / lp + r.PhiY, 1e-9);
            EXPECT_TRUE(std::isfinite(r.Es) && std::isfinite(r.Ec));
            EXPECT_FALSE(r.SteelCode.empty());
            EXPECT_FALSE(r.ConcreteCode.empty());
            sumTheta += std::fabs(r.ThetaP);
        }
    EXPECT_GT(sumTheta, 0);
    // Without ".DIS" the chord rotations are 0: each plastic rotation is
    // minus the yield rotation, so the rotations change; the file is not created.
    const std::string dis = model::Paths.ProjectBasePath + ".DIS";
    ASSERT_EQ(std::rename(dis.c_str(), (dis + ".away").c_str()), 0);
    const std::array<HingeDirectionResult, 5> bare = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    EXPECT_FALSE(rt::FileExists(dis));
    bool changed = false;
    for (int d = 1; d <= 4; ++d)
        for (int e = 0; e < 4; ++e) {
            const double t = bare[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(e)].ThetaP;
            EXPECT_LE(t, 1e-12);
            changed = changed || std::fabs(t - rows[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(e)].ThetaP) > 1e-9;
        }
    EXPECT_TRUE(changed);
}

// The displacements of ".DIS" as the evaluation reads them: case 9's block
// of the column's two joints and two storeys given values, every other
// record 0 (case 8's block alike, so a block read one case off gives none).
// Against a file of zeros (whose chord and joint rotations are 0) each
// plastic rotation of direction 1 moves by ψ − |joint term|; directions 2
// to 4 do not move. The column's top beam depth is set to 50 cm.
TEST_F(ColumnHingeStrainOnDemo, TheDisplacementRecordsGiveTheChordAndJointRotations) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, c, r);
    r.Set(VM::RigidZoneX, std::int16_t{50});
    rt::Put(model::ColumnFileNo, c, r);
    const model::SeismicResultsState& s = model::SeismicResults;
    const long long S = s.CaseStride, B = s.JointRecords, nS = s.DiaphragmCount;
    ASSERT_GT(S, 0);
    const std::int32_t jt = r.Get(VM::TopJoint), jb = r.Get(VM::BottomJoint);
    const std::int32_t st = r.Get(VM::DiaphragmRow), sb = r.Get(VM::SecondDiaphragmRow);
    // The demo's column: R 8, at (0, 0), levels 6 and 3, section angle 0,
    // top in storey row 2 (rigidity centre Xr 7.5, Yr 4), bottom in row 1.
    const model::ColumnEntry& e = model::Model.ColumnTable[c];
    ASSERT_EQ(model::Model.BehaviourFactorX, 8);
    ASSERT_EQ(r.Get(VM::PlanX), 0);
    ASSERT_EQ(r.Get(VM::PlanY), 0);
    ASSERT_EQ(e.V22, 6);
    ASSERT_EQ(e.V23, 3);
    ASSERT_EQ(st, 2);
    ASSERT_EQ(sb, 1);
    ASSERT_DOUBLE_EQ(s.CentreX[st], 7.5);
    ASSERT_DOUBLE_EQ(s.CentreY[st], 4);
    const std::string dis = model::Paths.ProjectBasePath + ".DIS";
    const auto write = [&](bool values) {
        std::vector<float> f(static_cast<std::size_t>(22 * S), 0.0f);
        const auto put = [&](int k, long long record, float v) { f[static_cast<std::size_t>((k - 1) * S + record - 1)] = v; };
        if (values)
            for (int k : {8, 9}) {
                put(k, 3LL * (jt - 1) + 1, 0.001f), put(k, 3LL * (jt - 1) + 2, 0.002f), put(k, 3LL * (jt - 1) + 3, 0.0003f);
                put(k, 3LL * (jb - 1) + 1, 0.0004f), put(k, 3LL * (jb - 1) + 2, 0.0005f);
                put(k, B + st, 0.02f), put(k, B + nS + st, 0.01f), put(k, B + 2 * nS + st, 0.0002f);
                put(k, B + sb, 0.005f), put(k, B + nS + sb, 0.003f);
            }
        std::ofstream out(dis, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(f.data()), static_cast<std::streamsize>(f.size() * sizeof(float)));
    };
    write(false);
    const auto zero = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    write(true);
    const auto moved = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));

    // By hand, R = 8, hb = 0.5, Lc = 6 − 3 − 0.5 = 2.5:
    //   top: c1 = 8·0.002 = 0.016, c2 = 8·0.001 = 0.008,
    //        c3 = 8·(0.02 + 0.0002·(0 − 4)) = 0.1536, c4 = 8·(0.01 + 0.0002·(0 − 7.5)) = 0.068,
    //        c6 = 8·0.002 = 0.016, c7 = −8·0.001 = −0.008;
    //   bottom: c3 = 8·0.005 = 0.04, c4 = 8·0.003 = 0.024, c6 = 8·0.0005 = 0.004, c7 = −8·0.0004 = −0.0032;
    //   ψ1 = |0.1536 + 0.016·0.5 − 0.04| / 2.5 = 0.04864 along a1 = (1, 0),
    //   ψ2 = |−(0.068 + 0.008·0.5 − 0.024)| / 2.5 = 0.0192 along a2 = (0, −1).
    const double expected[4] = {0.04864 - 0.016, 0.04864 - 0.004, 0.0192 - 0.008, 0.0192 - 0.0032};
    for (int d = 1; d <= 4; ++d)
        for (std::size_t end = 0; end < 4; ++end) {
            SCOPED_TRACE(testing::Message() << "direction " << d << " end " << end);
            const double delta = moved[static_cast<std::size_t>(d)].Ends[end].ThetaP - zero[static_cast<std::size_t>(d)].Ends[end].ThetaP;
            EXPECT_NEAR(delta, d == 1 ? expected[end] : 0.0, 1e-8);
        }
}

TEST_F(ColumnHingeStrainOnDemo, AColumnWithoutClearLengthGivesNoResult) {
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    // Beam depths at the top as deep as the storey: Lc <= 0.
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, c, r);
    r.Set(model::VerticalMemberRecord::RigidZoneX, std::int16_t{2000});
    r.Set(model::VerticalMemberRecord::RigidZoneY, std::int16_t{2000});
    rt::Put(model::ColumnFileNo, c, r);
    const auto rows = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    for (int d = 1; d <= 4; ++d)
        for (const virmon::HingeEndResult& e : rows[static_cast<std::size_t>(d)].Ends) EXPECT_FALSE(e.Valid);
}

// A damaged record may name a storey row past the rigidity-centre table
// (rows 0..1111): the row then turns about the origin, as a row 0 does, and
// the sheet is still drawn; it must not stop on the table's bound.
TEST_F(ColumnHingeStrainOnDemo, ARowPastTheCentreTableTurnsAboutTheOrigin) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, c, r);
    for (const std::int16_t row : {std::int16_t{1111}, std::int16_t{1112}}) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        r.Set(VM::DiaphragmRow, row);
        rt::Put(model::ColumnFileNo, c, r);
        EXPECT_NO_THROW(virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c)));
    }
}

// A rectangle whose shape code is 0 is a rectangle, as the project model
// takes it: the same section and the same strains as with code 1.
TEST_F(ColumnHingeStrainOnDemo, AShapeCodeOfZeroIsARectangle) {
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    const std::int32_t divisor = model::Model.ColumnDivisor;
    const std::int32_t position = model::Model.ColumnTable[c].Number % divisor;
    model::NodeEntry& node = model::Model.NodeTable[position];
    ASSERT_EQ(node.Kind, 1);
    const auto coded = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    node.Kind = 0;
    const virmon::ColumnHingeStrainSetup su = virmon::PrepareColumnHingeStrains(c);
    const auto uncoded = virmon::EvaluateColumnHingeStrains(su);
    node.Kind = 1;
    EXPECT_EQ(su.Shape, 1);
    EXPECT_GT(su.Ix, 0);
    for (int d = 1; d <= 4; ++d)
        for (int k = 0; k < 4; ++k) {
            const virmon::HingeEndResult& a = coded[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(k)];
            const virmon::HingeEndResult& b = uncoded[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(k)];
            ASSERT_TRUE(b.Valid) << d << " " << k;
            EXPECT_DOUBLE_EQ(b.ThetaP, a.ThetaP) << d << " " << k;
            EXPECT_DOUBLE_EQ(b.Es, a.Es) << d << " " << k;
            EXPECT_DOUBLE_EQ(b.Ec, a.Ec) << d << " " << k;
            EXPECT_EQ(b.SteelCode, a.SteelCode) << d << " " << k;
        }
}

// The plain-bar rule of the settings store's "PlainBarOption" on the linear
// sheet: with the option 1 or more, a steel strength below 3200 and no
// jacket, the steel strain of every end in X and in Y is 1.5 times the one
// without the option (the rest of the evaluation is the same). The existing
// demo's columns are plain S220 (2200). A strength of exactly 3200 or a
// jacket link leaves the strain as it is; 3199 is still below.
struct PlainBarCase {
    const char* stored;  // the option in the store, nullptr for none
    double strength;     // the steel strength of the column's class, 0 for the demo's
    std::int16_t jacket;
    double factor;
};

class PlainBarOnLinearSheet : public ColumnHingeStrainOnDemo, public ::testing::WithParamInterface<PlainBarCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(Open({"--capacity-curves", "--code", "TBDY2018", "--existing"}, 1));
        virmon::ColumnCurves = virmon::ColumnCurveState{};
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        ColumnHingeStrainOnDemo::TearDown();
    }
};

TEST_P(PlainBarOnLinearSheet, TheSteelStrainsOfThePlainBarRule) {
    const PlainBarCase& k = GetParam();
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    common::SetElementMaterial(model::Model.ColumnTable[c].MaterialNumber);
    auto& strength = common::Materials.SteelClassStrength[common::Materials.CurrentSteelClass];
    ASSERT_EQ(strength, 2200) << "the demo's columns are S220";
    const auto kept = strength;
    if (k.strength > 0) strength = static_cast<std::remove_reference_t<decltype(strength)>>(k.strength);
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, c, r);
    r.Set(model::VerticalMemberRecord::LinkedMember, k.jacket);
    rt::Put(model::ColumnFileNo, c, r);
    const auto evaluate = [c](const char* stored) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PlainBarOption", stored);
        model::LoadNamedSettingsFromStore();
        return virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    };
    const auto plain = evaluate(nullptr);
    const auto raised = evaluate(k.stored);
    strength = kept;
    int ends = 0;
    for (int d = 1; d <= 4; ++d)
        for (int e = 0; e < 4; ++e) {
            const virmon::HingeEndResult& a = plain[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(e)];
            const virmon::HingeEndResult& b = raised[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(e)];
            ASSERT_TRUE(a.Valid && b.Valid) << d << " " << e;
            ASSERT_NE(a.Es, 0.0) << d << " " << e;
            EXPECT_DOUBLE_EQ(b.Es, k.factor * a.Es) << d << " " << e;
            EXPECT_DOUBLE_EQ(b.Ec, a.Ec) << d << " " << e;
            EXPECT_DOUBLE_EQ(b.ThetaP, a.ThetaP) << d << " " << e;
            ++ends;
        }
    EXPECT_EQ(ends, 16);
}

INSTANTIATE_TEST_SUITE_P(Demo, PlainBarOnLinearSheet,
                         ::testing::Values(PlainBarCase{"1", 0, 0, 1.5}, PlainBarCase{"2", 0, 0, 1.5},
                                           PlainBarCase{"0", 0, 0, 1.0}, PlainBarCase{"1", 0, 7, 1.0},
                                           PlainBarCase{"1", 3200, 0, 1.0}, PlainBarCase{"1", 3199, 0, 1.5}));

// The clear length runs between the column's own top and bottom levels of
// the column table, not between the storey levels: a column whose own
// levels meet gives no result, one standing 1 m higher other rotations.
TEST_F(ColumnHingeStrainOnDemo, TheClearLengthRunsBetweenTheColumnsOwnLevels) {
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    model::ColumnEntry& e = model::Model.ColumnTable[c];
    const model::ColumnEntry kept = e;
    ASSERT_GT(e.V22 - e.V23, 1.5f);
    const auto first = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    ASSERT_TRUE(first[1].Ends[0].Valid);

    e.V23 = e.V22;
    const auto none = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    for (int d = 1; d <= 4; ++d)
        for (const virmon::HingeEndResult& r : none[static_cast<std::size_t>(d)].Ends) EXPECT_FALSE(r.Valid) << d;

    e.V23 = kept.V23 + 1.0f;
    const auto higher = virmon::EvaluateColumnHingeStrains(virmon::PrepareColumnHingeStrains(c));
    bool changed = false;
    for (int d = 1; d <= 4; ++d)
        for (int k = 0; k < 4; ++k) {
            const virmon::HingeEndResult& r = higher[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(k)];
            ASSERT_TRUE(r.Valid) << d << " " << k;
            changed = changed || std::fabs(r.ThetaP - first[static_cast<std::size_t>(d)].Ends[static_cast<std::size_t>(k)].ThetaP) > 1e-9;
        }
    EXPECT_TRUE(changed);
    e = kept;
}

TEST_F(ColumnHingeStrainOnDemo, TheSheetByPixelProbes) {
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    gui::Picture p(1300, 800);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::QBColor(0));
    p.Cls();
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &p;
    virmon::SheetHost.DrawAreaWidth = 1295;
    virmon::SheetHost.DrawAreaHeight = 795;
    std::int32_t column = c;
    virmon::ReportColumnPlasticHinge(column);
    if (const char* shot = std::getenv("ZOV_SHEET_SHOT")) p.Image().save(QString::fromUtf8(shot));
    // A table box's fill away from its texts, and the rule line at y 88.
    EXPECT_EQ(p.GetPixel(480, 150), gui::RGB(0, 55, 111));
    EXPECT_EQ(p.GetPixel(100, 88), gui::RGB(0, 118, 157));
    EXPECT_EQ(p.GetPixel(485 + 85, 100), gui::RGB(0, 118, 157));  // the Y tables' rules start at 485
    // The panels: s = min((1295 - 240) / 2, 795 - 320) = 475; panel 1 from
    // x 10 to 485, y 300 to 775. The curve's largest moment lies near the
    // middle of the force range: its fill right of the axis at x0 + 5.
    const double s = 475, top = 795 - s - 20;
    bool fill = false;
    for (int y = static_cast<int>(top) + 20; y < 775 - 20 && !fill; ++y) fill = p.GetPixel(10 + 40 + 5, y) == gui::RGB(255, 224, 224);
    EXPECT_TRUE(fill);
    bool fill2 = false;
    for (int y = static_cast<int>(top) + 20; y < 775 - 20 && !fill2; ++y)
        fill2 = p.GetPixel(static_cast<int>(s) + 30 + 40 + 5, y) == gui::RGB(255, 224, 224);
    EXPECT_TRUE(fill2);
    virmon::SheetHost = virmon::SheetHostState{};
}

TEST_F(ColumnHingeStrainOnDemo, AnEmptyCapacityRecordDrawsNoCurve) {
    gui::Picture p(600, 600);
    p.SetScaleMode(gui::vbPixels);
    virmon::ColumnCurves = virmon::ColumnCurveState{};
    virmon::DrawHingeCapacityDiagram(p, 1, 10, 10, 500, 500);
    for (int x = 10; x < 500; x += 7)
        for (int y = 10; y < 500; y += 7) ASSERT_NE(p.GetPixel(x, y), gui::RGB(255, 224, 224));
}

// The axial force and the signed end capacities of each direction, worked
// by hand on the demo's framed column (30 x 30, levels 3 and 6, R = 8)
// through the real readers, its records given simple values: G = 40, Q = 8
// and the seismic axial forces 16, −16, 12, −4 (cases 9 to 12); a live-load
// share n = 0.5 (an existing building outside the risky-building rules);
// beam depths of 50 cm (Lc = 6 − 3 − 0.5 = 2.5 m); a ".CAP" record whose
// X curve holds 20 t·m and Y curve 12 t·m at every axial force; end moments
// of 5 t·m under G (so every end has a capacity) and of ±1 or 0 under the
// seismic case, whose sign alone counts. Without ".DIS" the chord and joint
// rotations are 0, so each plastic rotation is −|θy|.
//   N = G + n·Q + R·Ek/4: 40 + 4 + 8·16/4 = 76, 44 − 32 = 12, 44 + 24 = 68, 44 − 8 = 36.
//   θy = Lc·Mi/(3·E·I)·(1 − 0.5·Mj/Mi) with Mi = ±20 (X) or ±12 (Y):
//     opposite signs (double curvature): 2.5·20/(3·EI)·1.5 = 25/EI, 2.5·12/(3·EI)·1.5 = 15/EI;
//     the same sign: 2.5·20/(3·EI)·0.5 = 8.3333/EI, 2.5·12/(3·EI)·0.5 = 5/EI.
//   E = 10 × the modulus of the column's set, 10·302500 = 3.025e6 t/m²;
//   Ix = Iy = 30⁴/12 = 67500 cm⁴ = 6.75e-4 m⁴; EI = 2041.875 t·m²:
//   25/EI = 0.01224365, 15/EI = 0.00734619, 8.3333/EI = 0.00408122, 5/EI = 0.00244873.
//   Direction 1 (+1, −1 | −1, −1): X double, Y single; 2 (−1, +1 | +1, +1) alike;
//   3 (+1, +1 | +1, −1): X single, Y double; 4 (0, −1 | −1, +1): a moment of
//   0 keeps the capacity's sign, so X double, Y double.
TEST_F(ColumnHingeStrainOnDemo, TheAxialForceAndTheSignedCapacitiesOfEachDirection) {
    using VM = model::VerticalMemberRecord;
    using CR = model::ColumnCapacityRecord;
    const std::int32_t c = FramedColumn();
    ASSERT_GT(c, 0);
    ASSERT_EQ(model::Model.BehaviourFactorX, 8);
    ASSERT_EQ(model::Model.ColumnTable[c].SizeX, 30);
    ASSERT_EQ(model::Model.ColumnTable[c].SizeY, 30);
    virmon::PerformanceInputState& in = virmon::PerformanceInputs;
    const virmon::PerformanceInputState kept = in;
    in.RetrofitProject = 1;
    in.RiskyBuildingRules = 0;
    in.LiveLoadFactor = 0.5f;

    // The seismic end moments' signs per direction: X top, X bottom, Y top, Y bottom.
    const float sign[5][4] = {{}, {1, -1, -1, -1}, {-1, 1, 1, 1}, {1, 1, 1, -1}, {0, -1, -1, 1}};
    const float Ek[5] = {0, 16, -16, 12, -4};
    const rt::LoadCaseField moments[4] = {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};
    VM r;
    rt::Get(model::ColumnFileNo, c, r);
    r.Set(VM::RigidZoneX, std::int16_t{50});
    r.Set(VM::RigidZoneY, std::int16_t{50});
    for (int k = 1; k <= 22; ++k) {
        r.Set(VM::AxialForce, k, 0.0f);
        for (const rt::LoadCaseField& f : moments) r.Set(f, k, 0.0f);
    }
    r.Set(VM::AxialForce, 1, 40.0f);
    r.Set(VM::AxialForce, 2, 8.0f);
    for (int d = 1; d <= 4; ++d) {
        r.Set(VM::AxialForce, d + 8, Ek[d]);
        for (int e = 0; e < 4; ++e) r.Set(moments[e], d + 8, sign[d][e]);
    }
    for (const rt::LoadCaseField& f : moments) r.Set(f, 1, 5.0f);
    rt::Put(model::ColumnFileNo, c, r);
    CR cap;
    for (int i = 0; i <= 9; ++i) {
        for (int curve = 1; curve <= 2; ++curve) cap.Set(CR::CurveAxialForce(10 * curve + i), static_cast<float>(500 - 70 * i));
        cap.Set(CR::CurveMoment(10 + i), 20.0f);
        cap.Set(CR::CurveMoment(20 + i), 12.0f);
    }
    ASSERT_TRUE(rt::Files.IsOpen(model::ColumnCapacityFileNo));
    rt::Put(model::ColumnCapacityFileNo, c, cap);
    const std::string dis = model::Paths.ProjectBasePath + ".DIS";
    ASSERT_EQ(std::rename(dis.c_str(), (dis + ".away").c_str()), 0);

    const virmon::ColumnHingeStrainSetup su = virmon::PrepareColumnHingeStrains(c);
    EXPECT_DOUBLE_EQ(su.LiveFactor, 0.5);
    EXPECT_NEAR(su.Ix, 6.75e-4, 1e-12);
    EXPECT_NEAR(su.Iy, 6.75e-4, 1e-12);
    EXPECT_DOUBLE_EQ(su.E, 3.025e6);
    const auto rows = virmon::EvaluateColumnHingeStrains(su);

    // The yield curvature of the section at the hand-worked N (the section
    // model as the set-up leaves it), and that N is not one a missing n·Q,
    // n, /4 or R would give.
    const double N[5] = {0, 76, 12, 68, 36};
    const auto phiY = [&](double n, int bend) {
        virmon::PrepareColumnHingeStrains(c);
        double phi = 0;
        virmon::MemberEndMomentCapacity(n, bend, phi, 0);
        return phi;
    };
    // |θy| per direction and end.
    const double theta[5][4] = {{},
                                {0.01224365, 0.01224365, 0.00244873, 0.00244873},
                                {0.01224365, 0.01224365, 0.00244873, 0.00244873},
                                {0.00408122, 0.00408122, 0.00734619, 0.00734619},
                                {0.01224365, 0.01224365, 0.00734619, 0.00734619}};
    for (int d = 1; d <= 4; ++d) {
        SCOPED_TRACE(testing::Message() << "direction " << d);
        const int bendX = d == 1 ? 2 : 1, bendY = d == 3 ? 4 : 3;
        const double q = 0.5 * 8, e = 8 * Ek[d];
        const double wrong[] = {N[d] - q, N[d] + 8 - q, 40 + q + e, 40 + q + Ek[d] / 4};
        for (int bend : {bendX, bendY}) {
            const double expected = phiY(N[d], bend);
            EXPECT_NE(expected, 0);
            for (double w : wrong) ASSERT_GT(std::fabs(phiY(w, bend) - expected), 1e-4 * std::fabs(expected)) << w;
        }
        const virmon::HingeDirectionResult& res = rows[static_cast<std::size_t>(d)];
        for (int end = 0; end < 4; ++end) {
            SCOPED_TRACE(testing::Message() << "end " << end);
            const virmon::HingeEndResult& h = res.Ends[static_cast<std::size_t>(end)];
            ASSERT_TRUE(h.Valid);
            EXPECT_NEAR(h.PhiY, phiY(N[d], end < 2 ? bendX : bendY), 1e-12);
            EXPECT_NEAR(h.ThetaP, -theta[d][end], 1e-8);
        }
    }
    in = kept;
}

}  // namespace
