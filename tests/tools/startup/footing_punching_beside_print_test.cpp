// The single footings' punching check, the viewer's beside the printed
// footing punching blocks of the same demo (the printing program run
// headless on the member chapters): both programs take their rows'
// forces, governing rows and verdicts from one routine, each over its own
// critical section. Both take the effective depth d as the footing's depth
// less the foundation cover (option 14.1) through one routine, so the
// resistances agree as well as the design forces.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "virmon/design/foundation_design.h"
#include "virmon/punching/footing_check.h"

namespace virmon::test {
namespace {

// The printed blocks (Turkish: " F1 TEKIL TEMELI ZIMBALAMA HESABI"): per
// footing label the "Vxd=41.65 (t)< Vp= 135.56 (t)" and "Vyd=" lines'
// forces and resistances.
struct PrintedVerdict {
    double Vdx = -1, Vpx = -1, Vdy = -1, Vpy = -1;
    double h = -1, d = -1, fctd = -1;
};
std::map<std::string, PrintedVerdict> PrintedFootings(const std::vector<std::string>& lines) {
    std::map<std::string, PrintedVerdict> out;
    std::string label;
    for (const std::string& l : lines) {
        const std::size_t h = l.find(" TEKIL TEMELI ZIMBALAMA HESABI");
        if (h != std::string::npos) {
            label = rt::Trim(l.substr(0, h));
            continue;
        }
        if (label.empty()) continue;
        // "D= 60 cm  d= 57 cm  Up=204.0 cm  fctd=11.66(kg/cm²)"
        if (l.rfind("D=", 0) == 0 && l.find(" d=") != std::string::npos && l.find("fctd=") != std::string::npos) {
            out[label].h = rt::Val(l.substr(2));
            out[label].d = rt::Val(l.substr(l.find(" d=") + 3));
            out[label].fctd = rt::Val(l.substr(l.find("fctd=") + 5));
            continue;
        }
        const bool x = l.rfind("Vxd=", 0) == 0, y = l.rfind("Vyd=", 0) == 0;
        const std::size_t vp = l.find("Vp=");
        if ((!x && !y) || vp == std::string::npos) continue;
        const double Vd = rt::Val(l.substr(4)), Vp = rt::Val(l.substr(vp + 3));
        if (x) out[label].Vdx = Vd, out[label].Vpx = Vp;
        else out[label].Vdy = Vd, out[label].Vpy = Vp;
    }
    return out;
}

class FootingPunchingBesidePrint : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        s.footingPunching = true;
        s.footingPunchingBlocks = true;
        return s;
    }
    std::string PrintedMembers() { return PrintedText(program, settings, dir.File("MEMBERS.PRN"), 1); }
};

TEST_F(FootingPunchingBesidePrint, TheCheckOnScreenAndThePrintedBlocksTakeTheSameForces) {
    const std::map<std::string, PrintedVerdict> printed = PrintedFootings(TextLines(PrintedMembers()));
    ASSERT_FALSE(printed.empty());
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    int compared = 0;
    const auto records = static_cast<std::int32_t>(rt::Files.LOF(model::FoundationFileNo) / model::FoundationRecordLength);
    for (std::int32_t record = 1; record <= records; ++record) {
        model::FoundationRecord& rec = model::WorkBuffers.Foundation[0];
        rt::Get(model::FoundationFileNo, record, rec);
        if (rec.Get(model::FoundationRecord::FoundationKind) != model::SingleFootingKind) continue;
        const std::int32_t footing = rec.Get(model::FoundationRecord::FoundationNumber);
        const auto found = printed.find(rt::RTrim(Model.SingleFootingTable[footing].Label));
        if (found == printed.end()) continue;
        SCOPED_TRACE(found->first);
        rt::Get(model::FoundationDesignFileNo, record, FoundationDesign.Design[0]);
        common::SetElementMaterial2(Model.SingleFootingTable[footing].V12);
        std::int32_t status = -7;
        DrawFootingPunchingCheck(footing, 1, status, record);
        const FootingPunchingResult& r = FootingPunching.Result;
        const PrintedVerdict& p = found->second;
        EXPECT_NEAR(r.Vdx, p.Vdx, 0.006);
        EXPECT_NEAR(r.Vdy, p.Vdy, 0.006);
        EXPECT_NEAR(FootingPunching.Fctd, p.fctd, 0.006);
        const FootingPunchingSection& s = FootingPunching.Section;
        EXPECT_EQ(s.h, p.h);
        EXPECT_NEAR(s.d, s.h - model::Options.Value[14][1], 1e-9);
        EXPECT_EQ(p.d, s.d);
        EXPECT_NEAR(r.Vpx, p.Vpx, 0.006);
        EXPECT_NEAR(r.Vpy, p.Vpy, 0.006);
        EXPECT_EQ(r.Vdx > r.Vpx || r.Vdy > r.Vpy, status == 1);
        EXPECT_GT(p.Vpx, 0);
        ++compared;
    }
    EXPECT_GE(compared, 3);
}

}  // namespace
}  // namespace virmon::test
