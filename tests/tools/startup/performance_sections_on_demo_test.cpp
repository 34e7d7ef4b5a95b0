// The performance section analyses and hinge readers on the demo's
// existing-building variant, read by the viewer's own start-up: the project
// values reach the analyses, the ".DIS" storey blocks of the earthquake cases
// agree with the seismic results reader, and a demo column's section and
// forces go through the solvers and the capacity curve.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/nonlinear/section_inputs.h"
#include "engineering/nonlinear/section_yield_values.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/displacement_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/hinge_dis_values.h"
#include "virmon/performance/material_laws.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"

namespace virmon::test {
namespace {

class PerformanceSectionsOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityCurves = true;
        return spec;
    }
};

TEST_F(PerformanceSectionsOnDemoTest, TheProjectValuesReachTheAnalyses) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const PerformanceInputState& p = PerformanceInputs;
    EXPECT_FLOAT_EQ(p.BeamCover, static_cast<float>(Options.Value[10][1]));
    EXPECT_FLOAT_EQ(p.ColumnCover, static_cast<float>(Options.Value[12][1]));
    EXPECT_GT(p.ColumnCover, 0);
    // The tested concrete of the existing members, and the project's own for set 0.
    EXPECT_FLOAT_EQ(p.ConcreteModulusBySet[1], 265000);
    EXPECT_FLOAT_EQ(p.ConcreteModulusBySet[0], 302500);
    EXPECT_EQ(p.RetrofitProject, 1);
    EXPECT_EQ(p.ColumnSetOffset, Model.ColumnTotal);
    EXPECT_FLOAT_EQ(p.LiveLoadFactor, Model.PackedFactor1);
    EXPECT_EQ(p.SeismicCodeGroupFlag, Model.SpectrumCodeFlag);

    // The closed-form points of a demo beam in the existing material take
    // its modulus: n = 2000000 / 265000.
    const model::BeamEntry& beam = Model.BeamTable[1];
    std::int32_t set = beam.MaterialNumber;
    ASSERT_EQ(set, 1);
    double bw = beam.Width, h = beam.Depth, hf = 0, bf = 0, as = 6, as2 = 3, d2 = 3;
    double mcr = 0, my = 0, mu = 0, phiCr = 0, phiY = 0, phiU = 0;
    SectionCrackYieldUltimate(set, bw, h, hf, bf, as, as2, d2, mcr, my, mu, phiCr, phiY, phiU);
    EXPECT_GT(mcr, 0);
    EXPECT_GT(my, mcr);
    EXPECT_GT(mu, 0);
    // Cracking: phiCr = Mcr / (Ec Ig) with the uncracked transformed section.
    const double n = 2000000.0 / 265000;
    const double at = bw * h + (n - 1) * 9, yc = (bw * h * h / 2 + (n - 1) * (6 * h + 9)) / at;
    const double ig = bw * h * h * h / 12 + bw * h * (h / 2 - yc) * (h / 2 - yc) +
                      (n - 1) * (3 * (yc - 3) * (yc - 3) + 6 * (h - yc) * (h - yc));
    EXPECT_NEAR(mcr, 0.7 * std::sqrt(160.0) * ig / (h - yc) / 100000, 1e-5);
    EXPECT_NEAR(phiCr, mcr * 100000 / (265000 * ig) * 100, 1e-9);

    // The printed hinge tables take the same routine with their own material
    // gathering: on this rectangle the two programs give the same six values.
    engineering::LoadHingeSectionInputs();
    double printed[6] = {};
    double pbw = beam.Width, ph = beam.Depth, phf = 0, pbf = 0, pas = 6, pas2 = 3, pd2 = 3;
    engineering::SectionYieldValues(set, pbw, ph, phf, pbf, pas, pas2, pd2, printed[0], printed[1], printed[2], printed[3],
                                    printed[4], printed[5], engineering::PrintedSectionYieldMaterial(set),
                                    engineering::PrintedSectionYieldRules);
    const double screen[6] = {mcr, my, mu, phiCr, phiY, phiU};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(printed[k], screen[k]) << k;
}

TEST_F(PerformanceSectionsOnDemoTest, TheDisBlocksOfTheEarthquakeCasesAgreeWithTheSeismicResults) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::SeismicResultsState& s = SeismicResults;
    ASSERT_GT(s.DiaphragmCount, 0);
    const std::string path = Paths.ProjectBasePath + ".DIS";
    ASSERT_TRUE(OpenHingeDisFile(path));
    const model::DisplacementFile file(path);
    bool moved = false;
    for (int c : {1, 9, 10, 11, 12}) {
        for (int d = 1; d <= s.DiaphragmCount; ++d) {
            double v1 = 0, v2 = 0, d1 = 0, d2 = 0;
            // At the pivots the rotation adds nothing.
            ReadVerticalHingeDis(1, c, d, s.CentreX[d], s.CentreY[d], v2, v1, d1, d2);
            EXPECT_NEAR(d1, s.CaseDispX[c][d], 1e-6) << c << " " << d;
            EXPECT_NEAR(d2, s.CaseDispY[c][d], 1e-6) << c << " " << d;
            if (std::fabs(d1) + std::fabs(d2) > 0) moved = true;
        }
        // The joint values of a column's top joint, as the file holds them.
        model::VerticalMemberRecord col;
        rt::Get(ColumnFileNo, 1, col);
        const int joint = col.Get(model::VerticalMemberRecord::TopJoint);
        double v1 = 0, v2 = 0, v3 = 0, d1 = 0, d2 = 0;
        ReadVerticalHingeDis(joint, c, 0, 0, 0, v2, v1, d1, d2);
        EXPECT_FLOAT_EQ(v1, file.CaseValue(c, s.CaseStride, 3LL * joint - 2));
        EXPECT_FLOAT_EQ(v2, file.CaseValue(c, s.CaseStride, 3LL * joint - 1));
        ReadBeamHingeDis(joint, c, v2, v1, v3);
        EXPECT_FLOAT_EQ(v3, std::clamp(file.CaseValue(c, s.CaseStride, 3LL * joint), -0.2f, 0.2f));
    }
    EXPECT_TRUE(moved);
    CloseHingeDisFile();
}

// Column 1 of the demo: its sizes, its existing material, its ".COL" forces
// and its ".CAP" capacity curves.
TEST_F(PerformanceSectionsOnDemoTest, ADemoColumnThroughTheSolversAndItsCurve) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const model::ColumnEntry& e = Model.ColumnTable[1];
    common::SetElementMaterial(e.MaterialNumber);
    EXPECT_FLOAT_EQ(common::ConcreteStrength(common::Materials.CurrentConcreteClass), 160);

    // The section: the column's rectangle with four corner bars of the
    // record's diameter.
    common::WorkPolygonState& w = common::WorkPolygon;
    w = common::WorkPolygonState{};
    const float b = e.SizeX, h = e.SizeY;
    const float xs[] = {-b / 2, b / 2, b / 2, -b / 2, -b / 2}, ys[] = {-h / 2, -h / 2, h / 2, h / 2, -h / 2};
    for (int i = 0; i < 5; ++i) {
        w.WorkPolygonX[i + 1] = xs[i];
        w.WorkPolygonY[i + 1] = ys[i];
    }
    w.WorkPolygonCount = 5;
    common::PolygonExtents();
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;
    engineering::MemberSection = engineering::MemberSectionState{};
    const float cover = PerformanceInputs.ColumnCover;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            auto& bar = engineering::MemberSection.SectionBars[++engineering::MemberSection.SectionBarCount];
            bar.X = sx * (b / 2 - cover);
            bar.Y = sy * (h / 2 - cover);
            bar.Diameter = 16;
        }

    model::VerticalMemberRecord record;
    rt::Get(ColumnFileNo, 1, record);
    const double axial = record.Get(model::VerticalMemberRecord::AxialForce, 1) +
                         record.Get(model::VerticalMemberRecord::AxialForce, 2);
    ASSERT_GT(axial, 0);
    std::int32_t set = e.MaterialNumber, kind = 3;
    double nn = axial, dimB = b, dimH = h, ay = 1, ax = 1, s = 20, phi = 0.01;
    double es = 0, ec = 0, c = 0, legs = 0, ke = 0, fcTest = 0;
    SectionMomentCurvature(set, nn, kind, dimB, dimH, ay, ax, s, phi, es, ec, c, legs, ke, fcTest);
    ASSERT_GT(c, 0);
    EXPECT_NEAR(ec, c * 0.01 / 100, 1e-12);
    EXPECT_NEAR(es, (h - cover - c) * 0.01 / 100, 1e-9);
    // The damage zones of those strains under the project's code group.
    std::string limit, code;
    const std::uint8_t zone = ClassifySteelStrainDamage(es, limit, code);
    EXPECT_GE(zone, 1);
    EXPECT_FALSE(code.empty());

    // The demo's columns carry no gravity moments: the load path of column 1
    // gives no crossing and its gravity axial force.
    using VM = model::VerticalMemberRecord;
    // Its capacity curves as the start-up opened them (".CAP", file 25).
    ColumnCurves = ColumnCurveState{};
    ColumnCurves.CurrentColumnRecord = record;
    ColumnCurves.CompanionColumnRecord = record;
    rt::Get(ColumnCapacityFileNo, 1, ColumnCurves.ColumnCapacityBuffer);
    ASSERT_GT(ColumnCurves.ColumnCapacityBuffer.Get(model::ColumnCapacityRecord::CurveAxialForce(10)), axial);
    double nOut = 0, mOut = 0;
    std::int32_t found = 1;
    LoadPathCapacityPoint(1, 1, 0.5, nOut, mOut, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(mOut, 0);
    EXPECT_NEAR(nOut, record.Get(VM::AxialForce, 1) + 0.5 * record.Get(VM::AxialForce, 2), 1e-4);

    // The demand points of the earthquake combinations read the column's own
    // records from ".COL": the X earthquake (case 9, combination 1) bends
    // the column in the X set, its first axis.
    // The demo has no second set of column results: one pass, under the
    // newer code group with R = 4 (no scaling of the earthquake axial force).
    PerformanceInputs.SeismicCodeGroupFlag = 1;
    PerformanceInputs.PlasticHingeMode = 0;
    PerformanceInputs.BehaviourFactorX = 4;
    AxisPassTable govN{}, govM{};
    DemandPointTable points{};
    ColumnSeismicDemandPoints(1, govN, govM, points);
    const PerformanceInputState& p = PerformanceInputs;
    const double f = p.RetrofitProject == 1 && p.RiskyBuildingRules == 0 ? p.LiveLoadFactor : 1.0;
    const double a = p.SeismicCodeGroupFlag == 1 && p.PlasticHingeMode == 0 ? p.BehaviourFactorX / 4.0 : 1.0;
    model::VerticalMemberRecord last;
    rt::Get(ColumnFileNo, p.SeismicCodeGroupFlag == 1 && p.PlasticHingeMode == 0 ? 1 : 1 + p.ColumnSetOffset, last);
    const double n9 = record.Get(VM::AxialForce, 1) + f * record.Get(VM::AxialForce, 2) + a * last.Get(VM::AxialForce, 9);
    const double m9 =
        std::fabs(record.Get(VM::TopMomentX, 1) + f * record.Get(VM::TopMomentX, 2) + last.Get(VM::TopMomentX, 9));
    ASSERT_GT(m9, 0);
    EXPECT_NEAR(points[1][1][1], n9, 1e-3);
    EXPECT_NEAR(points[1][2][1], m9, 1e-4);
    // The Y earthquake leaves nothing in the X set.
    EXPECT_EQ(points[1][2][3], 0);
    double cap = 0;
    std::int32_t outside = 0;
    InterpolateCurve10(1, 1, n9, cap, outside);
    EXPECT_NEAR(points[1][3][1], cap, 1e-4);
    EXPECT_GT(cap, 0);
}

// The user reinforcement of option line 35 (strength, modulus) in place of
// steel class 5 reaches the analyses from the project's options file.
class UserSteelOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.optionValues = "35.3=5000 35.4=550000";
        return spec;
    }
};

TEST_F(UserSteelOnDemoTest, TheOptionsUserSteelSetsTheModulusOfClassFive) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_FLOAT_EQ(PerformanceInputs.UserSteelStrength, 5000);
    EXPECT_FLOAT_EQ(PerformanceInputs.UserSteelModulus, 550000);
    common::Materials.CurrentSteelClass = 5;
    EXPECT_DOUBLE_EQ(ReinforcementModulus(), 550000);
    common::Materials.CurrentSteelClass = 3;
    EXPECT_DOUBLE_EQ(ReinforcementModulus(), 2000000);
}

}  // namespace
}  // namespace virmon::test
