// The ZUR strengthening of insufficient columns: the product order, the
// jacket sizing of a hand-worked column, the conditions under which a click
// changes nothing, a missing displacement file that is said and sizes no
// jacket, and on the demo's existing building the run that ends with the
// linear performance report again and the button hidden.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/ductility.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/performance/linear_hinge_rotations.h"
#include "virmon/performance/linear_performance_options.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/performance_services.h"
#include "virmon/performance/zur_strengthening_run.h"
#include "virmon/report/report_window.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"

namespace virmon::test {
namespace {

model::ZurEntry Product(const char* name, float tf, float ef, float efu, std::uint8_t flag) {
    model::ZurEntry z;
    z.Name = name;
    z.Thickness = tf;
    z.Modulus = ef;
    z.Elongation = efu;
    z.Strength = 4000;
    z.Flag = flag;
    return z;
}

class ZurLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        saved = model::BarLibraries;
        model::BarLibraries.ZurTable[1] = Product("THICK", 0.5f, 230000, 0.021f, 1);
        model::BarLibraries.ZurTable[2] = Product("THIN A", 0.166f, 230000, 0.021f, 1);
        model::BarLibraries.ZurTable[3] = Product("THIN B", 0.166f, 230000, 0.021f, 1);
        model::BarLibraries.ZurCount = 3;
    }
    void TearDown() override { model::BarLibraries = saved; }
    model::BarLibraryState saved;
};

// The zone a column may reach: limited damage (1) only under DD3 on a site
// whose design-level SDS (DD2) is at least 0.75 with I above 1.4, whatever
// the SDS of DD3 itself; else controlled damage (2).
TEST(ZurAllowedZone, ADd3RunTakesTheSdsOfTheDesignLevel) {
    struct Case {
        float sdsDD2, sdsDD3, importance;
        std::int32_t level, allowed;
    };
    for (const Case c : {Case{0.9f, 0.4f, 1.5f, 3, 1}, Case{0.75f, 0.3f, 1.5f, 3, 1}, Case{0.74f, 0.8f, 1.5f, 3, 2},
                         Case{0.9f, 0.4f, 1.4f, 3, 2}, Case{0.9f, 0.9f, 1.5f, 2, 2}}) {
        model::ResetProjectModel();
        model::Model.SpectralAccelerationS = c.sdsDD2;
        model::Model.Setting11_9 = c.sdsDD3;
        model::Model.ImportanceFactor = c.importance;
        model::Model.Setting11_6Tens = c.level;
        EXPECT_EQ(RequiredPerformanceLevel(BrittleOptionInputsOfProject()), c.allowed)
            << c.sdsDD2 << " " << c.sdsDD3 << " " << c.importance << " DD" << c.level;
    }
    model::ResetProjectModel();
}

TEST_F(ZurLibrary, ProductsAreTriedByThicknessEqualOnesInLibraryOrder) {
    EXPECT_EQ(ZurProductOrder(), (std::vector<std::int32_t>{2, 3, 1}));
}

TEST_F(ZurLibrary, AHandWorkedSquareColumnTakesTheFewestLayersThenTheThinnestProduct) {
    // 40 x 40: κa = 1 - 2·38²/(3·1600) = 0.3983, ρ = 0.166·160/1600 = 0.0166,
    // εf = 0.004, fl = 0.3983·0.5·0.0166·230000·10·0.004 = 30.42 kg/cm²;
    // εcc = m·0.002·(1 + 15·(30.42/150)^0.75) = m·0.01107: 1 layer 0.0111,
    // 2 layers 0.0221 > 0.018. The thick product (ρ = 0.05, fl = 91.6)
    // reaches 0.002·(1 + 15·0.611^0.75) = 0.0228 with one layer, and the
    // layer count is the outer loop: one layer of it comes first.
    const double kappa = 1 - (38.0 * 38 + 38.0 * 38) / (3 * 1600.0);
    const ZurJacket one = SizeZurJacket(kappa, 1600, 160, 150, 10, ZurProductOrder());
    EXPECT_EQ(one.Product, 1);
    EXPECT_EQ(one.Layers, 1);
    model::BarLibraries.ZurTable[1].Flag = 0;
    const ZurJacket j = SizeZurJacket(kappa, 1600, 160, 150, 10, ZurProductOrder());
    EXPECT_EQ(j.Product, 2);
    EXPECT_EQ(j.Layers, 2);
}

TEST_F(ZurLibrary, AProductNotInUseIsNeverChosenAndNoReachGivesNone) {
    model::BarLibraries.ZurTable[2].Flag = 0;
    model::BarLibraries.ZurTable[3].Flag = 0;
    const double kappa = 1 - (38.0 * 38 + 38.0 * 38) / (3 * 1600.0);
    EXPECT_EQ(SizeZurJacket(kappa, 1600, 160, 150, 10, ZurProductOrder()).Product, 1);
    model::BarLibraries.ZurTable[1].Flag = 0;
    const ZurJacket none = SizeZurJacket(kappa, 1600, 160, 150, 10, ZurProductOrder());
    EXPECT_EQ(none.Product, 0);
    EXPECT_EQ(none.Layers, 0);
    // A section without area or strength sizes nothing.
    model::BarLibraries.ZurTable[1].Flag = 1;
    EXPECT_EQ(SizeZurJacket(kappa, 0, 160, 150, 10, ZurProductOrder()).Product, 0);
}

TEST_F(ZurLibrary, AStressedColumnTakesTheFallbackOfTheStrengthRule) {
    // κa 0.1 and a short perimeter keep εcc below 0.018 up to 5 layers; with
    // σ = 61 above 0.4·fc the first pair whose 0.4·fcc passes σ is taken:
    // the thin products give 0.4·151.8 = 60.7 at one layer, the thick one
    // (ρ = 0.005, fl = 2.30) 0.4·155.5 = 62.2.
    const ZurJacket j = SizeZurJacket(0.1, 1600, 16, 150, 61, ZurProductOrder());
    EXPECT_EQ(j.Product, 1);
    EXPECT_EQ(j.Layers, 1);
}

class ZurStrengtheningOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.capacityCurves = s.rebarLibraries = true;
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(ZurStrengtheningOnDemo, TheRunEndsWithTheLinearReportAndHidesTheButton) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(model::BarLibraries.ZurCount, 1);
    window->ZovListButton.SetVisible(true);
    PerformanceReports = PerformanceReportState{};
    ProcessPerformanceDisplacements();
    EXPECT_EQ(PerformanceReports.LinearRuns, 1);
    EXPECT_FALSE(window->ZovListButton.Visible());
    EXPECT_FALSE(rt::Files.IsOpen(model::ScratchFileNo));
    // The demo's columns stay within the allowed zone: no jacket is changed.
    model::VerticalRebarRecord r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(model::VerticalRebarRecord::ZurLayers), 2);
}

// Under the older codes the run ends with the existing-building capacity
// report, not with a performance report.
class ZurStrengtheningUnderTdy2007 : public ZurStrengtheningOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ZurStrengtheningOnDemo::Spec();
        s.seismicCode = 5;
        return s;
    }
};

TEST_F(ZurStrengtheningUnderTdy2007, TheRunEndsWithTheCapacityReport) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::Options.SeismicCodeIndex(), 5);
    ASSERT_GE(model::BarLibraries.ZurCount, 1);
    window->ZovListButton.SetVisible(true);
    PerformanceReports = PerformanceReportState{};
    const std::int32_t runs = Capacity.ReportRuns;
    ProcessPerformanceDisplacements();
    EXPECT_EQ(Capacity.ReportRuns, runs + 1);
    EXPECT_EQ(PerformanceReports.LinearRuns, 0);
    EXPECT_EQ(PerformanceReports.NonlinearRuns, 0);
    EXPECT_FALSE(window->ZovListButton.Visible());
}

// The capacity report after the run takes the basis of the existing
// building's rule, the one the report window loads with: 2 (the existing
// bars) when existing bars were entered (the demo's ".MED") and the
// assessment's purpose is not 2, else 0 (the designed bars). The report's
// kind is its mode + 1.
struct ZurBasisCase {
    const char* name;
    bool survey;     // the project's ".MED" is kept
    int purpose;     // the assessment's purpose
    std::uint8_t kind;
};

class ZurStrengtheningBasis : public ZurStrengtheningUnderTdy2007,
                              public ::testing::WithParamInterface<ZurBasisCase> {
protected:
    void SetUp() override {
        ZurStrengtheningUnderTdy2007::SetUp();
        if (!GetParam().survey) {
            ASSERT_TRUE(rt::FileExists(data + "/DEMO.MED"));
            rt::Kill(data + "/DEMO.MED");
        }
    }
};

TEST_P(ZurStrengtheningBasis, TheCapacityReportTakesTheReportWindowsBasis) {
    const ZurBasisCase& c = GetParam();
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(model::BarLibraries.ZurCount, 1);
    ASSERT_EQ(model::ResultFiles.ExistingRebarMode, c.survey ? 1 : 0);
    RebarOptions.AssessmentPurpose = c.purpose;
    const std::int32_t runs = Capacity.ReportRuns;
    ProcessPerformanceDisplacements();
    EXPECT_EQ(Capacity.ReportRuns, runs + 1);
    EXPECT_EQ(Capacity.AssessmentKind, c.kind);
    CloseReportWindow();
    EXPECT_EQ(LoadedReportWindow().CapacityBasis + 1, c.kind);
    CloseReportWindow();
}

const ZurBasisCase BasisCases[] = {
    {"ExistingBars", true, 0, 3},
    {"ExistingBarsForAStoreyAddition", true, 1, 3},
    {"ExistingBarsLeftOut", true, 2, 1},
    {"NoExistingBars", false, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Projects, ZurStrengtheningBasis, ::testing::ValuesIn(BasisCases),
                         [](const ::testing::TestParamInfo<ZurBasisCase>& i) { return std::string(i.param.name); });

// The earthquake displacements grown past limited damage: columns beyond the
// allowed zone get their jackets.
class ZurStrengtheningOnDamagedDemo : public ZurStrengtheningOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ZurStrengtheningOnDemo::Spec();
        s.linearHingeDamage = true;
        return s;
    }
};

TEST_F(ZurStrengtheningOnDamagedDemo, DamagedColumnsGetTheirJacketAndTheCodeInTheColumnTable) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    // Clear every jacket first, then size.
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        r.Set(model::VerticalRebarRecord::ZurProduct, std::uint8_t{0});
        r.Set(model::VerticalRebarRecord::ZurLayers, std::uint8_t{0});
        rt::Put(model::VerticalRebarFileNo, c, r);
    }
    PerformanceReports = PerformanceReportState{};
    ProcessPerformanceDisplacements();
    EXPECT_EQ(PerformanceReports.LinearRuns, 1);
    int jacketed = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        const int p = r.Get(model::VerticalRebarRecord::ZurProduct), n = r.Get(model::VerticalRebarRecord::ZurLayers);
        if (p == 0) continue;
        ++jacketed;
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 5);
        EXPECT_EQ(model::Model.ColumnTable[c].PerformanceCode, static_cast<float>(100 * n + p));
    }
    EXPECT_GE(jacketed, 1);
}

// The chord rotations and yield rotations rest on the column's own top and
// bottom levels: with every column's top brought down to 1 cm over its
// bottom (a clear height of 1 m by the rule for no height), the chord
// rotations grow and more columns are jacketed.
TEST_F(ZurStrengtheningOnDamagedDemo, TheColumnsOwnLevelsGiveItsHeight) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const auto run = [] {
        std::vector<int> codes;
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
            model::VerticalRebarRecord r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            r.Set(model::VerticalRebarRecord::ZurProduct, std::uint8_t{0});
            r.Set(model::VerticalRebarRecord::ZurLayers, std::uint8_t{0});
            rt::Put(model::VerticalRebarFileNo, c, r);
        }
        ProcessPerformanceDisplacements();
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
            model::VerticalRebarRecord r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            codes.push_back(100 * r.Get(model::VerticalRebarRecord::ZurLayers) + r.Get(model::VerticalRebarRecord::ZurProduct));
        }
        return codes;
    };
    const std::vector<int> asBuilt = run();
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        model::ColumnEntry& e = model::Model.ColumnTable[c];
        ASSERT_GT(e.V22, e.V23) << c;
        e.V22 = e.V23 + 0.01f;
    }
    const std::vector<int> lowered = run();
    const auto jacketed = [](const std::vector<int>& codes) {
        return std::count_if(codes.begin(), codes.end(), [](int c) { return c != 0; });
    };
    EXPECT_GT(jacketed(lowered), jacketed(asBuilt));
}

// The plain-bar option is the settings store's, off (0) when nothing is
// stored: stored as 1 it raises the steel strains of the demo's S220 columns
// by half, so their zones can only grow and more columns are jacketed.
TEST_F(ZurStrengtheningOnDamagedDemo, ThePlainBarOptionOfTheSettingsStoreRaisesTheStrainsOfTheRun) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const auto run = [](const char* stored) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "PlainBarOption", stored);
        model::LoadNamedSettingsFromStore();
        LoadPerformanceInputs();
        std::vector<int> layers;
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
            model::VerticalRebarRecord r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            r.Set(model::VerticalRebarRecord::ZurProduct, std::uint8_t{0});
            r.Set(model::VerticalRebarRecord::ZurLayers, std::uint8_t{0});
            rt::Put(model::VerticalRebarFileNo, c, r);
        }
        ProcessPerformanceDisplacements();
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
            model::VerticalRebarRecord r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            layers.push_back(r.Get(model::VerticalRebarRecord::ZurProduct) == 0 ? 0 : 1);
        }
        return layers;
    };
    common::SetElementMaterial(model::Model.ColumnTable[1].MaterialNumber);
    ASSERT_EQ(common::Materials.SteelClassStrength[common::Materials.CurrentSteelClass], 2200);
    const std::vector<int> off = run(nullptr);
    EXPECT_EQ(PerformanceInputs.PlainBarOption, 0);
    EXPECT_EQ(run("0"), off);
    const std::vector<int> raised = run("1");
    EXPECT_EQ(PerformanceInputs.PlainBarOption, 1);
    int more = 0;
    for (std::size_t c = 0; c < off.size(); ++c) {
        EXPECT_GE(raised[c], off[c]) << c + 1;
        more += raised[c] - off[c];
    }
    EXPECT_GT(more, 0);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    LoadPerformanceInputs();
}

// The free height of a stack of wall-marked columns runs from the level the
// caller gives (the ZUR run: the column's own bottom level) to the top the
// marks reach; without one, from the level of the record's bottom storey.
TEST_F(ZurStrengtheningOnDamagedDemo, TheFreeHeightRunsFromTheGivenBottomLevel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    model::VerticalMemberRecord rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    const double storeyBased = ColumnStackHalfHeight(1, rec);
    const double own = model::Model.ColumnTable[1].V23;
    EXPECT_NEAR(ColumnStackHalfHeight(1, rec, &own), storeyBased, 1e-6);
    const double lower = own - 1.2;
    EXPECT_NEAR(ColumnStackHalfHeight(1, rec, &lower), storeyBased + 0.6, 1e-6);
}

// A section kind of 0 in the project is a plain rectangle, sized as one.
// The demo's columns are 30 x 30 of C16 (fc = 160 kg/cm²): κa = 1 -
// 2·28²/(3·900) = 0.4193, A = 900 cm², p = 120 cm; with εf = 0.004 and one
// layer, fl = κa·0.5·(tf·p/A)·Ef·10·εf and εcc = 0.002·(1 + 15·(fl/fc)^0.75):
// by thickness 0.111 → fl 28.5, εcc 0.0102; 0.166 → 42.7, 0.0131; 0.167
// (Ef 340000) → 63.5, 0.0170; 0.17 → 43.7, 0.0133; 0.337 (product 10) →
// 86.7, 0.0209 > 0.018: product 10, one layer. The circle's rules (κa 1,
// A = π·30², p = π·30) would give 0.0149 for product 10 and take product 1.
// A kind-0 column 2.6 times longer than wide is passed over as a rectangle is.
TEST_F(ZurStrengtheningOnDamagedDemo, AKindZeroSectionIsSizedAsARectangle) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    model::ProjectModel& m = model::Model;
    common::SetElementMaterial(m.ColumnTable[1].MaterialNumber);
    ASSERT_FLOAT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 160);
    const auto run = [&m] {
        std::vector<int> codes;
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            model::VerticalRebarRecord r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            r.Set(model::VerticalRebarRecord::ZurProduct, std::uint8_t{0});
            r.Set(model::VerticalRebarRecord::ZurLayers, std::uint8_t{0});
            rt::Put(model::VerticalRebarFileNo, c, r);
        }
        ProcessPerformanceDisplacements();
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            model::VerticalRebarRecord r;
            rt::Get(model::VerticalRebarFileNo, c, r);
            codes.push_back(100 * r.Get(model::VerticalRebarRecord::ZurLayers) + r.Get(model::VerticalRebarRecord::ZurProduct));
        }
        return codes;
    };
    const std::vector<int> rectangles = run();
    ASSERT_GE(std::count(rectangles.begin(), rectangles.end(), 110), 1);
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        ASSERT_EQ(m.ColumnTable[c].SizeX, 30) << c;
        ASSERT_EQ(m.ColumnTable[c].SizeY, 30) << c;
    }
    // The kinds are those of the plan positions, shared by the storeys.
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) ASSERT_EQ(ColumnSectionKindOf(c), 1) << c;
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c)
        m.NodeTable[model::MemberInStorey(m.ColumnTable[c].Number, m.ColumnDivisor)].Kind = 0;
    const std::vector<int> kindZero = run();
    for (std::size_t c = 0; c < kindZero.size(); ++c) {
        EXPECT_TRUE(rectangles[c] == 0 || rectangles[c] == 110) << c + 1;
        EXPECT_EQ(kindZero[c], rectangles[c]) << c + 1;
    }
    // The sized columns, 78 cm deep: b/h = 2.6.
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c)
        if (rectangles[static_cast<std::size_t>(c - 1)] != 0) m.ColumnTable[c].SizeY = 78;
    const std::vector<int> longer = run();
    EXPECT_EQ(std::count(longer.begin(), longer.end(), 0), static_cast<long>(longer.size()));
}

TEST_F(ZurStrengtheningOnDemo, AMissingDisplacementFileIsSaidAndSizesNothing) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::string dis = model::ResultPath(model::Paths.ProjectBasePath, ".DIS");
    rt::Kill(dis);
    window->ZovListButton.SetVisible(true);
    PerformanceReports = PerformanceReportState{};
    gui::DialogResponder dialogs;
    dialogs.AnswerMsgBox(gui::vbOK);
    ProcessPerformanceDisplacements();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_NE(dialogs.Asked()[0].prompt.find(".DIS"), std::string::npos);
    EXPECT_EQ(PerformanceReports.LinearRuns, 0);
    EXPECT_TRUE(window->ZovListButton.Visible());
    EXPECT_FALSE(rt::FileExists(dis));
}

TEST_F(ZurStrengtheningOnDemo, WithoutTheUsageBitAClickChangesNothing) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    model::BarLibraries.ZurUsageMask &= ~1;
    window->ZovListButton.SetVisible(true);
    PerformanceReports = PerformanceReportState{};
    ProcessPerformanceDisplacements();
    EXPECT_EQ(PerformanceReports.LinearRuns, 0);
    EXPECT_TRUE(window->ZovListButton.Visible());
}

// On a pushover project the run ends with the report of the project's
// plastic-hinge set-up: the nonlinear report when the project text gave a
// pushover analysis with an assessment method above 1, the linear report
// when the stored method is 0 (none yet) or 1 (the linear capacity report).
class ZurStrengtheningOnNonlinearDemo : public ZurStrengtheningOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ZurStrengtheningOnDemo::Spec();
        s.memberHinges = s.nonlinear = s.pushoverPoint = true;
        return s;
    }
};

TEST_F(ZurStrengtheningOnNonlinearDemo, TheRunEndsWithTheReportOfThePlasticHingeSetUp) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::Model.Nonlinear, 1);
    ASSERT_GE(model::BarLibraries.ZurCount, 1);
    struct Case {
        std::uint8_t Method;
        int Nonlinear, Linear;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 1}, Case{3, 1, 0}}) {
        model::Ductility.AssessmentMethod = c.Method;
        LoadPerformanceInputs();
        ASSERT_EQ(PerformanceInputs.PlasticHingeMode, c.Method > 1 ? 1 : 0);
        PerformanceReports = PerformanceReportState{};
        ProcessPerformanceDisplacements();
        EXPECT_EQ(PerformanceReports.NonlinearRuns, c.Nonlinear) << int(c.Method);
        EXPECT_EQ(PerformanceReports.LinearRuns, c.Linear) << int(c.Method);
        EXPECT_FALSE(rt::Files.IsOpen(model::ScratchFileNo));
    }
}

}  // namespace
}  // namespace virmon::test
