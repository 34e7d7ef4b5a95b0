// The status of an ordinary slab's sheet from stored design and deflection
// values: the stress excess over fc - 1 taken position by position, the
// deflection failure, the failure message and its two suffixes, the failing
// stresses in the heading colour, the deflection relation, and the crack
// width line when the crack-width limit option is set.

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

class SlabSheetStatus : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabSheetVariants = true;
        return s;
    }
    gui::DialogResponder responder;

    // An ordinary slab of the top storey.
    static int OrdinarySlab() {
        for (int k = model::Model.FloorCount; k >= 1; --k) {
            const model::FloorEntry& e = model::Model.FloorTable[k];
            if (e.V25 == 0 && e.V13 < 500 && e.V5 < 3 && e.V24 == 0 && e.Number >= model::Model.SlabDivisor) return k;
        }
        return 0;
    }
    std::vector<gui::DrawRecord> Sheet(int slab) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        ShowSlabResults(slab, 1);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        return rec.OfKind(gui::DrawKind::Text);
    }
    static const gui::DrawRecord* Find(const std::vector<gui::DrawRecord>& texts, const std::string& part) {
        for (const gui::DrawRecord& t : texts)
            if (t.text.find(part) != std::string::npos) return &t;
        return nullptr;
    }
};

// The slabs' class 3 is 250 kg/cm2 (options line 4: 160, 200, 250, ...),
// design by limit states: fc = 250, f1 = 249. Stored stresses by position:
// left 249 (equal to f1: no failure), span X 251.4 (e = round(2.4) = 2),
// right 250 (e + f1 = 251 is not below it), top 253.5 (e = round(4.5) = 4,
// the half to even), span Y 252 (253 not below it), bottom 0: e = 4.
// Deflection 0.02 m against 0.01 m: d = 1. Status 4 + 2 x 1 = 6.
TEST_F(SlabSheetStatus, StressExcessDeflectionAndTheirMessage) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 0;
    const int slab = OrdinarySlab();
    ASSERT_GT(slab, 0);
    D d;
    rt::Get(model::SlabDesignFileNo, slab, d);
    const float stress[7] = {0, 249.0f, 250.0f, 251.4f, 253.5f, 0.0f, 252.0f};  // by section 1..6
    for (int k = 1; k <= 6; ++k) d.Set(D::SectionCheck(k), stress[k]);
    rt::Put(model::SlabDesignFileNo, slab, d);
    F r;
    rt::Get(model::SlabResultFileNo, slab, r);
    r.Set(F::Deflection, 0.02f);
    r.Set(F::DeflectionLimit, 0.01f);
    rt::Put(model::SlabResultFileNo, slab, r);
    model::Options.Value[6][2] = 0.3;

    const std::vector<gui::DrawRecord> texts = Sheet(slab);
    ASSERT_EQ(SlabSheet.ThicknessFlag, 0);
    EXPECT_EQ(SlabSheet.SheetStatus[slab], 6);
    const gui::DrawRecord* message = Find(texts, "!!!!   KESIT YETERSIZ   !!!!");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, "!!!!   KESIT YETERSIZ   !!!!   As>0.02\xD7" "B\xD7" "D (Sehim kontrolu)");
    EXPECT_NE(Find(texts, "max.f=20.00 mm > 10.00 mm"), nullptr);
    // Failing stresses in the heading colour, the others in the value colour.
    const gui::DrawRecord* heading = Find(texts, "BETONARME SONUCLARI:");
    const gui::DrawRecord* failing = Find(texts, "251.400");
    const gui::DrawRecord* atLimit = Find(texts, "249.000");
    const gui::DrawRecord* top = Find(texts, "253.500");
    ASSERT_TRUE(heading && failing && atLimit && top);
    EXPECT_EQ(failing->colour, heading->colour);
    EXPECT_EQ(top->colour, heading->colour);
    EXPECT_NE(atLimit->colour, heading->colour);
    // The crack width line at column 55, row 17: pixel (8 x 55 - 10, 16 x 17 - 20).
    const gui::DrawRecord* wk = Find(texts, "Wk=");
    ASSERT_NE(wk, nullptr);
    EXPECT_EQ(wk->text.substr(wk->text.size() - 3), " mm");
    EXPECT_DOUBLE_EQ(wk->coords[0], 430);
    EXPECT_DOUBLE_EQ(wk->coords[1], 252);

    // The stresses back below f1 and no deflection: status 0, no message.
    for (int k = 1; k <= 6; ++k) d.Set(D::SectionCheck(k), 100.0f);
    rt::Put(model::SlabDesignFileNo, slab, d);
    r.Set(F::Deflection, 0.005f);
    rt::Put(model::SlabResultFileNo, slab, r);
    model::Options.Value[6][2] = 0;
    const std::vector<gui::DrawRecord> passing = Sheet(slab);
    EXPECT_EQ(SlabSheet.SheetStatus[slab], 0);
    EXPECT_EQ(Find(passing, "KESIT YETERSIZ"), nullptr);
    EXPECT_EQ(Find(passing, "Wk="), nullptr);
    EXPECT_NE(Find(passing, "max.f=5.00 mm < 10.00 mm"), nullptr);
}

// Only the deflection fails: the message carries the deflection suffix
// alone; status 2.
TEST_F(SlabSheetStatus, ADeflectionFailureAlone) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    const int slab = OrdinarySlab();
    ASSERT_GT(slab, 0);
    D d;
    rt::Get(model::SlabDesignFileNo, slab, d);
    for (int k = 1; k <= 6; ++k) d.Set(D::SectionCheck(k), 0.0f);
    rt::Put(model::SlabDesignFileNo, slab, d);
    F r;
    rt::Get(model::SlabResultFileNo, slab, r);
    r.Set(F::Deflection, 0.03f);
    r.Set(F::DeflectionLimit, 0.02f);
    rt::Put(model::SlabResultFileNo, slab, r);
    const std::vector<gui::DrawRecord> texts = Sheet(slab);
    EXPECT_EQ(SlabSheet.SheetStatus[slab], 2 + 4 * SlabSheet.ThicknessFlag);
    const gui::DrawRecord* message = Find(texts, "INCREASE SIZE");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text, "!!!!   INCREASE SIZE    !!!! (Defln. check analysis)");
    common::Language.EnglishFlag = 0;
}

}  // namespace
}  // namespace virmon::test
