// The printed nonlinear report on the demo's members that its hinge tables
// treat apart (zovdemo --nonlinear-members): a column enclosed by a jacket
// of new concrete and the jacket itself, panel end columns held over part
// of their height, S220 members beside an S420 beam, panel and jacket under
// the plain-bar strain increase, a panel naming a ZUR product without
// layers, and ZUR wraps on panels only, the pushover with its performance
// points; read through the printing program's
// start-up, against reviewed copies and by the worked values.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "dralip/performance/nonlinear/nonlinear_performance_report.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;
using B = model::BeamRecord;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class NonlinearMembersOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = s.capacityCurves = s.rebarLibraries = true;
        s.columnVariety = s.panelEndColumns = s.zurWraps = s.pushoverPoint = s.panelSurvey = true;
        s.nonlinearMembers = Variant();
        return s;
    }
    virtual int Variant() const { return 1; }

    std::string Report() {
        return PrintText([] { PrintNonlinearPerformanceReport(); });
    }
};

// Cells of a hinge row of the column and panel table: φy, φt and εs.
struct RowCells {
    double phiY = 0, phiT = 0, steel = 0;
};
RowCells CellsOf(const std::string& line) {
    RowCells c;
    if (line.size() < 109) return c;
    c.phiY = std::atof(line.substr(61, 7).c_str());
    c.phiT = std::atof(line.substr(69, 8).c_str());
    c.steel = std::atof(line.substr(85, 7).c_str());
    return c;
}

// The hinge rows (16) of a column or panel block.
std::vector<std::string> HingeRows(const std::string& block) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    while (start < block.size()) {
        std::size_t end = block.find('\n', start);
        if (end == std::string::npos) end = block.size();
        std::string line = block.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() == 109 && line[15] == '\xA1' && (line[16] == '-' || line[16] == '+')) rows.push_back(line);
        start = end + 1;
    }
    return rows;
}

// The block of a member by its mark (">s301", ">p101", ">k301"): its rows
// up to the rule under it.
std::string Block(const std::string& text, const std::string& mark) {
    const std::size_t at = text.find(mark + " ");
    if (at == std::string::npos) return {};
    const std::size_t start = text.rfind('\n', at) + 1;
    std::size_t end = start;
    while (end < text.size() && text[end] != '\xC3' && text[end] != '\xC0') {
        const std::size_t next = text.find('\n', end);
        end = next == std::string::npos ? text.size() : next + 1;
    }
    return text.substr(start, end - start);
}

std::string ColumnMark(std::int32_t i) { return ">s" + std::to_string(model::Model.ColumnTable[i].Number); }

// The column that a jacket encloses and its jacket, from their records.
std::pair<std::int32_t, std::int32_t> JacketPair() {
    const model::ProjectModel& m = model::Model;
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        V col;
        rt::Get(model::ColumnFileNo, i, col);
        const std::int32_t j = col.Get(V::LinkedMember);
        if (j > 0 && j > m.ColumnCount) return {i, j};
    }
    return {0, 0};
}

// The whole chapter with the plain-bar strain increase on, Turkish and
// English, against the reviewed copies.
TEST_F(NonlinearMembersOnDemo, AgainstTheReviewedFiles) {
    for (int english = 0; english <= 1; ++english) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(english);
        engineering::HingeSectionInputs.PlainBarStrainIncrease = 1;
        const std::string text = Report();
        const std::string name = english ? "nonlinear_members_en.PRN" : "nonlinear_members_tr.PRN";
        testing_support::WriteFile(dir.File(name), text);
        ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
    }
}

// The jacket sets the hoop spacing of the column it encloses by the kind of
// its own material set: 1 cm for kind 2 (the demo's new concrete), else
// 10 cm; the jacket, linked back to the old concrete (kind 0), takes 10 cm;
// a column without a jacket keeps its record's spacing.
TEST_F(NonlinearMembersOnDemo, JacketSetsTheHoopSpacing) {
    common::Language.EnglishFlag = 1;
    const auto [inner, jacket] = JacketPair();
    ASSERT_GT(inner, 0);
    common::MaterialState& mat = common::Materials;
    const std::int32_t set = model::Model.ColumnTable[jacket].MaterialNumber;
    ASSERT_EQ(mat.MaterialTable[set].V5, 2);
    ASSERT_NE(mat.MaterialTable[model::Model.ColumnTable[inner].MaterialNumber].V5, 2);
    const std::string text = Report();
    EXPECT_NE(Block(text, ColumnMark(inner)).find("\xA1s   :1 cm "), std::string::npos) << Block(text, ColumnMark(inner));
    EXPECT_NE(Block(text, ColumnMark(jacket)).find("\xA1s   :10 cm "), std::string::npos);
    const struct {
        std::int32_t kind;
        double s;
    } cases[] = {{2, 1}, {0, 10}, {1, 10}, {3, 10}};
    for (const auto& c : cases) {
        mat.MaterialTable[set].V5 = c.kind;
        V col;
        VR bars;
        rt::Get(model::ColumnFileNo, inner, col);
        rt::Get(model::VerticalRebarFileNo, inner, bars);
        common::SetElementMaterial(model::Model.ColumnTable[inner].MaterialNumber);
        EXPECT_DOUBLE_EQ(ColumnHingeSectionValues(inner, col, bars).S, c.s) << "kind " << c.kind;
    }
    // Without the link the record's own spacing stands.
    V col;
    VR bars;
    rt::Get(model::ColumnFileNo, inner, col);
    rt::Get(model::VerticalRebarFileNo, inner, bars);
    col.Set(V::LinkedMember, std::int16_t{0});
    const double own = bars.Get(VR::TieSpacingConfined) != 0 ? bars.Get(VR::TieSpacingConfined) : bars.Get(VR::TieSpacing);
    EXPECT_DOUBLE_EQ(ColumnHingeSectionValues(inner, col, bars).S, own);
}

// The plain-bar strain increase: an S220 column without a jacket, an S220
// beam and an S220 panel print 1.5 times the steel strains they print
// without it; the S220 column inside the jacket, the S420 jacket, the S420
// beam and the S420 panel print the same strains either way. The heading
// says so only with the increase on.
TEST_F(NonlinearMembersOnDemo, PlainBarStrainIncrease) {
    common::Language.EnglishFlag = 1;
    const model::ProjectModel& m = model::Model;
    const auto [inner, jacket] = JacketPair();
    ASSERT_GT(inner, 0);
    engineering::HingeSectionInputs.PlainBarStrainIncrease = 0;
    const std::string off = Report();
    engineering::HingeSectionInputs.PlainBarStrainIncrease = 1;
    const std::string on = Report();
    const char* const sentence = "S220 PLAIN BAR UNIT STRAIN CHORDS DEMAND %50 INCREASE";
    EXPECT_EQ(off.find(sentence), std::string::npos);
    EXPECT_NE(on.find(sentence), std::string::npos);

    // The S420 beam and panel: the members of the jacket's material set.
    const std::int32_t set = m.ColumnTable[jacket].MaterialNumber;
    std::string s420Beam, s420Panel, s220Beam;
    for (std::int32_t i = 1; i <= m.BeamCount; ++i) {
        const std::string mark = (m.BeamTable[i].V15 != 0 ? ">p" : ">k") + std::to_string(m.BeamTable[i].Number);
        if (m.BeamTable[i].MaterialNumber == set) (m.BeamTable[i].V15 != 0 ? s420Panel : s420Beam) = mark;
        else if (s220Beam.empty() && m.BeamTable[i].V15 == 0 && on.find(mark + " ") != std::string::npos) s220Beam = mark;
    }
    ASSERT_FALSE(s420Beam.empty());
    ASSERT_FALSE(s420Panel.empty());
    for (const std::string& same : {ColumnMark(inner), ColumnMark(jacket), s420Beam, s420Panel}) {
        ASSERT_FALSE(Block(on, same).empty()) << same;
        EXPECT_EQ(Block(on, same), Block(off, same)) << same;
    }
    EXPECT_NE(Block(on, s420Beam).find("S420"), std::string::npos);
    EXPECT_NE(Block(on, ColumnMark(inner)).find("S220"), std::string::npos);

    // An S220 column and panel: every steel strain 1.5 times.
    for (const std::string& raised : {ColumnMark(inner - 1), std::string(">p101")}) {
        const std::vector<std::string> a = HingeRows(Block(off, raised)), b = HingeRows(Block(on, raised));
        ASSERT_EQ(a.size(), 16u) << raised;
        ASSERT_EQ(b.size(), 16u) << raised;
        for (std::size_t r = 0; r < a.size(); ++r)
            EXPECT_NEAR(CellsOf(b[r]).steel, 1.5 * CellsOf(a[r]).steel, 0.0016) << raised << "\n" << a[r] << "\n" << b[r];
    }
    ASSERT_FALSE(s220Beam.empty());
    EXPECT_NE(Block(on, s220Beam), Block(off, s220Beam)) << s220Beam;
}

// Hinge-length flags of a column held over part of its height (a panel end
// column): bit values 2 and 8 give the X rows, 1 and 4 the Y rows a hinge
// length of a third of the column's length, and both halve the yield
// curvature; a flagged column without a panel link keeps its section's
// hinge lengths.
TEST_F(NonlinearMembersOnDemo, HingeLengthFlags) {
    const model::ProjectModel& m = model::Model;
    struct Flagged {
        std::int32_t column;
        std::int32_t flags;
        bool panel;
    };
    std::vector<Flagged> flagged;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        V col;
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(V::HingeLengthFlags) != 0) flagged.push_back({i, col.Get(V::HingeLengthFlags), col.Get(V::PanelLink) > 0});
    }
    ASSERT_EQ(flagged.size(), 4u);
    int withPanel = 0;
    for (const Flagged& f : flagged) {
        V col;
        VR bars;
        rt::Get(model::ColumnFileNo, f.column, col);
        rt::Get(model::VerticalRebarFileNo, f.column, bars);
        common::SetElementMaterial(m.ColumnTable[f.column].MaterialNumber);
        const ColumnHingeSection s = ColumnHingeSectionValues(f.column, col, bars);
        const double third = col.Get(V::Height) / 3.0;
        ASSERT_GT(third, 0.5) << f.column;
        const bool x = f.panel && (f.flags & 10) != 0, y = f.panel && (f.flags & 5) != 0;
        EXPECT_NEAR(s.Lp1, x ? third : s.B / 200, 1e-6) << f.column << " flags " << f.flags;
        EXPECT_NEAR(s.Lp2, y ? third : s.H / 200, 1e-6) << f.column << " flags " << f.flags;
        withPanel += f.panel ? 1 : 0;
    }
    EXPECT_EQ(withPanel, 3);

    // In the table: against the same report with the flags cleared.
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    for (const Flagged& f : flagged) {
        V col;
        rt::Get(model::ColumnFileNo, f.column, col);
        col.Set(V::HingeLengthFlags, std::uint8_t{0});
        rt::Put(model::ColumnFileNo, f.column, col);
    }
    const std::string plain = Report();
    for (const Flagged& f : flagged) {
        const std::string mark = ColumnMark(f.column);
        if (!f.panel) {
            EXPECT_EQ(Block(text, mark), Block(plain, mark)) << mark;
            continue;
        }
        const std::vector<std::string> a = HingeRows(Block(plain, mark)), b = HingeRows(Block(text, mark));
        ASSERT_EQ(a.size(), 16u);
        ASSERT_EQ(b.size(), 16u);
        V col;
        rt::Get(model::ColumnFileNo, f.column, col);
        for (std::size_t r = 0; r < b.size(); ++r) {
            EXPECT_NEAR(CellsOf(b[r]).phiY, CellsOf(a[r]).phiY / 2, 0.0011) << mark << "\n" << a[r] << "\n" << b[r];
            // φt = φy + θp / Lp (×10³): the flagged direction's rows by a third of the length.
            const bool xRow = (r % 4) < 2;
            const bool longer = xRow ? (f.flags & 10) != 0 : (f.flags & 5) != 0;
            const double theta = std::atof(b[r].substr(52, 8).c_str());
            if (longer) {
                EXPECT_NEAR(CellsOf(b[r]).phiT, CellsOf(b[r]).phiY + theta / (col.Get(V::Height) / 3.0), 0.003) << mark << "\n" << b[r];
            }
        }
    }
}

// A column whose axial check force under a push passes its concrete
// strength: the separator after push 3 shows the stress and the brittle
// mark; unwrapped, it is listed for its axial capacity (check code 10, axial
// flag) and, rotated under that push, its section is past its squash load
// (both strains 99 × 10⁻³); wrapped in ZUR, it keeps its marks but is not
// listed; inside a jacket it is not crushed at all.
TEST_F(NonlinearMembersOnDemo, CrushedColumnsWithAndWithoutAWrapOrJacket) {
    const model::ProjectModel& m = model::Model;
    const auto [inner, jacket] = JacketPair();
    ASSERT_GT(inner, 0);
    std::int32_t plain = 0, wrapped = 0, jacketed = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        V push;
        VR bars;
        rt::Get(model::ColumnFileNo, i + m.ColumnTotal, push);
        rt::Get(model::VerticalRebarFileNo, i, bars);
        if (push.Get(V::AxialForce, 9) < 999 && push.Get(V::AxialForce, 10) < 999) continue;
        if (i == inner) jacketed = i;
        else (bars.Get(VR::ZurLayers) != 0 && bars.Get(VR::ZurProduct) != 0 ? wrapped : plain) = i;
    }
    ASSERT_GT(plain, 0);
    ASSERT_GT(wrapped, 0);
    ASSERT_GT(jacketed, 0);
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    for (const std::int32_t i : {plain, wrapped}) {
        const std::string block = Block(text, ColumnMark(i));
        ASSERT_FALSE(block.empty()) << i;
        EXPECT_NE(block.find("\n\xA1 fc="), std::string::npos) << block;
        EXPECT_NE(block.find(">fck"), std::string::npos) << block;
        EXPECT_NE(block.find("  BR\xA1"), std::string::npos) << block;
    }
    EXPECT_EQ(RetrofitMarks.AxialCheckFlag[plain], 1);
    EXPECT_EQ(RetrofitMarks.ConnectionCheckCode[plain], 10);
    EXPECT_EQ(RetrofitMarks.AxialCheckFlag[wrapped], 0);
    EXPECT_EQ(RetrofitMarks.AxialCheckFlag[jacketed], 0);
    EXPECT_EQ(Block(text, ColumnMark(jacketed)).find(">fck"), std::string::npos);
    // Push +X (rows 5 to 8) of the plain column: the squash load passed.
    const std::vector<std::string> rows = HingeRows(Block(text, ColumnMark(plain)));
    ASSERT_EQ(rows.size(), 16u);
    for (std::size_t r = 4; r < 8; ++r) {
        EXPECT_NEAR(CellsOf(rows[r]).steel, 99, 1e-9) << rows[r];
        EXPECT_NE(rows[r].find("99.000  CC"), std::string::npos) << rows[r];
    }
}

// A column brittle in shear (its push shear far past its strength): the
// check code 10 without the axial flag, listed with the brittle mark.
TEST_F(NonlinearMembersOnDemo, BrittleColumnIsListedWithoutTheAxialFlag) {
    const model::ProjectModel& m = model::Model;
    std::int32_t brittle = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount && brittle == 0; ++i) {
        V push;
        rt::Get(model::ColumnFileNo, i + m.ColumnTotal, push);
        if (push.Get(V::ShearX, 10) > 99) brittle = i;
    }
    ASSERT_GT(brittle, 0);
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    EXPECT_NE(RetrofitMarks.ColumnCheckFlags[brittle], 0);
    EXPECT_EQ(RetrofitMarks.ConnectionCheckCode[brittle], 10);
    EXPECT_EQ(RetrofitMarks.AxialCheckFlag[brittle], 0);
    const std::size_t list = text.find("Retrofitting needful brittle member");
    ASSERT_NE(list, std::string::npos);
    const std::string label = "C" + std::to_string(m.ColumnTable[brittle].Number) + "\xB9";
    EXPECT_NE(text.find(label, list), std::string::npos) << label;
}

// A wall panel brittle in shear: listed in the panel row of the members to
// retrofit, and counted once more than without its push shear.
TEST_F(NonlinearMembersOnDemo, BrittlePanelIsListedAndCounted) {
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    std::int32_t w = 0;
    for (std::int32_t k = 1; k <= panels && w == 0; ++k) {
        V push;
        rt::Get(model::Panel2FileNo, k, push);
        if (push.Get(V::ShearX, 10) > 999) w = k;
    }
    ASSERT_GT(w, 0);
    V panel;
    rt::Get(model::PanelFileNo, w, panel);
    const std::int32_t beam = panel.Get(V::PanelLink);
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    EXPECT_NE(RetrofitMarks.BeamCheckFlags[beam] & 2, 0);
    const std::size_t list = text.find("Retrofitting needful brittle member");
    ASSERT_NE(list, std::string::npos);
    const std::size_t row = text.find("\xA1Panel \xA1", list);
    ASSERT_NE(row, std::string::npos);
    EXPECT_NE(text.substr(row, 120).find("P" + std::to_string(model::Model.BeamTable[beam].Number)), std::string::npos)
        << text.substr(row, 120);
    const std::int32_t counted = NonlinearReport.RetrofitCount;
    V push;
    rt::Get(model::Panel2FileNo, w, push);
    push.Set(V::ShearX, 10, 0.0f);
    rt::Put(model::Panel2FileNo, w, push);
    Report();
    EXPECT_EQ(NonlinearReport.RetrofitCount, counted - 1);
}

// Members of structural steel (steel class 7): a column is left out of the
// table, a beam keeps its block; both get the check code 0 in their
// records and are not listed for retrofitting.
TEST_F(NonlinearMembersOnDemo, SteelMembersGetNoCheckCode) {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    const auto steel = [&](std::int32_t set) { return mat.MaterialTable.InRange(set) && rt::CLng(mat.MaterialTable[set].SteelClass) == 7; };
    std::int32_t column = 0, beam = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount && column == 0; ++i)
        if (steel(m.ColumnTable[i].MaterialNumber)) column = i;
    for (std::int32_t i = 1; i <= m.BeamCount && beam == 0; ++i)
        if (m.BeamTable[i].V15 == 0 && steel(m.BeamTable[i].MaterialNumber)) beam = i;
    ASSERT_GT(column, 0);
    ASSERT_GT(beam, 0);
    V col;
    rt::Get(model::ColumnFileNo, column, col);
    col.Set(V::MemberPerformance, std::int16_t{12});
    rt::Put(model::ColumnFileNo, column, col);
    B rec;
    rt::Get(model::BeamFileNo, beam, rec);
    rec.Set(B::MemberPerformance, std::int16_t{12});
    rt::Put(model::BeamFileNo, beam, rec);
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    EXPECT_TRUE(Block(text, ColumnMark(column)).empty());
    EXPECT_FALSE(Block(text, ">k" + std::to_string(m.BeamTable[beam].Number)).empty());
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::BeamFileNo, beam, rec);
    EXPECT_EQ(col.Get(V::MemberPerformance), 0);
    EXPECT_EQ(rec.Get(B::MemberPerformance), 0);
    EXPECT_EQ(RetrofitMarks.ConnectionCheckCode[column], 0);
    EXPECT_EQ(RetrofitMarks.BeamCheckCode[beam], 0);
}

// A column of the project's own materials (set 0) counts as a member to
// retrofit; with the old concrete's set it does not.
TEST_F(NonlinearMembersOnDemo, ProjectMaterialColumnCountsForRetrofit) {
    model::ProjectModel& m = model::Model;
    std::int32_t own = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount && own == 0; ++i)
        if (m.ColumnTable[i].MaterialNumber == 0) own = i;
    ASSERT_GT(own, 0);
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    EXPECT_NE(Block(text, ColumnMark(own)).find("C25,S420/S420"), std::string::npos);
    const std::int32_t counted = NonlinearReport.RetrofitMemberCount;
    m.ColumnTable[own].MaterialNumber = 1;
    Report();
    EXPECT_EQ(NonlinearReport.RetrofitMemberCount, counted - 1);
}

// A panel that names a ZUR product without layers shows the product's name
// in its block and is not counted as wrapped: given one layer it adds one
// to the wrapped members.
TEST_F(NonlinearMembersOnDemo, PanelProductWithoutLayersIsNotCounted) {
    common::Language.EnglishFlag = 1;
    VR second;
    rt::Get(model::PanelRebarFileNo, 2, second);
    ASSERT_EQ(second.Get(VR::ZurProduct), 1);
    ASSERT_EQ(second.Get(VR::ZurLayers), 0);
    V panel;
    rt::Get(model::PanelFileNo, 2, panel);
    const std::int32_t beam = panel.Get(V::PanelLink);
    ASSERT_GT(beam, 0);
    const std::string mark = ">p" + std::to_string(model::Model.BeamTable[beam].Number);
    const std::string text = Report();
    const std::int32_t members = NonlinearReport.ZurWrappedMemberCount;
    const std::string block = Block(text, mark);
    ASSERT_FALSE(block.empty()) << mark;
    EXPECT_NE(block.find("\xA1" "DowAksa CFU10T"), std::string::npos) << block;
    EXPECT_EQ(block.find("layer wrapp"), std::string::npos);
    second.Set(VR::ZurLayers, std::uint8_t{1});
    rt::Put(model::PanelRebarFileNo, 2, second);
    Report();
    EXPECT_EQ(NonlinearReport.ZurWrappedMemberCount, members + 1);
}

// With the members' set the wrapped columns print the ZUR column table.
TEST_F(NonlinearMembersOnDemo, WrappedColumnsPrintTheZurTable) {
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    EXPECT_GT(NonlinearReport.ZurWrappedColumnCount, 0);
    EXPECT_NE(text.find("ZUR FEATURES USED IN COLUMNS"), std::string::npos);
}

// The same members under the 2018 rules: the new codes' zone limits, texts
// and verdict, against the reviewed copy.
class NonlinearMembersNewCode : public NonlinearMembersOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = NonlinearMembersOnDemo::Spec();
        s.seismicCode = 6;
        return s;
    }
};

TEST_F(NonlinearMembersNewCode, AgainstTheReviewedFile) {
    common::Language.EnglishFlag = 1;
    engineering::HingeSectionInputs.PlainBarStrainIncrease = 1;
    const std::string text = Report();
    const std::string name = "nonlinear_members_tbdy_en.PRN";
    testing_support::WriteFile(dir.File(name), text);
    ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
}

// The same members with a twentieth of the plastic rotations: the report
// decides a level below collapse, against the reviewed copy.
class NonlinearLightDamageOnDemo : public NonlinearMembersOnDemo {
protected:
    int Variant() const override { return 3; }
};

TEST_F(NonlinearLightDamageOnDemo, AgainstTheReviewedFile) {
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    const std::string name = "nonlinear_light_damage_en.PRN";
    testing_support::WriteFile(dir.File(name), text);
    ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
}

// ZUR wraps on the panels only: the panels are counted as wrapped members,
// no column is, and the ZUR column table is not printed; the rest of the
// chapter (with the building's verdict from the pushover's performance
// points) against its reviewed copy.
class NonlinearPanelWrapsOnDemo : public NonlinearMembersOnDemo {
protected:
    int Variant() const override { return 2; }
};

TEST_F(NonlinearPanelWrapsOnDemo, NoZurColumnTable) {
    common::Language.EnglishFlag = 1;
    const std::string text = Report();
    EXPECT_EQ(NonlinearReport.ZurWrappedColumnCount, 0);
    EXPECT_GT(NonlinearReport.ZurWrappedMemberCount, 0);
    EXPECT_EQ(text.find("ZUR FEATURES USED IN COLUMNS"), std::string::npos);
    // No column block shows layers of a wrap.
    EXPECT_EQ(text.find("layer wrapp"), std::string::npos);
    EXPECT_NE(Block(text, ">p101").find("\xA1" "DowAksa CFU10T"), std::string::npos);
    // The decided level (collapse prevention exceeded: 4) is stored as 304.
    VR first;
    rt::Get(model::VerticalRebarFileNo, 1, first);
    EXPECT_EQ(first.Get(VR::BuildingValue), 304);
    EXPECT_NE(text.find("Beams Collapse Prevention Damage Ratio=%100.0>%20 Collapse prevention"), std::string::npos);
    const std::string name = "nonlinear_panel_wraps_en.PRN";
    testing_support::WriteFile(dir.File(name), text);
    ExpectGoldenFile(dir.File(name), "performance/nonlinear", name);
}

}  // namespace
}  // namespace dralip::test
