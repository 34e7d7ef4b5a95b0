// The risky-building check on demo variants that take the branches the
// plain demos leave out: each variant changes one project value (through the
// project text, read by the start-up) and the chapter's lines show it.

#include <string>
#include <vector>

#include "../golden_files.h"
#include "dralip/chapters/risk/risk_chapter_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "model/project/project_model.h"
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

}  // namespace
}  // namespace dralip::test
