// The column design values that move a design only where a member needs
// more than its least steel: each row starts the viewer on the
// loaded-columns demo (the first storey above the basement carrying twelve
// times its earthquake forces, its first column on a beam) with the program
// card's options and again with the row's option value, runs the column
// design on both and shows the loaded columns' records move the way the
// value's rule says.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "golden_dump.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "tools/demo/demo_loaded_columns.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/checks/column_shear_check.h"
#include "virmon/design/column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {
namespace {

using R = model::VerticalRebarRecord;

// What one design run left: the ".SMX" records and whether the run reached
// the column shear check.
struct Designed {
    std::vector<R> columns;  // index 0 unused
    bool shearCheckReached = false;
    std::int32_t orthogonalMask = 0;  // the orthogonal-effect bits the run took
};

// The largest required area of any case of a record (cm²).
double MostSteel(const R& r) {
    double a = 0;
    for (int k = 1; k <= 3; ++k)
        a = std::max({a, static_cast<double>(r.Get(R::CaseSteelAreaX(k))), static_cast<double>(r.Get(R::CaseSteelAreaY(k)))});
    return a;
}

// The G+Q+E slot's areas of both directions (cm²).
double SeismicSteel(const R& r) { return r.Get(R::CaseSteelAreaX(2)) + r.Get(R::CaseSteelAreaY(2)); }

// The least-axial seismic slot's areas of both directions (cm²).
double LeastAxialSteel(const R& r) { return r.Get(R::CaseSteelAreaX(3)) + r.Get(R::CaseSteelAreaY(3)); }

// The face minimum of the card (option 12.2) of a column entry, cm².
double FaceMinimum(std::int32_t k) {
    const model::ColumnEntry& e = model::Model.ColumnTable[k];
    return model::Options.Value[12][2] * e.SizeX * e.SizeY;
}

struct ValueRow {
    const char* name;
    const char* options;  // "L.k=value ..."
    // Checks the changed run against the card's on the loaded columns.
    std::function<void(const Designed& card, const Designed& changed, const std::vector<int>& loaded)> check;
};

void PrintTo(const ValueRow& row, std::ostream* os) { *os << row.name; }

demo::BuildingSpec LoadedSpec(const std::string& options) {
    demo::BuildingSpec s;
    s.loadedColumns = true;
    s.optionValues = options;
    return s;
}

class LoadedColumnValueTest : public StartupFixture, public ::testing::WithParamInterface<ValueRow> {
protected:
    demo::BuildingSpec Spec() const override { return LoadedSpec(GetParam().options); }

    static Designed Design() {
        ColumnShear = ColumnShearState{};
        DesignRuns.RedesignMask = 4;
        DesignBuilding(0);
        EXPECT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
        Designed d;
        // The column shear check leaves the clear heights of the last column it checked.
        d.shearCheckReached = ColumnShear.LnX > 0;
        d.orthogonalMask = ColumnRun.Seismic.OrthogonalEffectMask;
        d.columns.resize(static_cast<std::size_t>(model::Model.ColumnCount) + 1);
        for (std::int32_t k = 1; k <= model::Model.ColumnCount; ++k) rt::Get(model::VerticalRebarFileNo, k, d.columns[static_cast<std::size_t>(k)]);
        return d;
    }

    // The loaded demo designed with the program card's options, once, in a
    // folder of its own.
    Designed CardDesign() {
        static Designed cached;
        if (!cached.columns.empty()) return cached;
        window.reset();
        CloseViewerRun();
        const std::string p = dir.File("card_program"), d = dir.File("card_data");
        const demo::DemoResult w = demo::WriteProgramFolder(p, d, demo::DefaultDataSource());
        EXPECT_TRUE(w.ok) << w.message;
        const demo::DemoResult r = demo::WriteDemoProject(d, LoadedSpec(""), "DEMO.ZO4", p + "/ZOVCARD.OPS");
        EXPECT_TRUE(r.ok) << r.message;
        demo::ReplaceOptionValues(r.basePath + ".OPS", {{13, 6, "0.0015"}});  // as the fixture's
        ResetStates();
        Startup.ExeFolder = p;
        EXPECT_EQ(Start("0"), StartOutcome::Started);
        cached = Design();
        return cached;
    }
};

// The loaded columns as the demo numbers them (the first storey above the basement).
std::vector<int> LoadedEntries() { return demo::LoadedColumns(demo::BuildDemoBuilding(LoadedSpec(""))); }

TEST_P(LoadedColumnValueTest, TheValueMovesTheLoadedColumnsDesigns) {
    const ValueRow& row = GetParam();
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const Designed changed = Design();
    const Designed card = CardDesign();
    ASSERT_EQ(card.columns.size(), changed.columns.size());
    const std::vector<int> loaded = LoadedEntries();
    ASSERT_GE(loaded.size(), 4u);
    row.check(card, changed, loaded);
}

// The loaded columns need more than the least steel on the card's options
// (so the rows below weigh a real design, not the minimum).
void BeyondTheMinimum(const Designed& card, const std::vector<int>& loaded) {
    for (const int k : loaded)
        EXPECT_GT(MostSteel(card.columns[static_cast<std::size_t>(k)]), 1.5 * FaceMinimum(k)) << "column " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Values, LoadedColumnValueTest,
    ::testing::Values(
        // Option 12.1, the cover to the bar centres (3 on the card): a
        // deeper cover shortens the lever arm, so every loaded column needs
        // more steel for its G+Q+E moments.
        ValueRow{"Cover", "12.1=5",
                 [](const Designed& card, const Designed& changed, const std::vector<int>& loaded) {
                     BeyondTheMinimum(card, loaded);
                     for (const int k : loaded) {
                         const auto n = static_cast<std::size_t>(k);
                         EXPECT_GT(SeismicSteel(changed.columns[n]), SeismicSteel(card.columns[n]) + 0.05)
                             << "column " << k;
                     }
                 }},
        // Option 25.7, the orthogonal earthquake bits: the card's 0 reads as
        // 2 in a file written after 2005, so the least-axial seismic pairs
        // add 30 % of the orthogonal earthquake's moment (as a positive
        // amount, whatever the sign of the rest). A project's 128 (the
        // beams' bit alone) leaves it out: the least-axial slot moves, the
        // gravity and G+Q+E slots stay.
        ValueRow{"OrthogonalEffects", "25.7=128",
                 [](const Designed& card, const Designed& changed, const std::vector<int>& loaded) {
                     EXPECT_EQ(card.orthogonalMask, 2);
                     EXPECT_EQ(changed.orthogonalMask, 128);
                     int moved = 0;
                     for (const int k : loaded) {
                         const auto n = static_cast<std::size_t>(k);
                         const R &a = card.columns[n], &b = changed.columns[n];
                         if (std::abs(LeastAxialSteel(b) - LeastAxialSteel(a)) > 0.05) ++moved;
                         for (int slot = 1; slot <= 2; ++slot) {
                             EXPECT_NEAR(b.Get(R::CaseMajorMomentX(slot)), a.Get(R::CaseMajorMomentX(slot)), 1e-6) << k;
                             EXPECT_NEAR(b.Get(R::CaseMajorMomentY(slot)), a.Get(R::CaseMajorMomentY(slot)), 1e-6) << k;
                         }
                     }
                     EXPECT_GE(moved, 4);
                 }},
        // Option 2.5, the moment factor of a column on a beam (1 on the
        // card): only the loaded column standing on a beam takes it.
        ValueRow{"ColumnOnBeamFactor", "2.5=1.4",
                 [](const Designed& card, const Designed& changed, const std::vector<int>& loaded) {
                     const auto first = static_cast<std::size_t>(loaded.front());
                     EXPECT_GT(MostSteel(changed.columns[first]), MostSteel(card.columns[first]) + 0.05);
                     for (std::size_t n = 1; n < card.columns.size(); ++n) {
                         if (n == first) continue;
                         EXPECT_NEAR(MostSteel(changed.columns[n]), MostSteel(card.columns[n]), 1e-4) << "column " << n;
                     }
                 }},
        // Option 8.8 (0 on the card) switches the column shear checks of
        // the run on.
        ValueRow{"ShearCheckOption", "8.8=1",
                 [](const Designed& card, const Designed& changed, const std::vector<int>&) {
                     EXPECT_FALSE(card.shearCheckReached);
                     EXPECT_TRUE(changed.shearCheckReached);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The 25 x 200 wall-like column of the column-variety demo (its record's
// wall direction 2, a wall along H) is designed by the wall rules: its web
// minimum is the web ratio (13.6) over the length between its end zones,
// whose least length is option 13.7, and its end zones take the end ratio
// (13.5) over the whole section.
class WallLikeColumnValues : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.columnVariety = true;
        s.optionValues = "13.7=60";
        return s;
    }
};

TEST_F(WallLikeColumnValues, TheEndZoneLengthOfTheOptionsSetsTheWebMinimum) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    std::int32_t wall = 0;
    for (std::int32_t k = 1; k <= model::Model.ColumnCount && wall == 0; ++k) {
        const model::ColumnEntry& e = model::Model.ColumnTable[k];
        if (e.SizeX == 25 && e.SizeY == 200) wall = k;
    }
    ASSERT_GT(wall, 0);
    EXPECT_EQ(MemberTableValuesOf(wall).WallTypeFlag, 2);
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    ASSERT_TRUE(DesignRuns.LastError.empty()) << DesignRuns.LastError;
    R r;
    rt::Get(model::VerticalRebarFileNo, wall, r);
    const VerticalDesignOptions& o = MemberBars.Options;
    ASSERT_DOUBLE_EQ(o.EndZoneMinLength, 60);
    // End zones of 60 cm (above 1 x 25 and 0.1 x 200): a web of 80 cm.
    EXPECT_NEAR(r.Get(R::CaseSteelAreaX(1)), (200 - 2 * 60) * 25 * o.WebSteelRatio / 2, 1e-4);
    EXPECT_NEAR(r.Get(R::CaseSteelAreaY(1)), 200 * 25 * o.EndZoneSteelRatio, 1e-4);
}

}  // namespace
}  // namespace virmon::test
