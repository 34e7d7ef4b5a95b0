// The shear-wall to diaphragm transfer chapter on the demo project's
// shear-wall panels: golden files reviewed by hand, one face's capacity and
// one demand worked by hand, the cases without a table, and the box of the
// combined chapters that reaches it.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/wall_effect/contact_capacity.h"
#include "dralip/chapters/wall_effect/record_reads.h"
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
// the basement storey and of the storeys above it. With the members of
// demo transferFaults: the long top-storey wall S303 whose inner face meets
// slab D301, nothing over the stair D302, then slab D303 with beam K314
// inside its stretch (each stretch once, no unsplit D303 face beside its
// pieces), and beam K204 between both end columns of panel P201, which
// meets the panel with its first end (the first end's bars in its last face).
class WallColumnDiaphragmTest : public WallDiaphragmCheckTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.structuralWalls = true;
        s.transferFaults = true;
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

// The member's index by its label ("S303", "P201", "K204"); 0 when none.
std::int32_t ColumnNamed(const std::string& label) {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c)
        if (common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor) == label) return c;
    return 0;
}
std::int32_t SlabNamed(const std::string& label) {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t k = 1; k <= m.FloorCount; ++k)
        if (common::ElementLetter("D") + column_wall::MemberLabel(m.FloorTable[k].Number, m.SlabDivisor) == label) return k;
    return 0;
}
std::int32_t BeamNamed(const std::string& letter, const std::string& label) {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t b = 1; b <= m.BeamCount; ++b)
        if (common::ElementLetter(letter) + column_wall::MemberLabel(m.BeamTable[b].Number, m.BeamDivisor) == label) return b;
    return 0;
}

// The long wall S303 along the front of the top storey: along its inner
// face slab D301, then nothing over the stair D302, then slab D303 with beam
// K314 inside its stretch. Each stretch counts once: the thicker beam takes
// its 30 cm out of the slab's face and the slab keeps the rest on both sides
// of it; no unsplit D303 face stands beside its pieces (the gap between
// D301 and D303 gave the slab's own place no piece).
TEST_F(WallColumnDiaphragmTest, AGapAlongTheWallCountsEachStretchOnce) {
    const std::int32_t wall = ColumnNamed("S303");
    const std::int32_t d301 = SlabNamed("D301"), d303 = SlabNamed("D303"), k314 = BeamNamed("K", "K314");
    ASSERT_GT(wall, 0);
    ASSERT_GT(k314, 0);
    ASSERT_GT(d301, 0);
    ASSERT_GT(d303, 0);
    ASSERT_EQ(model::Model.FloorTable[SlabNamed("D302")].V25, 1);  // a stair
    const WallContacts c = FindWallContacts(wall, 0);
    // The faces of the inner face's edge, the one D303 lies on.
    std::int32_t edge = 0;
    for (const ContactRecord& f : c.Faces)
        if (f.Member == d303) edge = f.Edge;
    ASSERT_GT(edge, 0);
    std::string faces;
    for (const ContactRecord& f : c.Faces)
        if (f.Edge == edge)
            faces += std::to_string(f.Member) + " " + std::to_string(std::lround(f.R1 * 100)) + "-" +
                     std::to_string(std::lround(f.R2 * 100)) + "; ";
    EXPECT_EQ(faces, std::to_string(d301) + " 0-31; " + std::to_string(d303) + " 531-561; " + std::to_string(10000 + k314) +
                         " 561-591; " + std::to_string(d303) + " 591-1031; ");
}

// Beam K204 lies on the front line between both end columns of panel P201
// (the slab of that bay a stair): the panel takes it as the continuation at
// its first and at its second end, and the beam meets the panel with its
// first end, so its last face (the 1 cm step at the panel's second end
// column) carries the surplus of the beam's first end. With its bars set
// here: top hangers 2 ø12, bent-up 1 ø14, first end 4 ø16, second end
// 2 ø12, 4 cm² required at each end: Asb = (2 x 144 + 196 + 4 x 256) / 127.3
// - 4 = 7.8460 cm² (the second end's would be 2.0644), its force across the
// beam's line in X, 7.8460 x fyd / 1000.
TEST_F(WallColumnDiaphragmTest, ABeamBetweenBothEndColumnsMeetsThePanelWithItsFirstEnd) {
    using K = model::BeamRebarRecord;
    const std::int32_t panel = BeamNamed("P", "P201"), beam = BeamNamed("K", "K204");
    ASSERT_GT(panel, 0);
    ASSERT_GT(beam, 0);
    K k;
    ASSERT_TRUE(ReadRecord(model::BeamRebarFileNo, beam, k));
    const auto bars = [&k](model::I16 count, model::I16 diameter, int n, int d) {
        k.Set(count, static_cast<std::int16_t>(n));
        k.Set(diameter, static_cast<std::int16_t>(d));
    };
    bars(K::TopHangerCount, K::TopHangerDiameter, 2, 12);
    bars(K::BentUpCount, K::BentUpDiameter, 1, 14);
    bars(K::SecondBentUpCount, K::SecondBentUpDiameter, 0, 0);
    bars(K::StartExtraTopCount, K::StartExtraTopDiameter, 4, 16);
    bars(K::EndExtraTopCount, K::EndExtraTopDiameter, 2, 12);
    k.Set(K::AsTopLeft, 4.0f);
    k.Set(K::AsTopRight, 4.0f);
    rt::Put(model::BeamRebarFileNo, beam, k);
    WallContacts c = FindWallContacts(panel, 1);
    std::vector<std::size_t> mine;
    for (std::size_t i = 0; i < c.Faces.size(); ++i)
        if (c.Faces[i].Member == 10000 + beam) mine.push_back(i);
    ASSERT_EQ(mine.size(), 3u);
    // The step, the panel's inner face, the step: only the last face made
    // carries the end.
    EXPECT_EQ(c.Faces[mine[0]].BeamEnd, 0);
    EXPECT_EQ(c.Faces[mine[1]].BeamEnd, 0);
    EXPECT_EQ(c.Faces[mine[2]].BeamEnd, 1);
    common::SetElementMaterial(model::Model.BeamTable[beam].MaterialNumber);
    const double fyd = common::SteelStrength(common::Materials.CurrentSteelClass) / common::Materials.SteelMaterialFactor;
    float outX = 0, outY = 0;
    std::int32_t edge = 0;
    ContactTransferCapacity(mine[2], c.Faces, outX, outY, edge);
    EXPECT_EQ(c.Faces[mine[2]].AsbCode, 1);
    EXPECT_EQ(c.Faces[mine[2]].AsbValue, 785);
    EXPECT_NEAR(outX, 7.8460 * fyd / 1000, 1e-3);
    EXPECT_EQ(outY, 0);
    // The face before it, of no end, takes the second end's bars.
    ContactTransferCapacity(mine[1], c.Faces, outX, outY, edge);
    EXPECT_EQ(c.Faces[mine[1]].AsbValue, 206);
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
