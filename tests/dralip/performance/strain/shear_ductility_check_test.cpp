// The shear ductility check on the demo existing building after the member
// capacities: golden text in both languages (beams, columns, panels and the
// brittle count), the brittle marks left for the lists; the verdict of a
// ductile and a brittle end by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "material_kind_cases.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/shear_ductility_check.h"
#include "dralip/performance/strain/strain_report.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/settings/options_file.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "common/helpers/number_text.h"
#include "platform/rt/settings.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;

TEST(ShearDuctilityVerdict, DuctileAndBrittleEnds) {
    // Demands below resistance and the upper limit: ductile.
    EXPECT_FALSE(BeamShearBrittle(10, 12, 9, 12, 10, 30, false));
    // One end's demand past its resistance: brittle.
    EXPECT_TRUE(BeamShearBrittle(13, 12, 9, 12, 13, 30, false));
    // Demand exactly at the upper limit: brittle (the limit must exceed it).
    EXPECT_TRUE(BeamShearBrittle(10, 12, 9, 12, 30, 30, false));
    // With nonlinear results the upper limit does not decide.
    EXPECT_FALSE(BeamShearBrittle(10, 12, 9, 12, 40, 30, true));
}

class ShearDuctilityOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.damageLimitShears = true;  // the first beam and column with large earthquake shears
        return s;
    }
};

TEST_F(ShearDuctilityOnDemo, TablesInBothLanguages) {
    ASSERT_TRUE(ChapterRegistered("PrintShearDuctilityCheck"));
    linear::ComputeMemberCapacities(2);
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        double brittle = -1;
        const std::string text = PrintText([&] { brittle = PrintShearDuctilityCheck(2); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", english ? "shear_ductility_en.PRN" : "shear_ductility_tr.PRN");
        EXPECT_NE(text.find(english ? "BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK" : "KİRİŞLERİN KESME DAYANIM"), std::string::npos);
        EXPECT_NE(text.find(english ? "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK" : "KOLONLARIN KESME DAYANIM"), std::string::npos);
        int marked = 0;
        for (int c = 1; c <= model::Model.ColumnTotal; ++c) marked += (nonlinear::RetrofitMarks.ColumnCheckFlags[c] & 2) != 0;
        for (int b = 1; b <= model::Model.BeamTotal; ++b) marked += (nonlinear::RetrofitMarks.BeamCheckFlags[b] & 2) != 0;
        EXPECT_EQ(marked, static_cast<int>(brittle));
    }
}


// A column's analysis shear of a direction is that of the direction's two
// earthquake cases: with no gravity shear and none of those, its demand is
// 0 however large the other direction's earthquake or the wind shear.
TEST_F(ShearDuctilityOnDemo, ColumnDemandTakesOnlyItsDirectionsEarthquakeCases) {
    using V = model::VerticalMemberRecord;
    V rec;
    rt::Get(model::ColumnFileNo, 1, rec);
    for (const int c : {1, 2, 9, 10}) rec.Set(V::ShearX, c, 0.0f);
    for (const int c : {1, 2, 11, 12}) rec.Set(V::ShearY, c, 0.0f);
    rec.Set(V::ShearX, 11, 5.0f);  // the Y earthquake
    rec.Set(V::ShearY, 13, 5.0f);  // the wind in X
    rt::Put(model::ColumnFileNo, 1, rec);
    linear::ComputeMemberCapacities(2);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
    const std::string label = "\xA1" "C" + seismic::MemberLabel(model::Model.ColumnTable[1].Number, model::Model.ColumnDivisor);
    const std::size_t at = text.find(label);
    ASSERT_NE(at, std::string::npos) << label;
    const std::string row = text.substr(at, text.find('\r', at) - at);
    const std::string cells = "E2  \xA1   0.00 \xA1   0.00 \xA1<  11.34 \xA1   0.00 \xA1   0.00 \xA1<  11.34 \xA1   0.00 <";
    EXPECT_EQ(row.substr(row.find("E2"), cells.size()), cells) << row;
}

// Masonry (kind 6) and unreinforced-concrete (kind 8) members are left out
// by the kind their material's entry names. A material whose V5 is 4 is
// made current with steel class 9, so its current class no longer tells
// the kind: the first column and the first panel take such a material and
// print no row, while their neighbours still print theirs.
TEST_F(ShearDuctilityOnDemo, MasonryAndPlainConcreteLeftOutByTheirMaterialsKind) {
    model::ProjectModel& m = model::Model;
    const std::int32_t f = PanelBeamRow(1);
    ASSERT_TRUE(m.BeamTable.InRange(f));
    const auto row = [&](const std::string& letter, std::int32_t number, std::int32_t divisor) {
        return "\xA1" + letter + seismic::MemberLabel(number, divisor) + " ";
    };
    const std::string column1 = row("C", m.ColumnTable[1].Number, m.ColumnDivisor);
    const std::string column2 = row("C", m.ColumnTable[2].Number, m.ColumnDivisor);
    const std::string panel1 = row("P", m.BeamTable[f].Number, m.BeamDivisor);
    linear::ComputeMemberCapacities(2);
    common::Language.EnglishFlag = 1;
    const std::uint8_t own = m.ColumnTable[1].MaterialNumber, ownPanel = m.BeamTable[f].MaterialNumber;
    struct Case {
        float kind;
        std::int32_t v5;
    };
    for (const Case c : {Case{6, 0}, Case{6, 4}, Case{8, 0}, Case{8, 4}}) {
        const MaterialOfKind material(own, c.kind, c.v5);
        m.ColumnTable[1].MaterialNumber = MaterialOfKind::Set;
        m.BeamTable[f].MaterialNumber = MaterialOfKind::Set;
        const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", V5 " << c.v5);
        EXPECT_EQ(text.find(column1), std::string::npos);
        EXPECT_EQ(text.find(panel1), std::string::npos);
        EXPECT_NE(text.find(column2), std::string::npos);
    }
    m.ColumnTable[1].MaterialNumber = own;
    m.BeamTable[f].MaterialNumber = ownPanel;
}

// A panel's section runs past its axis crossings by the two end extensions
// of its ".BEA" record (bytes 16 and 28), not by its set-backs (20 and 24):
// the first panel printed with set-backs of 0.1/0.2 m and then 0.4/0.05 m
// prints the same row; extensions of 0.3/0.5 m against 0/0 widen its
// section (wX·wY grows by 80 cm times its thickness), so its resistance cells
// change.
TEST_F(ShearDuctilityOnDemo, APanelsLengthTakesItsEndExtensionsNotItsSetBacks) {
    using B = model::BeamRecord;
    const std::int32_t f = PanelBeamRow(1);
    ASSERT_TRUE(model::Model.BeamTable.InRange(f));
    linear::ComputeMemberCapacities(2);
    common::Language.EnglishFlag = 1;
    B own;
    rt::Get(model::BeamFileNo, f, own);
    const std::string label = "\xA1P" + seismic::MemberLabel(model::Model.BeamTable[f].Number, model::Model.BeamDivisor) + " ";
    const auto rowWith = [&](float e0, float e1, float e2, float e3) {
        B r = own;
        r.Set(B::StartSupportOuter, e0);
        r.Set(B::StartSupportInner, e1);
        r.Set(B::EndSupportInner, e2);
        r.Set(B::EndSupportOuter, e3);
        rt::Put(model::BeamFileNo, f, r);
        const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
        const std::size_t at = text.find(label);
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\r', at) - at);
    };
    const std::string a = rowWith(0, 0.1f, 0.2f, 0), b = rowWith(0, 0.4f, 0.05f, 0), c = rowWith(0.3f, 0.1f, 0.2f, 0.5f);
    rt::Put(model::BeamFileNo, f, own);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// One panel length for both programs: the demo's first panel lies on axis
// 2001 between the crossings (0, 0) and (5, 0), L = 5 m, with end extensions
// of 0.15 m at both ends: 0.15 + 5 + 0.15 = 5.3 m in the viewer; with 0.3
// and 0.5 m, 5.8 m. The printed row takes the same sum: extensions of 0.3
// and 0 m, or 0 and 0.3 m, print the row of 0.15 and 0.15 m.
TEST_F(ShearDuctilityOnDemo, TheViewerAndThePrintedRowTakeOnePanelLength) {
    using B = model::BeamRecord;
    const std::int32_t f = PanelBeamRow(1);
    ASSERT_TRUE(model::Model.BeamTable.InRange(f));
    linear::ComputeMemberCapacities(2);
    common::Language.EnglishFlag = 1;
    B own;
    rt::Get(model::BeamFileNo, f, own);
    ASSERT_FLOAT_EQ(own.Get(B::StartSupportOuter), 0.15f);
    ASSERT_FLOAT_EQ(own.Get(B::EndSupportOuter), 0.15f);
    EXPECT_NEAR(virmon::PanelOverallLength(f), 5.3, 1e-6);
    const std::string label = "\xA1P" + seismic::MemberLabel(model::Model.BeamTable[f].Number, model::Model.BeamDivisor) + " ";
    const auto rowWith = [&](float start, float end) {
        B r = own;
        r.Set(B::StartSupportOuter, start);
        r.Set(B::EndSupportOuter, end);
        rt::Put(model::BeamFileNo, f, r);
        const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
        const std::size_t at = text.find(label);
        return at == std::string::npos ? std::string() : text.substr(at, text.find('\r', at) - at);
    };
    const std::string both = rowWith(0.15f, 0.15f), start = rowWith(0.3f, 0), end = rowWith(0, 0.3f);
    B wider = own;
    wider.Set(B::StartSupportOuter, 0.3f);
    wider.Set(B::EndSupportOuter, 0.5f);
    rt::Put(model::BeamFileNo, f, wider);
    const double viewer = virmon::PanelOverallLength(f);
    rt::Put(model::BeamFileNo, f, own);
    EXPECT_NEAR(viewer, 5.8, 1e-6);
    ASSERT_FALSE(both.empty());
    EXPECT_EQ(start, both);
    EXPECT_EQ(end, both);
}

// The titles name the units of the project's unit system: t and m under
// system 0, kN and m under any other.
TEST_F(ShearDuctilityOnDemo, TitlesNameTheUnitSystemsUnits) {
    linear::ComputeMemberCapacities(2);
    common::Language.EnglishFlag = 1;
    const double keep = model::Options.Value[3][2];
    for (const double system : {0.0, 1.0}) {
        model::Options.Value[3][2] = system;
        const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
        const std::string unit = system == 0 ? "  (t,m)" : "  (kN,m)";
        SCOPED_TRACE(unit);
        EXPECT_NE(text.find("BEAMS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK" + unit), std::string::npos);
        EXPECT_NE(text.find("COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK" + unit), std::string::npos);
    }
    model::Options.Value[3][2] = keep;
}

// The strain report computes its capacities at the analysis forces and
// leaves that choice set. A later print job, or the next project started in
// the same run of the program, computes them afresh at the forces of the
// balancing: the table is the one printed without the strain report before it.
TEST_F(ShearDuctilityOnDemo, NoForceChoiceOfAnEarlierStrainReportIsKept) {
    common::Language.EnglishFlag = 1;
    const auto strainReport = [&] {
        PrintText([] { OpenStrainReport(); });
        ASSERT_EQ(linear::CapacityRunValues.AnalysisForceOption, 1);
    };
    const auto check = [&](const std::string& name) {
        const std::string text = PrintText([] {
            RunPrintJobBody([] {
                linear::ComputeMemberCapacities(2);
                PrintShearDuctilityCheck(2);
            });
        });
        const std::string path = dir.File(name);
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "strain_performance", "shear_ductility_en.PRN");
    };
    // The project started again after the report: no capacity rows are
    // left, so its strain report rebuilds them.
    strainReport();
    rt::CloseAll();
    ClearChapterRegistry();
    const StartResult s = StartPrinter(program);
    ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
    SetDefaultChoices();
    Engine.UsablePageHeight = 285;
    common::Language.EnglishFlag = 1;
    EXPECT_EQ(linear::CapacityRunValues.AnalysisForceOption, 0);
    EXPECT_EQ(linear::LinearCapacity.ColumnCapacityTable.size(), 1u);
    check("next_project.PRN");
    // A second print job of the same project after its strain report.
    linear::LinearCapacity = linear::LinearCapacityState{};
    strainReport();
    check("next_job.PRN");
}

// Five storeys: the demo's longer panels stay squat (Hw/Lw at most 2) and
// the shorter ones are slender. A slender panel's shear demand of the
// linear report is raised by its moment capacity ratio and its dynamic
// amplification, as the wall shear routine works them out for it; a squat
// one keeps the larger of its demand and its earthquake shear over the
// gravity shears. Golden text of the tables, and each panel's demand cell
// against the record's shears by hand.
// The check leaves the design concrete strength fck / γc of the last member
// it worked on (a wall panel of the demo) for the section services.
TEST_F(ShearDuctilityOnDemo, LastMembersDesignConcreteStrengthIsKept) {
    engineering::SectionDesign.DesignConcreteStrength = -1;
    PrintText([] { PrintShearDuctilityCheck(2); });
    const float fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    ASSERT_GT(fck, 0);
    EXPECT_GT(common::MaterialFactor(3), 1.0f);  // 1.5: C16 gives 160 / 1.5 = 106.7
    EXPECT_FLOAT_EQ(engineering::SectionDesign.DesignConcreteStrength, fck / common::MaterialFactor(3));
}

class ShearDuctilityFiveStoreys : public ShearDuctilityOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ShearDuctilityOnDemo::Spec();
        s.storeys = 5;
        return s;
    }
};

// Panel P201 of the existing five-storey building (a line along X, 10/4.5 =
// 2.22 slender) takes its surveyed bars: the survey records no panel bars, so
// at its governing storey 2 (465 × 30 cm, N = 37.5 t, fc 160, k1 0.85) the
// section is plain concrete: a = 37 500/(0.85·160·30) = 9.191 cm and
// MpX0 = 37 500·(232.5 − 9.191/2)/1e5 = 85.46 t·m. Each end column (35 × 35,
// 4 ø12 less 10 % = 4.07 cm², fy 2200, zone 30·100·0.35 = 1050 of 1225 cm²)
// gives T = 0.857·4.07·2200/1000 = 7.674 t at 2.5 m; the start member
// compresses under case 9, the end member pulls, so the second sum counts
// both: Mpx(2) = 85.46 + 2.5·7.674 + 2.5·7.674 = 123.83 t·m. Against the
// storey's demand 78.35 t·m: α = 123.83/78.35 = 1.5805 (the designed bars
// gave 5.09), and with the run's factor 1 and |V9| = 52.114 t (cases 1, 2
// give none): Ve = 1.5805·52.114 = 82.37 t.
TEST_F(ShearDuctilityFiveStoreys, AnExistingPanelsMomentRatioTakesItsSurveyedBars) {
    using V = model::VerticalMemberRecord;
    linear::ComputeMemberCapacities(2);
    const model::ProjectModel& m = model::Model;
    std::int32_t pn = 1;
    V rec;
    for (; pn <= model::ResultFiles.PanelRecordCount; ++pn) {
        rt::Get(model::PanelFileNo, pn, rec);
        if (seismic::MemberLabel(m.BeamTable[rec.Get(V::PanelLink)].Number, m.BeamDivisor) == "201") break;
    }
    ASSERT_LE(pn, model::ResultFiles.PanelRecordCount);
    common::SetElementMaterial(m.BeamTable[rec.Get(V::PanelLink)].MaterialNumber);
    EXPECT_NEAR(shear_punching::PanelSectionMomentsOf(465, 30, {}, 37.5).X, 85.46, 0.01);

    double alpha = 1, beta = 1, hwlw = 1;
    std::int16_t caseX = 9, caseY = 11;
    shear_punching::PanelShearFactors(pn, 2, alpha, beta, caseX, caseY, hwlw);
    EXPECT_NEAR(hwlw, 10 / 4.5, 0.01);
    EXPECT_NEAR(alpha, 1.5805, 0.001);
    EXPECT_NEAR(alpha * 78.35, 123.83, 0.1);
    EXPECT_DOUBLE_EQ(beta, 1);
    const double shear = std::fabs(rec.Get(V::ShearX, 1)) + std::fabs(rec.Get(V::ShearX, 2)) + std::fabs(rec.Get(V::ShearX, 9));
    EXPECT_NEAR(std::fabs(rec.Get(V::ShearX, 9)), 52.114, 0.001);
    EXPECT_NEAR(alpha * beta * shear, 82.37, 0.01);
}

TEST_F(ShearDuctilityFiveStoreys, SlenderPanelsTakeTheirMomentRatioAndAmplification) {
    using V = model::VerticalMemberRecord;
    linear::ComputeMemberCapacities(2);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
    const std::string path = dir.File("five.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "strain_performance", "shear_ductility_five_storeys_en.PRN");

    const model::ProjectModel& m = model::Model;
    int slender = 0, squat = 0, raised = 0;
    for (std::int32_t pn = 1; pn <= model::ResultFiles.PanelRecordCount; ++pn) {
        double rho = 1, beta = 1, lambda = 1;
        std::int16_t caseX = 9, caseY = 11;
        shear_punching::PanelShearFactors(pn, 2, rho, beta, caseX, caseY, lambda);
        V rec;
        rt::Get(model::PanelFileNo, pn, rec);
        const model::BeamEntry& row = m.BeamTable[rec.Get(V::PanelLink)];
        const std::string label = "\xA1P" + (seismic::MemberLabel(row.Number, m.BeamDivisor) + "     ").substr(0, 6) + "\xA1";
        const std::size_t at = text.find(label);
        ASSERT_NE(at, std::string::npos) << label;
        // The cells after the member and material: Ve(+X), Ve(-X), VrX, Ve(+Y), Ve(-Y), VrY.
        std::vector<std::string> cells;
        const std::string line = text.substr(at, text.find('\r', at) - at);
        for (std::size_t a = 0, b; (b = line.find('\xA1', a + 1)) != std::string::npos; a = b) cells.push_back(line.substr(a + 1, b - a - 1));
        ASSERT_GE(cells.size(), 8u) << line;
        const int cell[5] = {0, 2, 3, 5, 6};
        // A panel below the basement level of its direction keeps its demand
        // (the demo's first storey: level 3 m, basement levels 3 m).
        const bool alongY = row.LineAxis < 2001;
        const float level = m.StoreyTable[model::MemberStorey(row.Number, m.BeamDivisor)].Level;
        const bool basement = (alongY ? m.Setting7_6 : m.SeismicLoadLevel) + 0.5f > level;
        (lambda > 2 ? slender : squat) += 1;
        if (lambda > 2 && !basement && rho * beta > 1) ++raised;
        for (int g = 1; g <= 4; ++g) {
            const model::CaseArray v = g <= 2 ? V::ShearX : V::ShearY;
            const bool own = (g <= 2) != alongY;  // the direction along the panel
            const double gq = std::fabs(rec.Get(v, 1)) + std::fabs(rec.Get(v, 2)), e = std::fabs(rec.Get(v, 8 + g));
            const double expected = lambda > 2 && !(basement && own) ? rho * beta * (gq + e) : gq + e;
            EXPECT_NEAR(std::stod(cells[cell[g]]), expected, 0.006) << line << " case " << g << " rho " << rho << " beta " << beta;
        }
    }
    EXPECT_GT(slender, 0);
    EXPECT_GT(squat, 0);
    EXPECT_GT(raised, 0);
}


// The demo's beam of three spans on the top storey (BuildingSpec::beamChain,
// along Y, three rows of one member number from one column to the next) is
// one beam run: one member row block under the first span's label, its
// left-end values from the first span's record and its right-end values
// from the last span's; the loop goes on after the last span, so the second
// and third rows print nothing of their own. With the face terms off
// (CapacityRigidZoneBeams 0) and the records' forces set (the first span's
// left end: M(11) = 1.0, M(12) = -1.5, V(G) = 6, no gravity moment; the
// last span's right end: M(11) = 2.0, M(12) = -3.0, V(G) = 4; the other
// ends 50 tm and 40 t, which must not show), both directions of Y with
// R = 8: Mdl = 8 x max(1.0, 1.5) = 12.00, Mdr = 8 x max(2.0, 3.0) = 24.00,
// and with no earthquake shear Vdl = min(Veq + 6, |6 +- 0|) = 6.00, Vdr =
// 4.00.
class ShearDuctilityBeamChain : public ShearDuctilityOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ShearDuctilityOnDemo::Spec();
        s.beamChain = true;
        return s;
    }
    void TearDown() override {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
        ShearDuctilityOnDemo::TearDown();
    }
};

TEST_F(ShearDuctilityBeamChain, ARunOfThreeSpansPrintsOnceWithItsLastSpansRightEnd) {
    using B = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    std::int32_t first = 0;
    for (std::int32_t i = 1; i + 2 <= m.BeamCount && first == 0; ++i)
        if (m.BeamTable[i].Number == m.BeamTable[i + 1].Number && m.BeamTable[i].Number == m.BeamTable[i + 2].Number) first = i;
    ASSERT_GT(first, 0);
    for (std::int32_t i = first; i <= first + 2; ++i) {
        B r;
        rt::Get(model::BeamFileNo, i, r);
        for (int c = 1; c <= 22; ++c) {
            r.Set(B::LeftMoment, c, i == first ? 0.0f : 50.0f);
            r.Set(B::RightMoment, c, i == first + 2 ? 0.0f : 50.0f);
            r.Set(B::LeftShear, c, i == first ? 0.0f : 40.0f);
            r.Set(B::RightShear, c, i == first + 2 ? 0.0f : 40.0f);
        }
        if (i == first) r.Set(B::LeftMoment, 11, 1.0f), r.Set(B::LeftMoment, 12, -1.5f), r.Set(B::LeftShear, 1, 6.0f);
        if (i == first + 2) r.Set(B::RightMoment, 11, 2.0f), r.Set(B::RightMoment, 12, -3.0f), r.Set(B::RightShear, 1, 4.0f);
        rt::Put(model::BeamFileNo, i, r);
    }
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRigidZoneBeams", "0");
    model::LoadNamedSettingsFromStore();
    linear::ComputeMemberCapacities(2);
    ASSERT_EQ(linear::LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(first)].ChainEnd, first + 2);
    ASSERT_FLOAT_EQ(m.BehaviourFactorY, 8.0f);
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
    const std::string label = "\xA1" "B" + seismic::MemberLabel(m.BeamTable[first].Number, m.BeamDivisor);
    EXPECT_EQ(Count(text, label), 1) << label;
    const std::size_t at = text.find(label);
    ASSERT_NE(at, std::string::npos);
    // Both rows of the run, the second with the run's clear span: the 4.00 m
    // bay less the two column halves of 0.15 m.
    const char* const rows[] = {"+Y\xA1  12.00 \xA1  24.00 \xA1  6.00 < ", "\xA1L= 3.70\xA1-Y\xA1  12.00 \xA1  24.00 \xA1  6.00 < "};
    std::size_t line = at;
    for (const char* cells : rows) {
        const std::size_t d = text.find(cells, line);
        ASSERT_NE(d, std::string::npos) << cells << "\n" << text.substr(at, 400);
        const std::string row = text.substr(d, text.find('\r', d) - d);
        EXPECT_NE(row.find("\xA1  4.00 < "), std::string::npos) << row;
        line = d + 1;
    }
    EXPECT_EQ(Count(text, "50.00"), 0) << "no other end's moment";
}

}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

// The existing building with a polygonal jacket round one of its top-storey
// columns, the two records naming each other. The jacket and the column it
// encloses get moment capacities (".CAP") large enough for their capacity
// shears to pass their resistances (the column's 15 times, the jacket's 6
// times the demo's) and earthquake shears that do not cap them.
class ShearDuctilityJacketed : public ShearDuctilityOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ShearDuctilityOnDemo::Spec();
        s.columnVariety = true;
        return s;
    }
};

std::vector<std::string> RowCells(const std::string& text, std::int32_t column) {
    const std::string label = "\xA1" "C" + seismic::MemberLabel(model::Model.ColumnTable[column].Number, model::Model.ColumnDivisor) + " ";
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return {};
    const std::string row = text.substr(at, text.find('\r', at) - at);
    std::vector<std::string> cells;
    std::size_t from = 1;
    for (std::size_t next; (next = row.find('\xA1', from)) != std::string::npos; from = next + 1) cells.push_back(row.substr(from, next - from));
    return cells;
}

// The jacket is exempt from the brittleness tests of its demand and shows a
// demand above its resistance held at 0.9999·Vr (Vr of about 38.8 t: the
// held demand prints at most 0.01 below the Vr cell, never above); the column
// it encloses is not: its demand past Vr prints with ">" and makes it
// brittle. Neither passes the upper limit (the column's Ve of about 17 t
// below 31.2 t, the jacket's about 49 t below 86.7 t).
TEST_F(ShearDuctilityJacketed, TheJacketIsExemptAndItsDemandHeld) {
    using V = model::VerticalMemberRecord;
    const model::ProjectModel& m = model::Model;
    const std::int32_t jacket = m.ColumnTotal;
    ASSERT_GT(jacket, m.ColumnCount);  // the polygon
    V rec;
    rt::Get(model::ColumnFileNo, jacket, rec);
    const std::int32_t inner = rec.Get(V::LinkedMember);
    ASSERT_GE(inner, 1);
    ASSERT_EQ(ColumnSectionKind(inner), 1);
    for (const std::int32_t c : {inner, jacket}) {
        rt::Get(model::ColumnFileNo, c, rec);
        for (const int k : {9, 10}) rec.Set(V::ShearX, k, 30.0f);
        for (const int k : {11, 12}) rec.Set(V::ShearY, k, 30.0f);
        rt::Put(model::ColumnFileNo, c, rec);
    }
    linear::ComputeMemberCapacities(2);
    for (const std::int32_t c : {inner, jacket}) {
        model::ColumnCapacityRecord cap;
        rt::Get(model::ColumnCapacityFileNo, c, cap);
        for (int k = 0; k < 30; ++k)
            cap.Set(model::ColumnCapacityRecord::CurveMoment(k), cap.Get(model::ColumnCapacityRecord::CurveMoment(k)) * (c == inner ? 15.0f : 6.0f));
        rt::Put(model::ColumnCapacityFileNo, c, cap);
    }
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintShearDuctilityCheck(2); });
    struct Case {
        std::int32_t column;
        bool enclosed;
    };
    for (const Case c : {Case{inner, false}, Case{jacket, true}}) {
        const std::vector<std::string> cells = RowCells(text, c.column);
        ASSERT_EQ(cells.size(), 10u) << c.column;
        const double veX = std::stod(cells[2]), vrX = std::stod(cells[4].substr(1));
        EXPECT_EQ(cells[4][0], c.enclosed ? '<' : '>') << c.column;
        if (c.enclosed) {
            for (const std::size_t k : {2u, 3u, 5u, 6u}) {
                const double held = std::stod(cells[k]), vr = std::stod(cells[k < 5 ? 4 : 7].substr(1));
                EXPECT_LE(held, vr) << c.column << " " << cells[k];
                EXPECT_GE(held, vr - 0.01) << c.column << " " << cells[k];
            }
            EXPECT_EQ(cells[9], "  DC \xF2 ") << c.column;
            // The upper-limit cell still takes the demand before holding.
            EXPECT_GT(std::stod(cells[8]), vrX + 1) << c.column;
        } else {
            EXPECT_GT(veX, vrX) << c.column;
            EXPECT_EQ(cells[9], "  BR \xF1 ") << c.column;
        }
        EXPECT_EQ((nonlinear::RetrofitMarks.ColumnCheckFlags[c.column] & 2) != 0, !c.enclosed) << c.column;
    }
}

}  // namespace
}  // namespace dralip::test
