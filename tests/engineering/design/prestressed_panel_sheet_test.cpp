// The formula sheet of a panel design under the viewer's and the printed
// chapter's rules: the same lines but for the strand's name, the units of
// the two elastic-shortening lines, the unit of the transfer length and the
// printed sheet's two lines of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engineering/design/prestressed_panel_sheet.h"

namespace {

using namespace engineering;

// The hand panel of the panel trial tests, size 3 (3/8" Grade270).
PanelTrialInput HandPanel() {
    PanelTrialInput in;
    in.H = 15, in.htop = 5, in.B = 1.2, in.PanelWeight = 300, in.Ay = 1400, in.Iy = 30000, in.Yalt = 7.2;
    in.G = 0.6, in.Q = 0.2, in.L = 6.1, in.a = 0.1, in.W = 5.0, in.fc = 400, in.Es = 2000000;
    in.ProjectSteelStrength = 4200, in.ProjectConcreteStrength = 250;
    return in;
}

const PanelStrand kStrands[6] = {{0.635, 0.2322, 0, 4},       {0.794, 0.3742, 0, 5},   {0.953, 0.5161, 0.5484, 6},
                                 {1.111, 0.6968, 0.7418, 7}, {1.27, 0.929, 0.9871, 8}, {1.524, 1.3035, 1.4, 10}};

std::string Mark(double, int width, int) { return "<" + std::to_string(width) + ">"; }

PanelSheetRules Viewer() {
    PanelSheetRules r;
    r.Field = Mark;
    return r;
}

PanelSheetRules Printed() {
    PanelSheetRules r;
    r.DesignationInSixteenths = false;
    r.ForceInKilograms = false;
    r.TransferLengthInMetres = false;
    r.ToppingStressLine = true;
    r.CapacityLine = true;
    r.Field = Mark;
    return r;
}

std::size_t Find(const std::vector<PanelSheetLine>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Text.rfind(start, 0) == 0) return i;
    return lines.size();
}

TEST(PanelSheetTest, BothRuleSetsWriteTheSameSheetButForTheirOwnLines) {
    const PanelDesign d = DesignPanelStrands(HandPanel(), 3, kStrands);
    ASSERT_EQ(d.Size, 3);
    PanelSheetHeading h;
    h.EntryName = "HAND           ";
    h.RibSpacing = 120;
    // The name of size 6 shows the two rules apart (10/16" against 6 + 3).
    h.Size = 6;
    h.Sixteenths = 10;

    struct Case {
        const char* name;
        PanelSheetRules rules;
        const char* strand;
        const char* ffiUnit;
        const char* fcirUnit;
        const char* transferLength;
        bool ownLines;
    };
    const Case cases[] = {
        {"viewer", Viewer(), "D10 ", " kg =", " kg/cm² =", "=0.47", false},
        {"printed", Printed(), "D9 ", " kg/cm² =", " kg =", "=47.65 cm", true},
    };
    std::size_t counts[2] = {};
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PanelSheetLine> lines = PanelSheetLines(h, d, c.rules);
        counts[k++] = lines.size();
        ASSERT_GE(lines.size(), 75u);
        EXPECT_EQ(lines[0].Text.substr(0, 22), "HAND             H=15.");
        EXPECT_NE(lines[0].Text.find("B=120 cm"), std::string::npos);
        EXPECT_NE(lines[0].Text.find("fpu=270 Grade"), std::string::npos);
        EXPECT_EQ(lines[10].Text.rfind(c.strand, 0), 0u) << lines[10].Text;
        // F01 = 0.65 × 0.5484 cm² × 18600.3 kg/cm² = 6630.263 kg.
        EXPECT_EQ(lines[14].Text, "%65 öngerme ile verilen ilk kuvvet  F01=ê·Aí·fpu=6630.263 kg");
        EXPECT_EQ(lines[20].Text, "Öngerme kayıplarının reel hesabı (PCI4.5)");
        EXPECT_EQ(lines[20].Style, 4);
        const std::size_t ffi = Find(lines, "Ffi=ê·Ffson=");
        ASSERT_LT(ffi, lines.size());
        EXPECT_NE(lines[ffi].Text.find(c.ffiUnit), std::string::npos) << lines[ffi].Text;
        EXPECT_NE(lines[ffi + 1].Text.find(c.fcirUnit), std::string::npos) << lines[ffi + 1].Text;
        const std::size_t lt = Find(lines, "x=Lnet noktasindaki momentler:");
        ASSERT_LT(lt, lines.size());
        EXPECT_NE(lines[lt].Text.find(c.transferLength), std::string::npos) << lines[lt].Text;

        // The topping stress line stands before check 11, the capacity line
        // before the strength check.
        const std::size_t topping = Find(lines, "Serviste topping uzerindeki gerilme:");
        ASSERT_LT(topping + 2, lines.size());
        EXPECT_EQ(lines[topping + 1].Text.rfind("C=btop/bpanel=1     ftopu=C·Mservis/Skust=", 0) == 0, c.ownLines);
        const std::size_t mu = Find(lines, "Mu=");
        ASSERT_LT(mu, lines.size());
        EXPECT_EQ(lines[mu - 1].Text.rfind("âMn = 0.9·fps·N·Aí·(hpanel+ htop-hpas-í/2-a/2)=", 0) == 0, c.ownLines);

        // The shear table takes the program's fields.
        const std::size_t table = Find(lines, "¡   X   ¡");
        ASSERT_LT(table + 2, lines.size());
        EXPECT_EQ(lines[table + 2].Text.rfind("¡<5> M¡<6>¡", 0), 0u) << lines[table + 2].Text;
        EXPECT_EQ(lines.back().Text.rfind("ëfinal=-(ëservisilk+ëservisuzunsure)+ëhareketliani=", 0), 0u);
    }
    EXPECT_EQ(counts[1], counts[0] + 2);
}

TEST(PanelSheetTest, AnUnusableTrialSaysWhy) {
    PanelTrialInput in = HandPanel();
    in.Ay = 0;
    const PanelDesign d = DesignPanelStrands(in, 1, kStrands);
    for (const PanelSheetRules& rules : {Viewer(), Printed()}) {
        const std::vector<PanelSheetLine> lines = PanelSheetLines({}, d, rules);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].Style, 4);
        EXPECT_NE(lines[1].Text.find("ñ"), std::string::npos);
    }
}

// One trial of a size outside the table has no strand and cannot be formed.
TEST(PanelSheetTest, ASizeOutsideTheTableIsAnUnusableTrial) {
    for (const std::int32_t size : {0, 7}) {
        const PanelDesign d = DesignPanelSize(HandPanel(), size, kStrands);
        EXPECT_FALSE(d.Trial.Usable) << size;
        EXPECT_EQ(d.Size, 7) << size;
    }
    const PanelDesign three = DesignPanelSize(HandPanel(), 3, kStrands);
    EXPECT_EQ(three.Size, 3);
    EXPECT_EQ(three.Trial.In.A, 0.5484);
}

}  // namespace
