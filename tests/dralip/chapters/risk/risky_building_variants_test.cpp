// The risky-building check on demo variants that take the branches the
// plain demos leave out: each variant changes one project value (through the
// project text, read by the start-up) and the chapter's lines show it.

#include <string>
#include <vector>

#include "../golden_files.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/office_export/risk_form_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "risk_fixture.h"

namespace dralip::test {
namespace {

struct Variant {
    const char* name;
    int code;                  // seismic code index
    const char* headerValues;  // project text values "G.K=value"
    std::vector<std::string> present, absent;
};

const Variant Variants[] = {
    // The wall effect control off (value 4 of the detailing word clear):
    // under the 2013 rules the message replaces the wall table and the
    // walls effect check is left out.
    {"WallEffectOff2013", 5, "6.8=0",
     {"Duvar etki kontrolu, opsiyonu kapatıldığı için yapılmamıştır."},
     {" KRİTİK KAT DUVAR ETKİ KONTROLU", " Kritik Kat Duvar etki kontrolu:"}},
    // Under TBDY2018 the same switch prints nothing in place of the table.
    {"WallEffectOff2019", 6, "6.8=0", {}, {"Duvar etki kontrolu, opsiyonu", " KRİTİK KAT DUVAR ETKİ KONTROLU"}},
    // A modal analysis: its line in place of the equivalent load's.
    {"ModalAnalysis2013", 5, "5.2=1", {"MOD BİRLEŞTİRME YÖNTEMİYLE DEPREM ANALİZİ"}, {"EŞDEĞER DEPREM ANALİZİ"}},
    // The knowledge level factor is printed as the project gives it (the
    // demo's is 0.9).
    {"KnowledgeLevel2013", 5, "7.7=0.8", {"BINA BILGI DUZEYI KATSAYISI", ": 0.8\r\n"}, {": 0.9\r\n"}},
};

class RiskyBuildingVariantTest : public RiskFixture, public ::testing::WithParamInterface<Variant> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskFixture::Spec();
        spec.seismicCode = GetParam().code;
        spec.headerValues = GetParam().headerValues;
        return spec;
    }
};

TEST_P(RiskyBuildingVariantTest, TheChapterTakesTheProjectsValue) {
    const std::string text = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    for (const std::string& s : GetParam().present) EXPECT_NE(text.find(s), std::string::npos) << s;
    for (const std::string& s : GetParam().absent) EXPECT_EQ(text.find(s), std::string::npos) << s;
}

INSTANTIATE_TEST_SUITE_P(Variants, RiskyBuildingVariantTest, ::testing::ValuesIn(Variants),
                         [](const ::testing::TestParamInfo<Variant>& i) { return std::string(i.param.name); });

// The knowledge level reaches the form and the shear capacities: the
// comprehensive level 1 of the project ("Kapsamlı"), then a minimal level
// 0.8 ("Asgari") with every Vr of the member rows 0.8 times the first.
class RiskyKnowledgeLevelTest : public RiskFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskFixture::Spec();
        spec.seismicCode = 6;
        spec.headerValues = "7.7=1";
        return spec;
    }
    // The Vr of the first member row: "¡-X¡       N¡Ve/Vr=ratio".
    static double FirstVr(const std::string& text) {
        const std::size_t row = text.find("\xA1-X\xA1");
        const std::size_t slash = text.find('/', row);
        const std::size_t equals = text.find('=', slash);
        return std::stod(text.substr(slash + 1, equals - slash - 1));
    }
};

TEST_F(RiskyKnowledgeLevelTest, TheFactorScalesTheShearCapacities) {
    ASSERT_FLOAT_EQ(model::Model.Setting7_7, 1.0f);
    const std::string full = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    EXPECT_EQ(office_export::RiskFormFields[6], "Kapsamlı");
    const double vrFull = FirstVr(full);
    ASSERT_GT(vrFull, 0);
    model::Model.Setting7_7 = 0.8f;
    const std::string minimal = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    EXPECT_EQ(office_export::RiskFormFields[6], "Asgari");
    EXPECT_NEAR(FirstVr(minimal), 0.8 * vrFull, 0.011);
}

// The storey shear table of the 2013 rules worked by hand: each storey's
// shear is its own floor force plus those of the storeys above it, times the
// multiplier CeX = eta R (eta 1.0 with at most two storeys above the
// critical one) times the wall factor 0.75 that the critical storey's walls
// earn (its framed walls of 1.00 m2 over the 120 m2 floor: 0.0083 > 0.002 N
// = 0.004), against each row's "è×Vx" cell.
class RiskyStoreyShearTableTest : public RiskFixture {};

TEST_F(RiskyStoreyShearTableTest, StoreyShearsAccumulateFromTheTop) {
    const model::ProjectModel& m = model::Model;
    const std::string text = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    const float ce = 0.75f * 1.0f * m.BehaviourFactorX;
    EXPECT_FLOAT_EQ(risk::RiskForceMultiplierX, ce);
    const model::SeismicResultsState& s = model::SeismicResults;
    double above = 0;
    int rows = 0;
    for (int storey = m.StoreyCount; storey >= 1; --storey) {
        for (int r = 1; r <= s.DiaphragmCount; ++r)
            if (s.DiaphragmStorey[r] == storey) above += s.DesignForceX[r];
        // The row "¡   3 ¡..." of the table.
        const std::string head = "\xA1" + std::string(3, ' ') + std::to_string(storey) + " \xA1";
        const std::size_t at = text.find(head, text.find("KAT KESME KUVVETİ SINIR KONTROLU"));
        ASSERT_NE(at, std::string::npos) << storey;
        const std::string row = text.substr(at, text.find('\n', at) - at);
        std::vector<std::string> cells;
        for (std::size_t from = 1, bar; (bar = row.find('\xA1', from)) != std::string::npos; from = bar + 1)
            cells.push_back(row.substr(from, bar - from));
        ASSERT_GE(cells.size(), 5u) << row;
        EXPECT_NEAR(rt::Val(cells[4]), ce * above, 0.0011) << row;
        ++rows;
    }
    EXPECT_EQ(rows, m.StoreyCount);
    EXPECT_GT(above, 0);
}

// The members of the jacket branches under TBDY2018: the rectangular column
// inside the jacket has the jacket notes in place of its values, the
// polygon jacket says "Manto" and the wall panel without a boundary zone
// says so on its reinforcement row.
class RiskyJacketBranchesTest : public RiskFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RiskFixture::Spec();
        spec.seismicCode = 6;
        spec.riskBranches = spec.polygonColumns = true;
        return spec;
    }
};

TEST_F(RiskyJacketBranchesTest, NotesJacketAndWallWithoutBoundary) {
    const std::string text = PrintText([] { risk::PrintRiskyBuildingCheck(); });
    EXPECT_NE(text.find("RBTY 4.3.5.a maddesi nedeniyle, mantolanan kolon donatıları ihmal edilecektir."), std::string::npos);
    EXPECT_NE(text.find("manto kolonuna bakın"), std::string::npos);
    EXPECT_NE(text.find("Mantolanan kolonda Mr=0 alınacaktır. Manto Mr, 0.9 ile çarpılacaktır."), std::string::npos);
    EXPECT_NE(text.find("Ve kesme hesabında, sadece manto donatıları alınacaktır."), std::string::npos);
    EXPECT_NE(text.find("\xA1Manto  \xA1"), std::string::npos);
    EXPECT_NE(text.find(" Başlık yok"), std::string::npos);
}

// The member separators around the inner columns of jackets (the note
// members), built by hand from the table's cells: the left cells 7 and 2
// wide keep their crossings "Å"; the crossings of the value cells (8, 20, 1,
// 9, 10 and 28 wide, then the drift cell of 17) become "Á" before a note
// member whose member before has values, "Ä" between two note members and
// "Â" before a member with values after a note member. A note member's
// reinforcement row keeps its first 12 characters, then blanks to the table
// width (112) less 1 and "¡".
TEST_F(RiskyJacketBranchesTest, TheSeparatorsAroundTheJacketNotes) {
    const auto repeat = [](const std::string& c, int n) {
        std::string t;
        for (int k = 0; k < n; ++k) t += c;
        return t;
    };
    const auto separator = [&](const std::string& crossing) {
        std::string t = "Ã" + repeat("Ä", 7) + "Å" + repeat("Ä", 2) + "Å";
        for (const int w : {8, 20, 1, 9, 10, 28}) t += repeat("Ä", w) + crossing;
        return t + repeat("Ä", 17) + "´";
    };
    ASSERT_EQ(separator("Å").size(), 112u);
    const auto linesOf = [](const std::string& text) {
        std::vector<std::string> lines;
        for (std::size_t from = 0, end; from < text.size(); from = end + 1) {
            end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            std::string l = text.substr(from, end - from);
            if (!l.empty() && l.back() == '\r') l.pop_back();
            lines.push_back(l);
        }
        return lines;
    };
    struct Seen {
        int before = 0, between = 0, after = 0;
        std::string next;  // row 1 of the member after the first note member
    };
    const auto check = [&](const std::vector<std::string>& lines) {
        Seen seen;
        const auto note = [&](std::size_t k) { return k < lines.size() && lines[k].find("RBTY 4.3.5.a") != std::string::npos; };
        for (std::size_t k = 6; k + 6 < lines.size(); ++k) {
            if (!note(k)) continue;
            SCOPED_TRACE(lines[k]);
            if (lines[k - 1].rfind("Ã", 0) == 0) {
                EXPECT_EQ(lines[k - 1], separator(note(k - 6) ? "Ä" : "Á"));
                ++(note(k - 6) ? seen.between : seen.before);
            }
            const std::string& bars = lines[k + 4];
            EXPECT_GE(bars.size(), 12u);
            if (bars.size() < 12) continue;
            EXPECT_EQ(bars, bars.substr(0, 12) + std::string(99, ' ') + "¡");
            EXPECT_EQ(bars.rfind("¡KOLON  ¡E", 0), 0u) << bars;
            if (lines[k + 5].rfind("Ã", 0) == 0 && !note(k + 6)) {
                EXPECT_EQ(lines[k + 5], separator("Â"));
                ++seen.after;
                if (seen.next.empty()) seen.next = lines[k + 6];
            }
        }
        return seen;
    };
    const Seen one = check(linesOf(PrintText([] { risk::PrintRiskyBuildingCheck(); })));
    EXPECT_EQ(one.before, 1);
    EXPECT_EQ(one.between, 0);
    EXPECT_EQ(one.after, 1);
    // The rectangular column after the note member made a second inner
    // column of the same jacket: the separator between the two is "Ä", and
    // "Â" follows the second.
    const model::ProjectModel& m = model::Model;
    std::int32_t next = 0, jacket = 0;
    model::VerticalMemberRecord rec;
    for (std::int32_t c = 1; c <= m.ColumnCount; ++c) {
        rt::Get(model::ColumnFileNo, c, rec);
        const std::string label = "¡S" + dralip::column_wall::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor) + " ";
        if (one.next.rfind(label, 0) == 0) next = c;
        if (rec.Get(model::VerticalMemberRecord::LinkedMember) > 0 && dralip::ColumnSectionKind(c) < 3) jacket = rec.Get(model::VerticalMemberRecord::LinkedMember);
    }
    ASSERT_GT(next, 0) << one.next;
    ASSERT_GT(jacket, 0);
    ASSERT_EQ(dralip::ColumnSectionKind(next), 1);
    rt::Get(model::ColumnFileNo, next, rec);
    rec.Set(model::VerticalMemberRecord::LinkedMember, static_cast<std::int16_t>(jacket));
    rt::Put(model::ColumnFileNo, next, rec);
    const Seen two = check(linesOf(PrintText([] { risk::PrintRiskyBuildingCheck(); })));
    EXPECT_EQ(two.before, 1);
    EXPECT_EQ(two.between, 1);
    EXPECT_EQ(two.after, 1);
}

}  // namespace
}  // namespace dralip::test
