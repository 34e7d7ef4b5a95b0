// The column punching check on the demo's flat-slab top storey, read from
// the project and its result files: the members and slab around each
// column, the critical section, the forces of the strips' ".BEA" records,
// the verdict and the punching reinforcement written into ".SMX", the sheet
// and the punching table (golden text), and the run over every column.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "punching_demo.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "engineering/design/section_design_state.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/punching/beam_cut.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/column_sheet.h"
#include "virmon/punching/slab_lookup.h"
#include "virmon/punching/perimeter_tables.h"
#include "virmon/punching/slab_tagging.h"
#include "virmon/design/check_passes.h"
#include "virmon/mainwindow/main_window_state.h"
#include "common/helpers/lang_text.h"
#include "virmon/startup/project_values.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/sheets/sheet_host.h"

namespace {

using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;
using namespace model::sheetfields;

class DemoColumnPunching : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant) { ASSERT_TRUE(testing_support::OpenPunchingDemo(dir, variant)); }
    void TearDown() override { rt::Files.CloseAll(); }

    // The top-storey column on plan node (i, j) of the 3 by 2 bay demo.
    static int Top(int i, int j) {
        const int perStorey = 12;
        return (model::Model.StoreyCount - 1) * perStorey + j * 4 + i + 1;
    }
    static int Check(int column) {
        std::int32_t mode = 1;
        virmon::ColumnPunchingCheck(column, mode);
        return mode;
    }
};

// The branches the flat-slab storey's columns take.
TEST_F(DemoColumnPunching, EveryBranchOfTheFlatSlabStorey) {
    Open({"--flat-slab-punching"});
    ASSERT_GT(model::Model.SlabBeamCount, 0);
    // The wall-panel ends the start-up counts at a column: three at (3, 1).
    ASSERT_EQ(model::PanelEndCountOf(Top(3, 1)), 0);
    model::PreparedMembers.Columns[Top(3, 1)].PanelBeamCount = 3;
    const struct {
        int i, j;
        const char* what;
        int result;
        bool note, checked, rebar;
    } cases[] = {
        {0, 0, "corner on the deep beam: the note alone", 0, true, false, false},
        {1, 0, "edge on the deep beam: the note alone", 0, true, false, false},
        {2, 0, "raised shears beyond 1.5 Vp: fails", 1, false, true, false},
        {3, 0, "corner: three sides", 0, false, true, false},
        {1, 1, "inner column beside the opening: punching reinforcement", 0, false, true, true},
        {2, 1, "inner column with a head", 0, false, true, false},
        {3, 1, "three wall-panel ends: the note alone", 0, true, false, false},
        {1, 2, "back edge", 0, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int column = Top(c.i, c.j);
        const int r = Check(column);
        const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(st.NoteShown, c.note);
        EXPECT_EQ(st.Checked, c.checked);
        EXPECT_EQ(st.Rebar.Written, c.rebar);
        if (!c.checked) continue;
        // The slab of the storey (or the strips' depth) and the options' slab cover.
        const double head = c.i == 2 && c.j == 1 ? 10 : 0;
        EXPECT_DOUBLE_EQ(st.h, 25 + head);
        EXPECT_DOUBLE_EQ(st.d, st.h - engineering::SectionDesign.SlabCover);
    }
    // The corner column: its section has three segments, two of them along the faces into the slab.
    Check(Top(3, 0));
    EXPECT_EQ(virmon::ColumnPunching.Segments.size(), 3u);
}

// An inner column worked out by hand from the project's values: the
// section of the outline grown by 1 cm at d/2, the strips' end shears of
// ".BEA" summed into the punching force, Vpr and the first row.
TEST_F(DemoColumnPunching, InnerColumnByHand) {
    Open({"--flat-slab-punching"});
    const int column = Top(2, 2 - 1);  // the column with the head: h = 35
    const int other = Top(1, 1);
    for (const int c : {column, other}) {
        SCOPED_TRACE(c);
        ASSERT_EQ(Check(c), 0);
        const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
        const double b = Width(c) + 2, d = st.d;
        EXPECT_NEAR(st.Section.Up, 4 * (b + d), 1e-6);
        const auto& mat = common::Materials;
        const double fctd =
            1.106 * std::sqrt(common::ConcreteStrength(mat.CurrentConcreteClass)) / common::MaterialFactor(5);
        EXPECT_NEAR(st.Fctd / fctd, 1, 1e-6);
        EXPECT_NEAR(st.Vpr / (st.Section.Up * fctd * d / 1000), 1, 1e-6);
        // F(c): the strips' end shears at the column's top joint.
        model::VerticalMemberRecord col;
        rt::Get(model::ColumnFileNo, c, col);
        const int joint = col.Get(model::VerticalMemberRecord::TopJoint);
        double F1 = 0, F2 = 0;
        int strips = 0;
        for (int k = model::Model.BeamCount + 1; k <= model::Model.BeamTotal; ++k) {
            BR r;
            rt::Get(model::BeamFileNo, k, r);
            if (r.Get(BR::StartNode) == joint) F1 += r.Get(BR::LeftShear, 1), F2 += r.Get(BR::LeftShear, 2), ++strips;
            if (r.Get(BR::EndNode) == joint) F1 -= r.Get(BR::RightShear, 1), F2 -= r.Get(BR::RightShear, 2), ++strips;
        }
        EXPECT_EQ(strips, 4);
        const double n = virmon::LiveLoadReductionFactor(col, 2);
        const double Vd = model::CodeTables.DesignLiveFactor * n * F2 + model::CodeTables.DesignDeadFactor * F1;
        EXPECT_NEAR(st.Rows[0].Vd, Vd, 1e-3);
        EXPECT_GT(Vd, 0);
    }
}

// A node of kind 0 is a rectangle as a node of kind 1 is: the inner
// column's outline grows by 1 cm a side (members on its sides), so the
// section is 4·(b + 2 + d) long, and its rows take the rectangle's
// factors, not the 1 of a polygon.
TEST_F(DemoColumnPunching, ANodeOfKindZeroIsCheckedAsARectangle) {
    Open({"--flat-slab-punching"});
    const int column = Top(1, 1);
    const int node = model::Model.ColumnTable[column].Number % model::Model.ColumnDivisor;
    ASSERT_EQ(NodeKind(node), 1);
    ASSERT_EQ(Check(column), 0);
    const virmon::ColumnPunchingState one = virmon::ColumnPunching;
    NodeKind(node) = 0;
    ASSERT_EQ(Check(column), 0);
    const virmon::ColumnPunchingState& zero = virmon::ColumnPunching;
    EXPECT_NEAR(zero.Section.Up, 4 * (Width(column) + 2 + zero.d), 1e-6);
    EXPECT_NEAR(zero.Section.Up, one.Section.Up, 1e-9);
    bool reduced = false;
    for (std::size_t r = 0; r < 14; ++r) {
        EXPECT_DOUBLE_EQ(zero.Rows[r].GammaX, one.Rows[r].GammaX);
        EXPECT_DOUBLE_EQ(zero.Rows[r].GammaY, one.Rows[r].GammaY);
        reduced = reduced || zero.Rows[r].GammaX < 1;
    }
    EXPECT_TRUE(reduced);
    NodeKind(node) = 1;
}

// The reinforcement goes into the punching fields of ".SMX" and nowhere
// else; a failing column writes nothing.
TEST_F(DemoColumnPunching, WriteBackChangesOnlyThePunchingFields) {
    Open({"--flat-slab-punching"});
    for (const int column : {Top(1, 1), Top(2, 0), Top(3, 0)}) {
        SCOPED_TRACE(column);
        VR before;
        rt::Get(model::VerticalRebarFileNo, column, before);
        const int r = Check(column);
        VR after;
        rt::Get(model::VerticalRebarFileNo, column, after);
        const virmon::PunchingRebar& rb = virmon::ColumnPunching.Rebar;
        for (std::size_t b = 0; b < VR::Size; ++b) {
            if (rb.Written && b >= 179 && b < 189) continue;
            ASSERT_EQ(after.data()[b], before.data()[b]) << "byte " << b;
        }
        if (!rb.Written) continue;
        EXPECT_EQ(r, 0);
        EXPECT_FLOAT_EQ(after.Get(VR::ShearAllowOrPunching), rb.Asb);
        EXPECT_GT(rb.Asb, 0);
        // Four slab sides at the corners' layout: four legs; the distance s.
        EXPECT_EQ(after.Get(VR::PunchTieZone), 4 * 1000 + static_cast<int>(rb.Distance));
        EXPECT_EQ(after.Get(VR::PunchTieCode), rb.Spacing * 100 + static_cast<int>(rb.Diameter));
        EXPECT_EQ(after.Get(VR::CheckFlags) & 1, 0);
    }
}

// The run over every column with the joint and slab index gives what each
// check finds on its own.
TEST_F(DemoColumnPunching, IndexedRunGivesTheSameResults) {
    for (const std::vector<std::string>& variant : {std::vector<std::string>{"--flat-slab-punching"}, {}}) {
        Open(variant);
        std::vector<std::vector<double>> alone;
        auto values = [] {
            const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
            return std::vector<double>{static_cast<double>(st.Result), st.h, st.d, st.Section.Up, st.Verdict.Vdx,
                                       st.Verdict.Vpx, st.Verdict.Vdy, st.Verdict.Vpy, static_cast<double>(st.Segments.size())};
        };
        std::vector<int> modes;
        int columns = 0;
        for (int i = 1; i <= 15000 && model::Model.ColumnTable[i].Number != 0; ++i) {
            modes.push_back(Check(i));
            alone.push_back(values());
            ++columns;
        }
        ASSERT_GT(columns, 12);
        const virmon::PunchingRunIndexScope index;
        for (int i = 1; i <= columns; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Check(i), modes[static_cast<std::size_t>(i - 1)]);
            EXPECT_EQ(values(), alone[static_cast<std::size_t>(i - 1)]);
        }
    }
}

// With the flat-slab flag set the beams carry the slab too: the column at
// the deep front beam is checked, its outline run out along the beam's faces
// to the stub twice the beam's height long, whose two far corners are
// beam-cut points; every column of the plain demo (beams only) is checked
// the same way, with the index or without.
TEST_F(DemoColumnPunching, FlatSlabFlagCutsTheOutlineAtTheBeams) {
    Open({"--flat-slab-punching"});
    virmon::PunchingOptions.FlatSlabFlag = 1;
    const int column = Top(1, 0);
    Check(column);
    const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
    EXPECT_FALSE(st.NoteShown);
    EXPECT_TRUE(st.Checked);
    ASSERT_GT(st.CutX.size(), st.OutlineX.size());
    // The deep beam runs in -x from the column (its start is the corner column).
    double reach = 0;
    for (std::size_t k = 1; k < st.CutX.size(); ++k) reach = std::max(reach, -st.CutX[k]);
    // From the beam's end at the column, which lies between the column's centre and its face.
    const double stub = 2 * model::Model.BeamTable[1 + (model::Model.StoreyCount - 1) * 17].Depth;
    EXPECT_GE(reach, stub - 1);
    EXPECT_LE(reach, stub + Width(column) / 2.0 + 1);
    int cuts = 0;
    for (std::int32_t k = 1; k < virmon::Perimeter.Count; ++k) cuts += virmon::Perimeter.CutFlag[static_cast<std::size_t>(k)] > 0;
    EXPECT_GE(cuts, 2);

    Open({});
    virmon::PunchingOptions.FlatSlabFlag = 1;
    std::vector<std::vector<double>> alone;
    int decided = 0;
    const int columns = model::Model.ColumnCount;
    for (int i = 1; i <= columns; ++i) {
        Check(i);
        decided += virmon::ColumnPunching.Checked;
        alone.push_back({static_cast<double>(virmon::ColumnPunching.Result), virmon::ColumnPunching.Section.Up,
                         virmon::ColumnPunching.Verdict.Vdx, virmon::ColumnPunching.Verdict.Vpy});
    }
    EXPECT_GT(decided, 0);
    const virmon::PunchingRunIndexScope index;
    for (int i = 1; i <= columns; ++i) {
        Check(i);
        EXPECT_EQ((std::vector<double>{static_cast<double>(virmon::ColumnPunching.Result), virmon::ColumnPunching.Section.Up,
                                       virmon::ColumnPunching.Verdict.Vdx, virmon::ColumnPunching.Verdict.Vpy}),
                  alone[static_cast<std::size_t>(i - 1)])
            << i;
    }
}

// Command 39's routine checks the main window's current column in drawing
// mode, and the design run's pass sets bit 1 of the flags of the failing column.
TEST_F(DemoColumnPunching, SheetOfTheCurrentColumnAndThePass) {
    Open({"--flat-slab-punching"});
    virmon::MainState.CurrentMemberNumber = Top(1, 1);
    std::int32_t mode = 0;
    virmon::DrawColumnPunchingSheet(mode);
    EXPECT_EQ(virmon::ColumnPunching.Column, Top(1, 1));
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(virmon::ColumnPunching.Checked);
    // The pass works on the fourth result picture and gives the kept index back.
    gui::Picture hidden(1400, 1000), shown(1400, 1000);
    hidden.SetScaleMode(gui::vbPixels);
    shown.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[1] = &shown;
    virmon::SheetHost.ResultPictures[3] = &hidden;
    virmon::SheetHost.ResultPictureIndex = 1;
    virmon::SheetHost.DrawAreaWidth = 1000;
    virmon::SheetHost.DrawAreaHeight = 1000;
    gui::DrawRecorder onHidden, onShown;
    hidden.AttachRecorder(&onHidden);
    shown.AttachRecorder(&onShown);
    virmon::CheckColumnPunching();
    hidden.AttachRecorder(nullptr);
    shown.AttachRecorder(nullptr);
    EXPECT_EQ(virmon::SheetHost.ResultPictureIndex, 1);
    EXPECT_TRUE(onShown.Records().empty());
    // Cleared where what a check draws differs from what the one before drew.
    const std::size_t blits = onHidden.Count(gui::DrawKind::Blit);
    EXPECT_GE(blits, 2u);  // the columns at the deep beam
    EXPECT_GE(onHidden.Count(gui::DrawKind::Cls), 1u);
    EXPECT_LE(onHidden.Count(gui::DrawKind::Cls), 1 + 2 * blits);
    virmon::SheetHost = virmon::SheetHostState{};
    VR rec;
    rt::Get(model::VerticalRebarFileNo, Top(2, 0), rec);
    EXPECT_EQ(rec.Get(VR::CheckFlags) & 1, 1);
    rt::Get(model::VerticalRebarFileNo, Top(1, 1), rec);
    EXPECT_EQ(rec.Get(VR::CheckFlags) & 1, 0);
}

// The sketch's margins come from the punching fields the record held when
// the check began: the slab thickness before any reinforcement was stored,
// the stored distance beyond a slab side (half the slab elsewhere) after.
TEST_F(DemoColumnPunching, SketchMarginsFromTheStoredReinforcement) {
    Open({"--flat-slab-punching"});
    const int column = Top(1, 1);
    Check(column);
    const virmon::ColumnPunchingState first = virmon::ColumnPunching;
    ASSERT_TRUE(first.Rebar.Written);
    for (int s = 1; s <= 4; ++s) EXPECT_DOUBLE_EQ(first.Margin[static_cast<std::size_t>(s)], first.h) << s;
    Check(column);
    const virmon::ColumnPunchingState& again = virmon::ColumnPunching;
    for (int s = 1; s <= 4; ++s) {
        const auto k = static_cast<std::size_t>(s);
        const bool slab = again.SideSlab[k] && !again.SideBeamMark[k];
        EXPECT_DOUBLE_EQ(again.Margin[k], slab ? first.Rebar.Distance : first.h / 2) << s;
    }
}

// The effective depth takes the slab cover up to a 40 cm slab and the beam
// cover above it, both from the project's options.
TEST_F(DemoColumnPunching, CoverBySlabThickness) {
    Open({"--flat-slab-punching"});
    const double slabCover = engineering::SectionDesign.SlabCover, beamCover = engineering::SectionDesign.BeamCover;
    ASSERT_NE(slabCover, beamCover);
    EXPECT_EQ(virmon::PunchingOptions.SlabCover, slabCover);
    EXPECT_EQ(virmon::PunchingOptions.BeamCover, beamCover);
    for (const auto& [depth, cover] : std::vector<std::pair<int, double>>{{40, slabCover}, {41, beamCover}}) {
        SCOPED_TRACE(depth);
        // The strips give the slab thickness at a column without a head.
        for (int k = model::Model.BeamCount + 1; k <= model::Model.BeamTotal; ++k)
            model::Model.BeamTable[k].Depth = static_cast<std::int16_t>(depth);
        Check(Top(1, 2));
        EXPECT_TRUE(virmon::ColumnPunching.Checked);
        EXPECT_DOUBLE_EQ(virmon::ColumnPunching.h, depth);
        EXPECT_DOUBLE_EQ(virmon::ColumnPunching.d, depth - cover);
    }
}

// In both modes the check starts on a clear result picture; where a deep or
// closely stirruped beam frames in, the sketch beside the note is painted at
// the plan's right edge, scaled down by a plan lower than 890 pixels, and the
// note stands alone when the check is not made.
TEST_F(DemoColumnPunching, NotePictureAtTheScaleOfThePlan) {
    Open({"--flat-slab-punching"});
    gui::Picture picture(1400, 1000);
    picture.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &picture;
    virmon::SheetHost.DrawAreaWidth = 1000;
    const struct {
        int height;
        double k;
        std::int32_t mode;
    } cases[] = {{1000, 1, 1}, {890, 1, 0}, {615, 0.5, 1}, {340, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        virmon::SheetHost.DrawAreaHeight = static_cast<std::int16_t>(c.height);
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        std::int32_t mode = c.mode;
        virmon::ColumnPunchingCheck(Top(0, 0), mode);
        picture.AttachRecorder(nullptr);
        EXPECT_EQ(mode, 0);
        EXPECT_DOUBLE_EQ(virmon::ColumnPunching.PictureScale, c.k);
        ASSERT_FALSE(rec.Records().empty());
        EXPECT_EQ(rec.Records().front().kind, gui::DrawKind::Cls);
        const auto blits = rec.OfKind(gui::DrawKind::Blit);
        if (c.k <= 0) {
            EXPECT_TRUE(blits.empty());
        } else {
            ASSERT_EQ(blits.size(), 1u);
            EXPECT_DOUBLE_EQ(blits[0].coords[0], 1000 - 275);
            EXPECT_DOUBLE_EQ(blits[0].coords[1], 340);
            EXPECT_NEAR(blits[0].coords[2], 260 * c.k, 0.5);
            EXPECT_NEAR(blits[0].coords[3], 250 * c.k, 0.5);
        }
        const std::vector<std::string> texts = rec.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], virmon::ColumnPunching.NoteText);
    }
    // A column without such a beam: a clear picture and nothing on it in silent mode.
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    std::int32_t mode = 1;
    virmon::ColumnPunchingCheck(Top(1, 1), mode);
    picture.AttachRecorder(nullptr);
    ASSERT_EQ(rec.Records().size(), 1u) << rec.Dump();
    EXPECT_EQ(rec.Records().front().kind, gui::DrawKind::Cls);
    virmon::SheetHost = virmon::SheetHostState{};
}

// Within the design run the picture is cleared and drawn on only where a
// check's start and note differ from what the picture already holds.
TEST_F(DemoColumnPunching, RunClearsOnlyWhatAnEarlierCheckDrewOn) {
    Open({"--flat-slab-punching"});
    gui::Picture picture(1400, 1000);
    picture.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &picture;
    virmon::SheetHost.DrawAreaWidth = 1000;
    virmon::SheetHost.DrawAreaHeight = 1000;
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    {
        const virmon::PunchingPictureRunScope run;
        for (const int column : {Top(1, 1), Top(2, 0), Top(0, 0), Top(1, 1)}) Check(column);
    }
    picture.AttachRecorder(nullptr);
    std::vector<gui::DrawKind> kinds;
    for (const gui::DrawRecord& r : rec.Records()) kinds.push_back(r.kind);
    // The first check's clear picture, nothing again for the second, the
    // note's sketch and text on a clear picture, then clear again for the last.
    const std::vector<gui::DrawKind> want = {gui::DrawKind::Cls, gui::DrawKind::Cls, gui::DrawKind::Blit,
                                             gui::DrawKind::Text, gui::DrawKind::Cls};
    EXPECT_EQ(kinds, want) << rec.Dump();
    // Outside a run every check clears.
    rec.Clear();
    picture.AttachRecorder(&rec);
    Check(Top(1, 1));
    Check(Top(1, 1));
    picture.AttachRecorder(nullptr);
    EXPECT_EQ(rec.Count(gui::DrawKind::Cls), 2u);
    virmon::SheetHost = virmon::SheetHostState{};
}

// The sheet of the column with punching reinforcement draws the bands, the
// ties on the ends that reach the slab, the dashed outer perimeter and the
// "Lk=" dimension of its distance.
TEST_F(DemoColumnPunching, SheetDrawsTheReinforcement) {
    Open({"--flat-slab-punching"});
    gui::Picture picture(1400, 1000);
    picture.SetScaleMode(gui::vbPixels);
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::SheetHost.ResultPictures[0] = &picture;
    virmon::SheetHost.DrawAreaWidth = 1000;
    virmon::SheetHost.DrawAreaHeight = 1000;
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    std::int32_t mode = 0;
    virmon::ColumnPunchingCheck(Top(1, 1), mode);
    picture.AttachRecorder(nullptr);
    const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
    ASSERT_EQ(mode, 0);
    ASSERT_TRUE(st.Rebar.Written);
    int ties = 0, dashed = 0;
    for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Line)) {
        ties += r.colour == gui::QBColor(11) && r.width == 2;
        dashed += r.colour == gui::QBColor(13);
    }
    int slabEnds = 0;
    for (int s = 1; s <= 4; ++s) slabEnds += st.RebarIn.SlabOnSide[static_cast<std::size_t>(s)];
    ASSERT_GT(slabEnds, 0);
    const int k = static_cast<int>(std::nearbyint(std::floor((st.Rebar.Distance - 10) / st.Rebar.Spacing) + 1));
    EXPECT_EQ(ties, slabEnds * (k + 1));
    EXPECT_GE(dashed, slabEnds);
    const std::vector<std::string> texts = rec.Texts();
    const std::string lk = "Lk=" + std::to_string(static_cast<int>(st.Rebar.Distance));
    EXPECT_NE(std::find(texts.begin(), texts.end(), lk), texts.end()) << rec.Dump();
    virmon::SheetHost = virmon::SheetHostState{};
}

// The sheet's texts and the punching table of columns that take the
// sheet's branches, in English and Turkish (golden text reviewed by hand).
TEST_F(DemoColumnPunching, SheetAndTableGolden) {
    Open({"--flat-slab-punching"});
    model::PreparedMembers.Columns[Top(3, 1)].PanelBeamCount = 3;  // three wall-panel ends, as above
    const std::uint8_t language = common::Language.EnglishFlag;
    for (const bool english : {true, false}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        std::ostringstream out;
        for (const auto& [i, j] : std::vector<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 0}, {2, 1}, {0, 0}, {3, 1}}) {
            const int column = Top(i, j);
            std::int32_t mode = 1;
            virmon::ColumnPunchingCheck(column, mode);
            const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
            out << "== " << virmon::ColumnPunchingTitle(st) << " (result " << mode << ")\n";
            if (st.NoteShown) out << "note: " << st.NoteText << "\n";
            for (const virmon::PunchingSheetText& t : virmon::ColumnPunchingSheetTexts(st))
                out << "row " << t.Row << " col " << t.Column << " colour " << t.Colour << " font " << t.Font << ": "
                    << t.Text << "\n";
            if (st.Checked) out << virmon::PunchingTableCaption() << "\n";
            for (const std::string& line : virmon::PunchingTableLines(st)) out << line << "\n";
        }
        testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/punching/column_sheet_" +
                                              (english ? "en" : "tr") + ".txt",
                                          out.str());
    }
    common::Language.EnglishFlag = language;
}

// The sheet and table of the other section kinds and of the ACI 318 code
// family: the circular column on the back edge and the L-shaped polygon
// column in the back corner (their own eccentricity rules), and under
// ACI 318 the columns that pass, need punching reinforcement and fail
// (golden text reviewed by hand).
TEST_F(DemoColumnPunching, SheetAndTableGoldenOfShapesAndCodes) {
    const std::uint8_t language = common::Language.EnglishFlag;
    common::Language.EnglishFlag = 1;
    std::ostringstream out;
    const struct {
        std::vector<std::string> variant;
        std::vector<std::pair<int, int>> columns;
    } runs[] = {
        {{"--flat-slab-punching", "--polygon-columns"}, {{2, 2}, {3, 2}}},
        {{"--flat-slab-punching", "--option", "22.2=3"}, {{1, 1}, {2, 0}, {3, 0}, {1, 2}}},
    };
    for (const auto& run : runs) {
        Open(run.variant);
        out << "#";
        for (const std::string& a : run.variant) out << " " << a;
        out << "\n";
        for (const auto& [i, j] : run.columns) {
            const int column = Top(i, j);
            std::int32_t mode = 1;
            virmon::ColumnPunchingCheck(column, mode);
            const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
            out << "== " << virmon::ColumnPunchingTitle(st) << " (result " << mode << ", node kind " << st.NodeKind
                << ")\n";
            if (st.NoteShown) out << "note: " << st.NoteText << "\n";
            for (const virmon::PunchingSheetText& t : virmon::ColumnPunchingSheetTexts(st))
                out << "row " << t.Row << " col " << t.Column << " colour " << t.Colour << " font " << t.Font << ": "
                    << t.Text << "\n";
            if (st.Checked) out << virmon::PunchingTableCaption() << "\n";
            for (const std::string& line : virmon::PunchingTableLines(st)) out << line << "\n";
        }
    }
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/punching/column_sheet_variants_en.txt",
                                      out.str());
    common::Language.EnglishFlag = language;
}

// The circular and the polygon column of the flat-slab storey: the circle's
// outline of 37 points keeps every point in the critical section and takes
// the circle's factor, the L's section is built from its own outline.
TEST_F(DemoColumnPunching, CircularAndPolygonColumns) {
    Open({"--flat-slab-punching", "--polygon-columns"});
    const int circle = Top(2, 2), poly = Top(3, 2);
    ASSERT_EQ(NodeKind(model::Model.ColumnTable[circle].Number % model::Model.ColumnDivisor), 2);
    ASSERT_EQ(NodeKind(model::Model.ColumnTable[poly].Number % model::Model.ColumnDivisor), 3);
    Check(circle);
    {
        const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
        ASSERT_TRUE(st.Checked);
        EXPECT_EQ(st.OutlineX.size(), 38u);  // 37 points from slot 1
        const double r = Width(circle) / 2.0;
        for (std::size_t k = 1; k < st.OutlineX.size(); ++k) EXPECT_NEAR(std::hypot(st.OutlineX[k], st.OutlineY[k]), r, 0.01);
        // The governing row's factor by the circle's rule: 1/(1 + 2·e/D0), D0 = (bx + d)/100.
        const double D0 = (Width(circle) + st.d) / 100;
        for (const engineering::PunchingRow& row : st.Rows) {
            if (row.Vd <= 0) continue;
            const double ex = 0.4 * std::fabs(row.Mx) / row.Vd;
            EXPECT_NEAR(row.GammaX, std::min(1.0, 1 / (1 + 2 * ex / D0)), 1e-9);
        }
    }
    Check(poly);
    {
        const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
        // The L's six corners and the closing point.
        EXPECT_EQ(st.OutlineX.size(), 8u);
        for (const engineering::PunchingRow& row : st.Rows) {
            EXPECT_EQ(row.GammaX, 1);
            EXPECT_EQ(row.GammaY, 1);
        }
    }
}

}  // namespace

namespace {

// The perimeter is built in the plan's directions (the column outline comes
// turned by the node angle), so the slab test takes its points as they are:
// a node angle does not turn them a second time. A square about the corner
// column of the flat-slab storey: its points and edges inside the building
// carry the slab whatever the node's angle.
TEST_F(DemoColumnPunching, TheNodeAngleDoesNotTurnTheSlabTestAgain) {
    Open({"--flat-slab-punching"});
    const int corner = Top(0, 0);
    const int number = model::Model.ColumnTable[corner].Number;
    const int storey = number / model::Model.ColumnDivisor, node = number % model::Model.ColumnDivisor;
    const auto tags = [&](float angle) {
        NodeAngle(node) = angle;
        virmon::PunchingPerimeterState& p = virmon::Perimeter;
        p = virmon::PunchingPerimeterState{};
        const double sq[6][2] = {{-40, -40}, {40, -40}, {40, 40}, {-40, 40}, {-40, -40}, {0, 0}};
        p.Count = 5;
        for (int k = 1; k <= 5; ++k) p.X[k] = sq[k - 1][0], p.Y[k] = sq[k - 1][1], p.Depth[k] = 20;
        virmon::TagPerimeterSlabs(storey, node, 10);
        std::vector<int> t;
        for (int k = 1; k <= 4; ++k) t.push_back(p.SlabTag[k][1] != 0), t.push_back(p.SlabTag[k][2] != 0);
        return t;
    };
    const std::vector<int> plain = tags(0);
    // A corner: some of the square lies on the slab, some off it.
    EXPECT_GT(std::count(plain.begin(), plain.end(), 1), 0);
    EXPECT_GT(std::count(plain.begin(), plain.end(), 0), 0);
    EXPECT_EQ(tags(90), plain);
    EXPECT_EQ(tags(-90), plain);
    // Nor an angle between: the square's corners turned a further 30
    // degrees about the building's corner would leave the slab or enter it.
    EXPECT_EQ(tags(30), plain);
    EXPECT_EQ(tags(-30), plain);
    EXPECT_EQ(tags(45), plain);
}

}  // namespace

namespace {

// The TS500 edition of the options file (option 20.2) sets the factor on
// the outline edges in the length limit of a side of the critical section.
// The inner column made 25 x 150 (27 x 152 with the widening) and d from
// its slab: the long sides of the section are 152 + d long, against a limit
// of 2 x 27 + 2 x 27 + d = 108 + d under the 1984 edition, so each keeps two
// pieces of 2 x 27 + d/2, 108 + d in all: Up = 2 (27 + d) + 2 (108 + d).
// Under the 2000 edition the limit is 3 x 27 + 3 x 27 + d = 162 + d and the
// long sides stay whole: Up = 2 (27 + d) + 2 (152 + d).
TEST_F(DemoColumnPunching, TheTs500EditionSetsTheSideLengthLimit) {
    for (const bool edition2000 : {false, true}) {
        SCOPED_TRACE(edition2000 ? "TS500-2000" : "TS500-1984");
        if (edition2000) Open({"--flat-slab-punching", "--option", "20.2=1"});
        else Open({"--flat-slab-punching"});
        EXPECT_EQ(virmon::PunchingOptions.PerimeterFactorSwitch, edition2000 ? 1 : 0);
        const int column = Top(1, 1);
        Width(column) = 25;
        Depth(column) = 150;
        Check(column);
        const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
        ASSERT_TRUE(st.Checked);
        const double d = st.d;
        ASSERT_GT(d, 0);
        const double longSide = edition2000 ? 152 + d : 108 + d;
        EXPECT_NEAR(st.Section.Up, 2 * (27 + d) + 2 * longSide, 1e-3);
        EXPECT_EQ(st.Segments.size(), edition2000 ? 4u : 6u);
    }
}


// The demo's curved beam (the last Y beam of the top storey's last Y line,
// 1.5 m off its chord; its axis is of the first family, so the arc lies to
// the right of its start-to-end direction), cut at the column at its end:
// its far side points lie one chord length from the near ones, on the lines
// from the column end towards the arc's middle point, 1.5 m right of the
// chord's middle. The beam record in the file keeps its own points.
TEST_F(DemoColumnPunching, ACurvedBeamsFacesRunTowardsTheMiddleOfItsArc) {
    Open({});
    model::ProjectModel& m = model::Model;
    std::int32_t beam = 0;
    for (std::int32_t b = 1; b <= m.BeamCount && beam == 0; ++b)
        if (m.BeamTable[b].V16 != 0) beam = b;
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = m.BeamTable[beam];
    ASSERT_EQ(e.V16, 1500);
    ASSERT_LT(e.LineAxis, 2000);
    BR rec;
    rt::Get(model::BeamFileNo, beam, rec);
    std::int32_t column = 0;
    model::VerticalMemberRecord vm;
    for (std::int32_t c = 1; c <= m.ColumnCount && column == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, vm);
        if (vm.Get(model::VerticalMemberRecord::TopJoint) == rec.Get(BR::EndNode)) column = c;
    }
    ASSERT_GT(column, 0);
    const std::int32_t divisor = m.ColumnDivisor;
    const std::int32_t node = m.ColumnTable[column].Number % divisor;
    model::WorkBuffers.Vertical[0] = vm;
    virmon::Perimeter = virmon::PunchingPerimeterState{};
    const double square[][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}, {-20, -20}};
    virmon::Perimeter.Count = 5;
    for (std::size_t k = 0; k < 5; ++k) {
        virmon::Perimeter.X[k + 1] = square[k][0], virmon::Perimeter.Y[k + 1] = square[k][1];
        virmon::Perimeter.Depth[k + 1] = 25;
    }
    virmon::CutPerimeterAtBeam(node, beam);

    const double sx = common::AxisCrossX(e.LineAxis, e.StartAxis), sy = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double ex = common::AxisCrossX(e.LineAxis, e.EndAxis), ey = common::AxisCrossY(e.LineAxis, e.EndAxis);
    const double Lc = std::hypot(ex - sx, ey - sy);
    ASSERT_GT(Lc, 3);
    const double ux = (ex - sx) / Lc, uy = (ey - sy) / Lc;
    const double mx = (sx + ex) / 2 + 1.5 * uy, my = (sy + ey) / 2 - 1.5 * ux;  // the arc's middle
    const double wl = std::hypot(mx - ex, my - ey), wx = (mx - ex) / wl, wy = (my - ey) / wl;
    const BR& cut = model::WorkBuffers.Beam[1];
    // The column stands at the beam's end: the end points are the near ones.
    EXPECT_NEAR(cut.Get(BR::OutlineStoredX1), rec.Get(BR::OutlineStoredX3) + Lc * wx, 1e-4);
    EXPECT_NEAR(cut.Get(BR::OutlineStoredY1), rec.Get(BR::OutlineStoredY3) + Lc * wy, 1e-4);
    EXPECT_NEAR(cut.Get(BR::OutlineStoredX2), rec.Get(BR::OutlineStoredX4) + Lc * wx, 1e-4);
    EXPECT_NEAR(cut.Get(BR::OutlineStoredY2), rec.Get(BR::OutlineStoredY4) + Lc * wy, 1e-4);
    BR stored;
    rt::Get(model::BeamFileNo, beam, stored);
    EXPECT_EQ(stored.Get(BR::OutlineStoredX1), rec.Get(BR::OutlineStoredX1));
    EXPECT_EQ(stored.Get(BR::OutlineStoredY2), rec.Get(BR::OutlineStoredY2));
}

// The demo's elongated column (160 by 30 cm, the back line's third column,
// slab all round, strips only): its outline grown by 1 cm is 162 by 32 and
// its critical section at d / 2 = 11.5 cm (h = 25, d = 23) is 185 by 55 cm.
// A long side of 185 cm exceeds 2 x 32 + 2 x 32 + 23 = 151, so under the
// 1984 edition (factor 2) it keeps its two end pieces of 2 x 32 + 11.5 =
// 75.5 cm: Up = 2 x 55 + 4 x 75.5 = 412 cm in six segments. Under the 2000
// edition (factor 3) the limit is 215 and the sides stay whole: Up = 2 x 55 +
// 2 x 185 = 480 cm in four. When the column's record names it a wall's
// column, each cut side marks the vertices its neighbours come from, the
// four corners; an ordinary column marks none. A column that ends a wall
// panel keeps its sides whole (the flat-slab storey has no panels: the
// start-up's count of panel ends is set here, as for the column at (3, 1)).
TEST_F(DemoColumnPunching, AnElongatedColumnKeepsTheEndPiecesOfItsLongSides) {
    const struct {
        std::vector<std::string> variant;
        int panelEnds;
        double Up;
        std::size_t segments;
        int marks;
    } cases[] = {
        {{"--punching-long-column"}, 0, 412, 6, 0},
        {{"--punching-long-column", "wall"}, 0, 412, 6, 4},
        {{"--punching-long-column", "--option", "20.2=1"}, 0, 480, 4, 0},
        {{"--punching-long-column", "wall", "--option", "20.2=1"}, 0, 480, 4, 0},
        {{"--punching-long-column", "wall"}, 1, 480, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant.size() << " arguments, " << c.panelEnds << " panel ends");
        Open(c.variant);
        const int column = Top(2, 2);
        ASSERT_EQ(model::PanelEndCountOf(column), 0);
        model::PreparedMembers.Columns[column].PanelBeamCount = static_cast<std::uint8_t>(c.panelEnds);
        ASSERT_EQ(Width(column), 160);
        ASSERT_EQ(Depth(column), 30);
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, column, r);
        const bool wall = c.variant.size() > 1 && c.variant[1] == "wall";
        ASSERT_EQ(r.Get(model::VerticalMemberRecord::WallDirection), wall ? 1 : 0);
        EXPECT_EQ(Check(column), 0);
        const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
        ASSERT_TRUE(st.Checked);
        ASSERT_DOUBLE_EQ(st.h, 25);
        ASSERT_DOUBLE_EQ(st.d, 23);
        EXPECT_NEAR(st.Section.Up, c.Up, 1e-3);
        EXPECT_EQ(st.Segments.size(), c.segments);
        const virmon::PunchingPerimeterState& p = virmon::Perimeter;
        int marks = 0;
        for (std::int32_t k = 1; k < p.Count; ++k)
            if (p.CutFlag[static_cast<std::size_t>(k)] != 0) ++marks;
        EXPECT_EQ(marks, c.marks);
    }
}

}  // namespace
