// The column-on-beam moment factor of the beam run on the demo project with
// a column standing on a beam (factor 1.3 in the options), under TBDY2018
// (a code with spectral parameters), designed by working stresses so that
// the factor shows in the stirrup demand: the vertical seismic option of
// the project text takes the factor off once the analysis was done.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class VerticalSeismicColumnFactor : public StartupFixture {
protected:
    virtual int Vertical() const = 0;
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnOnBeam = true;
        s.seismicCode = 6;
        s.workingStress = true;
        s.headerValues = "10.9=" + std::to_string(Vertical());
        return s;
    }
    gui::DialogResponder responder;

    // The start region's stirrup area of the beam carrying the column, with
    // support top moments of 20 t·m and no deduction, a span moment of 4 t·m.
    void Check(double factor) {
        responder.AnswerInputBox("0");
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        ASSERT_EQ(model::Model.Setting10_9, Vertical());  // read from the project text
        ASSERT_EQ(DesignSettings.ShearGatedCode, 1);
        ASSERT_EQ(model::Model.DesignMethod, 0);
        ASSERT_NEAR(model::Options.Value[2][5], 1.3, 1e-6);
        const long long n = rt::LOF(BeamFileNo) / static_cast<long long>(B::Size);
        std::int32_t j = 0;
        for (std::int32_t k = 1; k <= n && j == 0; ++k) {
            B b;
            rt::Get(BeamFileNo, k, b);
            if (b.Get(B::ColumnOnBeam) == 2) j = k;
        }
        ASSERT_GT(j, 0);
        B b;
        rt::Get(BeamFileNo, j, b);
        for (std::size_t at : {38u, 126u, 390u, 478u}) std::memset(b.data() + at, 0, 22 * 4);
        b.Set(B::SpanMoment, 4.0f);
        b.Set(B::SpanMomentPosition, 2.0f);
        rt::Put(BeamFileNo, j, b);
        BeamLineValues line;
        BeamSpanDesign(line, j, 0);
        ASSERT_NEAR(line.Mmax, 4.0, 1e-6);
        K bars;
        rt::Get(BeamRebarFileNo, j, bars);
        bars.Set(K::MaxMomentTopLeft, 20.0f);
        bars.Set(K::MaxMomentTopRight, 20.0f);
        bars.Set(K::CorrectedMomentTopLeft, 0.0f);
        bars.Set(K::CorrectedMomentTopRight, 0.0f);
        rt::Put(BeamRebarFileNo, j, bars);
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        K r;
        rt::Get(BeamRebarFileNo, j, r);
        common::SetElementMaterial(model::Model.BeamTable[j].MaterialNumber);
        const double fyw = common::SteelStrength(common::Materials.CurrentStirrupClass);
        const double k = model::Model.BeamTable[j].Depth * 0.000008 * fyw;
        EXPECT_NEAR(r.Get(K::AswLeft), 24 * factor / k, 1e-3 * 24 * factor / k);
    }
};

class VerticalSeismicAnalysed : public VerticalSeismicColumnFactor {
protected:
    int Vertical() const override { return 1; }
};

class VerticalSeismicNotAnalysed : public VerticalSeismicColumnFactor {
protected:
    int Vertical() const override { return 0; }
};

// (20 + 4) x 1.0 / (h 0.000008 fyw): with h 50 and fyw 2200, 24 / 0.88 =
// 27.273 cm².
TEST_F(VerticalSeismicAnalysed, TheColumnOnBeamFactorIsOne) { Check(1.0); }

// (20 + 4) x 1.3 / (h 0.000008 fyw): 31.2 / 0.88 = 35.455 cm².
TEST_F(VerticalSeismicNotAnalysed, TheColumnOnBeamFactorIsTheOptions) { Check(1.3); }

}  // namespace
}  // namespace virmon::test
