// Picks and applies of the column, wall and panel reinforcement editor.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/helpers/rebar_rules_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/design/design_services.h"
#include "virmon/rebar_edit/column_apply.h"
#include "virmon/rebar_edit/column_editor_setup.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/rebar_edit/section_geometry.h"
#include "virmon/view3d/gl_calls.h"
#include "virmon/view3d/member_list_frame.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

// Cell 5 takes 1 off the dense spacing and cell 6 adds 1. The result is held at 0 from below (0
// stays 0) and at the middle spacing from above: 14 goes to 15 with a middle of 15, and 15 stays
// 15.
TEST(EditorPickTest, DenseSpacingCellsStayBetweenZeroAndTheMiddleSpacing) {
    struct Case {
        int cell;
        float dense, middle, expected;
    };
    for (const Case c : {Case{5, 0, 15, 0}, Case{5, 8, 15, 7}, Case{6, 14, 15, 15}, Case{6, 15, 15, 15}, Case{6, 0, 15, 1}}) {
        ColumnEditorState e;
        e.SectionKindNow = 1;
        e.EditTieDenseSpacing = c.dense;
        e.EditTieSpacing = c.middle;
        EditorPick pick;
        pick.Cell = c.cell;
        pick.Group = 2;
        // Entry 2 holds the values now in force, so the middle spacing is put there as well. The
        // pick then has no other change to make, and the dense spacing is the only value that can
        // move.
        pick.Counts[2] = c.middle;
        pick.Diameters[2] = 8;
        ApplyEditorPick(e, pick);
        EXPECT_FLOAT_EQ(e.EditTieDenseSpacing, c.expected) << c.cell << " " << c.dense;
    }
}

// Pairing needs a wall and WallEdgeCountOption 1 together: the same cell 1 on a column, or with
// the option at 0, leaves the count at 7. Cell 3 takes the larger count 9 as it stands, so an odd
// count can still come out of that cell.
TEST(EditorPickTest, WallKeepsAnEvenEndZoneCount) {
    struct Case {
        int cell;
        bool wall;
        int option;
        float expectedCount;
    };
    // Previous count 7 and current count 7: fewer bars gives 6, a smaller
    // diameter keeps the count and raises it to 8; a column is not paired.
    for (const Case c : {Case{1, true, 1, 6}, Case{2, true, 1, 8}, Case{1, false, 1, 7}, Case{1, true, 0, 7},
                         Case{3, true, 1, 9}}) {
        ColumnEditorState e;
        e.SectionKindNow = 1;
        e.EditIsWall = c.wall ? 1 : 0;
        e.Options.WallEdgeCountOption = c.option;
        EditorPick pick;
        pick.Cell = c.cell;
        pick.Group = 1;
        // Entries 1, 2 and 3 are the smaller, present and larger choice. With entry 1 equal to
        // entry 2, cell 1 would change nothing by itself, so the drop from 7 to 6 comes from the
        // pairing alone.
        pick.Counts[1] = 7, pick.Counts[2] = 7, pick.Counts[3] = 9;
        pick.Diameters[1] = 14, pick.Diameters[2] = 16, pick.Diameters[3] = 18;
        ApplyEditorPick(e, pick);
        EXPECT_FLOAT_EQ(e.EditMainCount, c.expectedCount) << "cell " << c.cell;
        // ApplyEditorPick also writes the new count back into entry 2 of the pick, so the caller's
        // pick agrees with the editor state after the call.
        EXPECT_FLOAT_EQ(pick.Counts[2], c.expectedCount);
    }
}

// Cell 4 moves the spacing on to entry 3, which is 12, while the diameter stays at its present
// entry 2, which is 10. For the stirrup group the cells therefore step two separate quantities,
// not a bar count and its diameter.
TEST(EditorPickTest, StirrupMenuTakesDiameterFromItsFirstColumnAndSpacingFromItsSecond) {
    ColumnEditorState e;
    e.SectionKindNow = 1;
    EditorPick pick;
    pick.Cell = 4;  // larger spacing
    pick.Group = 2;
    pick.Counts[1] = 8, pick.Counts[2] = 10, pick.Counts[3] = 12;
    pick.Diameters[1] = 8, pick.Diameters[2] = 10, pick.Diameters[3] = 12;
    ApplyEditorPick(e, pick);
    EXPECT_FLOAT_EQ(e.EditTieDia, 10);
    EXPECT_FLOAT_EQ(e.EditTieSpacing, 12);
}

TEST(ColumnApplyChecksTest, ThresholdsAtNinetyNinePointFivePercent) {
    struct Case {
        float mainReq, mainProv, webReq, webProv, tieReq, tieProv;
        int result;
    };
    for (const Case c : {Case{10, 9.95f, 0, 0, 0, 0, 0}, Case{10, 9.94f, 0, 0, 0, 0, 1},
                         Case{0, 0, 10, 9.951f, 0, 0, 0}, Case{0, 0, 10, 9.949f, 0, 0, 2},
                         Case{0, 0, 0, 0, 5, 5, 0}, Case{0, 0, 0, 0, 5, 4.99f, 4},
                         Case{10, 5, 0, 0, 5, 1, 5}}) {
        ColumnEditorState e;
        e.EditMainRequired = c.mainReq, e.EditMainProvided = c.mainProv;
        e.EditWebRequired = c.webReq, e.EditWebProvided = c.webProv;
        e.EditTieRequired = c.tieReq, e.EditTieProvided = c.tieProv;
        // The second argument says whether the member has its own material class. With false, any
        // result other than 0 refuses the apply; the same short areas passed with true are not
        // refused.
        const ApplyOutcome o = ColumnApplyChecks(e, false, 0);
        EXPECT_EQ(o.Result, c.result) << c.mainProv << " " << c.webProv << " " << c.tieProv;
        EXPECT_EQ(o.Refused, c.result != 0);
        // A member with its own material class is stored even when short.
        EXPECT_FALSE(ColumnApplyChecks(e, true, 0).Refused);
    }
    // A failed tie rule refuses the apply by itself: no required or provided area is set here, so
    // no area check can be the cause.
    ColumnEditorState e;
    e.EditTieRuleFailed = 3;
    EXPECT_TRUE(ColumnApplyChecks(e, false, 0).Refused);
}

// A panel with a mesh web: over a 300 cm panel the horizontal wires of a
// 15 cm direction-2 spacing stand at m = 2 x Int(300 / 15) + 2 = 42
// positions, Am = 5² x 1 x 42 / 127.3 = 8.248 cm²; the horizontal check
// compares the required 8.2 or 8.3 times the steel ratio with it. The web
// count over a 200 cm web at 15 cm is (Int(200 / 15) + 1) x 1 = 14.
TEST(PanelApplyTest, AMeshWebChecksItsHorizontalWiresOverTheHeight) {
    // The checks read the global rule state, so the test changes it in place and works from a
    // saved copy. The loop uses only EXPECT, which carries on after a failure, so the restore at
    // the end is reached.
    common::RebarRuleState& lib = common::RebarRules;
    const common::RebarRuleState saved = lib;
    common::MeshEntry& m = lib.MeshLibrary[3];
    m = common::MeshEntry{};
    m.MeshName = "Q131";
    m.BarsPerPlace1 = m.BarsPerPlace2 = 1;
    m.MeshDiameter1 = m.MeshDiameter2 = 5;
    // Mesh spacings are in mm, so 150 is the 15 cm of the calculation above.
    m.MeshSpacing1 = m.MeshSpacing2 = 150;
    lib.MeshCount = 3;
    struct Case {
        float required, ratio;
        // 8.2 x 1.0 stays under 8.248, while 8.2 x 1.1 = 9.02 exceeds it, so the ratio alone can
        // turn a pass into a failure. A panel reports this shortage as 1, although the demand sits
        // in the tie field, where a column's shortage gives 4.
        int result;
    } cases[] = {{8.2f, 1.0f, 0}, {8.3f, 1.0f, 1}, {8.2f, 1.1f, 1}};
    for (const Case& c : cases) {
        ColumnEditor = ColumnEditorState{};
        ColumnEditorState& e = ColumnEditor;
        e.CurrentMemberKind = 2;
        e.PanelRecordNumber = 0;  // no record: the checks only
        e.EditHeightCm = 300;
        e.WebLength = 200;
        // A web code above 10000 names a mesh instead of a bar diameter: 10003 is 10000 plus row 3
        // of the mesh library, the row filled above.
        e.EditWebDia = 10003;
        e.EditTieRequired = c.required;
        e.Options.SteelRatio = c.ratio;
        const ApplyOutcome o = ApplyColumnEditChecked();
        EXPECT_EQ(o.Result, c.result) << c.required << " " << c.ratio;
        // The count is not set by the test. The apply works it out from the web length and the
        // mesh spacing and leaves it in the editor state.
        EXPECT_FLOAT_EQ(e.EditWebCount, 14);
    }
    lib = saved;
    ColumnEditor = ColumnEditorState{};
}

// Runs the editor's apply and recheck against real files in a temporary folder, opened under the
// file numbers the program uses. Member 1 is a 40 x 60 column whose bars are in record 1 of the
// SMX file; record 2 is there to show a write that lands on the wrong member.
class ColumnApplyFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::Model.ColumnTable[1] = model::ColumnEntry{};
        model::Model.ColumnTable[1].Number = 1001;
        model::Model.ColumnTable[1].SizeX = 40;
        model::Model.ColumnTable[1].SizeY = 60;
        model::Model.ColumnCount = 1;
        model::Model.ColumnDivisor = 1000;
        // Set again before each test because the tests share this global, and the flag copy test
        // leaves it at 0.4.
        DesignSettings.GroundAccelerationCoefficient = 0;
        smxPath = dir.File("P.SMX");
        pmxPath = dir.File("P.PMX");
        std::string smx;
        for (int k = 1; k <= 2; ++k) {
            VR r;
            for (int c = 1; c <= 3; ++c) {
                // Each value encodes its case and record: case 3 of record 2 holds 302, case 1 of
                // record 1 holds 101. Records mixed up by a write therefore show in the byte
                // comparisons.
                r.Set(VR::CaseAxialForceX(c), 100.0f * c + k);
                r.Set(VR::CaseMajorMomentX(c), 10.0f * c + k);
            }
            r.Set(VR::MainBarCount, std::int16_t{3});
            r.Set(VR::MainBarDiameter, std::int16_t{16});
            smx.append(reinterpret_cast<const char*>(r.data()), VR::Size);
        }
        testing_support::WriteFile(smxPath, smx);
        // Forty filler records stand for lines of other members. Appended lines must then start at
        // record 41, and any change to the filler is visible.
        std::string pmx(40 * model::PmxRecord::Size, '\x05');
        testing_support::WriteFile(pmxPath, pmx);
        // Both files are complete on disk before they are opened, and the record size given here
        // is what turns a record number, counted from 1, into a position in the file.
        rt::Open(model::VerticalRebarFileNo, smxPath, rt::OpenMode::Random, VR::Size);
        rt::Open(model::PmxFileNo, pmxPath, rt::OpenMode::Random, model::PmxRecord::Size);
        ColumnEditor = ColumnEditorState{};
        ColumnEditor.CurrentMemberKind = 3;
        ColumnEditor.CurrentMemberNumber = 1;
        ColumnEditor.SectionKindNow = 1;
    }
    // Several tests have already closed one or both of these numbers to read the files from disk,
    // so a second close of the same number has to be harmless.
    void TearDown() override {
        rt::Close(model::VerticalRebarFileNo);
        rt::Close(model::PmxFileNo);
        ColumnBars = ColumnBarState{};
    }
    // Flushes the SMX file only. For the PMX path the result is complete only while nothing has
    // been put to that file, so take its bytes before the apply, and close the file before reading
    // it afterwards.
    std::string Bytes(const std::string& path) {
        rt::Files.Flush(model::VerticalRebarFileNo);
        return testing_support::ReadFile(path);
    }
    testing_support::TempFolder dir;
    std::string smxPath, pmxPath;
};

// RefreshMemberChecks must take the flags from the member's own record in the file. The shared
// work buffer is given 7 and record 2 holds 5, so a copy of 7 would mean that the buffer left by
// another member was used.
TEST_F(ColumnApplyFilesTest, RecheckCopiesTheFlagsOfTheColumnsOwnRecord) {
    model::Model.ColumnTable[2] = model::Model.ColumnTable[1];
    model::Model.ColumnCount = 2;
    model::Model.HighDuctility = 0.5f;  // neither check runs
    DesignSettings.GroundAccelerationCoefficient = 0.4f;
    VR own;
    // Read, change one field, write back: the other fields of record 2 keep what SetUp stored.
    rt::Get(model::VerticalRebarFileNo, 2, own);
    own.Set(VR::CheckFlags, std::int16_t{5});
    rt::Put(model::VerticalRebarFileNo, 2, own);
    model::WorkBuffers.Rebar[0].Set(VR::CheckFlags, std::int16_t{7});  // another member's record
    model::PreparedMembers.Columns[2].RebarFlagCopy = 0;
    ColumnEditor.CurrentMemberNumber = 2;
    RefreshMemberChecks();
    EXPECT_EQ(model::PreparedMembers.Columns[2].RebarFlagCopy, 5);
    model::Model.HighDuctility = 0;
    model::WorkBuffers.Rebar[0] = VR{};
}

TEST_F(ColumnApplyFilesTest, RecheckRebuildsTheSolidOnTheWholeFlagWord) {
    // The flag word is 16 bits: a column failing only confinement carries
    // 256, whose low byte is 0. From a copy of 0 the word 256 differs, so the
    // solid is built again and marked; the same word again changes nothing.
    model::Model.ColumnTable[2] = model::Model.ColumnTable[1];
    model::Model.ColumnCount = 2;
    model::Model.HighDuctility = 0.5f;  // neither check runs
    DesignSettings.GroundAccelerationCoefficient = 0.4f;
    // Clears the derived data, so the flag copy that the recheck compares with starts from 0.
    model::PreparedMembers.Columns[2] = model::ColumnDerived{};
    VR own;
    rt::Get(model::VerticalRebarFileNo, 2, own);
    own.Set(VR::CheckFlags, std::int16_t{256});
    rt::Put(model::VerticalRebarFileNo, 2, own);
    ScopedGlRecorder gl;
    View3D = View3DState{};
    Scene = Scene3DState{};
    View3D.View3DOpened = 1;
    View3D.Visible = true;
    ListAt(7).Insufficient = false;
    MemberListIds = MemberListIdTables{};
    // The table is indexed by column number from 1, so columns 1 and 2 need three places. Column 2
    // is given display list 7, which is why the mark is looked for on list 7.
    MemberListIds.Column.assign(3, 0);
    MemberListIds.Column[2] = 7;
    ColumnEditor.CurrentMemberNumber = 2;
    RefreshMemberChecks();
    EXPECT_EQ(View3D.RedrawRequests, 1);
    EXPECT_TRUE(ListAt(7).Insufficient);
    // The first call stored 256 as the copy. The word read now equals it, so no second redraw is
    // requested.
    RefreshMemberChecks();
    EXPECT_EQ(View3D.RedrawRequests, 1);
    View3D = View3DState{};
    Scene = Scene3DState{};
    MemberListIds = MemberListIdTables{};
    model::Model.HighDuctility = 0;
    DesignSettings.GroundAccelerationCoefficient = 0;
}

// The main bars provide 6 of 20 cm², far below the limit, so the apply stops with result 1 before
// either file is touched. The note kept in the editor state is the text that belongs to that
// result.
TEST_F(ColumnApplyFilesTest, RefusedApplyWritesNothingAndLeavesANote) {
    const std::string before = Bytes(smxPath), pmxBefore = Bytes(pmxPath);
    ColumnEditorState& e = ColumnEditor;
    e.EditMainRequired = 20, e.EditMainProvided = 6;  // main bars short
    e.EditMainCount = 3, e.EditMainDia = 16;
    const ApplyOutcome o = ApplyColumnEditChecked();
    EXPECT_TRUE(o.Refused);
    EXPECT_FALSE(o.Written);
    EXPECT_EQ(o.Result, 1);
    EXPECT_EQ(e.ApplyNote, RefusedApplyNote(1));
    EXPECT_FALSE(e.ApplyNote.empty());
    // Closing first brings any buffered write to disk. Without it, a record written by mistake
    // could be missed by the comparison below.
    rt::Close(model::VerticalRebarFileNo);
    rt::Close(model::PmxFileNo);
    EXPECT_EQ(testing_support::ReadFile(smxPath), before);
    EXPECT_EQ(testing_support::ReadFile(pmxPath), pmxBefore);
}

// Follows an accepted edit into the file: the bar fields of record 1 take the editor's values,
// while its design forces and the whole of record 2 keep their bytes.
TEST_F(ColumnApplyFilesTest, AcceptedApplyWritesTheBarFieldsOfItsOwnRecordOnly) {
    const std::string before = Bytes(smxPath);
    ColumnEditorState& e = ColumnEditor;
    e.EditMainRequired = 10, e.EditMainProvided = 12;
    e.EditMainCount = 4, e.EditMainDia = 20, e.EditWebCount = 2, e.EditWebDia = 14;
    e.EditTieDia = 10, e.EditTieSpacing = 15, e.EditTieDenseSpacing = 15;  // one spacing: no dense spacing stored
    e.EditTieBarsX = 1, e.EditTieBarsY = 2;
    // Three wraps with product 0 are stored as they are, but the performance code stays 0, since
    // it needs both a wrap count and a product.
    e.ZurWraps = 3, e.ZurProduct = 0;
    // An existing building with ZUR products: the lists' choice is stored.
    model::Model.OptionBit1 = 1;
    model::BarLibraries.ZurCount = 2;
    const ApplyOutcome o = ApplyColumnEditChecked();
    // The globals are put back before the checks because ASSERT_EQ below leaves the test at once
    // when it fails, and later tests would inherit the ZUR switch.
    model::Model.OptionBit1 = 0;
    model::BarLibraries = model::BarLibraryState{};
    EXPECT_TRUE(o.Written);
    EXPECT_FALSE(o.Refused);
    rt::Close(model::VerticalRebarFileNo);
    const std::string after = testing_support::ReadFile(smxPath);
    ASSERT_EQ(after.size(), before.size());
    // From one record size onwards the bytes belong to record 2, so this compares everything
    // behind the edited record.
    EXPECT_EQ(after.substr(VR::Size), before.substr(VR::Size));  // record 2 untouched
    VR r;
    std::memcpy(r.data(), after.data(), VR::Size);
    EXPECT_EQ(r.Get(VR::MainBarCount), 4);
    EXPECT_EQ(r.Get(VR::MainBarDiameter), 20);
    EXPECT_EQ(r.Get(VR::WebBarCount), 2);
    EXPECT_EQ(r.Get(VR::WebBarCode), 14);
    EXPECT_EQ(r.Get(VR::TieDiameter), 10);
    EXPECT_EQ(r.Get(VR::TieSpacing), 15);
    EXPECT_EQ(r.Get(VR::TieSpacingConfined), 0);
    EXPECT_EQ(r.Get(VR::ExtraLegsX), 1);
    EXPECT_EQ(r.Get(VR::ExtraLegsY), 2);
    EXPECT_EQ(r.Get(VR::ZurLayers), 3);
    EXPECT_EQ(r.Get(VR::ZurProduct), 0);
    EXPECT_EQ(model::Model.ColumnTable[1].PerformanceCode, 0);  // a wrap needs both
    // The forces and moments of the design cases stay as they were.
    EXPECT_EQ(after.substr(0, 72), before.substr(0, 72));
}

// The wrap fields are written from the ZUR lists only while the project
// offers ZUR; otherwise, or when a list has no selection, 0 wraps and
// product 0 are stored, whatever the record held before.
TEST_F(ColumnApplyFilesTest, ZurFieldsAreTheListsChoiceOnlyWhileOffered) {
    struct Case {
        std::int32_t zurSwitch, usage, wraps, product;
        int storedWraps, storedProduct;
        float code;
    } cases[] = {
        {0, 1, 2, 3, 0, 0, 0},    // a new building: no wrap, the library's word aside
        {1, 0, 2, 3, 2, 3, 203},  // offered: 2 x 100 + 3
        {1, 1, -1, 3, 0, 0, 0},   // no wrap selected: both 0
    };
    // The order of the cases matters, as all of them write to record 1. The second stores 2 wraps
    // of product 3, so the zeros expected from the third also show that an earlier choice is
    // cleared, not just left out.
    for (const Case& c : cases) {
        model::Model.OptionBit1 = c.zurSwitch;
        model::BarLibraries.ZurCount = 4;
        model::BarLibraries.ZurUsageMask = c.usage;
        ColumnEditorState& e = ColumnEditor;
        e.EditMainRequired = 10, e.EditMainProvided = 12;
        e.EditMainCount = 4, e.EditMainDia = 20;
        e.EditTieDia = 10, e.EditTieSpacing = 15;
        // A selection of -1 means that nothing is chosen in that list. One such list is enough to
        // store 0 for both fields, even with product 3 chosen in the other.
        e.ZurWraps = c.wraps, e.ZurProduct = c.product;
        const ApplyOutcome o = ApplyColumnEditChecked();
        ASSERT_TRUE(o.Written) << c.zurSwitch << c.wraps;
        VR r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        EXPECT_EQ(r.Get(VR::ZurLayers), c.storedWraps) << c.zurSwitch << c.wraps;
        EXPECT_EQ(r.Get(VR::ZurProduct), c.storedProduct) << c.zurSwitch << c.wraps;
        EXPECT_FLOAT_EQ(model::Model.ColumnTable[1].PerformanceCode, c.code) << c.zurSwitch << c.wraps;
    }
    model::Model.OptionBit1 = 0;
    model::BarLibraries = model::BarLibraryState{};
}

TEST_F(ColumnApplyFilesTest, AWallLikeBaseColumnStoresItsBaseCapacitiesUnderTheNewCodes) {
    // A wall-like column (wall direction 1) with no column below: after the
    // write its base capacities replace what the record held, under the codes
    // that keep them (TBDY2018, IBC2015, ASCE7) only.
    const std::string colPath = dir.File("P.COL");
    model::VerticalMemberRecord col;
    col.Set(model::VerticalMemberRecord::WallDirection, std::int16_t{1});
    col.Set(model::VerticalMemberRecord::MemberBelow, std::int16_t{0});
    testing_support::WriteFile(colPath, std::string(reinterpret_cast<const char*>(col.data()), col.Size));
    // The apply looks up the wall direction and the member below in this file. SetUp does not open
    // it, so the test opens it and closes it again itself.
    rt::Open(model::ColumnFileNo, colPath, rt::OpenMode::Random, col.Size);
    // The options' seismic code decides: 5 (TDY2007) keeps none, 8 (IBC2015) keeps them.
    const double kept = model::Options.Value[22][3];
    for (const std::int32_t flag : {0, 1}) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        // 777 is a marker put back in each round. If it is still there after the apply, the
        // capacities were not written; any other value means that they were. The size of the
        // capacity is not tested here.
        r.Set(VR::WallCapacityX, 777.0f);
        r.Set(VR::WallCapacityY, 777.0f);
        rt::Put(model::VerticalRebarFileNo, 1, r);
        model::Options.Value[22][3] = flag == 1 ? 8 : 5;
        ColumnEditorState& e = ColumnEditor;
        e.EditMainRequired = 10, e.EditMainProvided = 12;
        e.EditMainCount = 4, e.EditMainDia = 20;
        e.EditTieDia = 10, e.EditTieSpacing = 15;
        const ApplyOutcome o = ApplyColumnEditChecked();
        ASSERT_TRUE(o.Written) << flag;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        if (flag == 1) {
            EXPECT_NE(r.Get(VR::WallCapacityX), 777.0f);
            EXPECT_NE(r.Get(VR::WallCapacityY), 777.0f);
        } else {
            EXPECT_EQ(r.Get(VR::WallCapacityX), 777.0f);
            EXPECT_EQ(r.Get(VR::WallCapacityY), 777.0f);
        }
    }
    model::Options.Value[22][3] = kept;
    rt::Close(model::ColumnFileNo);
}

// Lines that have no record number yet get new records at the end of the PMX file, 41 to 43 behind
// the 40 present, and each line remembers its number, so a later apply can write to the same
// place.
TEST_F(ColumnApplyFilesTest, PolygonLinesWithoutRecordsAreAppended) {
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 3;
    ColumnBars = ColumnBarState{};
    for (int i = 0; i < 3; ++i) {
        ColumnBarLine l;
        l.Code = i + 1;
        l.Diameter = 16;
        l.Bars = 3 + i;
        l.X1 = 10.0 * i, l.Y1 = 1, l.X2 = 10.0 * i + 5, l.Y2 = 2;
        // A fresh state already has an unused element 0, so the three pushed lines stand at index
        // 1 to 3, as the checks below read them.
        ColumnBars.BarLines.push_back(l);
    }
    const std::string pmxBefore = Bytes(pmxPath);
    const ApplyOutcome o = ApplyColumnEditChecked();
    EXPECT_TRUE(o.Written);
    rt::Close(model::PmxFileNo);
    const std::string after = testing_support::ReadFile(pmxPath);
    ASSERT_EQ(after.size(), 43 * model::PmxRecord::Size);
    EXPECT_EQ(after.substr(0, pmxBefore.size()), pmxBefore);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ColumnBars.BarLines[static_cast<std::size_t>(i + 1)].Record, 41 + i);
        model::PmxRecord p;
        // Record numbers count from 1 but file offsets from 0, so record 41 begins behind 40 whole
        // records.
        std::memcpy(p.data(), after.data() + (40 + i) * model::PmxRecord::Size, model::PmxRecord::Size);
        EXPECT_EQ(p.Get(model::PmxRecord::Member), 1);
        EXPECT_EQ(p.Get(model::PmxRecord::LineCode), i + 1);
        EXPECT_EQ(p.Get(model::PmxRecord::BarCount), 3 + i);
        // The B point of the record is the second end of the line: X2 is 5, 15 and 25 for the
        // three lines.
        EXPECT_FLOAT_EQ(p.Get(model::PmxRecord::BX), 10.0f * i + 5);
    }
    // The total bar area goes into the six required-area fields.
    rt::Close(model::VerticalRebarFileNo);
    VR r;
    const std::string smx = testing_support::ReadFile(smxPath);
    std::memcpy(r.data(), smx.data(), VR::Size);
    // 3 + 4 + 5 = 12 bars of 16 mm give 12 x 256 / 127.3 = 24.13 cm². Of the six fields, the first
    // X case and the last Y case are checked.
    EXPECT_NEAR(r.Get(VR::CaseSteelAreaX(1)), 12 * 16 * 16 / 127.3, 1e-3);
    EXPECT_NEAR(r.Get(VR::CaseSteelAreaY(3)), 12 * 16 * 16 / 127.3, 1e-3);
}

// A polygon section is written and checked, but not read again for base
// capacities: under a code that keeps them (8) a wall-like polygon column's
// record keeps what it held in those fields.
TEST_F(ColumnApplyFilesTest, APolygonSectionIsNotReadAgainForBaseCapacities) {
    const std::string colPath = dir.File("P.COL");
    model::VerticalMemberRecord col;
    col.Set(model::VerticalMemberRecord::WallDirection, std::int16_t{1});
    col.Set(model::VerticalMemberRecord::MemberBelow, std::int16_t{0});
    testing_support::WriteFile(colPath, std::string(reinterpret_cast<const char*>(col.data()), col.Size));
    rt::Open(model::ColumnFileNo, colPath, rt::OpenMode::Random, col.Size);
    const double kept = model::Options.Value[22][3];
    model::Options.Value[22][3] = 8;
    VR r;
    rt::Get(model::VerticalRebarFileNo, 1, r);
    r.Set(VR::WallCapacityX, 777.0f);
    r.Set(VR::WallCapacityY, 777.0f);
    rt::Put(model::VerticalRebarFileNo, 1, r);
    ColumnEditorState& e = ColumnEditor;
    e.SectionKindNow = 3;
    e.EditTieDia = 10, e.EditTieSpacing = 15;
    ColumnBars = ColumnBarState{};
    for (int i = 0; i < 4; ++i) {
        ColumnBarLine l;
        l.Code = i + 1;
        l.Diameter = 16;
        l.Bars = 3;
        // Odd codes run up the left side and even codes up the right, 2.5 cm inside the faces of
        // the 40 x 60 column.
        l.X1 = i % 2 ? 17.5 : -17.5, l.Y1 = -27.5, l.X2 = l.X1, l.Y2 = 27.5;
        ColumnBars.BarLines.push_back(l);
    }
    const ApplyOutcome o = ApplyColumnEditChecked();
    // This has to hold for the test to mean anything: a refused apply would leave the 777 markers
    // in place too.
    EXPECT_TRUE(o.Written);
    rt::Get(model::VerticalRebarFileNo, 1, r);
    EXPECT_EQ(r.Get(VR::WallCapacityX), 777.0f);
    EXPECT_EQ(r.Get(VR::WallCapacityY), 777.0f);
    model::Options.Value[22][3] = kept;
    rt::Close(model::ColumnFileNo);
}

// The same editor state is loaded twice, first from a record and then with a null pointer, which
// stands for a read that failed. The second load must clear every value taken from the first
// record, or one member's bars could be applied to the next.
TEST(EditorSetupTest, AFailedRecordReadLeavesTheValuesOut) {
    ColumnEditorState e;
    model::ColumnEntry c;
    c.SizeX = 40, c.SizeY = 60;
    VR r;
    r.Set(VR::MainBarCount, std::int16_t{6});
    r.Set(VR::MainBarDiameter, std::int16_t{20});
    r.Set(VR::TieDiameter, std::int16_t{10});
    r.Set(VR::TieSpacingConfined, std::int16_t{8});
    r.Set(VR::TieSpacing, std::int16_t{15});
    LoadColumnEditorValues(e, c, 1, 0, &r, 3.0);
    EXPECT_FLOAT_EQ(e.EditMainCount, 6);
    EXPECT_FLOAT_EQ(e.EditTieDenseSpacing, 8);
    EXPECT_TRUE(e.RecordRead);
    // The next member's record cannot be read: nothing of the last one stays.
    LoadColumnEditorValues(e, c, 1, 0, nullptr, 3.0);
    EXPECT_FALSE(e.RecordRead);
    EXPECT_FLOAT_EQ(e.EditMainCount, 0);
    EXPECT_FLOAT_EQ(e.EditMainDia, 0);
    EXPECT_FLOAT_EQ(e.EditTieDia, 0);
    EXPECT_FLOAT_EQ(e.EditTieDenseSpacing, 0);
    // The height comes from the last argument, 3.0 m turned into 300 cm, and not from the record,
    // so it is set even when the read failed.
    EXPECT_FLOAT_EQ(e.EditHeightCm, 300);
}

TEST(EditorSetupTest, ColumnLegsAndHoopCodes) {
    struct Case {
        int bx, by, legs;
    };
    for (const Case c : {Case{40, 40, 4}, Case{30, 70, 3}, Case{25, 30, 4}}) {
        ColumnEditorState e;
        model::ColumnEntry col;
        col.SizeX = static_cast<std::int16_t>(c.bx), col.SizeY = static_cast<std::int16_t>(c.by);
        // No record is passed, so the number of legs follows from the section sizes alone.
        LoadColumnEditorValues(e, col, 1, 0, nullptr, 3.0);
        EXPECT_EQ(e.EditLegs[0], c.legs) << c.bx << "x" << c.by;
    }
    ColumnEditorState e;
    // The hoop code holds two digits. With the first side the shorter (30 x 50), the tens digit 2
    // goes to EditHoops1 and the units digit 3 to EditHoops2; on a 50 x 30 section they change
    // places.
    DecodeHoops(e, 30, 50, 23);
    EXPECT_EQ(e.EditHoops1, 2);
    EXPECT_EQ(e.EditHoops2, 3);
    DecodeHoops(e, 50, 30, 23);
    EXPECT_EQ(e.EditHoops2, 2);
    EXPECT_EQ(e.EditHoops1, 3);
    // The state still holds 3 and 2 from the call above, so a sum of 0 shows that the decoder
    // resets the counts when it cannot tell the sides apart.
    DecodeHoops(e, 30, 30, 23);  // square, no edge direction: both 0
    EXPECT_EQ(e.EditHoops1 + e.EditHoops2, 0);
}

// Loads a panel into a state last used for a polygon column. Kind, section kind, dense spacing and
// shear demand must all be replaced, since the panel would otherwise be drawn and checked with the
// column's values.
TEST(EditorSetupTest, PanelSetsItsOwnSectionKindDenseSpacingAndShearDemand) {
    ColumnEditorState e;
    // A polygon column was open with a dense spacing and a shear demand.
    e.SectionKindNow = 3;
    e.EditTieDenseSpacing = 7;
    e.AswRequired = 9;
    e.CurrentMemberKind = 3;
    VR r;
    r.Set(VR::CaseSteelAreaX(1), 4.0f);
    r.Set(VR::CaseSteelAreaY(1), 6.0f);
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    // The flag true exchanges the two stored areas: the main bars get the Y value 6 and the web
    // the X value 4. With false, as in the next call, the main bars get the X value 4. The last
    // argument goes straight into the shear demand.
    LoadPanelEditorValues(e, &r, 25, 300, 365, true, 1.5f);
    EXPECT_EQ(e.CurrentMemberKind, 2);
    EXPECT_EQ(e.SectionKindNow, 1);
    EXPECT_FLOAT_EQ(e.EditTieDenseSpacing, 0);
    EXPECT_FLOAT_EQ(e.AswRequired, 1.5f);
    EXPECT_FLOAT_EQ(e.EditMainRequired, 6);  // first axis family: exchanged
    EXPECT_FLOAT_EQ(e.EditWebRequired, 4);
    EXPECT_FLOAT_EQ(e.EditTieSpacing, 20);   // a stored 0 shows as 20
    LoadPanelEditorValues(e, &r, 25, 300, 365, false, 0);
    EXPECT_FLOAT_EQ(e.EditMainRequired, 4);
    // The stored area is still 4, so the 0 expected below comes from the missing end-zone bars and
    // not from the demand.
    r.Set(VR::MainBarCount, std::int16_t{0});
    LoadPanelEditorValues(e, &r, 25, 300, 365, false, 0);
    EXPECT_FLOAT_EQ(e.EditMainRequired, 0);  // no end-zone bars, no requirement
}

}  // namespace
}  // namespace virmon
