// The shear-wall to diaphragm transfer chapter on the demo project's
// shear-wall panels: golden files reviewed by hand, one face's capacity and
// one demand worked by hand, the cases without a table, and the box of the
// combined chapters that reaches it.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/wall_effect/wall_contacts.h"
#include "dralip/chapters/wall_effect/wall_diaphragm_check.h"
#include "dralip/engine/chapter_registry.h"
#include "engineering/design/slab_links.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "wall_effect_fixture.h"

namespace dralip::test {
namespace {

using namespace wall_effect;

class WallDiaphragmCheckTest : public WallEffectFixture {
protected:
    demo::BuildingSpec Spec() const override { return demo::BuildingSpec{}; }
    std::string Text() { return PrintText(PrintWallDiaphragmCheck); }
};

TEST_F(WallDiaphragmCheckTest, TurkishTextFile) { ExpectGolden(Keep(Text(), "WALLDIA_TR.PRN"), "wall_diaphragm_tr.PRN"); }

TEST_F(WallDiaphragmCheckTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Keep(Text(), "WALLDIA_EN.PRN"), "wall_diaphragm_en.PRN");
}

TEST_F(WallDiaphragmCheckTest, GraphicPageFile) {
    ExpectGolden(Keep(PrintGraphic(PrintWallDiaphragmCheck), "WALLDIA.GPR"), "wall_diaphragm_tr.GPR");
}

// The printer pages (a PDF file read back by pdftotext): the title, a
// table row and the face numbers of the sketches.
TEST_F(WallDiaphragmCheckTest, PrinterPagesInAPdfFile) {
    const std::string pdf = dir.File("WALLDIA.pdf");
    print::ProgramPrinter().UsePdfFile(pdf);
    Engine.OutputMode = OutputPrinter;
    PrintWallDiaphragmCheck();
    print::ProgramPrinter().EndDoc();
    if (const char* keep = std::getenv("ZOV_KEEP_PDF"))
        std::filesystem::copy_file(pdf, std::string(keep) + "/wall_diaphragm.pdf", std::filesystem::copy_options::overwrite_existing);
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("PERDE-DIYAFRAM KESME"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("panel-diyafram deprem kesme yukleri"), std::string::npos);
    EXPECT_NE(CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null").find("Pages:"), std::string::npos);
    print::ProgramPrinter().UsePdfFile("/tmp/zov-unused.pdf");
}

// Box 18 of the combined chapters reaches the chapter by its name.
TEST_F(WallDiaphragmCheckTest, TheCombinedChaptersBoxReachesIt) {
    RegisterWallEffectChapters();
    const std::string t = PrintText([] { RunChapter("PrintWallDiaphragmShear"); });
    EXPECT_NE(t.find("PERDE-DIYAFRAM KESME"), std::string::npos) << t.substr(0, 300);
}

// The blocks without a table: a panel whose slabs are stairs has no
// shear-wall to slab connection; one touching a fill slab (kind 4) beside a
// connected slab is not checked at the filling edge. D = 1 and a member not
// connected to the floor diaphragm give their lines.
TEST_F(WallDiaphragmCheckTest, BlocksWithoutATableAndTheirNotes) {
    model::ProjectModel& m = model::Model;
    const auto block = [this]() { return PrintText([] { PrintWallTransferBlock(1, 1); }); };
    m.FloorTable[1].V25 = m.FloorTable[2].V25 = 1;
    std::string t = block();
    EXPECT_NE(t.find("panel-diyafram deprem kesme kontrolu:"), std::string::npos) << t;
    EXPECT_NE(t.find("transfer kontrolu yap"), std::string::npos);
    EXPECT_EQ(t.find("Yuzey"), std::string::npos);
    m.FloorTable[2].V25 = 4;
    m.FloorTable[1].V25 = 0;
    t = block();
    EXPECT_NE(t.find("Dolgu kenar"), std::string::npos) << t;
    EXPECT_EQ(t.find("Yuzey"), std::string::npos);
    m.FloorTable[2].V25 = 0;
    m.Setting11_1 = 1;
    t = block();
    EXPECT_NE(t.find("D=1 al"), std::string::npos) << t;
    EXPECT_EQ(t.find("rijitlik azaltmas"), std::string::npos);
    EXPECT_NE(t.find("Yuzey"), std::string::npos);
    // The note of a panel off the floor diaphragm: bit value 1 of its flags
    // word (the one the viewer's stiffness reduction sets), no other field.
    m.BeamTable[1].V20 = 1;
    EXPECT_EQ(block().find("rijitlik azaltmas"), std::string::npos);
    m.BeamTable[1].V20 = 0;
    m.BeamTable[1].V25 |= 1;
    EXPECT_NE(block().find("rijitlik azaltmas"), std::string::npos);
}

// The long face of the first panel worked by hand: slab 1 along the panel's inner
// face, d = 15 cm over L = 4.68 m at 0 degrees, so Vcx = 0.15 x 4.68 x fctd
// x 10 and Vcy = 0; the bar terms come from the contact capacity.
TEST_F(WallDiaphragmCheckTest, OneFaceWorkedByHand) {
    WallContacts c = FindWallContacts(1, 1);
    // The long face of slab 1 (the corner pieces of 1 cm before it stand
    // as their own faces).
    std::size_t i = 0;
    while (i < c.Faces.size() && !(c.Faces[i].Member == 1 && c.Faces[i].R2 - c.Faces[i].R1 > 1)) ++i;
    ASSERT_LT(i, c.Faces.size());
    ContactRecord& f = c.Faces[i];
    ASSERT_EQ(f.Depth, 15);
    ASSERT_NEAR(f.R2 - f.R1, 4.68, 1e-4);
    common::SetElementMaterial(model::Model.BeamTable[1].MaterialNumber);
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fctd = 1.106 * std::sqrt(fck) / common::MaterialFactor(5);
    float outX = 0, outY = 0;
    std::int32_t edge = 0;
    ContactTransferCapacity(i, c.Faces, outX, outY, edge);
    const double vxr = 0.15 * 4.68 * fctd * 10 + outX;
    const std::string t = Text();
    char want[64];
    std::snprintf(want, sizeof want, "%7.1f  \xA1%7.1f  \xA1", vxr, static_cast<double>(outY));
    EXPECT_NE(t.find(want), std::string::npos) << want << " fck " << fck;
}

// The demo with its structural walls (a wall modelled as a column on the
// back right line) under TBDY2018: the wall-column blocks, the D lines of
// the basement storey and of the storeys above it.
class WallColumnDiaphragmTest : public WallDiaphragmCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        return s;
    }
};

TEST_F(WallColumnDiaphragmTest, TurkishTextFileUnderTheCodeOf2018) {
    model::Options.Value[22][3] = 6;
    model::Model.Setting11_1 = 3;
    ExpectGolden(Keep(Text(), "WALLCOL_TR.PRN"), "wall_diaphragm_2018_tr.PRN");
}

// A wall column off the floor diaphragm: bit value 1 of the column's flags
// word gives its block the stiffness note; its other option value does not.
TEST_F(WallColumnDiaphragmTest, TheStiffnessNoteFollowsTheColumnsFlags) {
    model::ProjectModel& m = model::Model;
    std::int32_t wall = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal && wall == 0; ++c)
        if (IsWallColumn(c) && !FindWallContacts(c, 0).Degenerate && FindWallContacts(c, 0).ConnectedSlabs > 0 &&
            !FindWallContacts(c, 0).FillSlab)
            wall = c;
    ASSERT_GT(wall, 0);
    const auto block = [wall, this]() { return PrintText([wall] { PrintWallTransferBlock(wall, 0); }); };
    m.ColumnTable[wall].V15 = 0;
    m.ColumnTable[wall].V10 = 1;
    std::string t = block();
    ASSERT_NE(t.find("Yuzey"), std::string::npos) << t;
    EXPECT_EQ(t.find("rijitlik azaltmas"), std::string::npos) << t;
    m.ColumnTable[wall].V10 = 0;
    m.ColumnTable[wall].V15 = 1;
    EXPECT_NE(block().find("rijitlik azaltmas"), std::string::npos);
}

// A wall column meets the slabs at its own top level: one a metre above
// its storey's floor level leaves the slabs of the storey unconnected when
// their diaphragm falls short of the threshold area (here each slab alone,
// without neighbours, against a threshold it cannot reach).
TEST_F(WallColumnDiaphragmTest, TheSlabsMeetTheColumnAtItsOwnTopLevel) {
    model::ProjectModel& m = model::Model;
    std::int32_t wall = 0;
    for (std::int32_t c = 1; c <= m.ColumnTotal && wall == 0; ++c)
        if (IsWallColumn(c) && FindWallContacts(c, 0).ConnectedSlabs > 0) wall = c;
    ASSERT_GT(wall, 0);
    const std::int32_t storey = m.ColumnTable[wall].Number / m.ColumnDivisor;
    const float level = m.StoreyTable[storey].Level;
    for (std::int32_t row = 0; row <= 1111; ++row) model::SeismicResults.StoreyArea[row] = 1e7f;
    engineering::SlabLinks = engineering::SlabLinkState{};
    m.ColumnTable[wall].V22 = level + 1;
    EXPECT_EQ(FindWallContacts(wall, 0).ConnectedSlabs, 0);
    m.ColumnTable[wall].V22 = level;
    EXPECT_GT(FindWallContacts(wall, 0).ConnectedSlabs, 0);
}

TEST_F(WallColumnDiaphragmTest, EnglishTextFileUnderTheCodeOf2018) {
    common::Language.EnglishFlag = 1;
    model::Options.Value[22][3] = 6;
    model::Model.Setting11_1 = 3;  // the project's overstrength factor D
    ExpectGolden(Keep(Text(), "WALLCOL_EN.PRN"), "wall_diaphragm_2018_en.PRN");
}

// A building whose only wall is the L-shaped polygon wall the reader
// appends after the plain columns: the chapter is printed, with its block.
class PolygonWallDiaphragmTest : public WallDiaphragmCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        s.polygonWall = true;
        return s;
    }
};

TEST_F(PolygonWallDiaphragmTest, ThePolygonWallAloneIsChecked) {
    model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTotal, m.ColumnCount + 1);
    // No panel and no plain wall column.
    for (std::int32_t b = 1; b <= m.BeamCount; ++b) m.BeamTable[b].V15 = 0;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c, r);
        r.Set(model::VerticalMemberRecord::WallDirection, std::int16_t{0});
        rt::Put(model::ColumnFileNo, c, r);
    }
    model::VerticalMemberRecord wall;
    rt::Get(model::ColumnFileNo, m.ColumnTotal, wall);
    ASSERT_GT(wall.Get(model::VerticalMemberRecord::WallDirection), 0);
    const std::string text = Text();
    EXPECT_NE(text.find("PERDE-DIYAFRAM KESME"), std::string::npos) << text;
}

}  // namespace
}  // namespace dralip::test
