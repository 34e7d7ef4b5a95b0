// The files of the program folder that the printing program's start-up
// reads: the isolator library is loaded for the isolator table, and a
// missing file ends the start-up with a failure that names it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "dralip/chapters/seismic/isolator_table.h"
#include "dralip/chapters/slab_beam/slab_beam_fixture.h"
#include "model/libraries/isolator_library.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        from = end + 1;
    }
    return lines;
}

class IsolatorsAtPrintStart : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.isolatedColumns = true;
        return s;
    }
};

// The demo puts its first isolated column on one isolator of code 1 (row 1
// of "ISOLATOR.DAT": "LRB-300",1200,1200,450000,15,30,25,20,3,15) and its
// second on two of code 204 (204 mod 100 = row 4: "LRB-600",3300,3300,
// 1800000,19,45,40,35,6,30). In tonne units the row prints name, count,
// Kix, Kiy, Kiz (no decimals), damping (3 decimals), Dmax, Ddsg, D, then
// the ninth value DL before the eighth T (2 decimals).
TEST_F(IsolatorsAtPrintStart, TheTablePrintsTheLibraryRows) {
    EXPECT_EQ(model::Isolators.IsolatorCount, 8);  // the eight rows of the shipped file
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 1;
    const std::string text = PrintText(seismic::PrintIsolatorTable);
    const std::string first = "¡LRB-300   ¡   1¡   1200¡   1200¡   450000¡   15.000¡    30.00¡    25.00¡  20.00¡  15.00¡   3.00¡";
    const std::string second = "¡LRB-600   ¡   2¡   3300¡   3300¡  1800000¡   19.000¡    45.00¡    40.00¡  35.00¡  30.00¡   6.00¡";
    int rows = 0;
    for (const std::string& l : TextLines(text)) {
        if (l.find("¡LRB-") == std::string::npos) continue;
        ++rows;
        EXPECT_TRUE(l.find(rows == 1 ? first : second) != std::string::npos) << l;
    }
    EXPECT_EQ(rows, 2) << text;
}

struct MissingFile {
    const char* name;
    std::vector<const char*> removed;  // in the program folder ("" + data: the project's)
    const char* named;                 // the file the failure names
};

class ProgramFilesAtPrintStart : public PrintFixture, public ::testing::WithParamInterface<MissingFile> {};

// Without the project's own options file the program folder's "ZOVCARD.OPS"
// is opened; a missing "ZOV4.COD" stops the options before the current
// project, which then cannot be opened; "FIYAT.BIL" and "ISOLATOR.DAT" are
// opened without a test. Each failure is "File not found" (53) and names
// the file.
TEST_P(ProgramFilesAtPrintStart, AMissingFileEndsTheStartNamingIt) {
    const MissingFile& c = GetParam();
    rt::CloseAll();
    for (const char* name : c.removed) {
        const std::string path = std::string(name).rfind("DEMO", 0) == 0 ? data + "/" + name : program + "/" + name;
        ASSERT_TRUE(std::filesystem::remove(path)) << path;
    }
    model::Paths = model::ProjectPaths{};  // a new run knows no project yet
    const StartResult s = StartPrinter(program);
    EXPECT_EQ(s.Outcome, StartOutcome::Failed);
    EXPECT_EQ(s.ErrorNumber, rt::ErrFileNotFound);
    const std::string message = ProcessingErrorText(s.ErrorNumber, rt::WithLastFileUsed(s.ErrorDescription));
    EXPECT_NE(message.find(program + "/" + c.named), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Demo, ProgramFilesAtPrintStart,
                         ::testing::Values(MissingFile{"Options", {"DEMO.OPS", "ZOVCARD.OPS"}, "ZOVCARD.OPS"},
                                           MissingFile{"CodeTable", {"ZOV4.COD"}, "ZOV4.COD"},
                                           MissingFile{"Prices", {"FIYAT.BIL"}, "FIYAT.BIL"},
                                           MissingFile{"Isolators", {"ISOLATOR.DAT"}, "ISOLATOR.DAT"}),
                         [](const ::testing::TestParamInfo<MissingFile>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dralip::test
