// The slab strips' moment shares of ".BMC" are read by the beam run and by
// the one-beam redesign only under the frame analysis: while the results at
// hand are the finite-element model's (the ".3dBackup" marker the demo's
// finite-element variant writes, read by the start-up's own reader) both
// leave them, so one beam never gets two designs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/finite_element_results.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/working_folder.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/beam/beam_redesign.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using M = model::BmcRecord;

class BeamAnalysisMode : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabBeams = true;
        s.feaBlocks = true;
        return s;
    }
    gui::DialogResponder responder;

    void SetUp() override {
        StartupFixture::SetUp();
        ASSERT_EQ(Start("0"), StartOutcome::Started);
        responder.AnswerInputBox("0");
        Run();
        n = rt::LOF(BeamRebarFileNo) / static_cast<long long>(K::Size);
        for (long long i = 1; i <= n; ++i) {
            K r;
            rt::Get(BeamRebarFileNo, i, r);
            bars.push_back(r);
        }
    }

    void Run() {
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    }

    // Record 50 of ".3dBackup" made `marker`, then the start-up's read of it.
    static void Marker(float marker) {
        std::vector<float> records(50, 0.0f);
        records[49] = marker;
        testing_support::WriteFile(model::Paths.ProjectBasePath + ".3dBackup",
                                   std::string(reinterpret_cast<const char*>(records.data()), records.size() * 4));
        model::ReadFeaBackupMarker(model::Paths.ProjectBasePath);
    }

    // Every record back as the first run left them, support moments st/et
    // with deduction 2 on beam j, its strip shares (1.5, 1, 1.25) where
    // `shares`, then `design` (the run or the redesign of beam j).
    K DesignFrom(std::int32_t j, float st, float et, bool shares, bool redesign) {
        for (long long i = 1; i <= n; ++i) {
            rt::Put(BeamRebarFileNo, i, bars[static_cast<std::size_t>(i - 1)]);
            M none;
            rt::Put(model::BmcFileNo, i, none);
        }
        K r;
        rt::Get(BeamRebarFileNo, j, r);
        r.Set(K::MaxMomentTopLeft, st);
        r.Set(K::CorrectedMomentTopLeft, 2.0f);
        r.Set(K::MaxMomentTopRight, et);
        r.Set(K::CorrectedMomentTopRight, 2.0f);
        rt::Put(BeamRebarFileNo, j, r);
        if (shares) {
            M s;
            s.Set(M::StripDataFlag, std::int16_t{1});
            s.Set(M::ColumnStripRatioLeft, 1.5f);
            s.Set(M::ColumnStripRatioSpan, 1.0f);
            s.Set(M::ColumnStripRatioRight, 1.25f);
            rt::Put(model::BmcFileNo, j, s);
        }
        if (redesign) {
            std::int32_t b = j;
            RedesignBeam(b);
        } else {
            Run();
        }
        rt::Get(BeamRebarFileNo, j, r);
        return r;
    }

    // A beam with columns at both ends, alone on its line.
    std::int32_t FramedBeam() const {
        for (std::int32_t j = 1; j <= model::Model.BeamCount && j <= n; ++j) {
            B b;
            rt::Get(BeamFileNo, j, b);
            const model::BeamEntry& e = model::Model.BeamTable[j];
            if (b.Get(B::StartColumn) > 0 && b.Get(B::EndColumn) > 0 && b.Get(B::EndCondition) == 0 &&
                b.Get(B::PanelRecord) <= 0 && e.V15 == 0 && e.V9 == 0 && e.V10 == 0 && e.V11 == 0 &&
                BeamDesign.ChainFirst[j] == j && BeamDesign.ChainLast[j] == j && e.Width >= 25)
                return j;
        }
        return 0;
    }

    long long n = 0;
    std::vector<K> bars;
};

// Shares 1.5 at the start and 1.25 at the end on support moments of 20 t·m
// less 2: 20 x 1.5 - 2 = 28 and 20 x 1.25 - 2 = 23 under the frame analysis
// (the areas of moments 30 and 25 without shares), plain 20 - 2 = 18 at both
// ends under the finite-element results. The redesign of the same beam reads
// the shares under the same mode and leaves them under the other.
TEST_F(BeamAnalysisMode, TheRunAndTheRedesignReadTheStripSharesUnderTheSameMode) {
    const std::int32_t j = FramedBeam();
    ASSERT_GT(j, 0);
    ASSERT_GE(model::Model.SlabBeamCount, 1);
    ASSERT_TRUE(rt::Files.IsOpen(model::BmcFileNo));
    struct Case { float marker; std::int32_t mode; };
    for (const Case c : {Case{1.0f, 1}, Case{0.0f, 0}}) {
        Marker(c.marker);
        ASSERT_EQ(model::AnalysisMode(), c.mode);
        const K shared = DesignFrom(j, 20, 20, true, false);
        const K plain = DesignFrom(j, 20, 20, false, false);
        const K scaled = DesignFrom(j, 30, 25, false, false);
        EXPECT_GT(scaled.Get(K::AsTopLeft), plain.Get(K::AsTopLeft) + 0.5f) << c.marker;
        const K& same = c.mode == 0 ? scaled : plain;
        EXPECT_NEAR(shared.Get(K::AsTopLeft), same.Get(K::AsTopLeft), 1e-4) << c.marker;
        EXPECT_NEAR(shared.Get(K::AsTopRight), same.Get(K::AsTopRight), 1e-4) << c.marker;

        const K sharedR = DesignFrom(j, 20, 20, true, true);
        const K plainR = DesignFrom(j, 20, 20, false, true);
        if (c.mode == 0) {
            EXPECT_GT(sharedR.Get(K::AsTopLeft), plainR.Get(K::AsTopLeft) + 0.5f) << c.marker;
            EXPECT_GT(sharedR.Get(K::AsTopLeft), sharedR.Get(K::AsTopRight)) << c.marker;
        } else {
            EXPECT_NEAR(sharedR.Get(K::AsTopLeft), plainR.Get(K::AsTopLeft), 1e-4) << c.marker;
            EXPECT_NEAR(sharedR.Get(K::AsTopRight), plainR.Get(K::AsTopRight), 1e-4) << c.marker;
        }
    }
}

// A mushroom-slab strip cantilevering from its end (fixity 3) has no start
// top moment under the finite-element results: its start top section is
// designed for 0 (and the start flag is 0 at a free start, so no least
// area), where the frame analysis designs it for the stored moment. Fixity
// 4 does the same at the end.
class StripAnalysisMode : public BeamAnalysisMode {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabStrips = true;
        s.feaBlocks = true;
        return s;
    }
    K StripRun(std::int32_t j, std::int16_t fixity) {
        for (long long i = 1; i <= n; ++i) rt::Put(BeamRebarFileNo, i, bars[static_cast<std::size_t>(i - 1)]);
        B b;
        rt::Get(BeamFileNo, j, b);
        const B kept = b;
        b.Set(B::EndCondition, fixity);
        rt::Put(BeamFileNo, j, b);
        K r;
        rt::Get(BeamRebarFileNo, j, r);
        r.Set(K::MaxMomentTopLeft, -20.0f);
        r.Set(K::CorrectedMomentTopLeft, 0.0f);
        r.Set(K::MaxMomentTopRight, -20.0f);
        r.Set(K::CorrectedMomentTopRight, 0.0f);
        rt::Put(BeamRebarFileNo, j, r);
        Run();
        rt::Get(BeamRebarFileNo, j, r);
        rt::Put(BeamFileNo, j, kept);
        return r;
    }
};

TEST_F(StripAnalysisMode, ACantileverStripHasNoFreeEndMomentUnderTheFiniteElementResults) {
    const std::int32_t j = model::Model.BeamCount + 1;
    ASSERT_LE(j, n);
    ASSERT_NE(model::Model.BeamTable[j].Number, 0);
    struct Case { float marker; std::int16_t fixity; model::R32 field; bool zero; };
    for (const Case c : {Case{1.0f, 3, K::AsTopLeft, true}, Case{0.0f, 3, K::AsTopLeft, false},
                         Case{1.0f, 4, K::AsTopRight, true}, Case{0.0f, 4, K::AsTopRight, false}}) {
        Marker(c.marker);
        const K r = StripRun(j, c.fixity);
        if (c.zero)
            EXPECT_EQ(r.Get(c.field), 0.0f) << c.marker << " " << c.fixity;
        else
            EXPECT_GT(r.Get(c.field), 1.0f) << c.marker << " " << c.fixity;
    }
}

}  // namespace
}  // namespace virmon::test
