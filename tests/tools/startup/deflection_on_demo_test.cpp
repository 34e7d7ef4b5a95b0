// The deflection and crack control on the demo project with its detailed
// beams, started as the program starts: the check of every beam line leaves
// the result files equal to the reviewed golden ones, and the sheet draws
// for the kinds of beams the demo holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "startup_fixture.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/beam/beam_steel_profile.h"
#include "virmon/commands/headless_commands.h"
#include "virmon/commands/run_command.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

class DeflectionOnDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.specialMembers = true;
        s.beamDetails = true;
        return s;
    }
    std::string Base() const { return data + "/DEMO"; }
};

TEST_F(DeflectionOnDemo, CheckOfEveryLineLeavesTheGoldenResultFiles) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    DeflectionCheck = DeflectionCheckState{};
    int lines = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount;) {
        BeamLine.ChainLast = k;
        DrawBeamDetail(k, 1);
        ++lines;
        const std::int32_t last = BeamLine.ChainLast;
        k = last > k && last - k < 20 ? last + 1 : k + 1;
    }
    EXPECT_LT(lines, model::Model.BeamCount);  // the detailed line is checked once
    rt::Close(BeamFileNo);
    rt::Close(BeamRebarFileNo);
    for (const char* ext : {".BEA", ".KMX"}) {
        const std::string actual = testing_support::ReadFile(Base() + ext);
        const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/beam/demo_deflection" + ext;
        if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(golden, actual);
        EXPECT_TRUE(actual == testing_support::ReadFile(golden)) << ext;
    }
}

// A line's inputs loaded alone, into one holder reused line after line (a
// long line before a short one, the neighbours' bars of one line before a
// line without, and spans as another line may leave them: every field
// filled, member loads and wall openings in each), are those a fresh model
// is loaded with; a check from them gives the check of the loaded model.
TEST_F(DeflectionOnDemo, InputsLoadedAloneAreThoseOfTheLoadedModel) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    DeflectionCheck = DeflectionCheckState{};
    DeflectionSpan left;
    left.Beam = -1;
    std::memset(left.Record.bytes().data(), 0x5A, left.Record.bytes().size());
    std::memset(left.Rebar.bytes().data(), 0x5A, left.Rebar.bytes().size());
    left.S = {1e6, -1e6};
    left.E = {-1e6, 1e6};
    left.LineLoad = 99;
    left.Loads.assign(3, SpanMemberLoad{1, 2, 3, 4, 5, 6});
    left.Openings.assign(2, SpanWallOpening{7, 8, 9, 10});
    BeamLineInputs held;
    int lines = 0, longest = 0, neighbours = 0, withLoads = 0, withOpenings = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k) {
        SCOPED_TRACE(k);
        BeamLineModel whole;
        const bool loaded = LoadBeamLineModel(whole, k, 1);
        // Every other line finds the spans another line left.
        if (k % 2 == 0) held.Spans.assign(4, left);
        ASSERT_EQ(LoadBeamLineInputs(held, k, 1), loaded);
        if (!loaded) continue;
        ++lines;
        longest = std::max(longest, static_cast<int>(whole.Spans.size()));
        if (whole.LeftNeighbour != 0 || whole.RightNeighbour != 0) ++neighbours;
        ASSERT_EQ(held.Spans.size(), whole.Spans.size());
        for (std::size_t i = 0; i < whole.Spans.size(); ++i) {
            const DeflectionSpan &a = held.Spans[i], &b = whole.Spans[i];
            EXPECT_EQ(a.Beam, b.Beam);
            EXPECT_TRUE(a.Record == b.Record && a.Rebar == b.Rebar);
            EXPECT_TRUE(a.S.x == b.S.x && a.S.y == b.S.y && a.E.x == b.E.x && a.E.y == b.E.y);
            EXPECT_EQ(a.LineLoad, b.LineLoad);
            ASSERT_EQ(a.Loads.size(), b.Loads.size());
            for (std::size_t j = 0; j < a.Loads.size(); ++j)
                EXPECT_EQ(std::memcmp(&a.Loads[j], &b.Loads[j], sizeof a.Loads[j]), 0);
            ASSERT_EQ(a.Openings.size(), b.Openings.size());
            for (std::size_t j = 0; j < a.Openings.size(); ++j)
                EXPECT_EQ(std::memcmp(&a.Openings[j], &b.Openings[j], sizeof a.Openings[j]), 0);
            if (!a.Loads.empty()) ++withLoads;
            if (!a.Openings.empty()) ++withOpenings;
        }
        EXPECT_EQ(held.Given, whole.Given);
        EXPECT_EQ(held.L, whole.L);
        EXPECT_EQ(held.LoadFactor, whole.LoadFactor);
        EXPECT_EQ(held.EndCondition, whole.EndCondition);
        EXPECT_EQ(held.LeftNeighbour, whole.LeftNeighbour);
        EXPECT_EQ(held.RightNeighbour, whole.RightNeighbour);
        EXPECT_TRUE(held.LeftRebar == whole.LeftRebar && held.RightRebar == whole.RightRebar);
        EXPECT_EQ(held.Mat.fck, whole.Mat.fck);
        EXPECT_EQ(held.Mat.Ec, whole.Mat.Ec);
        EXPECT_EQ(held.Flanges.Overhang1, whole.Flanges.Overhang1);
        EXPECT_EQ(held.Flanges.Thickness2, whole.Flanges.Thickness2);
        EXPECT_EQ(held.SheetCL, whole.SheetCL);
        EXPECT_EQ(held.SheetCR, whole.SheetCR);
        BeamLineModel fromHeld;
        static_cast<BeamLineInputs&>(fromHeld) = held;
        CheckLineDeflection(fromHeld);
        CheckLineDeflection(whole);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(fromHeld.Results[r], whole.Results[r]);
        EXPECT_EQ(fromHeld.Passes, whole.Passes);
    }
    // The demo holds lines of several spans and lines beside others.
    EXPECT_GT(lines, 10);
    EXPECT_GE(longest, 3);
    EXPECT_GT(neighbours, 0);
    // Spans with member loads and with wall openings follow spans without.
    EXPECT_GT(withLoads, 0);
    EXPECT_GT(withOpenings, 0);
}

// One model reused line after line, only its inputs and work values made
// anew (the station tables left as the last line left them, a long line's
// before a short one's), checks each line as a fresh model does: every step
// fills the tables it works out before it reads them.
TEST_F(DeflectionOnDemo, AModelReusedLineAfterLineChecksAsAFreshOne) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    DeflectionCheck = DeflectionCheckState{};
    BeamLineModel reused;
    BeamLineInputs held;
    int lines = 0, shorter = 0;
    std::size_t lastSpans = 0;
    // Forward and back, so that lines follow longer and shorter ones.
    for (int pass = 0; pass < 2; ++pass)
        for (std::int32_t i = 1; i <= model::Model.BeamCount; ++i) {
            const std::int32_t k = pass == 0 ? i : model::Model.BeamCount + 1 - i;
            SCOPED_TRACE(k);
            if (!LoadBeamLineInputs(held, k, 1)) continue;
            ++lines;
            if (held.Spans.size() < lastSpans) ++shorter;
            lastSpans = held.Spans.size();
            BeamLineModel fresh;
            static_cast<BeamLineInputs&>(fresh) = held;
            static_cast<BeamLineWork&>(reused) = BeamLineWork{};
            static_cast<BeamLineInputs&>(reused) = held;
            CheckLineDeflection(fresh);
            CheckLineDeflection(reused);
            for (int r = 1; r <= 3; ++r) EXPECT_EQ(reused.Results[r], fresh.Results[r]);
            EXPECT_EQ(reused.Passes, fresh.Passes);
            EXPECT_EQ(reused.MaxStation, fresh.MaxStation);
            EXPECT_TRUE(reused.x == fresh.x && reused.G == fresh.G && reused.Q == fresh.Q && reused.P == fresh.P);
            EXPECT_TRUE(reused.V == fresh.V && reused.M == fresh.M);
            EXPECT_TRUE(reused.h == fresh.h && reused.I == fresh.I && reused.w == fresh.w && reused.theta == fresh.theta &&
                        reused.y == fresh.y && reused.ElasticCurve == fresh.ElasticCurve);
        }
    EXPECT_GT(lines, 20);
    EXPECT_GT(shorter, 0);
}

// The macro menu's deflection row checks each line once, as the loop above
// does: the same result files.
TEST_F(DeflectionOnDemo, TheMacroRowChecksEachLineOnce) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    DeflectionCheck = DeflectionCheckState{};
    MainState.PopMenuCodes[1] = 5;
    MacroMenuChoice(*window, 1);
    rt::Close(BeamFileNo);
    rt::Close(BeamRebarFileNo);
    for (const char* ext : {".BEA", ".KMX"}) {
        const std::string golden = std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/virmon/beam/demo_deflection" + ext;
        EXPECT_TRUE(testing_support::ReadFile(Base() + ext) == testing_support::ReadFile(golden)) << ext;
    }
    EXPECT_FALSE(window->SCRLabel1.Visible());
}

TEST_F(DeflectionOnDemo, SheetDrawsForEveryKindOfDetailedBeam) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    gui::DrawRecorder rec;
    // The detailed line (storey 2, back X axis), the resting beam, the curved
    // beam and the steel beam of the top storey.
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const int top = d.spec.storeys;
    const struct {
        const char* name;
        std::int32_t beam;
    } beams[] = {{"line", d.XBeam(2, 1, d.spec.baysY)},
                 {"resting", d.YBeam(3, 1, 0)},
                 {"curved", d.YBeam(top, d.spec.baysX, d.spec.baysY - 1)},
                 {"steel", d.XBeam(top, 0, 1)}};
    for (const auto& b : beams) {
        p->SetBackColor(gui::QBColor(0));  // as the beam sheet leaves it
        p->Cls();
        rec.Clear();
        p->AttachRecorder(&rec);
        DrawBeamDetail(b.beam, 0);
        p->AttachRecorder(nullptr);
        const auto texts = rec.Texts();
        const auto has = [&](const std::string& part) {
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(has("KIRISI SEHIM VE CATLAK KONTROLU")) << b.name;
        EXPECT_TRUE(has("Wk=")) << b.name;
        EXPECT_GT(DeflectionCheck.Results[1], 0) << b.name;
        if (const char* d = std::getenv("ZOV_TEST_PICTURES"))
            p->SavePicture(std::string(d) + "/deflection_" + b.name + ".png");
    }
}

TEST_F(DeflectionOnDemo, SteelBeamProfileIsHatchedInItsBox) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    const std::int32_t steel = d.XBeam(d.spec.storeys, 0, 1);
    ASSERT_GT(model::Model.BeamTable[steel].ProfileNumber, 0);
    gui::DrawRecorder rec;
    p->AttachRecorder(&rec);
    DrawSteelBeamProfile(steel);
    p->AttachRecorder(nullptr);
    const auto polys = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_FALSE(polys.empty());
    // Each piece of the profile: a hatched region outlined in light grey,
    // inside the box whose top left corner is (50, 560).
    EXPECT_EQ(rec.OfKind(gui::DrawKind::Fill).size(), 2 * polys.size());  // painted, then hatched
    for (const gui::DrawRecord& r : polys) {
        EXPECT_EQ(r.colour, gui::RGB(192, 192, 192));
        for (std::size_t i = 0; i + 1 < r.coords.size(); i += 2) {
            EXPECT_GE(r.coords[i], 50);
            EXPECT_GE(r.coords[i + 1], 560);
        }
    }
    if (const char* dir = std::getenv("ZOV_TEST_PICTURES")) p->SavePicture(std::string(dir) + "/steel_profile.png");
}

TEST_F(DeflectionOnDemo, CommandRowDrawsTheSheetOnThePictureItOpens) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    OpenMember(2, d.XBeam(2, 1, d.spec.baysY));
    gui::DrawRecorder rec;
    window->EKR[2].Surface().AttachRecorder(&rec);
    RunCommand(28);
    window->EKR[2].Surface().AttachRecorder(nullptr);
    const auto texts = rec.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("SEHIM VE CATLAK KONTROLU") != std::string::npos; }));
    EXPECT_TRUE(window->EKR[2].Visible());
}

TEST_F(DeflectionOnDemo, RebarDetailDrawsTheLineWithItsBarsAndSections) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    gui::Picture* p = CurrentResultPicture();
    ASSERT_NE(p, nullptr);
    const demo::DemoBuilding d = demo::BuildDemoBuilding(Spec());
    for (const auto& b : {std::pair<const char*, std::int32_t>{"line", d.XBeam(2, 1, d.spec.baysY)},
                          {"resting", d.YBeam(3, 1, 0)}}) {
        gui::DrawRecorder rec;
        p->AttachRecorder(&rec);
        MainState.CurrentMemberNumber = b.second;
        DrawBeamRebarDetail(b.second, 0);
        p->AttachRecorder(nullptr);
        const auto texts = rec.Texts();
        const auto has = [&](const std::string& part) {
            return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
        };
        EXPECT_TRUE(has(" (duz)")) << b.first;
        EXPECT_TRUE(has("Aciklik Kesiti")) << b.first;
        EXPECT_FALSE(rec.OfKind(gui::DrawKind::Circle).empty()) << b.first;  // the bars of the sections
        if (const char* dir = std::getenv("ZOV_TEST_PICTURES"))
            p->SavePicture(std::string(dir) + "/rebar_detail_" + b.first + ".png");
    }
}

}  // namespace
}  // namespace virmon::test
