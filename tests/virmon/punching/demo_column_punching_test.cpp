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

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "model/geometry/model_fields.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "engineering/design/section_design_state.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/column_sheet.h"
#include "virmon/punching/slab_lookup.h"
#include "virmon/punching/perimeter_tables.h"
#include "virmon/design/check_passes.h"
#include "virmon/mainwindow/main_window_state.h"
#include "common/helpers/lang_text.h"
#include "virmon/startup/project_values.h"

namespace {

using VR = model::VerticalRebarRecord;
using BR = model::BeamRecord;
using namespace model::sheetfields;

class DemoColumnPunching : public testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant) {
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::ResultFiles = model::ResultFileState{};
        ASSERT_EQ(model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath), model::ResultLengthStatus::Ok);
        model::OpenDesignFiles(model::Paths.ProjectBasePath);
        model::PrepareElementRecords();
        virmon::LoadProjectValues();
        virmon::LoadPunchingOptions();
    }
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
        {3, 1, "panel middle head: the note alone", 0, true, false, false},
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
    virmon::CheckColumnPunching();
    VR rec;
    rt::Get(model::VerticalRebarFileNo, Top(2, 0), rec);
    EXPECT_EQ(rec.Get(VR::CheckFlags) & 1, 1);
    rt::Get(model::VerticalRebarFileNo, Top(1, 1), rec);
    EXPECT_EQ(rec.Get(VR::CheckFlags) & 1, 0);
}

// The sheet's texts and the punching table of columns that take the
// sheet's branches, in English and Turkish (golden text reviewed by hand).
TEST_F(DemoColumnPunching, SheetAndTableGolden) {
    Open({"--flat-slab-punching"});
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

}  // namespace
