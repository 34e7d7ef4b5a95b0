// The beam run's flexural pass on a demo project with slab beams (so that
// the strip shares of ".BMC" are read) and the beam details (a haunched
// line): the moment factor of a column standing on the beam, the strip
// shares of the supports, the drop of a haunched end and the arrangement
// bits of a coupling beam each reach the areas the run stores. Each case
// compares the run with the same run on inputs worked out by hand to give
// the same design moment or depth without the factor in question: the
// section design sees the same (b, h, M), so the area must be the same.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/helpers/materials_state.h"
#include "engineering/design/bar_area.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/design_services.h"

namespace virmon::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using M = model::BmcRecord;

class BeamRunSectionFactors : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabBeams = true;
        s.beamDetails = true;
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
            B b;
            rt::Get(BeamFileNo, i, b);
            beams.push_back(b);
        }
        entries.assign(&model::Model.BeamTable[1], &model::Model.BeamTable[1] + n);
    }

    void Run() {
        DesignRuns.RedesignMask = 2;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    }

    // Every record and entry back as the first run left them, then the
    // change, then the run (twice where `twice`: the second run reads the
    // areas the first stored).
    K RunFrom(const std::function<void()>& change, std::int32_t j, bool twice = false) {
        for (long long i = 1; i <= n; ++i) {
            rt::Put(BeamRebarFileNo, i, bars[static_cast<std::size_t>(i - 1)]);
            rt::Put(BeamFileNo, i, beams[static_cast<std::size_t>(i - 1)]);
            model::Model.BeamTable[static_cast<std::int32_t>(i)] = entries[static_cast<std::size_t>(i - 1)];
            M none;
            rt::Put(model::BmcFileNo, i, none);
        }
        change();
        Run();
        if (twice) Run();
        K r;
        rt::Get(BeamRebarFileNo, j, r);
        return r;
    }

    void Bars(std::int32_t j, const std::function<void(K&)>& edit) {
        K r;
        rt::Get(BeamRebarFileNo, j, r);
        edit(r);
        rt::Put(BeamRebarFileNo, j, r);
    }
    void Beam(std::int32_t j, const std::function<void(B&)>& edit) {
        B r;
        rt::Get(BeamFileNo, j, r);
        edit(r);
        rt::Put(BeamFileNo, j, r);
    }
    void Shares(std::int32_t j, float start, float span, float end) {
        M r;
        r.Set(M::StripDataFlag, std::int16_t{1});
        r.Set(M::ColumnStripRatioLeft, start);
        r.Set(M::ColumnStripRatioSpan, span);
        r.Set(M::ColumnStripRatioRight, end);
        rt::Put(model::BmcFileNo, j, r);
    }
    // Support moments (t·m) and deductions of beam j's four sections.
    void Moments(std::int32_t j, float st, float sd, float et, float ed) {
        Bars(j, [&](K& r) {
            r.Set(K::MaxMomentTopLeft, st);
            r.Set(K::CorrectedMomentTopLeft, sd);
            r.Set(K::MaxMomentTopRight, et);
            r.Set(K::CorrectedMomentTopRight, ed);
        });
    }

    // A beam with columns at both ends, alone on its line.
    std::int32_t FramedBeam() const {
        for (std::int32_t j = 1; j <= model::Model.BeamCount && j <= n; ++j) {
            const B& b = beams[static_cast<std::size_t>(j - 1)];
            const model::BeamEntry& e = entries[static_cast<std::size_t>(j - 1)];
            if (b.Get(B::StartColumn) > 0 && b.Get(B::EndColumn) > 0 && b.Get(B::EndCondition) == 0 &&
                b.Get(B::PanelRecord) <= 0 && e.V15 == 0 && e.V9 == 0 && e.V10 == 0 && e.V11 == 0 &&
                BeamDesign.ChainFirst[j] == j && BeamDesign.ChainLast[j] == j && e.Width >= 25)
                return j;
        }
        return 0;
    }

    // The first beam of the haunched line of the beam details.
    std::int32_t HaunchedLineFirst() const {
        for (std::int32_t j = 1; j <= model::Model.BeamCount && j <= n; ++j) {
            const model::BeamEntry& e = entries[static_cast<std::size_t>(j - 1)];
            if (e.V9 == 20 && e.V10 >= 1 && BeamDesign.ChainFirst[j] == j && BeamDesign.ChainLast[j] > j) return j;
        }
        return 0;
    }

    long long n = 0;
    std::vector<K> bars;
    std::vector<B> beams;
    std::vector<model::BeamEntry> entries;
};

// A column standing on the beam: code 2 takes the option factor (1.5 here),
// code 1 the mean (1 + 1.5) / 2 = 1.25. The section design multiplies the
// moment by it, so a support moment of 20 t·m (no deduction) is designed as
// 30 and 25 t·m: the areas of a beam without the column under 30 and 25.
TEST_F(BeamRunSectionFactors, AColumnOnTheBeamFactorsItsSupportMoments) {
    const std::int32_t j = FramedBeam();
    ASSERT_GT(j, 0);
    model::Options.Value[2][5] = 1.5f;
    struct Case { std::int16_t code; float same; };
    for (const Case c : {Case{2, 30}, Case{1, 25}}) {
        const K factored = RunFrom([&] {
            Moments(j, 20, 0, 20, 0);
            Beam(j, [&](B& b) { b.Set(B::ColumnOnBeam, c.code); });
        }, j);
        const K plain = RunFrom([&] {
            Moments(j, c.same, 0, c.same, 0);
            Beam(j, [](B& b) { b.Set(B::ColumnOnBeam, std::int16_t{0}); });
        }, j);
        EXPECT_GT(plain.Get(K::AsTopLeft), 5.0f) << c.code;  // the moment, not the least ratio, governs
        EXPECT_NEAR(factored.Get(K::AsTopLeft), plain.Get(K::AsTopLeft), 1e-4) << c.code;
        EXPECT_NEAR(factored.Get(K::AsTopRight), plain.Get(K::AsTopRight), 1e-4) << c.code;
    }
}

// The same project under a code whose spectrum is from Sds (TBDY2018).
class BeamRunSectionFactorsSds : public BeamRunSectionFactors {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamRunSectionFactors::Spec();
        s.seismicCode = 6;
        return s;
    }
};

// The vertical seismic option takes the factor off under that code once it
// is above 0: 1 (the analysis done) leaves 20 t·m designed as 20, where 0
// keeps 20 x 1.5 = 30.
TEST_F(BeamRunSectionFactorsSds, TheProjectSwitchAboveZeroTakesTheColumnFactorOff) {
    const std::int32_t j = FramedBeam();
    ASSERT_GT(j, 0);
    ASSERT_EQ(DesignSettings.ShearGatedCode, 1);
    model::Options.Value[2][5] = 1.5f;
    const K plain20 = RunFrom([&] { Moments(j, 20, 0, 20, 0); }, j);
    const K plain30 = RunFrom([&] { Moments(j, 30, 0, 30, 0); }, j);
    struct Case { std::int32_t vertical; const K& same; };
    for (const Case c : {Case{1, plain20}, Case{0, plain30}}) {
        model::Model.Setting10_9 = c.vertical;
        const K factored = RunFrom([&] {
            Moments(j, 20, 0, 20, 0);
            Beam(j, [](B& b) { b.Set(B::ColumnOnBeam, std::int16_t{2}); });
        }, j);
        EXPECT_NEAR(factored.Get(K::AsTopLeft), c.same.Get(K::AsTopLeft), 1e-4) << c.vertical;
    }
    EXPECT_GT(plain30.Get(K::AsTopLeft), plain20.Get(K::AsTopLeft) + 0.5f);
}

// Under that code a reduction value below 0.5 takes 0.6 of ks: a top
// moment of 20 t·m and no bottom moment give As2 = 0.6·ks·As1; 0.5 keeps ks.
TEST_F(BeamRunSectionFactorsSds, AReductionValueBelowHalfTakesSixTenthsOfTheBottomShare) {
    const std::int32_t j = FramedBeam();
    ASSERT_GT(j, 0);
    const double ks = BeamDesign.Options.SupportBottomSteelRatio;
    ASSERT_GT(ks, 0);
    for (const double reduction : {0.4, 0.5}) {
        BeamDesign.Options.BottomRatioReductionValue = reduction;
        const K r = RunFrom([&] {
            Moments(j, 20, 0, 20, 0);
            Bars(j, [](K& k) {
                k.Set(K::MaxMomentBottomLeft, 0.0f);
                k.Set(K::CorrectedMomentBottomLeft, 0.0f);
            });
        }, j);
        EXPECT_NEAR(r.Get(K::AsBottomLeft), (reduction < 0.5 ? 0.6 : 1.0) * ks * r.Get(K::AsTopLeft), 1e-4) << reduction;
    }
}

// The support bottom sections take at least ks times the top area of their
// support: a top moment of 20 t·m and no bottom moment leave As2 = ks·As1
// and As4 = ks·As3 under the demo's earthquake design, and nothing without
// earthquake design (ground acceleration below 0.01 under an older code:
// ks = 0).
TEST_F(BeamRunSectionFactors, SupportBottomsTakeTheirShareOfTheTopOnlyUnderEarthquakeDesign) {
    const std::int32_t j = FramedBeam();
    ASSERT_GT(j, 0);
    ASSERT_LT(common::Materials.SeismicCodeIndex, 6);
    const double ks = BeamDesign.Options.SupportBottomSteelRatio;
    ASSERT_GT(ks, 0);
    auto hogging = [&] {
        Moments(j, 20, 0, 20, 0);
        Bars(j, [](K& r) {
            r.Set(K::MaxMomentBottomLeft, 0.0f);
            r.Set(K::CorrectedMomentBottomLeft, 0.0f);
            r.Set(K::MaxMomentBottomRight, 0.0f);
            r.Set(K::CorrectedMomentBottomRight, 0.0f);
        });
    };
    const K seismic = RunFrom(hogging, j);
    EXPECT_GT(seismic.Get(K::AsTopLeft), 5.0f);
    EXPECT_NEAR(seismic.Get(K::AsBottomLeft), ks * seismic.Get(K::AsTopLeft), 1e-4);
    EXPECT_NEAR(seismic.Get(K::AsBottomRight), ks * seismic.Get(K::AsTopRight), 1e-4);
    const double zone = DesignSettings.GroundAccelerationCoefficient;
    ASSERT_GE(zone, 0.01);
    DesignSettings.GroundAccelerationCoefficient = 0;
    const K plain = RunFrom(hogging, j);
    DesignSettings.GroundAccelerationCoefficient = zone;
    EXPECT_EQ(plain.Get(K::AsBottomLeft), 0.0f);
    EXPECT_EQ(plain.Get(K::AsBottomRight), 0.0f);
    EXPECT_NEAR(plain.Get(K::AsTopLeft), seismic.Get(K::AsTopLeft), 1e-4);
}

// A slab whose level lies more than 10 cm below the beam's top gives the
// span section no flange: with 11 cm the span area is that of the same beam
// without the flange in its record, with exactly 10 cm the flange stays.
TEST_F(BeamRunSectionFactors, ASlabMoreThanTenCentimetresDownGivesNoFlange) {
    const std::int32_t j = FramedBeam();
    ASSERT_GT(j, 0);
    const B& beam = beams[static_cast<std::size_t>(j - 1)];
    const std::int32_t slab = beam.Get(B::LeftSlab);
    ASSERT_GE(slab, 1);
    const model::FloorEntry floor = model::Model.FloorTable[slab];
    const float level = model::Model.BeamTable[j].StartLevel;
    auto span = [&](std::int16_t b1, std::int16_t d1) {
        Beam(j, [](B& r) { r.Set(B::SpanMoment, 15.0f); });
        Bars(j, [&](K& r) {
            r.Set(K::FlangeB1, b1);
            r.Set(K::FlangeD1, d1);
            r.Set(K::FlangeB2, std::int16_t{0});
            r.Set(K::FlangeD2, std::int16_t{0});
        });
    };
    const K flange = RunFrom([&] { span(60, 12); }, j);
    const K none = RunFrom([&] { span(0, 0); }, j);
    ASSERT_GT(std::fabs(flange.Get(K::AsSpan) - none.Get(K::AsSpan)), 0.01f);
    struct Case { double drop; const K& same; };
    for (const Case c : {Case{11, none}, Case{10, flange}}) {
        const K r = RunFrom([&] {
            span(60, 12);
            model::Model.FloorTable[slab].V6 = static_cast<decltype(floor.V6)>(level - c.drop);
        }, j);
        EXPECT_NEAR(r.Get(K::AsSpan), c.same.Get(K::AsSpan), 1e-4) << c.drop;
    }
    model::Model.FloorTable[slab] = floor;
}

// Strip shares ms = 1.5 at the start and me = 1.25 at the end multiply the
// support moments before the deduction: 20 x 1.5 - 2 = 28 and
// 20 x 1.25 - 2 = 23 t·m, the design moments of a beam without shares whose
// support moments are 30 and 25 with the same deduction of 2.
TEST_F(BeamRunSectionFactors, TheStripSharesMultiplyTheSupportMoments) {
    const std::int32_t j = FramedBeam();
    ASSERT_GT(j, 0);
    const K shared = RunFrom([&] {
        Moments(j, 20, 2, 20, 2);
        Shares(j, 1.5f, 1.0f, 1.25f);
    }, j);
    const K plain = RunFrom([&] { Moments(j, 30, 2, 25, 2); }, j);
    EXPECT_GT(plain.Get(K::AsTopLeft), 5.0f);
    EXPECT_NEAR(shared.Get(K::AsTopLeft), plain.Get(K::AsTopLeft), 1e-4);
    EXPECT_NEAR(shared.Get(K::AsTopRight), plain.Get(K::AsTopRight), 1e-4);
    EXPECT_GT(shared.Get(K::AsTopLeft), shared.Get(K::AsTopRight));
}

// The haunched line of the beam details: its first beam's start takes the
// drop (20 cm) where its start mark is 1 or more, its last beam's end
// likewise. The start and end top sections are then those of a line 20 cm
// deeper at its ends and without the drop.
TEST_F(BeamRunSectionFactors, AHaunchedEndIsDesignedWithItsDrop) {
    const std::int32_t first = HaunchedLineFirst();
    ASSERT_GT(first, 0);
    const std::int32_t last = BeamDesign.ChainLast[first];
    ASSERT_GT(last, first);
    ASSERT_GE(entries[static_cast<std::size_t>(last - 1)].V11, 1);
    ASSERT_EQ(entries[static_cast<std::size_t>(last - 1)].V9, 20);
    const std::int16_t hf = entries[static_cast<std::size_t>(first - 1)].Depth;
    const std::int16_t hl = entries[static_cast<std::size_t>(last - 1)].Depth;
    const K dropF = RunFrom([&] { Moments(first, 20, 0, 20, 0); }, first);
    const K dropL = [&] {
        K r;
        rt::Get(BeamRebarFileNo, last, r);
        return r;
    }();
    const K deepF = RunFrom([&] {
        Moments(first, 20, 0, 20, 0);
        model::BeamEntry& f = model::Model.BeamTable[first];
        model::BeamEntry& l = model::Model.BeamTable[last];
        f.Depth = static_cast<std::int16_t>(hf + 20);
        l.Depth = static_cast<std::int16_t>(hl + 20);
        f.V9 = l.V9 = 0;
    }, first);
    K deepL;
    rt::Get(BeamRebarFileNo, last, deepL);
    // Section 1 of the line's first beam: depth hs; section 3 of its last: he.
    EXPECT_NEAR(dropF.Get(K::AsTopLeft), deepF.Get(K::AsTopLeft), 1e-4);
    EXPECT_NEAR(dropL.Get(K::AsTopRight), deepL.Get(K::AsTopRight), 1e-4);
}

// A line of coupling beams (flags word value 2) carries the largest support
// bottom area of its beams into the span bars of each, and its continuous
// top area is the largest support top area of the line itself; another
// line's is (area of one bar of the first longitudinal diameter + that
// area) x the continuous top fraction. A hogging moment of 40 t·m at the
// line's end makes its end bottom area ks times the end top area, above
// the span's.
TEST_F(BeamRunSectionFactors, ACouplingLineCarriesItsSupportSteelAlongTheLine) {
    const std::int32_t first = HaunchedLineFirst();
    ASSERT_GT(first, 0);
    const std::int32_t last = BeamDesign.ChainLast[first];
    ASSERT_GT(last, first);
    auto sagging = [&] { Bars(last, [](K& r) { r.Set(K::MaxMomentTopRight, 40.0f); }); };
    auto lineOf = [&] {
        std::vector<K> line;
        for (std::int32_t k = first; k <= last; ++k) {
            K r;
            rt::Get(BeamRebarFileNo, k, r);
            line.push_back(r);
        }
        return line;
    };
    RunFrom([&] {
        sagging();
        for (std::int32_t k = first; k <= last; ++k) model::Model.BeamTable[k].V25 |= 2;
    }, first, true);
    const std::vector<K> coupled = lineOf();
    RunFrom(sagging, first, true);
    const std::vector<K> plain = lineOf();
    auto largest = [](const std::vector<K>& line, model::R32 a, model::R32 b) {
        double v = 0;
        for (const K& r : line) v = std::max({v, static_cast<double>(r.Get(a)), static_cast<double>(r.Get(b))});
        return v;
    };
    auto bottom = [](const K& r) {
        return engineering::BarArea(r.Get(K::BottomStraightCount), r.Get(K::BottomStraightDiameter)) +
               engineering::BarArea(r.Get(K::BentUpCount), r.Get(K::BentUpDiameter));
    };
    const double Abot = largest(coupled, K::AsBottomLeft, K::AsBottomRight);
    ASSERT_GT(Abot, coupled.front().Get(K::AsSpan));
    for (const K& r : coupled) EXPECT_GE(bottom(r), Abot * 0.999);
    EXPECT_LT(bottom(plain.front()), largest(plain, K::AsBottomLeft, K::AsBottomRight));
    // Top: At = the line's largest start or end top area.
    const double AtC = largest(coupled, K::AsTopLeft, K::AsTopRight);
    for (const K& r : coupled) EXPECT_NEAR(r.Get(K::TopContinuousArea), AtC, 1e-4);
    const double d0 =
        model::BarLibraries.BarTable[2][std::clamp(static_cast<int>(model::BarLibraries.BarGroupFrom12[2]), 1, 13)];
    const double AtP = largest(plain, K::AsTopLeft, K::AsTopRight);
    EXPECT_NEAR(plain.back().Get(K::TopContinuousArea),
                (engineering::BarArea(1, d0) + AtP) * BeamDesign.Options.ContinuousTopFraction, 1e-3);
}

}  // namespace
}  // namespace virmon::test
