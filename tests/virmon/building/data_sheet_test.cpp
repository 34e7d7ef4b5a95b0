// The building data sheet and the mode shape graph of the demo project:
// what they write where, read by the drawing recorder. ZOV_BUILDING_PNG=<folder>
// writes pictures of both.

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/model_completion.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/building/data_sheet.h"
#include "virmon/building/mode_shape_graph.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/startup/project_values.h"
#include "support/environment.h"

namespace virmon {
namespace {

class DataSheet : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& variant = {}) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::SeismicResults = model::SeismicResultsState{};
        model::ReadSeismicResults();
        LoadProjectValues();
        SheetHost = SheetHostState{};
        picture.SetScaleMode(gui::vbPixels);
        picture.SetBackColor(0);
        SheetHost.ResultPictures[0] = &picture;
        SheetHost.DrawAreaWidth = 1195;
        SheetHost.DrawAreaHeight = 795;
    }
    void TearDown() override {
        picture.AttachRecorder(nullptr);
        SheetHost = SheetHostState{};
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
    }
    // The drawn texts with their cell's top-left pixel.
    struct Drawn {
        std::string text;
        double x, y;
    };
    std::vector<Drawn> Draw(void (*draw)()) {
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        draw();
        picture.AttachRecorder(nullptr);
        std::vector<Drawn> v;
        for (const auto& r : rec.OfKind(gui::DrawKind::Text)) v.push_back({r.text, r.coords[0], r.coords[1]});
        return v;
    }
    static const Drawn* Find(const std::vector<Drawn>& v, const std::string& text) {
        for (const auto& d : v)
            if (d.text == text) return &d;
        return nullptr;
    }
    // The modulus of a further material class on the materials row.
    static bool ModulusShown(const std::vector<Drawn>& v, const std::string& want) {
        for (const auto& d : v) {
            std::string t = d.text;
            t.erase(0, t.find_first_not_of(' '));
            if (d.y == 16 * 27 - 22 && t == want) return true;
        }
        return false;
    }
    static bool HasPrefix(const std::vector<Drawn>& v, const std::string& text) {
        for (const auto& d : v)
            if (d.text.rfind(text, 0) == 0) return true;
        return false;
    }
    testing_support::TempFolder dir;
    gui::Picture picture{1200, 800};
};

TEST_F(DataSheet, TitleLabelsAndValuesStandOnTheirCells) {
    Open();
    const auto texts = Draw(ReportBuildingData);
    const Drawn* title = Find(texts, "YAPI BILGISI");
    ASSERT_NE(title, nullptr);
    EXPECT_DOUBLE_EQ(title->x, 8 * 25 - 10);
    EXPECT_DOUBLE_EQ(title->y, 16 * 3 - 20);
    const Drawn* name = Find(texts, model::Model.ProjectTitle);
    ASSERT_NE(name, nullptr);
    EXPECT_DOUBLE_EQ(name->x, 8 * 36 - 10);
    EXPECT_DOUBLE_EQ(name->y, 16 * 5 - 20);
    int colons = 0;
    for (const auto& d : texts)
        if (d.text == ":") ++colons;
    EXPECT_EQ(colons, 20);
    EXPECT_TRUE(HasPrefix(texts, "BETON ve CELIK MALZEME BILGILERI"));
    // The storey count with the blank of its sign.
    EXPECT_NE(Find(texts, " " + std::to_string(model::Model.StoreyCount)), nullptr);
    if (const char* folder = std::getenv("ZOV_BUILDING_PNG")) picture.SavePicture(std::string(folder) + "/data_sheet.png");
}

// Under TBDY2018 with Sds 0 the corner periods divide by 1; the project
// keeps its Sds of 0.
TEST_F(DataSheet, ZeroSdsGivesCornerPeriodsWithoutChangingTheProject) {
    Open();
    model::Options.Value[22][3] = 6;
    model::Model.SpectralAccelerationS = 0;
    model::Model.SpectralAcceleration1 = 0.6f;
    const auto texts = Draw(ReportBuildingData);
    EXPECT_FLOAT_EQ(model::Model.SpectralAccelerationS, 0.0f);
    EXPECT_TRUE(HasPrefix(texts, "SPECTRAL "));
    int found = 0;
    for (const auto& d : texts) {
        if (d.y == 16 * 7 - 22 && (d.text == "0.00" || d.text == "0.60")) ++found;
        if (d.y == 16 * 10 - 22 && (d.text == "0.12" || d.text == "0.60")) ++found;
    }
    EXPECT_EQ(found, 4);
}

// The symbols of rows 7, 8 and 10 and the Ca/Cv pair of row 7 follow the
// first value of the options' earthquake line (7.1), not the seismic code
// (22.3): the demo with zone coefficient 0.30 and the two values apart.
// 7.1 = 3 shows Ca / Ao; a Ca of 0 is the zone coefficient (0.30 / 0.30),
// UBC97's own Ca is 0.44. 7.1 = 0 is the Co/K/To set, any other value
// Ao/R/Ta-Tb with Ao alone on row 7.
TEST_F(DataSheet, SymbolsAndTheCaPairFollowTheEarthquakeLineNotTheSeismicCode) {
    const struct {
        std::vector<std::string> args;
        const char *zone, *behaviour, *period;
        const char* ca;  // nullptr: Ao alone
    } cases[] = {
        {{"--code", "UBC97", "--option", "7.1=1", "--zone", "0.3"}, "   Ao", "R", "Ta/Tb", nullptr},
        {{"--option", "7.1=3", "--zone", "0.3"}, "Ca/Cv", "R", "To/Ts", "0.30"},
        {{"--option", "7.1=0", "--zone", "0.3"}, "   Co", "K", "To", nullptr},
        {{"--code", "UBC97", "--zone", "0.3"}, "Ca/Cv", "R", "To/Ts", "0.44"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        Open(c.args);
        const auto texts = Draw(ReportBuildingData);
        const auto label = [&](int row) -> std::string {
            for (const auto& d : texts)
                if (d.x == 8 * 3 - 10 && d.y == 16 * row - 20) return d.text;
            return {};
        };
        const auto endsWith = [](const std::string& s, const std::string& tail) {
            return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
        };
        EXPECT_TRUE(endsWith(label(7), std::string("                  ") + c.zone)) << label(7);
        EXPECT_TRUE(endsWith(label(8), std::string("  ") + c.behaviour)) << label(8);
        EXPECT_TRUE(endsWith(label(10), std::string("  ") + c.period)) << label(10);
        std::vector<std::string> row7;
        for (const auto& d : texts)
            if (d.y == 16 * 7 - 22 || (d.y == 16 * 7 - 20 && d.x > 8 * 3 - 10 && d.text != ":")) row7.push_back(d.text);
        const std::vector<std::string> want =
            c.ca != nullptr ? std::vector<std::string>{c.ca, "/", "0.30"} : std::vector<std::string>{"0.30"};
        EXPECT_EQ(row7, want);
    }
}

// The further material classes of an existing building assessed by the
// risky-building rules (values 1 and 2 of the existing-building option word):
// a modulus more than a tenth away from 5000 sqrt(fck) (C25: 250 kg/cm2 gives
// 5000 x sqrt(250 / 10.1971) x 10.1971 = 252452 kg/cm2) shows that value
// instead; the table keeps its own. Values 2 and 4 together (the risky rules
// bit and the cracked sections) are no assessment.
TEST_F(DataSheet, FurtherClassesShowTheModulusOfTheirStrengthInTheRiskyBuildingAssessment) {
    const struct {
        float word;
        double shown1, shown2;  // class 1 holds 200000 (far), class 2 260000 (near)
    } cases[] = {{3, 252452, 260000}, {7, 252452, 260000}, {6, 200000, 260000}, {1, 200000, 260000}, {2, 200000, 260000}, {0, 200000, 260000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Open();
        auto& m = model::Model;
        m.MaterialCount = 2;
        for (int k = 1; k <= 2; ++k) {
            m.MaterialTable[k].MaterialConcreteStrength = 250;
            m.MaterialTable[k].ElasticModulus = k == 1 ? 200000.0f : 260000.0f;
        }
        m.OptionBits = c.word;
        model::DecodeOptionBits();
        const double stress = model::Options.StressUnitFactor;
        const auto texts = Draw(ReportBuildingData);
        for (int k = 1; k <= 2; ++k) {
            char want[32];
            std::snprintf(want, sizeof want, "%.0f", (k == 1 ? c.shown1 : c.shown2) * stress);
            EXPECT_TRUE(ModulusShown(texts, want)) << k << ' ' << want;
        }
        EXPECT_FLOAT_EQ(m.MaterialTable[1].ElasticModulus, 200000.0f);
    }
}

// The same on the demo's existing building (its tested concrete of 160
// kg/cm2 at E = 265000): under the risky-building rules the sheet shows
// 5000 x sqrt(160 / 10.1971) x 10.1971 = 201961 kg/cm2, without them the
// table's modulus.
TEST_F(DataSheet, TheRiskyBuildingDemoShowsTheModulusOfTheTestedConcrete) {
    for (const bool risky : {true, false}) {
        SCOPED_TRACE(risky);
        Open(risky ? std::vector<std::string>{"--existing", "--risky-building"} : std::vector<std::string>{"--existing"});
        ASSERT_EQ(model::Model.MaterialTable[1].MaterialConcreteStrength, 160);
        char want[32];
        std::snprintf(want, sizeof want, "%.0f", (risky ? 201961.4 : 265000.0) * model::Options.StressUnitFactor);
        EXPECT_TRUE(ModulusShown(Draw(ReportBuildingData), want)) << want;
    }
}

// Working stress design: no safety factors, the allowable-stress labels.
TEST_F(DataSheet, WorkingStressDesignLeavesOutTheSafetyFactors) {
    Open();
    model::Model.DesignMethod = 0;
    const auto texts = Draw(ReportBuildingData);
    EXPECT_NE(Find(texts, "EMNIYET GERILMESI YONTEMI"), nullptr);
    EXPECT_FALSE(HasPrefix(texts, "CELIK GUVENLIK FAKTORU"));
    EXPECT_TRUE(HasPrefix(texts, "Beton emniyet gerilmesi   "));
    EXPECT_NE(Find(texts, "E="), nullptr);
}

// The mode shapes of the demo: one graph per mode with data, a label under
// each and the ordinates beside the points.
TEST_F(DataSheet, ModeShapesDrawOneGraphPerMode) {
    Open();
    const auto texts = Draw([] { DrawModeShapeGraph(1); });
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text.rfind("X yonu MODAL ANALIZ", 0), 0u) << texts[0].text;
    int labels = 0;
    for (const auto& d : texts)
        if (d.text.find(" . MOD") != std::string::npos) ++labels;
    const auto& set = model::SeismicResults.Directions[0];
    const int expected = std::min({model::SeismicResults.ModesPerDirection, 7, set.Count});
    EXPECT_GT(labels, 0);
    EXPECT_EQ(labels, expected);
    if (const char* folder = std::getenv("ZOV_BUILDING_PNG")) picture.SavePicture(std::string(folder) + "/mode_shapes_x.png");
    const auto y = Draw([] { DrawModeShapeGraph(2); });
    EXPECT_EQ(y[0].text.rfind("Y yonu", 0), 0u);
    if (const char* folder = std::getenv("ZOV_BUILDING_PNG")) picture.SavePicture(std::string(folder) + "/mode_shapes_y.png");
}

// The number of graphs: the modes before the first one without ordinates,
// at most seven unless an empty mode comes later; and the ordinate texts on
// the side the point's distance from its axis asks for.
TEST_F(DataSheet, ModeShapeGraphsByTheModesWithData) {
    Open();
    const int storeys = model::Model.StoreyCount;
    ASSERT_GE(storeys, 2);
    model::SeismicResultsState& s = model::SeismicResults;
    s.AnalysisStoreyCount = static_cast<std::int16_t>(storeys);
    for (int k = 1; k <= storeys; ++k) common::NumberText.SeismicRowStorey[k] = k;
    // Each mode's ordinates: storey l gets l / storeys, an empty mode none.
    const auto set = [&](int withData, int modeCount, int emptyMode) {
        s.ModesPerDirection = modeCount;
        auto& d = s.Directions[0];
        d.Count = withData;
        d.Periods.assign(static_cast<std::size_t>(withData) + 1, 0.5);
        d.Shapes.assign(static_cast<std::size_t>(withData) + 1, std::vector<double>(static_cast<std::size_t>(storeys) + 1, 0.0));
        for (int m = 1; m <= withData; ++m)
            for (int l = 1; l <= storeys && m != emptyMode; ++l)
                d.Shapes[static_cast<std::size_t>(m)][static_cast<std::size_t>(l)] = static_cast<double>(l) / storeys;
    };
    struct Case {
        int withData, modeCount, emptyMode, graphs;
    };
    const Case cases[] = {
        {10, 10, 0, 7},   // seven at most while every mode has data
        {10, 12, 0, 10},  // mode 11 is empty: the ten before it
        {10, 10, 3, 2},   // the modes before the first empty one
        {4, 4, 0, 4},
    };
    for (const Case& c : cases) {
        set(c.withData, c.modeCount, c.emptyMode);
        const auto texts = Draw([] { DrawModeShapeGraph(1); });
        int labels = 0;
        for (const auto& d : texts)
            if (d.text.find(" . MOD") != std::string::npos) ++labels;
        EXPECT_EQ(labels, c.graphs) << c.withData << ' ' << c.modeCount << ' ' << c.emptyMode;
    }
    // One graph (its axis at b = 1195 / 2 = 597 px); the top storey's ordinate
    // 1 lies b / 1.2 = 497.5 px off the axis, storey 1's 30 px and storey 2's
    // 50 px: the first text 3 px right of its point, the other 20 px left.
    set(1, 1, 0);
    auto& shape = s.Directions[0].Shapes[1];
    std::fill(shape.begin(), shape.end(), 1.0);
    shape[1] = 30.0 / 497.5;
    shape[2] = 50.0 / 497.5;
    const auto texts = Draw([] { DrawModeShapeGraph(1); });
    const Drawn* first = Find(texts, common::FieldNum(shape[1] * 100, 5, 1));
    const Drawn* second = Find(texts, common::FieldNum(shape[2] * 100, 5, 1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(first->x, 597 + 30 + 3, 1.0);
    EXPECT_NEAR(second->x, 597 + 50 - 20, 1.0);
}

// The cut of each mode, switched on by the stored setting: a mode whose
// storey 1 ordinate is 1.0 and every storey above 0.1 has above storey 1 a
// mean of 0.1 x (S - 1) / (S - 1) = 0.1, less than 1.0 / 5 = 0.2, so it is
// cut there: only storey 1's ordinate (100.0) is written, and one dot drawn.
// Without the setting every storey's ordinate (10.0 above storey 1) shows.
TEST_F(DataSheet, TheStoredCutSettingCutsAModeAboveItsDominantStorey) {
    testing_support::TempFolder store;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", store.File("store").c_str());
    Open();
    const int storeys = model::Model.StoreyCount;
    ASSERT_GE(storeys, 2);
    model::SeismicResultsState& s = model::SeismicResults;
    s.AnalysisStoreyCount = static_cast<std::int16_t>(storeys);
    for (int k = 1; k <= storeys; ++k) common::NumberText.SeismicRowStorey[k] = k;
    s.ModesPerDirection = 1;
    auto& d = s.Directions[0];
    d.Count = 1;
    d.Periods.assign(2, 0.5);
    d.Shapes.assign(2, std::vector<double>(static_cast<std::size_t>(storeys) + 1, 0.1));
    d.Shapes[1][1] = 1.0;
    const auto count = [](const std::vector<Drawn>& texts, const std::string& t) {
        return std::count_if(texts.begin(), texts.end(), [&](const Drawn& x) { return x.text == t; });
    };
    const auto plain = Draw([] { DrawModeShapeGraph(1); });
    EXPECT_EQ(count(plain, "100.0"), 1);
    EXPECT_EQ(count(plain, " 10.0"), storeys - 1);
    {
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        DrawModeShapeGraph(1);
        picture.AttachRecorder(nullptr);
        EXPECT_EQ(rec.OfKind(gui::DrawKind::Circle).size(), static_cast<std::size_t>(storeys));
    }
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ModeShapeCutOption", "1");
    model::LoadNamedSettingsFromStore();
    const auto cut = Draw([] { DrawModeShapeGraph(1); });
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    DrawModeShapeGraph(1);
    picture.AttachRecorder(nullptr);
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Circle).size(), 1u);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
    EXPECT_EQ(count(cut, "100.0"), 1);
    EXPECT_EQ(count(cut, " 10.0"), 0);
}

// Without modal data only the title is drawn.
TEST_F(DataSheet, NoModalDataDrawsOnlyTheTitle) {
    Open();
    model::SeismicResults.Directions[0] = {};
    model::SeismicResults.Directions[0].Periods.assign(1, 0.0);
    model::SeismicResults.Directions[0].Shapes.assign(1, {});
    const auto texts = Draw([] { DrawModeShapeGraph(1); });
    EXPECT_EQ(texts.size(), 1u);
}

}  // namespace
}  // namespace virmon
