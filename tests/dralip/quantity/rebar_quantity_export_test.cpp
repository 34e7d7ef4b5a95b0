// The spreadsheet copy of the quantity take-off, written after the demo's
// chapter and read back by openpyxl: the bar rows with their group and
// grand totals, the concrete and formwork block, the wall block by level.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_registry.h"
#include "common/helpers/member_labels_state.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/rebar_quantity_export.h"
#include "dralip/quantity/quantity_state.h"
#include "dralip/quantity/quantity_takeoff.h"
#include "model/project/project_model.h"
#include "platform/rt/codepage.h"
#include "platform/rt/file_faults.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"

namespace dralip::test {
namespace {

using quantity::Quantity;

class RebarQuantityExportTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        quantity::RegisterQuantityChapter();
    }
    // The rows of the workbook as openpyxl reads them, values joined by "|".
    std::string ReadBack(const std::string& file) {
        const std::string script = dir.File("read.py");
        std::ofstream(script) << "import openpyxl,sys\n"
                                 "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                 "for r in ws.iter_rows(values_only=True): print('|'.join(repr(v) for v in r))\n";
        const std::string out = dir.File("out.txt");
        EXPECT_EQ(std::system(("/usr/bin/python3 " + script + " '" + file + "' > " + out).c_str()), 0);
        // The reader writes UTF-8; the texts of this test are code-page text.
        return rt::FromUtf8(testing_support::ReadFile(out), rt::SystemCodePage());
    }
    void PrintChapter() {
        PrintText([] { ASSERT_TRUE(RunChapter("PrintQuantityTakeOff")); });
    }
};

TEST_F(RebarQuantityExportTest, NothingWithoutTheBox) {
    Choices.QuantityWorkbook = 0;
    PrintChapter();
    EXPECT_FALSE(std::filesystem::exists(office_export::RebarQuantityWorkbookPath()));
}

// A workbook that cannot be saved fails the quantity take-off as a chapter
// of the general tab: the one chapter message names the chapter with the
// save's own reason, no message box of its own is shown, the report printed
// before the export stays in the job's output, and the workbook's place
// keeps what it held, with no half-written ".new" file beside it. The
// places: a folder standing where the file would go, and a read-only data
// folder holding an earlier workbook.
TEST_F(RebarQuantityExportTest, AWorkbookThatCannotBeSavedFailsTheChapterAndKeepsItsPlace) {
    const std::string path = office_export::RebarQuantityWorkbookPath();
    const std::string earlier = "the earlier workbook";
    for (const bool folder : {true, false}) {
        std::filesystem::remove_all(path);
        if (folder) std::filesystem::create_directories(path);
        else testing_support::WriteFile(path, earlier);
        rt::FileFaultPlan plan;
        if (!folder) plan.ReadOnlyFolder = std::filesystem::path(path).parent_path().string();
        for (auto& c : Choices.Check1) c = 0;
        Choices.Check1[10] = 1;
        Choices.QuantityWorkbook = 1;
        TextJob job;
        {
            const rt::ScopedFileFaults faults(plan);
            job = RunTextJob(0);
        }
        EXPECT_TRUE(job.ok) << folder;
        ASSERT_EQ(job.told.size(), 1u) << folder;
        EXPECT_EQ(job.told[0].rfind("BOLUM YAZILAMADI: PrintQuantityTakeOff (cannot ", 0), 0u) << job.told[0];
        EXPECT_NE(job.told[0].find(path + ": "), std::string::npos) << job.told[0];
        if (folder) {
            EXPECT_EQ(job.told[0], "BOLUM YAZILAMADI: PrintQuantityTakeOff (cannot write " + path + ": Path/File access error)");
        }
        EXPECT_FALSE(job.asked) << folder;
        EXPECT_NE(job.text.find("YAPISI BETON/KALIP"), std::string::npos) << folder;
        if (folder) {
            EXPECT_TRUE(std::filesystem::is_directory(path));
        } else {
            EXPECT_EQ(testing_support::ReadFile(path), earlier);
        }
        EXPECT_FALSE(std::filesystem::exists(path + ".new")) << folder;
    }
    std::filesystem::remove_all(path);
}

// A storey amount as the reader shows the cell: one decimal, a whole
// number without it.
std::string AsRead(double v) {
    std::string s = common::FormatNum(static_cast<float>(v), "#######0.0");
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.erase(s.size() - 2);
    return s;
}

TEST_F(RebarQuantityExportTest, WorkbookFollowsTheLayout) {
    common::Language.EnglishFlag = 1;
    Choices.QuantityWorkbook = 1;
    PrintChapter();
    const std::string file = office_export::RebarQuantityWorkbookPath();
    ASSERT_TRUE(std::filesystem::exists(file));
    const std::string text = ReadBack(file);
    EXPECT_EQ(text.rfind("'REBAR BOQ'", 0), 0u) << text.substr(0, 200);
    EXPECT_NE(text.find("'MEMBER NAME'|'ITEM'|'DIA'|'LENGTH'|'DEFINITION'|'WEIGHT'"), std::string::npos);
    // The demo's first beam: 2 montage bars of 14 mm, 573 cm: 2 × 196 / 162.2 × 5.73 = 13.8 kg.
    EXPECT_NE(text.find("'B104'|2|14|573|'Montage'|13.8"), std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find("'TOPLAM'|None|None|None|None|"), std::string::npos);
    // The column rebar table's bars follow the beams: the columns' own rows.
    EXPECT_NE(text.find("\n'C101'|"), std::string::npos) << text;
    // The grand total equals the sum of the recorded items.
    double grand = 0;
    for (std::int32_t k = 1; k <= Quantity.RebarItemCount; ++k) {
        const quantity::RebarItem& r = Quantity.RebarItemList[static_cast<std::size_t>(k)];
        grand += static_cast<float>(r.Diameter) * r.Diameter / 162.2f * (r.Length / 100.0f) * r.Count;
    }
    const std::size_t g = text.find("'GENEL TOPLAM'|None|None|None|None|");
    ASSERT_NE(g, std::string::npos);
    EXPECT_NEAR(std::stod(text.substr(g + 35)), grand, 0.1);
    EXPECT_NE(text.find("'DEMO.ZO4 BLDG. CONCR./FORM QUANTITY'"), std::string::npos);
    // The storey rows hold the summary's sums of the storey tables.
    double concrete = 0, formwork = 0;
    for (std::int32_t st = 1; st <= model::Model.StoreyCount; ++st) {
        double c = 0, f = 0;
        for (int k = 1; k <= 3; ++k) {
            c += Quantity.StoreyConcreteVolume[k][st];
            f += Quantity.StoreyFormworkArea[k][st];
        }
        concrete += c;
        formwork += f;
        const std::string row = "'" + FieldNum(st, 2, 0) + " > " + common::MemberLabels.StoreyName[st] + "'|None|" +
                                AsRead(c) + "|" + AsRead(f);
        EXPECT_NE(text.find(row), std::string::npos) << row;
    }
    EXPECT_GT(concrete, 0);
    const std::string total = "' TOTAL'|None|" + AsRead(concrete) + "|" + AsRead(formwork);
    EXPECT_NE(text.find(total), std::string::npos) << total;
    EXPECT_EQ(text.find("WALL QUANTITY"), std::string::npos) << "no wall kinds, no wall block";
}

// The wall block lists the printed table's levels 1 to the roof, and a bar
// type the kind does not list leaves its definition empty.
TEST_F(RebarQuantityExportTest, WallLevelsToTheRoofAndUnknownBarTypes) {
    Quantity = quantity::QuantityChapterState{};
    Quantity.RebarItemList.assign(10, {});
    Quantity.RebarItemCount = 2;
    const std::int32_t beam = 1;
    Quantity.RebarItemList[1] = {2, beam, 12, 10, 350, 1};
    Quantity.RebarItemList[2] = {2, beam, 12, 10, 350, 77};
    Quantity.StoreyWallQuantity[1][0] = 20;
    Quantity.StoreyWallQuantity[2][0] = 2;
    const std::int32_t storeys = model::Model.StoreyCount;
    Quantity.StoreyWallQuantity[1][storeys + 1] = 11.9f;
    Quantity.StoreyWallQuantity[11][storeys + 1] = 25.9f;
    office::Workbook book;
    office_export::FillRebarQuantitySheet(book);
    const std::string file = dir.File("walls.xlsx");
    ASSERT_TRUE(book.Save(file));
    const std::string text = ReadBack(file);
    // 12 mm, 10 bars of 350 cm: 144 / 162.2 × 3.5 × 10 = 31.1 kg.
    EXPECT_NE(text.find("|10|12|350|'Düz'|31.1"), std::string::npos) << text;
    EXPECT_NE(text.find("|10|12|350|None|31.1"), std::string::npos) << text;
    EXPECT_NE(text.find("'Kat'|None|'Cam bölme'|'20cm duvar'|'Sıva alanı'"), std::string::npos) << text;
    EXPECT_NE(text.find("' 1 > "), std::string::npos);
    EXPECT_EQ(text.find("' 0 > "), std::string::npos) << "the thickness row is no storey";
    EXPECT_NE(text.find(" > ÇATI'|None|0|11.9|25.9"), std::string::npos) << text;
}

}  // namespace
}  // namespace dralip::test
