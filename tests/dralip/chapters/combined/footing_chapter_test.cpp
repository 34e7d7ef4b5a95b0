// The combined foundation chapters and the panel soil loads on the demo
// project: the chapter index entries, the runs of ".THE", and the walk up a
// basement wall whose links close a cycle.

#include <gtest/gtest.h>

#include <tuple>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/combined_foundations.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/combined/panel_foundation_inputs.h"
#include "dralip/chapters/combined/panel_soil_loads.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::test {
namespace {

// The first panel record whose panel beam is member number `number`, with
// that beam's index; both 0 when no panel has it.
struct PanelBeam {
    std::int32_t panel = 0, beam = 0;
};
PanelBeam PanelOfBeam(std::int32_t number) {
    for (std::int32_t k = 1; k <= model::ResultFiles.PanelRecordCount; ++k) {
        model::VerticalMemberRecord m;
        rt::Get(model::PanelFileNo, k, m);
        const std::int32_t b = m.Get(model::VerticalMemberRecord::PanelLink);
        if (b >= 1 && b <= decltype(model::Model.BeamTable)::Upper && model::Model.BeamTable[b].Number == number) return {k, b};
    }
    return {};
}

class FootingChapterTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        combined::LoadProjectInputs();
    }
    void WriteFoundations(const std::vector<std::pair<int, int>>& kindSection) {
        const std::string path = base + ".THE";
        rt::Close(model::FoundationFileNo);
        std::string bytes;
        for (const auto& [k, s] : kindSection) {
            model::FoundationRecord r;
            r.Set(model::FoundationRecord::FoundationKind, static_cast<std::int16_t>(k));
            r.Set(model::FoundationRecord::FoundationNumber, static_cast<std::int16_t>(s));
            bytes.append(reinterpret_cast<const char*>(r.data()), model::FoundationRecord::Size);
        }
        bytes.append(699, '\0');  // a partial record is not counted
        testing_support::WriteFile(path, bytes);
        rt::Open(model::FoundationFileNo, path, rt::OpenMode::Random, 700);
    }
};

TEST_F(FootingChapterTest, RunsOfEqualKindAndSection) {
    WriteFoundations({{1, 5}, {1, 5}, {1, 5}, {3, 5}, {1, 5}, {0, 5}, {2, 4}, {2, 4}, {1, 2}, {1, 3}});
    EXPECT_EQ(combined::FoundationRecordCount(), 10);
    const auto runs = combined::FoundationRuns();
    const std::vector<std::array<int, 4>> expected = {{1, 5, 1, 3}, {3, 5, 4, 4}, {1, 5, 5, 5}, {0, 5, 6, 6}, {2, 4, 7, 8}, {1, 2, 9, 9}, {1, 3, 10, 10}};
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].Kind, expected[i][0]);
        EXPECT_EQ(runs[i].Section, expected[i][1]);
        EXPECT_EQ(runs[i].First, expected[i][2]);
        EXPECT_EQ(runs[i].Last, expected[i][3]);
    }
}

// The combined foundation chapter keeps its first page in its own entry 46
// and leaves the combined column chapter's entry 39 alone.
TEST_F(FootingChapterTest, FoundationChapterRecordsItsOwnIndexEntry) {
    common::Language.EnglishFlag = 1;
    ChapterIndexList[39].StartPage = 3;
    ChapterIndexList[46].StartPage = 0;
    const std::string gpr = PrintGraphic([] { combined::PrintFoundationDesign(); });
    EXPECT_EQ(ChapterIndexList[39].StartPage, 3);
    EXPECT_GT(ChapterIndexList[46].StartPage, 0);
    EXPECT_EQ(rt::RTrim(ChapterIndexList[46].Title), "FOUNDATION ANALYSIS and DESIGN RESULTS");
    EXPECT_NE(gpr.find("FOUNDATION DESIGN RESULTS"), std::string::npos);
}

TEST_F(FootingChapterTest, PunchingChapterHandsEverySingleFootingOnce) {
    WriteFoundations({{2, 4}, {2, 4}, {1, 1}, {2, 6}});
    std::vector<std::pair<int, int>> calls;
    combined::PrintFootingPunching = [&](std::int16_t footing, std::int32_t record) { calls.emplace_back(footing, record); };
    PrintText([] { combined::PrintFoundationPunching(); });
    combined::PrintFootingPunching = nullptr;
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{4, 1}, {6, 4}}));
}

// Panels 1 -> 2 -> 3 -> 1: the walk up the wall stops where the links close.
TEST_F(FootingChapterTest, WalkUpTheWallStopsOnALinkCycle) {
    const std::string path = base + ".SWL";
    rt::Close(model::PanelFileNo);
    std::string bytes;
    for (int i = 1; i <= 3; ++i) {
        model::VerticalMemberRecord r;
        r.Set(model::VerticalMemberRecord::MemberAbove, static_cast<std::int16_t>(i % 3 + 1));
        r.Set(model::VerticalMemberRecord::PanelExternalLoad, std::uint8_t{1});
        bytes.append(reinterpret_cast<const char*>(r.data()), model::VerticalMemberRecord::Size);
    }
    testing_support::WriteFile(path, bytes);
    rt::Open(model::PanelFileNo, path, rt::OpenMode::Random, 900);
    model::ResultFiles.PanelRecordCount = 3;
    EXPECT_EQ(combined::WallPanelsAbove(1), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(combined::WallPanelsAbove(2), (std::vector<std::int32_t>{3, 1}));
}

// Under ACI 318 the shear resistance takes the code's shear factor of a
// seismic zone (entry 5) or of none (entry 4), by the project's zone
// coefficient.
TEST_F(FootingChapterTest, ShearResistanceFactorFollowsTheSeismicZone) {
    using TD = model::FoundationDesignRecord;
    common::Language.EnglishFlag = 1;
    std::int32_t record = 0;
    model::FoundationRecord r;
    for (std::int32_t i = 1; i <= combined::FoundationRecordCount() && record == 0; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(model::FoundationRecord::FoundationKind) == model::ContinuousFootingKind) record = i;
    }
    ASSERT_GT(record, 0);
    TD d;
    rt::Get(model::FoundationDesignFileNo, record, d);
    d.Set(TD::StirrupLegs, std::int16_t{1});
    d.Set(TD::StirrupDiameter, std::int16_t{8});
    d.Set(TD::StirrupSpacing, std::int16_t{20});
    d.Set(TD::DesignShear, 12.5f);
    rt::Put(model::FoundationDesignFileNo, record, d);
    const struct {
        float zone;
        float factor4, factor5;
    } cases[] = {{0, 0, 1}, {0.3f, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        model::Model.ZoneCoefficient = c.zone;
        combined::LoadProjectInputs();
        combined::Inputs.RcCode = 3;
        common::Materials.PhiFactors[4] = c.factor4;
        common::Materials.PhiFactors[5] = c.factor5;
        const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
        EXPECT_NE(text.find("   Vr=0.0"), std::string::npos);
        EXPECT_NE(text.find("   Vd=12.5"), std::string::npos);
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The kind of the seismic row's load comes from the top beam's soil-type
// loads read up to the panel's own first load. The demo's first basement
// panel is its own top beam and carries a soil load followed by a water load:
// the scan ends at the soil load (1 load, 0 water), so the row reads "Soil
// load"; with the two swapped it ends at the water load (1 load, 1 water):
// "Water load", and the seismic values are zeroed.
TEST_F(FootingChapterTest, LoadsAfterThePanelsOwnLoadDoNotNameTheRow) {
    common::Language.EnglishFlag = 1;
    long soil = 0, water = 0;
    for (long i = 1; i <= decltype(model::Model.ExternalLoadTable)::Upper && model::Model.ExternalLoadTable[i].Number != 0; ++i) {
        const model::ExternalLoadEntry& e = model::Model.ExternalLoadTable[i];
        if (e.V8 == 1 && e.V6 == 1 && water == 0) water = i;
        if (e.V8 == 1 && e.V6 != 1 && soil == 0) soil = i;
    }
    ASSERT_GT(water, 0);
    ASSERT_GT(soil, 0);
    ASSERT_EQ(model::Model.ExternalLoadTable[soil].Number, model::Model.ExternalLoadTable[water].Number);
    const auto firstLabel = [&] {
        const std::string text = PrintText([] { combined::PrintPanelSoilLoads(); });
        const std::size_t row = text.find(" S + E");
        return row == std::string::npos ? std::string() : text.substr(row, text.find('\n', row) - row);
    };
    const std::string before = firstLabel();
    std::swap(model::Model.ExternalLoadTable[soil], model::Model.ExternalLoadTable[water]);
    const std::string after = firstLabel();
    EXPECT_NE(before.find("Soil load"), std::string::npos) << before;
    EXPECT_NE(after.find("Water load"), std::string::npos) << after;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The stirrup text of a continuous footing: one set, two sets (the count
// written with its leading blank) and a second spacing.
TEST_F(FootingChapterTest, StirrupTextOfAContinuousFooting) {
    using TD = model::FoundationDesignRecord;
    common::Language.EnglishFlag = 1;
    std::int32_t record = 0;
    model::FoundationRecord r;
    for (std::int32_t i = 1; i <= combined::FoundationRecordCount() && record == 0; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(model::FoundationRecord::FoundationKind) == model::ContinuousFootingKind) record = i;
    }
    ASSERT_GT(record, 0);
    const std::string phi(1, static_cast<char>(248));
    const struct {
        int sets, spacing2;
        std::string text;
    } cases[] = {{1, 0, " + " + phi + "8/20(stirrup)"}, {2, 0, " +  2" + phi + "8/20(stirrup)"}, {1, 10, " + " + phi + "8/20/10(stirrup)"}};
    for (const auto& c : cases) {
        TD d;
        rt::Get(model::FoundationDesignFileNo, record, d);
        d.Set(TD::StirrupLegs, static_cast<std::int16_t>(c.sets));
        d.Set(TD::StirrupDiameter, std::int16_t{8});
        d.Set(TD::StirrupSpacing, std::int16_t{20});
        d.Set(TD::StirrupEndSpacing, static_cast<std::int16_t>(c.spacing2));
        rt::Put(model::FoundationDesignFileNo, record, d);
        const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
        EXPECT_NE(text.find(c.text + "\r\n"), std::string::npos) << c.text;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The shear area of a span takes the foundations' longitudinal cover of the
// options file (the demo's 5 cm), not the beams' or a built-in one. The
// demo's first footing: Bo = 100, D = 40, no beam on it, C25 and S420
// stirrups, TS500. Ac = 100 x (40 - 5) = 3500 cm2; fctd = 1.106 x
// sqrt(250) / 1.5 = 11.658; Vc = 0.65 x 11.658 x 3500 / 1000 = 26.52 t;
// one set of 8 mm stirrups at 20: Asw = 2 x 64 / 127.3 = 1.0055 cm2, Vw =
// 1.0055 x 4200 x 40 / 20 / 1000 = 8.45 t; Vr = 34.97 t. (With 3 cm:
// Ac = 3700, Vr = 36.5.)
TEST_F(FootingChapterTest, ShearAreaTakesTheFoundationsCover) {
    using TD = model::FoundationDesignRecord;
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(model::Options.Value[14][1], 5);
    std::int32_t record = 0;
    model::FoundationRecord r;
    for (std::int32_t i = 1; i <= combined::FoundationRecordCount() && record == 0; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(model::FoundationRecord::FoundationKind) == model::ContinuousFootingKind) record = i;
    }
    ASSERT_GT(record, 0);
    const model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[r.Get(model::FoundationRecord::FoundationNumber)];
    ASSERT_EQ(model::foundationfields::StripWebWidth(e), 100);
    ASSERT_EQ(model::foundationfields::StripDepth(e), 40);
    ASSERT_EQ(model::foundationfields::StripBeamWidth(e), 0);
    TD d;
    rt::Get(model::FoundationDesignFileNo, record, d);
    d.Set(TD::StirrupLegs, std::int16_t{1});
    d.Set(TD::StirrupDiameter, std::int16_t{8});
    d.Set(TD::StirrupSpacing, std::int16_t{20});
    d.Set(TD::StirrupEndSpacing, std::int16_t{0});
    d.Set(TD::DesignShear, 12.5f);
    rt::Put(model::FoundationDesignFileNo, record, d);
    combined::LoadProjectInputs();
    const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
    EXPECT_NE(text.find("   Vr=35.0"), std::string::npos);
    EXPECT_NE(text.find("   Vd=12.5"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

class BasementWallSoilLoads : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.basementWalls = s.panelWalls = true;
        return s;
    }
};

// The basement-wall demo's loads (table order): P102's own soil load
// (f1 0, f2 3, q 0.5 / 3.2) comes before a concentrated soil load (f1 1.5)
// and a storage stack (f1 -1) on the same beam; P107's soil load starts
// f1 = 0.8 below its top (f2 2.2). Each panel is its wall's top beam, at
// level 3.0.
//   P102: the scan ends at its own load: 1 load, no stack, top offset 0:
//   Hb = 3.0, "Soil load"; K0 = 1 - sin 30 = 0.5, za = 0.5 / 1.8 / 0.5 =
//   0.556, zb = (3.2 - 3 x 1.8 x 0.5) / 0.9 = 0.556: Z1 0.56, Z2 3.56.
//   With the stack (f1 -1, f2 1, q 2 / 2) swapped with the soil load, it is
//   P102's first load and so its own: 1 load, 1 stack, top offset max(0, -1)
//   = 0: "Storage stack load", Hb = 3.0; equal pressures give za = zb = 0:
//   Z1 = 0, Z2 = f2 = 1.00, q1 = q2 = 2.00.
//   P107: f1 > 0: Z1 = 0, Z2 = f2 = 2.20; top offset 0.8: Hb = 3.0 - 0.8 =
//   2.2; the soil height 3.0 - 0.8 = 2.2 keeps the panel.
TEST_F(BasementWallSoilLoads, DepthsAndLabelsByHand) {
    combined::LoadProjectInputs();
    common::Language.EnglishFlag = 1;
    const auto rows = [&](const std::string& panel) {
        const std::vector<std::string> lines = Lines(PrintText([] { combined::PrintPanelSoilLoads(); }));
        std::vector<std::vector<std::string>> cells;
        for (std::size_t k = 0; k + 1 < lines.size() && cells.empty(); ++k) {
            if (lines[k].rfind("\xA1" + panel + " ", 0) != 0) continue;
            for (std::size_t r : {k, k + 1}) {
                std::vector<std::string> c;
                std::size_t at = 0, next;
                while ((next = lines[r].find('\xA1', at + 1)) != std::string::npos) c.push_back(lines[r].substr(at + 1, next - at - 1)), at = next;
                cells.push_back(c);
            }
        }
        return cells;
    };
    const struct {
        const char* panel;
        const char *z1, *z2, *q1, *q2, *hb, *label;
    } cases[] = {
        {"P102", "  0.56", "  3.56", "  0.50", "  3.20", "Hb=3.0  ", " Soil load                "},
        {"P107", "  0.00", "  2.20", "  0.50", "  3.20", "Hb=2.2  ", " Soil load                "},
    };
    for (const auto& c : cases) {
        const auto r = rows(c.panel);
        ASSERT_EQ(r.size(), 2u) << c.panel;
        ASSERT_EQ(r[0].size(), 12u) << c.panel;
        ASSERT_EQ(r[1].size(), 12u) << c.panel;
        EXPECT_EQ(r[0][2], c.z1) << c.panel;
        EXPECT_EQ(r[0][3], c.q1) << c.panel;
        EXPECT_EQ(r[0][4], c.q2) << c.panel;
        EXPECT_EQ(r[1][0], c.hb) << c.panel;
        EXPECT_EQ(r[1][2], c.z2) << c.panel;
        EXPECT_EQ(r[1][11], c.label) << c.panel;
    }
    // P102's top beam given seismic values 21 (M1 1.5, M2 2.5, V1 3.5, V2
    // 4.5) and 22 (M1 5.25, M2 6.25, V1 7.25, Q1 8.25, Q2 9.25), span moment
    // 0.75 and static moments 8 of 1.0 / 0.5. With its soil load they are
    // printed as stored: row 1 Ms (22 M1) 5.25, maxM = max(0.75, 1.0, 0.5,
    // 1.5, 2.5) = 2.50; row 2 q1 8.25, q2 9.25, V1 3.50, V2 4.50, M1 1.50,
    // M2 2.50, Ms (22 M2) 6.25.
    using BR = model::BeamRecord;
    const std::int32_t beam = PanelOfBeam(102).beam;
    ASSERT_GT(beam, 0);
    BR br;
    rt::Get(model::BeamFileNo, beam, br);
    br.Set(BR::LeftMoment, 21, 1.5f), br.Set(BR::RightMoment, 21, 2.5f), br.Set(BR::LeftShear, 21, 3.5f), br.Set(BR::RightShear, 21, 4.5f);
    br.Set(BR::LeftMoment, 22, 5.25f), br.Set(BR::RightMoment, 22, 6.25f), br.Set(BR::LeftShear, 22, 7.25f);
    br.Set(BR::LeftTorsion, 22, 8.25f), br.Set(BR::RightTorsion, 22, 9.25f);
    br.Set(BR::SpanMoment, 0.75f), br.Set(BR::LeftMoment, 8, 1.0f), br.Set(BR::RightMoment, 8, 0.5f);
    rt::Put(model::BeamFileNo, beam, br);
    const auto seismicCells = [](const std::vector<std::vector<std::string>>& r) {
        return std::vector<std::string>{r[0][9], r[0][10], r[1][3], r[1][4], r[1][5], r[1][6], r[1][7], r[1][8], r[1][9]};
    };
    {
        const auto r = rows("P102");
        ASSERT_EQ(r.size(), 2u);
        ASSERT_EQ(r[0].size(), 12u);
        ASSERT_EQ(r[1].size(), 12u);
        EXPECT_EQ(seismicCells(r), (std::vector<std::string>{"  5.25", "   2.50", "  8.25", "  9.25", "  3.50", "  4.50", "  1.50", "  2.50", "  6.25"}));
    }
    // The storage stack swapped with P102's soil load.
    long own = 0, stack = 0;
    for (long i = 1; i <= decltype(model::Model.ExternalLoadTable)::Upper && model::Model.ExternalLoadTable[i].Number != 0; ++i) {
        const model::ExternalLoadEntry& e = model::Model.ExternalLoadTable[i];
        if (e.Number != 102 || e.V8 != 1) continue;
        if (own == 0) own = i;
        if (e.V6 == 2) stack = i;
    }
    ASSERT_GT(own, 0);
    ASSERT_GT(stack, own);
    std::swap(model::Model.ExternalLoadTable[own], model::Model.ExternalLoadTable[stack]);
    const auto r = rows("P102");
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0].size(), 12u);
    ASSERT_EQ(r[1].size(), 12u);
    EXPECT_EQ(r[0][2], "  0.00");
    EXPECT_EQ(r[0][3], "  2.00");
    EXPECT_EQ(r[0][4], "  2.00");
    EXPECT_EQ(r[1][0], "Hb=3.0  ");
    EXPECT_EQ(r[1][2], "  1.00");
    EXPECT_EQ(r[1][11], " Storage stack load       ");
    // Its only counted load is a stack: the seismic values read 0 in the
    // printed rows, and maxM = max(0.75, 1.0, 0.5, 0, 0) = 1.00.
    EXPECT_EQ(seismicCells(r), (std::vector<std::string>{"  0.00", "   1.00", "  0.00", "  0.00", "  0.00", "  0.00", "  0.00", "  0.00", "  0.00"}));
    BR after;
    rt::Get(model::BeamFileNo, beam, after);
    EXPECT_FLOAT_EQ(after.Get(BR::LeftMoment, 21), 1.5f);  // in memory only: the record keeps its values
}

class BasementWallMeshWeb : public BasementWallSoilLoads {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BasementWallSoilLoads::Spec();
        s.rebarLibraries = true;
        return s;
    }
};

// A welded-mesh web: P101's web bar code set to 10008, the demo library's
// "Q377/377d" (2 wires of 6 mm at 150 mm). P101 spans 5 m between axes with
// end zones of 0.15 m: Lc = 470 cm (its bar row reads ø10/21, 22 bars:
// 78.5 x 22 / 470 = 3.67). With the mesh: d = 6, s = 15 cm, n = 1 +
// Int(470 / 15) x 2 = 63, s' = 470 / 63 = 7.46 -> 7, As = 36 x 63 x 0.785
// / 470 = 3.788: "ø6/7 (As=3.79 cm²/m)".
TEST_F(BasementWallMeshWeb, MeshWebBarsByHand) {
    combined::LoadProjectInputs();
    common::Language.EnglishFlag = 1;
    const std::int32_t panel = PanelOfBeam(101).panel;
    ASSERT_GT(panel, 0);
    const auto barsOf101 = [&] {
        for (const std::string& l : Lines(PrintText([] { combined::PrintPanelSoilLoads(); })))
            if (l.rfind("\xA1P101 ", 0) == 0) return l.substr(l.rfind('\xA1', l.size() - 2) + 1);
        return std::string();
    };
    const std::string phi(1, '\xF8');
    EXPECT_EQ(barsOf101(), " " + phi + "10/21 (As=3.67 cm\xB2/m)   \xA1");
    model::VerticalRebarRecord rebar;
    rt::Get(model::PanelRebarFileNo, panel, rebar);
    const model::VerticalRebarRecord kept = rebar;
    rebar.Set(model::VerticalRebarRecord::WebBarCode, std::int16_t{10008});
    rt::Put(model::PanelRebarFileNo, panel, rebar);
    const std::string mesh = barsOf101();
    rt::Put(model::PanelRebarFileNo, panel, kept);
    EXPECT_EQ(mesh, " " + phi + "6/7 (As=3.79 cm\xB2/m)     \xA1");
}

// The reinforcement line of the panel chapter for P101's web code: 10000 is
// still a bar diameter (8 bars a face: "2×8ø10000 (vertical)", then the ties
// ø10/20); 10001 is the demo library's mesh 1 "Q131/131" (5 mm wires at 150
// both ways, kind 1), 10008 its mesh 8 "Q377/377d" (6 mm at 150, kind 1 = 2
// marks "d"). A mesh takes diameter and spacing 1 for the vertical part and
// diameter and spacing 2 for the horizontal part, each followed by its name;
// the library's 150 mm spacings print in cm, 15, as every bar text of the
// report gives its spacing.
TEST_F(BasementWallMeshWeb, PanelReinforcementOfAWeldedMeshWeb) {
    using VR = model::VerticalRebarRecord;
    combined::LoadProjectInputs();
    common::Language.EnglishFlag = 1;
    const std::int32_t panel = PanelOfBeam(101).panel;
    ASSERT_GT(panel, 0);
    VR kept;
    rt::Get(model::PanelRebarFileNo, panel, kept);
    const std::string phi(1, '\xF8');
    const struct {
        std::int16_t code;
        std::string line;
    } cases[] = {
        {10000, "REINF  :2×8" + phi + "10000 (vertical) + " + phi + "10/20 (horizontal)"},
        {10001, "REINF  :2×" + phi + "5/15 (vertical)<Q131/131> + " + phi + "5/15 (horizontal)<Q131/131>"},
        {10008, "REINF  :2×" + phi + "6d/15 (vertical)<Q377/377d> + " + phi + "6/15 (horizontal)<Q377/377d>"},
    };
    for (const auto& c : cases) {
        VR r = kept;
        r.Set(VR::MainBarCount, std::int16_t{0});
        r.Set(VR::WebBarCount, std::int16_t{8});
        r.Set(VR::WebBarCode, c.code);
        r.Set(VR::TieDiameter, std::int16_t{10});
        r.Set(VR::TieSpacing, std::int16_t{20});
        rt::Put(model::PanelRebarFileNo, panel, r);
        combined::PanelBlock b;
        ASSERT_TRUE(combined::BuildPanelBlock(panel, combined::PanelOpeningIndex{}, b));
        std::string line;
        for (const std::string& l : b.Lines)
            if (l.rfind("REINF  :", 0) == 0) line = l;
        EXPECT_EQ(line, c.line) << c.code;
    }
    rt::Put(model::PanelRebarFileNo, panel, kept);
}

// The end values of a continuous footing are exchanged when the combined
// tab's drawing-compatible box is ticked, whatever the member tab's box of
// the same caption says. The demo's first footing gets, for case 1, end
// moments 1.25 (I) and -3.50 (J) tm and end shears 2.00 (I) and 4.00 (J) t
// (a tonne project: factors 1). Exchanged, the row reads lftM -3.50, RgtM
// 1.25, LftT 4.00, RgtT 2.00; as stored, 1.25, -3.50, 2.00, 4.00; each
// value in seven places with two decimals.
TEST_F(FootingChapterTest, EndSwapFollowsTheCombinedTabsOwnBox) {
    using FR = model::FoundationRecord;
    common::Language.EnglishFlag = 1;
    slab_beam::Services.DrawingCompatibleOption = 1;
    combined::LoadProjectInputs();
    ASSERT_EQ(combined::Inputs.MomentFactor, 1);
    ASSERT_EQ(combined::Inputs.ForceFactor, 1);
    std::int32_t record = 0;
    FR r;
    for (std::int32_t i = 1; i <= combined::FoundationRecordCount() && record == 0; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(FR::FoundationKind) == model::ContinuousFootingKind) record = i;
    }
    ASSERT_GT(record, 0);
    r.Set(FR::FoundationValue1, 1, 1.25f);
    r.Set(FR::FoundationValue2, 1, -3.5f);
    r.Set(FR::FoundationValue3, 1, 2.0f);
    r.Set(FR::FoundationValue4, 1, 4.0f);
    rt::Put(model::FoundationFileNo, record, r);
    const std::string swapped = "1.(G+G+G+G)   -3.50      1.25        4.00      2.00\r\n";
    const std::string stored = "1.(G+G+G+G)    1.25     -3.50        2.00      4.00\r\n";
    const struct {
        bool memberBox, combinedBox;
        const std::string& row;
    } cases[] = {{false, true, swapped}, {true, false, stored}, {true, true, swapped}, {false, false, stored}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.memberBox) + "/" + std::to_string(c.combinedBox));
        ShowPrintSelection();
        PRNSEC& d = SelectionDialog();
        d.Check7[0].SetValue(c.memberBox ? gui::vbChecked : gui::vbUnchecked);
        d.Check7[1].SetValue(c.combinedBox ? gui::vbChecked : gui::vbUnchecked);
        d.StoreChoices();
        d.Unload();
        const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
        EXPECT_NE(text.find(c.row), std::string::npos) << text.substr(0, 3000);
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

// The foundation chapters' demo, read through the printer's start-up: its
// continuous footing section 1 has a 100/40 web on a 160 cm base slab (the
// design record's slab depth 25), a 30/40 peripheral beam and a fill load
// of 150 (1.50 t/m); the first span carries wall 1 (180: 1.80 t/m) and a
// fifth concrete stress of 999, beyond any concrete strength.
class FootingBranchesTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        combined::LoadProjectInputs();
    }
};

TEST_F(FootingBranchesTest, BaseSlabPeripheralBeamWallLoadAndSizeWarning) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
    // The parameter line of each span: the beam and base-slab texts after
    // the web, the fill load in "###0.0##" and, on the first span, the wall.
    const std::string sizes = "B/D=100/40   PERIPHERAL BEAM Bh/Dh=30/40 BASE SLAB B/Da=160/25";
    EXPECT_NE(text.find(sizes), std::string::npos) << text.substr(0, 4000);
    EXPECT_NE(text.find("  Qg=1.5, Qw=1.8 t/m"), std::string::npos);
    EXPECT_EQ(Count(text, "Qw="), 1);
    // The span's section check fails (999 against the C25 of the
    // foundations' class): its reinforcement line carries the warning.
    int spans = 0, warned = 0;
    for (std::size_t at = 0, end = 0; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.rfind("REINF  :", 0) != 0 || line.find(" ftg.") == std::string::npos) continue;
        ++spans;
        if (line.find("  !!!! INCREASE SIZE  !!!!") != std::string::npos) ++warned;
    }
    EXPECT_EQ(spans, 1);
    EXPECT_EQ(warned, 1);
}

// Under ACI 318 the five concrete stresses of each span are replaced by the
// concrete strength of the foundations' class before they are printed: C25
// in the ultimate method gives 250 kg/cm2 (stress factor 1), printed as
// " 250.00" five times; the section check still reads the stored stresses,
// so the span's 999 keeps its warning.
TEST_F(FootingBranchesTest, AciReplacesTheSpanStressesByTheStrength) {
    common::Language.EnglishFlag = 1;
    ASSERT_EQ(combined::Inputs.StressFactor, 1);
    const int code = common::Materials.DesignCodeIndex;
    common::Materials.DesignCodeIndex = 3;  // the project's code: ACI 318
    combined::LoadProjectInputs();
    const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
    common::Materials.DesignCodeIndex = code;
    ASSERT_EQ(combined::Inputs.RcCode, 3);
    EXPECT_NE(text.find("fc' "), std::string::npos);
    EXPECT_NE(text.find("        : 250.00   250.00   250.00   250.00   250.00"), std::string::npos) << text.substr(0, 3000);
    EXPECT_NE(text.find("  !!!! INCREASE SIZE  !!!!"), std::string::npos);
}

// The soil limit's label follows the project's soil stress kind: the
// demo's 25 t/m2 limit (area factor 1, the general number text " 25") is
// "  qt= 25 t/m" in design-stress mode and "  Gzem= 25 t/m" in
// allowable-stress mode.
TEST_F(FootingBranchesTest, SoilLimitLabelFollowsTheStressKind) {
    common::Language.EnglishFlag = 1;
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.SoilStress, 25);
    const int kind = m.SoilStressKind;
    for (const auto& [k, label, other] : {std::tuple{1, "  qt= 25 t/m", "Gzem="}, std::tuple{0, "  Gzem= 25 t/m", "qt="}}) {
        m.SoilStressKind = k;
        combined::LoadProjectInputs();
        const std::string text = PrintText([] { combined::PrintFoundationDesign(); });
        const std::size_t line = text.find("I=1  J=2  B/D=100/40");
        ASSERT_NE(line, std::string::npos);
        const std::string p = text.substr(line, text.find('\n', line) - line);
        EXPECT_NE(p.find(label), std::string::npos) << p;
        EXPECT_EQ(p.find(other), std::string::npos) << p;
    }
    m.SoilStressKind = kind;
}

}  // namespace
}  // namespace dralip::test
