// The shear walls' shear magnification factors, the viewer's wall moment
// capacity beside the printed shear-wall shear chapter of the same demo
// (the printing program run headless on the member chapters after the
// viewer's start-up, as the engineer runs them): the dynamic factor Bv and,
// for a slender wall, the overstrength ratios of both directions; the same
// for the wall panels, the panel design's factors beside the panel rows.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/member_labels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/wall/shear_wall_seismic.h"
#include "virmon/wall/wall_moment_capacity.h"

namespace virmon::test {
namespace {

// The printed table (Turkish: "PERDELERİN KESME GÜVENLİK KONTROLU"): the X
// row holds the wall's label, the Y row its slenderness ("Hw/Lw<2" or
// "Hw/Lw>2"); per wall Bv and â of X and Y.
struct PrintedFactors {
    double BvX = -1, AlphaX = -1, BvY = -1, AlphaY = -1;
    bool Slender = false;
};
std::map<std::string, PrintedFactors> PrintedWalls(const std::vector<std::string>& lines) {
    std::map<std::string, PrintedFactors> out;
    std::size_t i = 0;
    while (i < lines.size() && !(lines[i].find("PERDELER") != std::string::npos && lines[i].find("KESME") != std::string::npos)) ++i;
    std::string label;
    for (++i; i < lines.size(); ++i) {
        if (!out.empty() && lines[i].find("KONTROL") != std::string::npos) break;
        const std::vector<std::string> c = RowCells(lines[i]);
        if (c.size() < 7) continue;
        const std::string dir = rt::Trim(c[2]);
        if (dir == "X") {
            label = rt::Trim(c[1]);
            out[label].BvX = rt::Val(c[4]), out[label].AlphaX = rt::Val(c[5]);
        } else if (dir == "Y" && !label.empty()) {
            out[label].BvY = rt::Val(c[4]), out[label].AlphaY = rt::Val(c[5]);
            out[label].Slender = rt::Trim(c[1]) == "Hw/Lw>2";
            label.clear();
        }
    }
    return out;
}

class WallFactorsBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.highDuctility = true;
        s.storeys = 5;
        s.structuralWalls = true;
        s.wallShearChecks = true;
        return s;
    }
    std::string PrintedMembers() { return PrintedText(program, settings, dir.File("MEMBERS.PRN"), 1); }
};

TEST_F(WallFactorsBesidePrint, TheWallSheetAndTheChapterTakeTheSameFactors) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::map<std::string, PrintedFactors> printed = PrintedWalls(TextLines(PrintedMembers()));
    ASSERT_FALSE(printed.empty());
    int compared = 0;
    for (std::int32_t k = 1; k <= Model.ColumnTotal; ++k) {
        const std::string name = common::ElementName(Model.ColumnTable[k].Number, Model.ColumnDivisor);
        std::string label;
        for (const auto& [l, f] : printed)
            if (l.size() == name.size() + 1 && l.substr(1) == name && (l[0] == 'S' || l[0] == 'C')) label = l;
        if (label.empty()) continue;
        SCOPED_TRACE(label);
        const PrintedFactors& p = printed.at(label);
        std::int32_t member = k;
        double bx = 0, by = 0, bv = 0;
        WallMomentCapacity(member, 0, bx, by, bv, 0);
        // The viewer's start-up has settled the web-ratio relief bit of the
        // flags word that both programs' Bv read.
        EXPECT_NEAR(bv, p.BvX, 0.005);
        if (p.Slender) {
            // The printed overstrength ratio keeps one decimal.
            EXPECT_NEAR(bx, p.AlphaX, 0.1);
            EXPECT_NEAR(by, p.AlphaY, 0.1);
        }
        ++compared;
    }
    EXPECT_GE(compared, 4);
}

class PanelFactorsBesidePrint : public WallFactorsBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallFactorsBesidePrint::Spec();
        s.panelWalls = true;
        return s;
    }
};

TEST_F(PanelFactorsBesidePrint, ThePanelDesignAndTheChapterTakeTheSameFactors) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const std::map<std::string, PrintedFactors> printed = PrintedWalls(TextLines(PrintedMembers()));
    ASSERT_FALSE(printed.empty());
    int compared = 0;
    const auto panels = static_cast<std::int32_t>(rt::Files.LOF(model::PanelFileNo) / model::VerticalMemberRecordLength);
    for (std::int32_t p = 1; p <= panels; ++p) {
        model::VerticalMemberRecord pan;
        rt::Get(model::PanelFileNo, p, pan);
        const std::int32_t i = pan.Get(model::VerticalMemberRecord::PanelLink);
        if (i < 1 || !Model.BeamTable.InRange(i)) continue;
        const auto found = printed.find("P" + common::ElementName(Model.BeamTable[i].Number, Model.BeamDivisor));
        if (found == printed.end()) continue;
        SCOPED_TRACE(found->first);
        double ratio = 0, bv = 1, shear = 0;
        ShearWallSeismicDesign(p, ratio, bv, shear);
        const PrintedFactors& q = found->second;
        EXPECT_NEAR(bv, q.BvX, 0.005);
        // Above the basement storeys (where the chapter prints 1) the
        // moment ratios agree to within 1 %: the panels' moment capacities
        // of the two programs differ slightly (P201: 9.994 on screen, 10.00
        // in print).
        if (q.AlphaX != 1) {
            EXPECT_NEAR(ratio, q.AlphaX, 0.01 * q.AlphaX);
            ++compared;
        }
    }
    EXPECT_GE(compared, 2);
}

}  // namespace
}  // namespace virmon::test
