// The combined beam block of a demo beam read through the result file
// readers: the ductility ratios and their column, the vertical seismic rows,
// the unreinforced steel classes, the ACI stresses and a further line
// member's bar groups, with the record fields set where the demo has none.

#include <functional>
#include <string>
#include <vector>

#include "../slab_beam/slab_beam_fixture.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_beams.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;

class CompactBeamDemoTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        combined::CombinedSettings = combined::CombinedSettingValues{};
        for (std::int32_t g = 1; beam == 0 && g <= model::Model.BeamCount; ++g) {
            B r;
            rt::Get(model::BeamFileNo, g, r);
            if (r.Get(B::PanelRecord) == 0) beam = g;
        }
        ASSERT_GT(beam, 0);
    }
    // The beam's two records written back to the files with `edit` applied,
    // then read again as the chapter reads them.
    void Edit(std::int32_t g, const std::function<void(B&, K&)>& edit) {
        B r;
        K k;
        rt::Get(model::BeamFileNo, g, r);
        rt::Get(model::BeamRebarFileNo, g, k);
        edit(r, k);
        rt::Put(model::BeamFileNo, g, r);
        rt::Put(model::BeamRebarFileNo, g, k);
    }
    combined::ColumnBlock Block(std::int32_t g, const combined::ColumnBlockOptions& o) {
        B r;
        K k;
        rt::Get(model::BeamFileNo, g, r);
        rt::Get(model::BeamRebarFileNo, g, k);
        common::SetElementMaterial(model::Model.BeamTable[g].MaterialNumber);
        return combined::BeamBlock(g, r, k, o);
    }
    std::int32_t beam = 0;
};

// The demo beam is 30/50 of C25/S420 (strength design): with
// k1 = 0.85, fcd = 250/1.5 = 166.667 and fyd = 4200/1.15 = 3652.174,
// rho_b = 0.85 * 0.85 * (166.667/3652.174) * 6000/9652.174 = 0.0204956.
// Left As 6.0 top and 1.5 bottom: |6.0 - 1.5|/1500 = 0.003, ratio 0.1464;
// right 9.0 and 0: 0.006, ratio 0.2927. The text is placed to end in
// column 107, and only at an end whose joint code is below -1.
TEST_F(CompactBeamDemoTest, DuctilityRatiosEndInColumn107) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    ASSERT_EQ(e.Width, 30);
    ASSERT_EQ(e.Depth, 50);
    common::SetElementMaterial(e.MaterialNumber);
    ASSERT_EQ(common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass], 250);
    ASSERT_EQ(common::Materials.SteelClassStrength[common::Materials.CurrentSteelClass], 4200);
    const std::string left = PrintableText("Left (ï-ï')/ïb=") + "0.15  ", right = PrintableText("Right (ï-ï')/ïb=") + "0.29";
    struct Case {
        const char* name;
        std::int16_t startCode, endCode, kind;
        std::string ductility;
    } cases[] = {
        {"both ends cracked", -2, -2, 0, left + right},
        {"start pinned, end at a percentage", -1, -1005, 2, right},
        {"kind code 3 has no ratios", -2, -2, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model::Model.BeamTable[beam].V10 = c.startCode;
        model::Model.BeamTable[beam].V11 = c.endCode;
        Edit(beam, [&](B& r, K& k) {
            r.Set(B::EndCondition, c.kind);
            k.Set(K::AsTopLeft, 6.0f), k.Set(K::AsBottomLeft, 1.5f), k.Set(K::AsTopRight, 9.0f), k.Set(K::AsBottomRight, 0.0f);
        });
        const combined::ColumnBlock b = Block(beam, combined::ProjectColumnBlockOptions());
        const std::string& bars = b.Lines.back().Text;
        const std::string stored = "        3" + PrintableText("ø") + "14(str)+  " + PrintableText("ø") + "8/10/20(stirrup)";
        ASSERT_EQ(bars.substr(0, stored.size()), stored);
        if (c.ductility.empty()) {
            EXPECT_EQ(bars, stored);
        } else {
            EXPECT_EQ(bars.size(), 107u);
            EXPECT_EQ(bars.substr(107 - c.ductility.size()), c.ductility);
            EXPECT_EQ(bars.substr(stored.size(), 107 - stored.size() - c.ductility.size()), std::string(107 - stored.size() - c.ductility.size(), ' '));
        }
    }
}

// The demo as a project under the seismic code index 6 (option 22.3) with
// SDS 1.2 (header value 11.2), the vertical earthquake mode (header value
// 10.9) and the wall analysis switch (header value 8.10) of each case.
struct VerticalCase {
    const char* name;
    int wallAnalysis, verticalMode;
    const char* modal;  // line 16, null: the wind follows there
};

class VerticalSeismicBeamDemoTest : public CompactBeamDemoTest, public ::testing::WithParamInterface<VerticalCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.optionValues = "22.3=6";
        spec.headerValues = "11.2=1.2 8.10=" + std::to_string(GetParam().wallAnalysis) + " 10.9=" + std::to_string(GetParam().verticalMode);
        return spec;
    }
};

// Under the seismic code index 6 slot 16 takes 2/3 x SDS of slot 1:
// SDS 1.2 gives 0.8 x (3.0, -4.5, 6.0, -7.5) = (2.40, -3.60, 4.80, -6.00).
// With the vertical modal analysis (mode 2) the Z-Modal row follows on line
// 16 (soil on 10, seismic 11-14, Z-Seismic 15: the counter is 15, below
// 16), from slot 20, or slot 22 under the wall analysis. The wind rows take
// 17 and 18, line 19 stays empty and the material line is line 20. Mode 1
// has no Z-Modal row: the wind follows on line 16.
TEST_P(VerticalSeismicBeamDemoTest, VerticalSeismicRows) {
    const VerticalCase& c = GetParam();
    ASSERT_DOUBLE_EQ(model::Options.Value[22][3], 6);
    ASSERT_FLOAT_EQ(model::Model.SpectralAccelerationS, 1.2f);
    ASSERT_EQ(model::Model.Setting10_9, c.verticalMode);
    ASSERT_EQ(model::Model.Setting8_10, c.wallAnalysis);
    Edit(beam, [](B& r, K&) {
        const float one[4] = {3.0f, -4.5f, 6.0f, -7.5f}, twenty[4] = {1.25f, -0.5f, 0.75f, -0.25f}, twentyTwo[4] = {2, -2, 1, -1};
        const rt::LoadCaseField f[4] = {B::LeftMoment, B::RightMoment, B::LeftShear, B::RightShear};
        for (int i = 0; i < 4; ++i) r.Set(f[i], 1, one[i]), r.Set(f[i], 20, twenty[i]), r.Set(f[i], 22, twentyTwo[i]), r.Set(f[i], 16, 99.0f);
    });
    const combined::ColumnBlock b = Block(beam, combined::ProjectColumnBlockOptions());
    ASSERT_GE(b.Lines.size(), 19u);
    EXPECT_EQ(b.Lines[9].Text.substr(0, 4), "Soil");
    EXPECT_EQ(b.Lines[14].Text, "Z-Seismic      2.40     -3.60        4.80     -6.00");
    if (!c.modal) {
        EXPECT_EQ(b.Lines[15].Text.substr(0, 6), "X-Wind");
        return;
    }
    ASSERT_GE(b.Lines.size(), 20u);
    EXPECT_EQ(b.Lines[15].Text, c.modal);
    EXPECT_EQ(b.Lines[16].Text.substr(0, 6), "X-Wind");
    EXPECT_EQ(b.Lines[17].Text.substr(0, 6), "Y-Wind");
    EXPECT_EQ(b.Lines[18].Text, "");
    EXPECT_EQ(b.Lines[19].Text.substr(0, 11), "MATERIAL:E1");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalSeismicBeamDemoTest,
    ::testing::Values(VerticalCase{"ModalWithoutTheWallAnalysis", 0, 2, "Z-Modal        1.25     -0.50        0.75     -0.25"},
                      VerticalCase{"ModalUnderTheWallAnalysis", 1, 2, "Z-Modal        2.00     -2.00        1.00     -1.00"},
                      VerticalCase{"NoModalRowInModeOne", 1, 1, nullptr}),
    [](const ::testing::TestParamInfo<VerticalCase>& i) { return std::string(i.param.name); });

// The demo as an ACI 318 project: its options file gives the concrete code
// index 3 (option 22.2).
class AciBeamDemoTest : public CompactBeamDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.optionValues = "22.2=3";
        return spec;
    }
};

// Steel classes 6 to 10 are unreinforced: "non R/C  " after the label and an
// empty bottom-bar line. Under ACI 318 (code index 3) a reinforced beam's
// five stresses print as v = 250 (the C25 strength under strength design),
// while the section check keeps the stored values (24.86 and 12.43 are below
// 250: no warning); an unreinforced class keeps the stored stresses.
TEST_F(AciBeamDemoTest, UnreinforcedClassesAndTheAciStresses) {
    ASSERT_DOUBLE_EQ(model::Options.Value[22][2], 3);
    const std::string unit = model::Options.StressUnitText;
    const std::string replaced = "fc' " + unit + " :  250.00   250.00   250.00   250.00   250.00";
    const std::string stored = "fc' " + unit + " :   24.86     0.00    12.43    24.86     0.00";
    struct Case {
        int steelClass;
        std::string stresses, top, bottom;
    } cases[] = {
        {2, replaced, "REINF  :2" + PrintableText("ø") + "14(mon.)", "        3" + PrintableText("ø") + "14(str)"},
        {6, stored, "REINF  :non R/C  ", "        "},
        {10, stored, "REINF  :non R/C  ", "        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steelClass);
        B r;
        K k;
        rt::Get(model::BeamFileNo, beam, r);
        rt::Get(model::BeamRebarFileNo, beam, k);
        common::SetElementMaterial(0);
        common::Materials.CurrentSteelClass = c.steelClass;
        const combined::ColumnBlock b = combined::BeamBlock(beam, r, k, combined::ProjectColumnBlockOptions());
        const std::size_t n = b.Lines.size();
        EXPECT_EQ(b.Lines[n - 5].Text, c.stresses);
        EXPECT_EQ(b.Lines[n - 2].Text.substr(0, c.top.size()), c.top);
        if (c.steelClass >= 6) {
            EXPECT_EQ(b.Lines[n - 2].Text, c.top);
        }
        EXPECT_EQ(b.Lines[n - 1].Text.substr(0, c.bottom.size()), c.bottom);
        if (c.steelClass >= 6) {
            EXPECT_EQ(b.Lines[n - 1].Text, c.bottom);
        }
    }
}

// A further line member (above BeamCount; the demo beam is taken as one)
// reads its pairs as spacing and diameter, has no flange text and no
// stirrup text, and ends its bar line with the warning: the shear bit makes
// the section too small as well.
TEST_F(CompactBeamDemoTest, LineMemberBarGroupsAndWarning) {
    Edit(beam, [](B&, K& k) {
        for (const rt::Field<std::int16_t> f : {K::TopHangerCount, K::WebBarCount, K::StartExtraTopCount, K::EndExtraTopCount, K::BottomStraightCount,
                                   K::BentUpCount, K::SecondBentUpCount, K::StartExtraBottomCount, K::EndExtraBottomCount})
            k.Set(f, std::int16_t{0});
        k.Set(K::TopHangerCount, std::int16_t{20}), k.Set(K::TopHangerDiameter, std::int16_t{10});
        k.Set(K::StartExtraTopCount, std::int16_t{15}), k.Set(K::StartExtraTopDiameter, std::int16_t{12});
        k.Set(K::BottomStraightCount, std::int16_t{25}), k.Set(K::BottomStraightDiameter, std::int16_t{8});
        k.Set(K::EndExtraBottomCount, std::int16_t{30}), k.Set(K::EndExtraBottomDiameter, std::int16_t{10});
        k.Set(K::DesignWarnings, std::int16_t{1});
    });
    model::Model.BeamCount = beam - 1;
    const combined::ColumnBlock b = Block(beam, combined::ProjectColumnBlockOptions());
    const std::string phi = PrintableText("ø");
    EXPECT_EQ(b.Lines[0].Text.find("T beam"), std::string::npos) << b.Lines[0].Text;
    EXPECT_EQ(b.Lines[b.Lines.size() - 2].Text, "REINF  :" + phi + "10/20(mon.)+" + phi + "12/15(lft top add.)");
    EXPECT_EQ(b.Lines.back().Text, "        " + phi + "8/25(str)+" + phi + "10/30(rgt bot add.)  !!!! INCREASE SIZE  !!!! (shear design check)");
}

// The strip members of the slab beams demo follow the project's beams
// (BeamCount + 1 and + 2, one piece per Y bay) with their bars as spacing
// (cm) and diameter (mm): bottom straight and bent 20/10, top montage 30/8,
// and over the support the first piece shares with the second the extra
// top bars 25/10. A line member prints diameter/spacing, no flange text and
// in place of the stirrup text the section warning, here none. The strip
// runs along an axis of the first family (line axis 1000 + its row, below
// 2000) and the drawing-compatible box and option are on, so its ends are
// exchanged: the first piece's end extra bars print as the left's. The
// second piece's shear design check failed (warning bit 1): the section is
// too small as well, so its bar line ends in "  !!!! INCREASE SIZE  !!!!"
// and " (shear design check)" in place of a stirrup text.
class StripBeamDemoTest : public CompactBeamDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabBeams = spec.stripBeamWarning = true;
        return spec;
    }
};

TEST_F(StripBeamDemoTest, StripMembersPrintTheirBarsBySpacing) {
    const std::int32_t first = model::Model.BeamCount + 1;
    ASSERT_EQ(model::Model.SlabBeamCount, 2);
    ASSERT_LT(model::Model.BeamTable[first].LineAxis, 2000);
    ASSERT_EQ(Choices.CombinedDrawingCompatibleRebar, 1);
    ASSERT_EQ(slab_beam::Services.DrawingCompatibleOption, 1);
    const std::string phi = PrintableText("ø");
    const std::string bottom = "        " + phi + "10/20(str)+" + phi + "10/20(bent.)";
    const std::string bottoms[2] = {bottom, bottom + "  !!!! INCREASE SIZE  !!!! (shear design check)"};
    const std::string tops[2] = {"REINF  :" + phi + "8/30(mon.)+" + phi + "10/25(lft top add.)", "REINF  :" + phi + "8/30(mon.)"};
    for (std::int32_t n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        const combined::ColumnBlock b = Block(first + n, combined::ProjectColumnBlockOptions());
        ASSERT_GE(b.Lines.size(), 2u);
        EXPECT_EQ(b.Lines[0].Text.find("T beam"), std::string::npos) << b.Lines[0].Text;
        EXPECT_EQ(b.Lines[b.Lines.size() - 2].Text, tops[n]);
        EXPECT_EQ(b.Lines.back().Text, bottoms[n]);
    }
    double start = 0;
    const std::string text = PrintText([&] { combined::PrintCombinedBeams(start); });
    EXPECT_EQ(Count(text, tops[0]), 1);
    EXPECT_EQ(Count(text, bottoms[1]), 1);
    EXPECT_EQ(Count(text, bottom), 2);
}

// The unreinforced beams demo as an ACI 318 project: the top storey's first
// two X beams are of steel classes 6 and 10, so each prints "non R/C  " as
// its top bars, an empty bottom line, and keeps its stored stresses, where
// a reinforced beam prints the C25 strength 250 in all five fields.
class UnreinforcedBeamDemoTest : public CompactBeamDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.unreinforcedBeams = true;
        spec.optionValues = "22.2=3";
        return spec;
    }
};

TEST_F(UnreinforcedBeamDemoTest, UnreinforcedClassesKeepTheirStoredStresses) {
    const model::ProjectModel& m = model::Model;
    const std::string unit = model::Options.StressUnitText;
    std::vector<std::int32_t> plain;
    for (std::int32_t g = 1; g <= m.BeamCount; ++g) {
        const int set = m.BeamTable[g].MaterialNumber;
        if (set >= 1 && set <= 10 && m.MaterialTable[set].SteelClass >= 6) plain.push_back(g);
    }
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(static_cast<int>(m.MaterialTable[m.BeamTable[plain[0]].MaterialNumber].SteelClass), 6);
    EXPECT_EQ(static_cast<int>(m.MaterialTable[m.BeamTable[plain[1]].MaterialNumber].SteelClass), 10);
    for (const std::int32_t g : plain) {
        SCOPED_TRACE(g);
        K k;
        rt::Get(model::BeamRebarFileNo, g, k);
        std::string stored = "fc' " + unit + " : ";
        int i = 0;
        for (const model::R32 f : {K::ConcreteStressTopLeft, K::ConcreteStressBottomLeft, K::ConcreteStressSpan, K::ConcreteStressTopRight,
                                   K::ConcreteStressBottomRight})
            stored += (i++ > 0 ? "  " : "") + FieldNum(k.Get(f), 7, 2);
        const combined::ColumnBlock b = Block(g, combined::ProjectColumnBlockOptions());
        const std::size_t n = b.Lines.size();
        EXPECT_EQ(b.Lines[n - 5].Text, stored);
        EXPECT_EQ(b.Lines[n - 2].Text, "REINF  :non R/C  ");
        EXPECT_EQ(b.Lines[n - 1].Text, "        ");
    }
    const combined::ColumnBlock r = Block(beam, combined::ProjectColumnBlockOptions());
    EXPECT_EQ(r.Lines[r.Lines.size() - 5].Text, "fc' " + unit + " :  250.00   250.00   250.00   250.00   250.00");
    double start = 0;
    const std::string text = PrintText([&] { combined::PrintCombinedBeams(start); });
    EXPECT_EQ(Count(text, "REINF  :non R/C  "), 2);
}

// The curved beam of the detailed beams demo: the top storey's last Y beam
// has an arc height of 1500 mm in its "/Beams/" entry, so its first line
// ends its T-beam text with "  Rh=" 1500 / 1000 = 1.5 "##0.0##" = "1.5" and
// "m"; the chapter prints it once, and a straight beam has no such text.
class CurvedBeamDemoTest : public CompactBeamDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.beamDetails = true;
        return spec;
    }
};

TEST_F(CurvedBeamDemoTest, TheArcHeightEndsTheTBeamText) {
    const model::ProjectModel& m = model::Model;
    std::vector<std::int32_t> curved;
    for (std::int32_t g = 1; g <= m.BeamCount; ++g)
        if (m.BeamTable[g].V16 != 0) curved.push_back(g);
    ASSERT_EQ(curved.size(), 1u);
    const std::int32_t g = curved[0];
    EXPECT_EQ(m.BeamTable[g].V16, 1500);
    EXPECT_LT(m.BeamTable[g].LineAxis, 2000);
    EXPECT_EQ(m.BeamTable[g].Number / m.BeamDivisor, m.StoreyCount);
    const combined::ColumnBlock b = Block(g, combined::ProjectColumnBlockOptions());
    ASSERT_FALSE(b.Lines.empty());
    const std::string& first = b.Lines[0].Text;
    const std::size_t flange = first.find("  T beam:"), rh = first.find("  Rh=1.5m    ");
    ASSERT_NE(flange, std::string::npos) << first;
    ASSERT_NE(rh, std::string::npos) << first;
    EXPECT_LT(flange, rh);
    EXPECT_EQ(first.find("Rh=", rh + 3), std::string::npos) << first;
    const combined::ColumnBlock straight = Block(beam, combined::ProjectColumnBlockOptions());
    EXPECT_EQ(straight.Lines[0].Text.find("Rh="), std::string::npos) << straight.Lines[0].Text;
    double start = 0;
    EXPECT_EQ(Count(PrintText([&] { combined::PrintCombinedBeams(start); }), "  Rh=1.5m"), 1);
}

}  // namespace
}  // namespace dralip::test
