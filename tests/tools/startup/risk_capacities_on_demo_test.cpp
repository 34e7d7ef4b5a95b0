// The assessments' capacity routines on the demo's existing building as the
// start-up loads it: a wall panel's section from its ".SWX" record with the
// project's cover, its member-end capacity against the panel routine's
// stress block, its capacity terms with the project's data level factor,
// a beam's section capacity with the project's materials, and the pushover
// performance point of the nonlinear variant.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/member_section_state.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "startup_fixture.h"
#include "virmon/columns/panel_capacity.h"
#include "virmon/design/member_bars.h"
#include "virmon/risk/beam_capacity.h"
#include "virmon/risk/panel_capacity_terms.h"
#include "virmon/risk/performance_point.h"
#include "virmon/risk/section_model.h"

namespace virmon::test {
namespace {

using V = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

class RiskCapacitiesOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        return s;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        // The building's data level factor 0.9 in the project text.
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        Model.Setting7_7 = 0.9f;
        WriteProjectText(project);
        ResetProjectModel();
    }
    gui::DialogResponder responder;
};

TEST_F(RiskCapacitiesOnDemo, PanelSectionCapacityAndTerms) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(ResultFiles.PanelRecordCount, 1);
    EXPECT_FLOAT_EQ(Model.Setting7_7, 0.9f);
    EXPECT_DOUBLE_EQ(MemberBars.Options.BarCover, Options.Value[12][1]);
    PanelCapacityTable.assign(static_cast<std::size_t>(ResultFiles.PanelRecordCount) + 1, PanelCapacityEntry{});
    V panel;
    rt::Get(PanelFileNo, 1, panel);
    R bars;
    rt::Get(PanelRebarFileNo, 1, bars);

    std::int32_t line = 0;
    PanelCapacityTerms(1, line, 0);
    EXPECT_EQ(line, panel.Get(V::PanelLink));

    // The section: the rectangle of the clear length and the wall's width,
    // its first end bar (the designed ones of ".SWX" in mode 0) at the
    // project's cover from the corner.
    const auto& w = common::WorkPolygon;
    const double dimX = w.PolygonMaxX - w.PolygonMinX, dimY = w.PolygonMaxY - w.PolygonMinY;
    EXPECT_NEAR(dimX * dimY, RiskSection.SectionArea, 1);
    const double cover = Options.Value[12][1];
    ASSERT_GE(engineering::MemberSection.SectionBarCount, 12);
    const auto& b1 = engineering::MemberSection.SectionBars[1];
    EXPECT_NEAR(std::min(b1.X + dimX / 2, b1.Y + dimY / 2), cover, 1e-3);
    EXPECT_EQ(b1.Diameter, bars.Get(R::MainBarDiameter));

    // The terms: the own capacities projected by the panel's cosines and,
    // with end columns, their tension and compression forces at their
    // distances; factor 1 in mode 0, the project's data level factor 0.9 in
    // mode 1 (on the existing bars).
    const BeamEntry& entry = Model.BeamTable[line];
    const double N = panel.Get(V::AxialForce, 1) + panel.Get(V::AxialForce, 2);
    double M1 = 0, M3 = 0;
    const auto own = [&] {
        common::SetElementMaterial(entry.MaterialNumber);
        common::Materials.CurrentConcreteFactor = common::Materials.CurrentSteelFactor = 1;
        M1 = PanelMomentCapacity(N * 1000, -1, 0, 0) / 1e5;
        M3 = PanelMomentCapacity(N * 1000, -3, 0, 0) / 1e5;
    };
    own();
    ASSERT_GT(M1, 1);
    const PanelCapacityEntry& e = PanelCapacityTable[1];
    const double a = std::min(e.AbsCos, e.AbsSin), b = std::max(e.AbsCos, e.AbsSin);
    BeamRecord beam;
    rt::Get(BeamFileNo, line, beam);
    const bool endColumns = beam.Get(BeamRecord::StartColumn) > 0 || beam.Get(BeamRecord::EndColumn) > 0;
    const double ownX = a * M3 + b * M1, ownY = b * M3 + a * M1;
    if (endColumns) {
        EXPECT_GT(e.Term[0], ownX + 1e-3 * M1) << "the end columns add to the panel's own capacity";
        EXPECT_GT(e.Term[2] + e.Term[3], 2 * ownY - 1e-3 * M1);
    } else {
        EXPECT_NEAR(e.Term[0], ownX, 1e-3 * M1);
        EXPECT_NEAR(e.Term[2], ownY, 1e-3 * M1);
    }
    EXPECT_EQ(e.CloseTies, bars.Get(R::TieSpacing) <= 15 ? 1 : 0);
    const double designed0 = e.Term[0], designed2 = e.Term[2];
    const double designedM1 = M1;

    PanelCapacityTerms(1, line, 1);
    own();
    ASSERT_GT(M1, 1);
    if (!endColumns) {
        EXPECT_NEAR(e.Term[0], 0.9 * (a * M3 + b * M1), 1e-3 * designedM1);
        EXPECT_NEAR(e.Term[2], 0.9 * (b * M3 + a * M1), 1e-3 * designedM1);
    } else {
        EXPECT_GT(e.Term[0], 0.9 * (a * M3 + b * M1));
        EXPECT_NE(e.Term[0], designed0);
        EXPECT_NE(e.Term[2], designed2);
    }

    // Back to the designed section.
    PanelCapacityTerms(1, line, 0);
    own();
    // The member-end capacity of the same section under the panel's axial
    // force against the panel routine's stress block (its tolerance 5 kg,
    // this one 100 kg).
    double phi = 0;
    MemberEndMomentCapacity(N, 1, phi, 0);
    EXPECT_NEAR(RiskSection.SectionMoment / 1e5, M1, 0.005 * M1);
    EXPECT_GT(phi, 0);
    EXPECT_GT(RiskSection.NeutralAxisDepth, 0.01);
}

// A beam of the demo with the project's materials (the existing concrete
// and plain bars, the material's modulus): 6 cm² in tension alone give
// As·fy·(d − a/2) whichever compression-bar branch is taken.
TEST_F(RiskCapacitiesOnDemo, BeamSectionWithTheProjectsMaterials) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const BeamEntry& e = Model.BeamTable[1];
    const double bw = e.Width, d = e.Depth - 4.0;
    double bf = 0, As = 6, AsComp = 0;
    const double M = BeamSectionMomentCapacity(e.MaterialNumber, bw, d, 0, bf, As, AsComp, 4);
    const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    EXPECT_GT(common::Materials.MaterialTable[e.MaterialNumber].ElasticModulus, 0);
    const double a = 6 * fy / (0.85 * fc * bw);
    EXPECT_NEAR(M, 6 * fy * (d - a / 2) / 1e5, 1e-6);
    EXPECT_DOUBLE_EQ(bf, bw);
}

class PerformancePointOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.nonlinear = true;
        return s;
    }
    gui::DialogResponder responder;
};

// The pushover curve and first mode of the nonlinear variant: the point
// lies on the segment of the capacity spectrum where the walk stopped.
TEST_F(PerformancePointOnDemo, ThePointLiesOnTheCapacitySpectrum) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const SpectralDemandInputs in = SpectralDemandInputsOfProject(1);
    ASSERT_GE(in.Curve->Count, 2);
    ASSERT_GT(in.Mass.size(), 1u);
    double sa = -1, sd = -1;
    SpectralDisplacementDemand(1, sa, sd);
    ASSERT_NE(sd, -1);
    // The spectrum points with the same conversion.
    double P = 0, Q = 0;
    for (std::size_t i = 1; i < in.Mass.size(); ++i) {
        P += in.Mass[i] * in.Phi[i];
        Q += in.Mass[i] * in.Phi[i] * in.Phi[i];
    }
    P = std::fabs(P);
    std::size_t top = in.Mass.size() - 1;
    for (std::size_t i = 1; i < in.Mass.size(); ++i)
        if (in.Phi[i] > 0) top = i;
    const double M1 = P * P / Q, gphi = P / Q * in.Phi[top];
    bool onSegment = false;
    double ap = 0, dp = 0;
    for (int i = 1; i <= in.Curve->Count; ++i) {
        const double a = 9.81 * in.Curve->Steps[i].C2 / M1, d = in.Curve->Steps[i].C3 / gphi;
        if (d != dp && std::fabs((sa - ap) - (a - ap) * (sd - dp) / (d - dp)) < 1e-9 * std::max(1.0, std::fabs(a)))
            onSegment = true;
        ap = a;
        dp = d;
    }
    EXPECT_TRUE(onSegment) << sa << " " << sd;
}

}  // namespace
}  // namespace virmon::test
