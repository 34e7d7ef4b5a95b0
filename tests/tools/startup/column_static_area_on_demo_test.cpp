// The statically required section area beside the design table of a
// rectangular demo column: off by default, shown once the engineer stores
// the option in the settings store, which the start-up reads.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/project/project_model.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "platform/rt/settings.h"
#include "startup_fixture.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

class ColumnStaticAreaOnDemo : public StartupFixture {
protected:
    void TearDown() override {
        StartupFixture::TearDown();
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        model::LoadNamedSettingsFromStore();
    }
    static std::int32_t PlainRectangularColumn() {
        for (std::int32_t c = 1; c <= Model.ColumnCount; ++c)
            if (ColumnShapeKindOf(c) == 1 && Model.ColumnTable[c].ProfileNumber == 0 &&
                Model.ColumnTable[c].MaterialNumber == 0)
                return c;
        return 0;
    }
    // The sheet's texts of column c, with where each was drawn.
    static gui::DrawRecorder SheetOf(std::int32_t c) {
        gui::DrawRecorder rec;
        gui::Picture* sheet = SheetHost.ResultPictures[0];
        if (!sheet) return rec;
        sheet->AttachRecorder(&rec);
        column_results::ColumnResults(c, 1);
        sheet->AttachRecorder(nullptr);
        return rec;
    }
    static std::optional<gui::DrawRecord> TextOf(const gui::DrawRecorder& rec, const std::string& text) {
        for (const gui::DrawRecord& r : rec.OfKind(gui::DrawKind::Text))
            if (r.text == text) return r;
        return std::nullopt;
    }
};

TEST_F(ColumnStaticAreaOnDemo, TheStoredOptionShowsTheRequiredAreaBesideTheTable) {
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    const std::int32_t c = PlainRectangularColumn();
    ASSERT_GT(c, 0);
    ASSERT_NE(SheetHost.ResultPictures[0], nullptr);
    {
        const gui::DrawRecorder rec = SheetOf(c);
        EXPECT_FALSE(TextOf(rec, "Statikce gerekli"));
        EXPECT_EQ(ColumnSheet.NextFreeRow, 22);
    }

    window.reset();
    CloseViewerRun();
    ResetStates();
    Startup.ExeFolder = program;
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "RequiredAreaOption", "1");
    ASSERT_EQ(Start(), StartOutcome::Started);
    CloseReportWindow();
    ASSERT_EQ(model::NamedSettingValue("RequiredAreaOption"), 1);
    const gui::DrawRecorder rec = SheetOf(c);
    // Text grid: x = 8 column - 10, y = 16 row - 20; (60, 22) is (470, 332),
    // (62, 23) is (486, 348). The number cell (60, 24, width 8) is right
    // aligned at x = 470 + (8 - characters) x 8 and y = 16 x 24 - 22 = 362.
    const std::optional<gui::DrawRecord> heading = TextOf(rec, "Statikce gerekli");
    ASSERT_TRUE(heading) << rec.Dump();
    EXPECT_DOUBLE_EQ(heading->coords[0], 470);
    EXPECT_DOUBLE_EQ(heading->coords[1], 332);
    const std::optional<gui::DrawRecord> unit = TextOf(rec, "kesit (cm\xB2)");
    ASSERT_TRUE(unit);
    EXPECT_DOUBLE_EQ(unit->coords[0], 486);
    EXPECT_DOUBLE_EQ(unit->coords[1], 348);
    // Without the reduced-area rule of the design the needed area is the
    // gross section b x h, written without decimals.
    const model::ColumnEntry& e = Model.ColumnTable[c];
    const std::string area = std::to_string(e.SizeX * e.SizeY);
    const std::optional<gui::DrawRecord> value = TextOf(rec, area);
    ASSERT_TRUE(value) << area << "\n" << rec.Dump();
    EXPECT_DOUBLE_EQ(value->coords[0], 470 + (8 - static_cast<double>(area.size())) * 8);
    EXPECT_DOUBLE_EQ(value->coords[1], 362);
    EXPECT_EQ(ColumnSheet.NextFreeRow, 25);
}

}  // namespace
}  // namespace virmon::test
