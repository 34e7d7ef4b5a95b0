// The column shear check chapter of the member chapters tab on the demo
// project, to the text file and the graphic page file, checked against
// golden files reviewed by hand; the capacity shear rule on the worked cases
// and the chapter's branches on chosen values.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/joints/column_capacity_shear.h"
#include "dralip/chapters/joints/column_shear_check.h"
#include "dralip/chapters/joints/confinement_check.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/strong_column_joint.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/design/column_shear_strength.h"
#include "engineering/joints/joint_index.h"
#include "joints_fixture.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

using VM = model::VerticalMemberRecord;
using joints::CapacityShearsOf;
using joints::ColumnJointMoments;

// The rule of the end moments and the capacity shears on the worked cases.
TEST(ColumnCapacityShearRule, EndMomentsAndShears) {
    struct Case {
        double Mc, McAbove, MbTop, share, hx, lnX, Mu, Ve;
    };
    const Case cases[] = {
        // Strong columns, share 0.6: the larger of 0.6 x 50 = 30 and 56 / 1.4 = 40.
        {56, 40, 50, 0.6, 0, 3.0, 40, 80 / 3.0},
        // Strong beams: Mc + McAbove = 96 below 1.2 x 100: the column's own over 1.4.
        {56, 40, 100, 0.9, 0, 3.0, 40, 80 / 3.0},
        // Columns just as strong (96 = 1.2 x 80): the beams' share 0.9 x 80 = 72.
        {56, 40, 80, 0.9, 0, 3.0, 72, (72 + 40) / 3.0},
        // No column above (share 0): Mc / 1.4.
        {56, 0, 80, 0, 0, 3.0, 40, 80 / 3.0},
        // A short column of 0.9 m: Mc at both ends, Ve = 2 Mc / 0.9.
        {56, 40, 50, 0.6, 0.9, 0.9, 56, 2 * 56 / 0.9},
    };
    for (const Case& c : cases) {
        ColumnJointMoments j;
        for (int s = 0; s < 4; ++s) {
            j.Mc[s] = c.Mc;
            j.McAbove[s] = c.McAbove;
            j.MbTop[s] = c.MbTop;
        }
        j.ShareTopX = j.ShareTopY = c.share;
        const auto v = CapacityShearsOf(j, c.lnX, 3.0, c.hx, 0);
        EXPECT_DOUBLE_EQ(v.Mu[0], c.Mu) << c.MbTop;
        EXPECT_DOUBLE_EQ(v.Mu[1], c.Mu) << c.MbTop;
        EXPECT_DOUBLE_EQ(v.Ma[0], c.hx > 0 ? c.Mc : c.Mc / 1.4);
        EXPECT_NEAR(v.Ve[0], c.Ve, 1e-9) << c.MbTop;
        EXPECT_NEAR(v.Ve[1], c.Ve, 1e-9) << c.MbTop;
        // Y has no short column here.
        EXPECT_DOUBLE_EQ(v.Ma[2], c.Mc / 1.4);
    }
    // A zero clear height gives no shear instead of dividing.
    EXPECT_EQ(CapacityShearsOf(ColumnJointMoments{}, 0, 0, 0, 0).Ve[0], 0);
}

TEST(ColumnCapacityShearRule, JointShareTakesTheLargerCase) {
    const float t[2] = {3, -1}, u[2] = {1, 3};
    EXPECT_DOUBLE_EQ(joints::JointShare(t, u), 0.75);
    const float z[2] = {0, 0};
    EXPECT_DOUBLE_EQ(joints::JointShare(z, z), 0);
}

class GoldenColumnShearTest : public JointsFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = JointsFixture::Spec();
        s.storeys = 4;
        s.baysX = 2;
        s.baysY = 2;
        s.infillWalls = true;
        s.steppedBeams = true;
        return s;
    }
    void SetUp() override {
        JointsFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        RegisterChapter("PrintColumnShearCheck", [](double) { joints::PrintColumnShearCheck(); });
        StartFlags.HighDuctilityChecks = 1;
        LowerOneYBeam();
    }
    // One beam of the third storey along the first axis family lowered 2.5 m at
    // its end, where a beam of its line goes on: the column under that joint
    // is short in Y over 2 m, not below 0.6 of its 3 m storey.
    static void LowerOneYBeam() {
        model::ProjectModel& m = model::Model;
        const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
        for (std::int32_t b = 1; b <= m.BeamCount; ++b) {
            model::BeamEntry& e = m.BeamTable[b];
            const auto& p = model::PreparedMembers.Beams[b];
            if (e.Number / divisor != 3 || e.LineAxis > 2000 || e.V15 != 0 || p.EndNode < 1) continue;
            for (const std::int32_t o : engineering::BeamsAtJoint(p.EndNode)) {
                if (o == b || o > m.BeamCount || m.BeamTable[o].LineAxis > 2000) continue;
                e.EndLevel = -250;
                engineering::ResetJointIndex();
                return;
            }
        }
    }
    void TearDown() override {
        joints::StrongColumns = joints::StrongColumnState{};
        JointsFixture::TearDown();
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
    std::string Text(const std::string& name) { return testing_support::ReadFile(Print(name)); }
};

TEST_F(GoldenColumnShearTest, TurkishTextFile) { ExpectGolden(Print("CS.PRN"), "column_shear_tr.PRN"); }

TEST_F(GoldenColumnShearTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectGolden(Print("CS.PRN"), "column_shear_en.PRN");
}

TEST_F(GoldenColumnShearTest, GraphicPageFile) { ExpectGolden(Print("CS.GPR"), "column_shear_tr.GPR"); }

TEST_F(GoldenColumnShearTest, NewCodeWithBasementAndTheDesignShearLimit) {
    common::Language.EnglishFlag = 1;
    common::Materials.SeismicCodeIndex = 6;
    model::Options.Value[22][3] = 6;
    StartFlags.HighDuctilityChecks = 0;
    model::Model.SeismicLoadLevel = static_cast<float>(model::Model.StoreyTable[1].Level);
    joints::JointSettings.ShearLimitOption = 1;
    model::Model.Setting11_1 = 2.5f;  // D of the 2018 code
    ExpectGolden(Print("TBDY.PRN"), "column_shear_tbdy_en.PRN");
}

TEST_F(GoldenColumnShearTest, AciGraphicPageFileCarriesItsOwnPicture) {
    common::Materials.DesignCodeIndex = 3;
    const std::string text = Text("ACI.GPR");
    EXPECT_NE(text.find("//GifPicture//"), std::string::npos);
    ExpectGolden(Print("ACI.PRN"), "column_shear_aci_tr.PRN");
}

// Low ductility under the older code: nothing, not even a page header;
// under TBDY2018 the chapter prints although the flag is 0.
TEST_F(GoldenColumnShearTest, PrintsOnlyForHighDuctilityOrTheNewerCodes) {
    StartFlags.HighDuctilityChecks = 0;
    common::Materials.SeismicCodeIndex = 4;
    EXPECT_EQ(Text("NONE.PRN").find("KESME GUVENL"), std::string::npos);
    common::Materials.SeismicCodeIndex = 6;
    model::Options.Value[22][3] = 6;
    EXPECT_NE(Text("NEW.PRN").find("KESME GUVENL"), std::string::npos);
}

TEST_F(GoldenColumnShearTest, InfillNote) {
    common::Language.EnglishFlag = 1;
    joints::JointSettings.InfillWallOption = 1010;
    EXPECT_NE(Text("A.PRN").find(" 10cm enlarged brick wall takes into column shear check.              "), std::string::npos);
    joints::JointSettings.InfillWallOption = 1000;
    EXPECT_NE(Text("B.PRN").find(" Brick wall dont't takes into column shear check."), std::string::npos);
}

// The notes stand right under the heading picture, each printed before the
// line moves down 3 mm; the table's title follows the last note by 6 mm. On
// the graphic page file (tenths of a millimetre): the picture item's y, the
// notes from y + 380 in steps of 30, the title 60 below the last note.
TEST_F(GoldenColumnShearTest, NotesStartRightUnderTheHeadingPicture) {
    const std::string text = Text("NOTES.GPR");
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
        next = text.find('\n', at);
        if (next == std::string::npos) next = text.size();
        std::string line = text.substr(at, next - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    const auto field = [](const std::string& line, int k) {
        std::size_t at = 0;
        for (int i = 0; i < k; ++i) at = line.find(',', at) + 1;
        return std::atoi(line.c_str() + at);
    };
    int picture = -1;
    std::vector<int> notes;
    int title = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (picture < 0 && lines[i].find(",-3,0,4,5") != std::string::npos) picture = field(lines[i], 1);
        if (i + 1 >= lines.size() || picture < 0) continue;
        const std::string& next = lines[i + 1];
        if (next.find("KOLONLARIN KESME") != std::string::npos) {
            title = field(lines[i], 1);
            break;
        }
        if (next.find("Bodrum") != std::string::npos || next.find("tuğla") != std::string::npos) notes.push_back(field(lines[i], 1));
    }
    ASSERT_GE(picture, 0);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], picture + 380);
    EXPECT_EQ(notes[1], notes[0] + 30);
    EXPECT_EQ(title, notes[1] + 60);
}

// The limit by the design shear cuts Ve to Vd; off, the capacity shear stays.
TEST_F(GoldenColumnShearTest, TheDesignShearLimitCutsTheCapacityShear) {
    std::int32_t column = 0;
    joints::ColumnShearRow free;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal && column == 0; ++c) {
        free = joints::ColumnShearCheckRow(c);
        if (free.Printed && free.Ve[0] > 0) column = c;
    }
    ASSERT_GT(column, 0);
    VM rec;
    rt::Get(model::ColumnFileNo, column, rec);
    for (int k = 1; k <= 22; ++k) rec.Set(VM::ShearX, k, 0.0f), rec.Set(VM::ShearY, k, 0.0f);
    rec.Set(VM::ShearX, 1, 0.5f);
    rec.Set(VM::ShearX, 9, 0.25f);
    rt::Put(model::ColumnFileNo, column, rec);
    joints::JointSettings.ShearLimitOption = 1;
    const joints::ColumnShearRow cut = joints::ColumnShearCheckRow(column);
    ASSERT_TRUE(cut.Printed);
    EXPECT_LT(cut.Ve[0], free.Ve[0]);
    EXPECT_GT(cut.Ve[0], 0.5);
    joints::JointSettings.ShearLimitOption = 0;
    EXPECT_DOUBLE_EQ(joints::ColumnShearCheckRow(column).Ve[0], free.Ve[0]);
}

// The limit by the design shear as an engineer switches it on: "1" stored
// under "ColumnWallShearFactorOption". Unstored it is off: no note, Ve kept.
// Stored, the chapter prints its note, the load text by the
// code, and Ve is cut to Vd. A column's record shears set to X 0.5 (case 1)
// and 0.25 (case 9), Y 0.4 (case 1) and 0.2 (case 11), all others 0, no
// orthogonal share (o = 0), and R = 8 both ways:
// - GQX = |0.5 + 0| = 0.5, GQY = 0.4; FX = 0.5 G and FY = 0.4 G, below Vd
//   for any dead-load factor G up to 2;
// - code 4: fx = fy = 8 / 2 = 4, VdX = 0.5 + 4 x 0.25 = 1.5 and
//   VdY = 0.4 + 4 x 0.2 = 1.2;
// - code 6 with D = 2.5: VdX = 0.5 + 2.5 x 0.25 = 1.125 and
//   VdY = 0.4 + 2.5 x 0.2 = 0.9.
// Each Ve above its Vd becomes Vd.
TEST_F(GoldenColumnShearTest, TheStoredDesignShearLimitPrintsItsNoteAndCutsVe) {
    common::Language.EnglishFlag = 1;
    model::ProjectModel& m = model::Model;
    common::MaterialState& mat = common::Materials;
    const auto seismicCode = [&](int code) {
        mat.SeismicCodeIndex = code;
        model::Options.Value[22][3] = static_cast<float>(code);
    };
    seismicCode(4);
    joints::LoadJointSettings();
    ASSERT_EQ(joints::JointSettings.ShearLimitOption, 0);
    EXPECT_EQ(Text("OFF.PRN").find(" Ve>Vd("), std::string::npos);
    std::int32_t column = 0;
    joints::ColumnShearRow free;
    for (std::int32_t c = 1; c <= m.ColumnTotal && column == 0; ++c) {
        free = joints::ColumnShearCheckRow(c);
        if (free.Printed && *std::min_element(free.Ve, free.Ve + 4) > 1.5) column = c;
    }
    ASSERT_GT(column, 0);
    ASSERT_LE(model::CodeTables.DesignDeadFactor, 2);
    VM saved, rec;
    rt::Get(model::ColumnFileNo, column, saved);
    rec = saved;
    for (int k = 1; k <= 22; ++k) rec.Set(VM::ShearX, k, 0.0f), rec.Set(VM::ShearY, k, 0.0f);
    rec.Set(VM::ShearX, 1, 0.5f), rec.Set(VM::ShearX, 9, 0.25f);
    rec.Set(VM::ShearY, 1, 0.4f), rec.Set(VM::ShearY, 11, 0.2f);
    rt::Put(model::ColumnFileNo, column, rec);
    const auto savedOrthogonal = m.ColumnTable[column].OrthogonalFlag;
    const auto savedMode = mat.MemberBehaviourMode;
    const float savedRx = mat.BehaviourFactorX, savedRy = mat.BehaviourFactorY, savedD = m.Setting11_1;
    m.ColumnTable[column].OrthogonalFlag = 0;
    mat.MemberBehaviourMode = 0;
    mat.BehaviourFactorX = mat.BehaviourFactorY = 8;
    m.Setting11_1 = 2.5f;
    EXPECT_DOUBLE_EQ(joints::ColumnShearCheckRow(column).Ve[0], free.Ve[0]);

    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "ColumnWallShearFactorOption", "1");
    model::LoadNamedSettingsFromStore();
    joints::LoadJointSettings();
    ASSERT_EQ(joints::JointSettings.ShearLimitOption, 1);
    struct Case {
        int code;
        const char* note;
        double vdX, vdY;
    };
    const Case cases[] = {
        {4, " Ve>Vd(Ra=2,Bax+0.3\xD7" "Bay) =>  Ve=Vd(Ra=2,Bax+0.3\xD7" "Bay)", 1.5, 1.2},
        {6, " Ve>Vd(G+Q+D.E,Bax+0.3\xD7" "Bay) =>  Ve=Vd(G+Q+D.E,Bax+0.3\xD7" "Bay)", 1.125, 0.9},
    };
    for (const Case& k : cases) {
        seismicCode(k.code);
        const std::string text = Text("LIMIT" + std::to_string(k.code) + ".PRN");
        const std::size_t note = text.find(k.note);
        EXPECT_NE(note, std::string::npos) << k.code;
        const joints::ColumnShearRow cut = joints::ColumnShearCheckRow(column);
        ASSERT_TRUE(cut.Printed) << k.code;
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(cut.Ve[s], s < 2 ? k.vdX : k.vdY, 1e-6) << k.code << " sense " << s;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    joints::LoadJointSettings();
    rt::Put(model::ColumnFileNo, column, saved);
    m.ColumnTable[column].OrthogonalFlag = savedOrthogonal;
    mat.MemberBehaviourMode = savedMode;
    mat.BehaviourFactorX = savedRx, mat.BehaviourFactorY = savedRy;
    m.Setting11_1 = savedD;
}

// Each row line is 103 characters; the clear heights are those of the
// shared routine, lowered to the short lengths.
TEST_F(GoldenColumnShearTest, RowsOfEveryColumn) {
    int printed = 0, walls = 0;
    for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
        const joints::ColumnShearRow r = joints::ColumnShearCheckRow(c);
        walls += r.Wall;
        if (!r.Printed) continue;
        ++printed;
        for (const std::string& l : r.Lines) EXPECT_EQ(l.size(), 103u) << c << " [" << l << "]";
        EXPECT_GE(r.LnX, r.hx > 0 ? 0.0 : 0.6);
        if (r.hx > 0) {
            EXPECT_LE(r.LnX, r.hx);
        }
    }
    EXPECT_GT(printed, 0);
    EXPECT_GT(walls, 0);
}

// The printer output is a PDF that poppler reads.
TEST_F(GoldenColumnShearTest, PrinterOutputIsAReadablePdf) {
    const std::string pdf = Print("CS.pdf");
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("pdftotext -layout '" + pdf + "' - 2>&1").c_str(), "r"), pclose);
        ASSERT_TRUE(pipe);
        char buffer[4096];
        while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    }
    EXPECT_NE(text.find("KOLONLARIN KESME"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("Lnx="), std::string::npos);
}

// Under ACI 318 the axial term of the concrete share is the axial stress in
// kgf/cm² (1000 Nd / Ac, Nd in t) over 140 (14 MPa). A demo column of 30 x 30
// cm, C25 (class value 250, r = 15.8114), S420 ties of 8 mm at 10 cm with 3
// legs each way, its record's axial forces set to 20 t (dead) and 10 t
// (live), with the factors 1.4 and 1.6: Nd = 28 + 16 = 44 t, Ac = 900 cm²;
// Vc = 0.5376 x 15.8114 x 900 x (1 + 44000/900/140)/1000
//    = 7.6502 x 1.349206 = 10.3216 t;
// Vw = 3 x 0.00785 x 8² x 30 x 4200/10/1000 = 18.9905 t, each way;
// Vr = 18.9905 + 10.3216 = 29.3121 t, below Vmax = 2.2 x 900 x 15.8114/1000
// = 31.3066 t.
TEST_F(GoldenColumnShearTest, AciConcreteShareTakesTheAxialStress) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    const model::ProjectModel& m = model::Model;
    common::Materials.DesignCodeIndex = 3;
    auto& codes = model::CodeTables;
    const float dead = codes.DesignDeadFactor, live = codes.DesignLiveFactor;
    codes.DesignDeadFactor = 1.4f;
    codes.DesignLiveFactor = 1.6f;
    std::int32_t column = 0;
    VM record;
    for (std::int32_t c = 1; c <= m.ColumnTotal && column == 0; ++c) {
        const model::ColumnEntry& e = m.ColumnTable[c];
        VR bars;
        rt::Get(model::VerticalRebarFileNo, c, bars);
        int legsX = 0, legsY = 0;
        engineering::RecordTieLegs(bars, e.SizeX, e.SizeY, legsX, legsY);
        if (ColumnSectionKind(c) != 1 || e.SizeX != 30 || e.SizeY != 30 || bars.Get(VR::TieDiameter) != 8 || legsX != 3 || legsY != 3 ||
            engineering::GoverningTieSpacing(bars.Get(VR::TieSpacing), bars.Get(VR::TieSpacingConfined)) != 10)
            continue;
        rt::Get(model::ColumnFileNo, c, record);
        if (record.Get(VM::WallDirection) == 0 && joints::ColumnShearCheckRow(c).Printed) column = c;
    }
    ASSERT_GT(column, 0);
    common::SetElementMaterial(m.ColumnTable[column].MaterialNumber);
    const common::MaterialState& mat = common::Materials;
    ASSERT_FLOAT_EQ(mat.ConcreteClassStrength[mat.CurrentConcreteClass], 250);
    ASSERT_DOUBLE_EQ(common::SteelStrength(mat.CurrentStirrupClass), 4200);
    VM changed = record;
    changed.Set(VM::AxialForce, 1, 20.0f);
    changed.Set(VM::AxialForce, 2, 10.0f);
    rt::Put(model::ColumnFileNo, column, changed);
    const joints::ColumnShearRow row = joints::ColumnShearCheckRow(column);
    rt::Put(model::ColumnFileNo, column, record);
    codes.DesignDeadFactor = dead;
    codes.DesignLiveFactor = live;
    ASSERT_TRUE(row.Printed);
    EXPECT_NEAR(row.VrX, 29.3121, 1e-3);
    EXPECT_NEAR(row.VrY, 29.3121, 1e-3);
}

// The member chapters tab reaches the chapter itself; the
// combined chapters tab too, keeping its start page in entry 25 as well.
TEST_F(GoldenColumnShearTest, TheDispatchersReachTheChapter) {
    const std::string text = Text("DISPATCH.PRN");
    EXPECT_NE(text.find("KOLONLARIN KESME GUVEN"), std::string::npos);
    std::vector<std::string> calls;
    ChapterCallObserver = [&](std::string_view name, double) { calls.emplace_back(name); };
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(dir.File("out/COMBINED.GPR"), 2, message)) << message;
    ChapterCallObserver = nullptr;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "PrintColumnShearCheck"), calls.end());
    EXPECT_GT(ChapterIndexList[25].StartPage, 0);
}

// Box 15 of the member tab and box 8 of the combined tab print the
// confinement chapter and then this one. This chapter's start page goes to
// entry 25 on both tabs; on the combined tab entry 43 keeps the page where
// the confinement chapter (and so the box) starts. Each chapter's first page
// is the page after the last one started when the dispatcher calls it.
TEST_F(GoldenColumnShearTest, IndexEntriesOfTheBoxOnEachTab) {
    RegisterChapter("PrintColumnConfinementCheck", [](double) { joints::PrintColumnConfinementCheck(); });
    std::filesystem::create_directories(dir.File("out"));
    struct Case {
        int tab;
        bool confinementInEntry43;
    };
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.tab);
        int confinementStart = 0, shearStart = 0;
        ChapterCallObserver = [&](std::string_view name, double) {
            if (name == "PrintColumnConfinementCheck") confinementStart = Engine.PageCounter + 1;
            if (name == "PrintColumnShearCheck") shearStart = Engine.PageCounter + 1;
        };
        std::string message;
        ASSERT_TRUE(RunHeadlessJob(dir.File("out/TAB" + std::to_string(c.tab) + ".GPR"), c.tab, message)) << message;
        ChapterCallObserver = nullptr;
        ASSERT_GT(confinementStart, 0);
        ASSERT_GT(shearStart, confinementStart);
        EXPECT_EQ(ChapterIndexList[25].StartPage, shearStart);
        EXPECT_EQ(ChapterIndexList[43].StartPage, c.confinementInEntry43 ? confinementStart : 0);
    }
}

TEST_F(SlabBeamFixture, StartUpRegistersTheColumnShearChapter) { EXPECT_TRUE(ChapterRegistered("PrintColumnShearCheck")); }

}  // namespace
}  // namespace dralip::test
