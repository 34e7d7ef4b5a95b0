// The building data of the risk form and the overhanging slab area, on the
// demo's risky building read by the printing program's start-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/risk_form_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"
#include "dralip/print_fixture.h"
#include "support/golden_file.h"

namespace office_export {
namespace {

using model::SlabResultRecord;
using model::VerticalMemberRecord;

class RiskyDemo : public dralip::test::PrintFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.riskyBuilding = spec.infillWalls = true;
        spec.cantileverSlab = cantilever;
        return spec;
    }
    std::string Field(int s, int k) {
        RiskFormFields = {};
        SlabZoneData(s);
        return RiskFormFields[k];
    }
    // Largest x spread of the columns of storey 1 (the demo's plan).
    static float ColumnSpread(bool x) {
        const model::ProjectModel& m = model::Model;
        float lo = 1e9f, hi = -1e9f;
        for (int i = 1; i <= m.ColumnTotal; ++i) {
            if (model::MemberStorey(m.ColumnTable[i].Number, m.ColumnDivisor) != 1) continue;
            const model::NodeEntry& p = m.NodeTable[model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor)];
            const float v = x ? common::AxisCrossX(p.XAxisId, p.YAxisId) : common::AxisCrossY(p.XAxisId, p.YAxisId);
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        return hi - lo;
    }
    bool cantilever = true;
};

class FramedDemo : public RiskyDemo {
protected:
    FramedDemo() { cantilever = false; }
};

TEST_F(RiskyDemo, TheBalconyIsTheFirstStoreysOverhangingArea) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t balcony = m.FloorCount;
    SlabResultRecord r;
    rt::Get(model::SlabResultFileNo, balcony, r);
    const float span = r.Get(SlabResultRecord::SpanX);
    ASSERT_GT(span, 0);
    float area = -1;
    OverhangSlabArea(1, area);
    // 1.5 m beyond the axis, less half the 30 cm edge beam.
    EXPECT_NEAR(area, span * (1.5 - 0.15), 1e-3);
    for (int s = 2; s <= m.StoreyCount; ++s) {
        OverhangSlabArea(s, area);
        EXPECT_EQ(area, 0) << s;
    }
    // Crossed by another slab between its supported and its free side: none.
    for (int k : {1, 2, 4}) r.Set(SlabResultRecord::EdgeNeighbourSlab(k), std::int16_t{1});
    rt::Put(model::SlabResultFileNo, balcony, r);
    OverhangSlabArea(1, area);
    EXPECT_EQ(area, 0);
}

TEST_F(RiskyDemo, TheFormFieldsOfTheDemoBuilding) {
    const model::ProjectModel& m = model::Model;
    common::Language = common::LanguageState{};
    int s = 1;
    RiskFormFields = {};
    RiskFormFields[17] = "kept";
    SlabZoneData(s);
    EXPECT_EQ(s, 1);
    const auto& f = RiskFormFields;
    // Storey 1 holds the balcony: 1.5 m beyond the last Y axis.
    EXPECT_EQ(f[2], common::FormatNum(ColumnSpread(true), "####0.0#") + " x " + common::FormatNum(ColumnSpread(false) + 1.5f, "####0.0#"));
    EXPECT_EQ(f[22].substr(0, 6), "1. kat");
    EXPECT_EQ(f[25], std::to_string(m.StoreyCount));
    EXPECT_EQ(f[23], "Var");  // the balcony reaches 1.5 m beyond the columns
    EXPECT_EQ(f[21], "Plak");
    EXPECT_EQ(f[10], "Yok");
    // Total mass from the storey entries of the seismic results.
    double mass = 0;
    for (int j = 1; j <= model::SeismicResults.DiaphragmCount; ++j)
        mass += model::SeismicResults.WeightG[j] +
                model::Model.StoreyTable[model::SeismicResults.DiaphragmStorey[j]].LiveLoadFactor * model::SeismicResults.WeightQ[j];
    ASSERT_GT(mass, 0);
    EXPECT_EQ(f[44], common::FormatNum(static_cast<float>(mass), "#####0.0##"));
    // Periods of ".TP1" (the demo writes it); every member of the demo is on
    // the project's default material, so the material fields keep theirs.
    EXPECT_EQ(f[17].substr(0, 3), "Tx=");
    EXPECT_NE(f[17].find("   Ty="), std::string::npos);
    EXPECT_EQ(f[7], "");
    EXPECT_EQ(f[8], "");
    EXPECT_FALSE(f[3].empty());
    EXPECT_EQ(f[12].substr(0, 1), "Z");
    RiskFormFields = {};
}

// The total mass takes each storey entry's live load by the participation
// factor of the entry's own storey, not by the project's reduction factor:
// entries of storeys 1 and 2 with G = 100 and 80 t, Q = 20 and 10 t, factors
// 0.3 and 0.6 (the project's 0.5): 100 + 0.3 x 20 + 80 + 0.6 x 10 = 192 t.
TEST_F(RiskyDemo, TheTotalMassTakesTheLiveLoadFactorOfEachEntrysStorey) {
    model::ProjectModel& m = model::Model;
    model::SeismicResultsState& sr = model::SeismicResults;
    const model::SeismicResultsState keptResults = sr;
    const float kept1 = m.StoreyTable[1].LiveLoadFactor, kept2 = m.StoreyTable[2].LiveLoadFactor, keptProject = m.LiveLoadFactor;
    sr.DiaphragmCount = 2;
    sr.DiaphragmStorey[1] = 1, sr.DiaphragmStorey[2] = 2;
    sr.WeightG[1] = 100, sr.WeightG[2] = 80;
    sr.WeightQ[1] = 20, sr.WeightQ[2] = 10;
    m.StoreyTable[1].LiveLoadFactor = 0.3f;
    m.StoreyTable[2].LiveLoadFactor = 0.6f;
    m.LiveLoadFactor = 0.5f;
    EXPECT_EQ(Field(1, 44), "192.0");
    sr = keptResults;
    m.StoreyTable[1].LiveLoadFactor = kept1, m.StoreyTable[2].LiveLoadFactor = kept2, m.LiveLoadFactor = keptProject;
    RiskFormFields = {};
}

// The examined storey is named by its short name (the storey's second line
// of the project text; the demo writes "1" there and "KAT 1" on the first),
// and only a short name of more than 3 letters follows the number.
TEST_F(RiskyDemo, TheExaminedStoreyShowsItsShortNameOfMoreThanThreeLetters) {
    model::StoreyEntry& storey = model::Model.StoreyTable[1];
    ASSERT_EQ(rt::RTrim(storey.Name), "1");
    ASSERT_EQ(storey.Label, "KAT 1");
    const struct {
        const char* name;
        const char* field;
    } cases[] = {{"1", "1. kat"}, {"ZEM ", "1. kat"}, {"ZEMI", "1. kat-\rZEMI"}};
    const std::string kept = storey.Name;
    for (const auto& c : cases) {
        storey.Name = c.name;
        EXPECT_EQ(Field(1, 22), c.field) << c.name;
    }
    storey.Name = kept;
    RiskFormFields = {};
}

// The balcony moved up to storey 2, its free edge 1.0 m and then 0.9 m
// beyond the storey below: only more than 0.9 m is an overhang of the
// building, whichever storey the form examines.
TEST_F(RiskyDemo, AnOverhangReachesMoreThanNineTenthsOfAMetreBeyondTheStoreyBelow) {
    model::ProjectModel& m = model::Model;
    model::FloorEntry& balcony = m.FloorTable[m.FloorCount];
    balcony.Number += m.SlabDivisor;
    common::AxisEntry& edge = common::Axes.YAxisTable[balcony.V12 - 2000];
    const float last = common::Axes.YAxisTable[balcony.V11 - 2000].Coefficient2;
    struct Reach {
        float metres;
        const char* field;
    };
    for (const Reach& r : {Reach{1.0f, "Var"}, Reach{0.9f, "Yok"}}) {
        edge.Coefficient2 = last + r.metres;
        EXPECT_EQ(Field(2, 23), r.field) << r.metres;
        EXPECT_EQ(Field(1, 23), r.field) << r.metres;
    }
    RiskFormFields = {};
}

TEST_F(FramedDemo, NoOverhangWithoutTheBalcony) {
    EXPECT_EQ(Field(1, 23), "Yok");
    float area = -1;
    OverhangSlabArea(1, area);
    EXPECT_EQ(area, 0);
    RiskFormFields = {};
}

// A storey is compared only with an index that holds members: index 0 keeps
// the columns of storey 1, and without them (their numbers moved past the
// top storey) its extents stay at +-1000, against which any storey would
// reach more than 0.9 m beyond; storey 1 is then no overhang.
TEST_F(FramedDemo, AStoreyAboveAnIndexWithoutMembersIsNoOverhang) {
    model::ProjectModel& m = model::Model;
    for (int i = 1; i <= m.ColumnTotal; ++i)
        if (model::MemberStorey(m.ColumnTable[i].Number, m.ColumnDivisor) == 1) m.ColumnTable[i].Number += m.StoreyCount * m.ColumnDivisor;
    EXPECT_EQ(Field(1, 23), "Yok");
    RiskFormFields = {};
}

TEST_F(FramedDemo, TheFieldsFollowTheirDecisionTables) {
    model::ProjectModel& m = model::Model;
    // Slab system: equal counts of ribbed and solid slabs read as ribbed.
    for (int g = 1; g <= m.FloorCount; ++g) m.FloorTable[g].V7 = m.FloorTable[g].V8 = g % 2 == 0 ? 10 : 0;
    EXPECT_EQ(Field(1, 21), m.FloorCount % 2 == 0 ? "Asmolen" : "Plak");
    common::Language.EnglishFlag = 1;
    for (int g = 1; g <= m.FloorCount; ++g) m.FloorTable[g].V7 = m.FloorTable[g].V8 = 10;
    EXPECT_EQ(Field(1, 21), "Ribbed ");
    common::Language = common::LanguageState{};
    // Seismic zone by A0.
    struct Zone {
        float a0;
        const char* text;
    };
    for (const Zone& z : {Zone{0.1f, "IV. bölge"}, Zone{0.2f, "III. bölge"}, Zone{0.3f, "II. bölge"}, Zone{0.4f, "I. bölge"}}) {
        m.ZoneCoefficient = z.a0;
        EXPECT_EQ(Field(1, 3), z.text) << z.a0;
    }
    // A storey number with a long name.
    m.StoreyTable[2].Name = "ZEMIN  ";
    EXPECT_EQ(Field(2, 22), "2. kat-\rZEMIN  ");
    m.StoreyTable[2].Name = "ZK ";
    EXPECT_EQ(Field(2, 22), "2. kat");
    // A storey without members gives the building's largest spreads, not 2000.
    const std::string whole = Field(1, 2);
    EXPECT_EQ(Field(m.StoreyCount + 5, 2), whole);
    EXPECT_EQ(whole.find("2000"), std::string::npos);
    RiskFormFields = {};
}

TEST_F(FramedDemo, SoilClassMaterialsAndIrregularityByTheirRules) {
    model::ProjectModel& m = model::Model;
    const double code = model::Options.Value[22][3];
    // Soil class: the letter under the 2019 rules, TB under the older ones.
    model::Options.Value[22][3] = 6;
    for (int k : {1, 6}) {
        m.Setting11_6Units = k;
        EXPECT_EQ(Field(1, 12), k == 1 ? "ZA" : "ZF");
    }
    model::Options.Value[22][3] = 5;
    struct Tb {
        double tb;
        const char* text;
    };
    for (const Tb& t : {Tb{0.9, "Z4"}, Tb{0.8, "Z3"}, Tb{0.5, "Z2"}, Tb{0.35, "Z1"}}) {
        m.SpectrumPeriodB = t.tb;
        EXPECT_EQ(Field(1, 12), t.text) << t.tb;
    }
    // Two materials of one concrete strength and two steels: one concrete
    // text, the steels in the order of the material indices.
    common::MaterialState& mat = common::Materials;
    mat.DesignMethod = 1;
    mat.MaterialTable[1].SteelClass = 1;
    mat.MaterialTable[2].SteelClass = 3;
    mat.SteelClassStrength[1] = 2200;
    mat.SteelClassStrength[3] = 4200;
    mat.ConcreteClassStrength[6] = mat.ConcreteClassStrength[7] = 160;
    for (int i = 1; i <= m.ColumnTotal; ++i) m.ColumnTable[i].MaterialNumber = static_cast<std::uint8_t>(i % 2 + 1);
    for (int b = 1; b <= m.BeamTotal; ++b) m.BeamTable[b].MaterialNumber = 0;
    RiskFormFields = {};
    int s = 1;
    SlabZoneData(s);
    EXPECT_EQ(RiskFormFields[7], "16.0");
    EXPECT_EQ(RiskFormFields[8], "BÇI, BÇIII");
    model::Options.Value[22][3] = 6;
    SlabZoneData(s);
    EXPECT_EQ(RiskFormFields[8], "S220, S420");
    // A masonry building keeps the fields as they were.
    model::BuildingClass.MasonryClass = 2;
    RiskFormFields[7] = RiskFormFields[8] = "--";
    SlabZoneData(s);
    EXPECT_EQ(RiskFormFields[7], "--");
    EXPECT_EQ(RiskFormFields[8], "--");
    model::BuildingClass.MasonryClass = 0;
    // Vertical-member irregularity: a column narrower than its linked column,
    // then a column standing on a beam.
    ASSERT_GE(m.ColumnTotal, 2);
    m.ColumnTable[2].SizeX = static_cast<std::int16_t>(m.ColumnTable[1].SizeX - 5);
    VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, 2, r);
    r.Set(VerticalMemberRecord::LinkedMember, std::int16_t{1});
    rt::Put(model::ColumnFileNo, 2, r);
    const std::string irregular = Field(1, 10);
    EXPECT_EQ(irregular.substr(0, 10), "Var      S");
    EXPECT_EQ(irregular.substr(10), dralip::column_wall::MemberLabel(m.ColumnTable[2].Number, m.ColumnDivisor));
    r.Set(VerticalMemberRecord::LinkedMember, std::int16_t{0});
    rt::Put(model::ColumnFileNo, 2, r);
    EXPECT_EQ(Field(1, 10), "Yok");
    rt::Get(model::ColumnFileNo, 3, r);
    r.Set(VerticalMemberRecord::OverBeamSupport, std::int16_t{2});
    rt::Put(model::ColumnFileNo, 3, r);
    EXPECT_EQ(Field(1, 10).substr(0, 3), "Var");
    model::Options.Value[22][3] = code;
    RiskFormFields = {};
}

TEST_F(FramedDemo, PeriodsOfTheFiniteElementFileOrOfTheFrameFile) {
    const std::string tp1 = base + ".TP1", tp2 = base + ".TP2";
    ASSERT_TRUE(std::filesystem::exists(tp1));
    model::ResultFiles.FeaResultsFlag = 1;  // no ".TP2": ".TP1" is read
    const std::string frame = Field(1, 17);
    EXPECT_EQ(frame.substr(0, 3), "Tx=");
    { std::ofstream(tp2) << "1.25,0.75,1,1\n"; }
    EXPECT_EQ(Field(1, 17), "Tx=1.25   Ty=0.75");
    model::ResultFiles.FeaResultsFlag = 0;
    EXPECT_EQ(Field(1, 17), frame);
    // No period file: the field keeps what it held.
    std::filesystem::remove(tp1);
    RiskFormFields = {};
    RiskFormFields[17] = "kept";
    int s = 1;
    SlabZoneData(s);
    EXPECT_EQ(RiskFormFields[17], "kept");
    RiskFormFields = {};
}

}  // namespace
}  // namespace office_export
