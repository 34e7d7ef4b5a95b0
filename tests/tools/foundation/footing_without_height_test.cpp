// A single footing recorded without a whole height (or an edge height)
// counts as 20 cm high (and the default footing height at its edge) for
// every reader of the viewer: the sheet's "D=" text, the punching section,
// the soil totals and the quantity take-off. The demo is started through
// the viewer's start-up and its first footing's heights cleared.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/materials.h"
#include "engineering/design/section_design_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/single_footing_sheet.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/punching/footing_check.h"
#include "virmon/quantity/foundation_quantities.h"
#include "virmon/quantity/quantity_tables.h"

namespace virmon::test {
namespace {

using FR = model::FoundationRecord;
namespace ff = model::foundationfields;

class FootingWithoutHeight : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.foundationChapters = true;
        return s;
    }
    // The first single footing's foundation record.
    static std::int32_t FirstFootingRecord() {
        for (std::int32_t n = 1; n <= ResultFiles.FoundationRecordCount; ++n) {
            FR r;
            rt::Get(FoundationFileNo, n, r);
            if (r.Get(FR::FoundationKind) == model::SingleFootingKind) return n;
        }
        return 0;
    }
    std::string SheetTexts(std::int32_t record) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        DrawSingleFootingSheet(record);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        std::string text;
        for (const std::string& t : rec.Texts()) text += t + "\n";
        drawing = rec.Dump();
        return text;
    }
    std::string drawing;  // everything the last sheet drew
    // What the readers make of the footing as it now stands.
    struct Readings {
        std::string sheet, drawing;
        double sectionHeight = 0, effectiveDepth = 0;
        float totals[6] = {0, 0, 0, 0, 0, 0};
        double concrete = 0, formwork = 0, excavation = 0;
        double bars[16] = {};
    };
    Readings Read(std::int32_t record, std::int32_t footing) {
        Readings out;
        out.sheet = SheetTexts(record);
        out.drawing = drawing;
        // Drawing the sheet may mark the footing; the marks do not matter here.
        rt::Get(FoundationFileNo, record, model::WorkBuffers.Foundation[0]);
        rt::Get(FoundationDesignFileNo, record, FoundationDesign.Design[0]);
        common::SetElementMaterial2(ff::FootingMaterial(ff::Footing(footing)));
        std::int32_t status = -7;
        DrawFootingPunchingCheck(footing, 1, status, record);
        out.sectionHeight = FootingPunching.Section.h;
        out.effectiveDepth = FootingPunching.Section.d;
        FoundationTotals(out.totals[0], out.totals[1], out.totals[2], out.totals[3], out.totals[4], out.totals[5]);
        ClearQuantityTables();
        ComputeFoundationQuantities(out.concrete, out.formwork, out.excavation);
        for (int k = 0; k <= 15; ++k) out.bars[k] = Quantities.FoundationBarWeights[k];
        return out;
    }
};

// W = 0 reads as 20 cm: the sheet prints "D= 20cm" (a positive number gets
// its leading blank), the punching section is 20 cm high with d = 20 less
// the foundation cover, and the soil totals and the quantities are those of
// the same footing recorded 20 cm high. An edge height of 0 reads as the
// default footing height, so every reading equals that of the footing
// recorded with that edge height.
TEST_F(FootingWithoutHeight, EveryViewerReaderTakesTheFilledInHeights) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t record = FirstFootingRecord();
    ASSERT_GT(record, 0);
    FR r;
    rt::Get(FoundationFileNo, record, r);
    const std::int32_t footing = r.Get(FR::FoundationNumber);
    model::SingleFootingEntry& e = ff::FootingToEdit(footing);
    ASSERT_GT(ff::FootingThickness(e), 20);  // the demo's own height differs from the default
    // Flat footings by default, then a default edge of 15 cm, below the
    // 20 cm, so the sheet's plan figure slopes. (A default with a fraction
    // is read as it stands, which no whole-centimetre record can equal: the
    // plan figure's slope lines test it.)
    for (const char* defaultEdge : {"0", "15"}) {
        SCOPED_TRACE(defaultEdge);
        rt::SaveSetting(model::SettingsApp, "NamedSettings", "DefaultFootingHeight", defaultEdge);
        model::LoadNamedSettingsFromStore();
        const auto edge = static_cast<std::int16_t>(std::stoi(defaultEdge));

        ff::FootingThickness(e) = 20;
        ff::FootingEdgeHeight(e) = edge;
        const Readings given = Read(record, footing);
        ff::FootingThickness(e) = 0;
        ff::FootingEdgeHeight(e) = 0;
        const Readings unset = Read(record, footing);

        EXPECT_NE(unset.sheet.find("D= 20cm\n"), std::string::npos) << unset.sheet;
        EXPECT_EQ(unset.sheet, given.sheet);
        // The plan figure too: a 20 cm footing over a lower edge slopes.
        EXPECT_EQ(unset.drawing, given.drawing);
        EXPECT_DOUBLE_EQ(unset.sectionHeight, 20);
        EXPECT_DOUBLE_EQ(unset.effectiveDepth, 20 - engineering::SectionDesign.FoundationCover);
        for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(unset.totals[k], given.totals[k]) << "total " << k;
        EXPECT_GT(given.concrete, 0);
        EXPECT_DOUBLE_EQ(unset.concrete, given.concrete);
        EXPECT_DOUBLE_EQ(unset.formwork, given.formwork);
        EXPECT_DOUBLE_EQ(unset.excavation, given.excavation);
        for (int k = 0; k <= 15; ++k) EXPECT_DOUBLE_EQ(unset.bars[k], given.bars[k]) << "bar slot " << k;
    }
    rt::DeleteSetting(model::SettingsApp, "NamedSettings", "DefaultFootingHeight");
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace virmon::test
