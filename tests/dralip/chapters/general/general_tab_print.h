#pragma once
// The general chapters tab printed with one box ticked, and the golden files
// of the general chapters (ZOV_UPDATE_GOLDEN=1 writes them instead).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/helpers/language_state.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_status.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace dralip::test {

inline std::string GeneralGolden(const std::string& name) {
    return std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/dralip/general_chapters/" + name;
}

inline void ExpectGeneralGolden(const std::string& actualPath, const std::string& name) {
    const std::string actual = testing_support::ReadFile(actualPath);
    ASSERT_FALSE(actual.empty()) << actualPath;
    if (std::getenv("ZOV_UPDATE_GOLDEN")) testing_support::WriteFile(GeneralGolden(name), actual);
    EXPECT_EQ(actual, testing_support::ReadFile(GeneralGolden(name))) << name;
}

// A new job in the language of the golden file's name ("_en" English):
// chapter titles in that language, page numbers from the start.
inline void StartGoldenJob(const std::string& file) {
    common::Language.EnglishFlag = file.find("_en") != std::string::npos ? 1 : 0;
    SetChapterTitles();
    Engine.PageCounter = 0;
    Engine.PageStartedFlag = 0;
}

// The general tab with only box `box` ticked, to `path` (".PRN" or ".GPR");
// fontRow -1 takes the language's printer font row.
inline void PrintGeneralTab(const std::string& path, int box, int fontRow = -1) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const bool graphic = path.size() > 4 && path.substr(path.size() - 4) == ".GPR";
    ShowPrinterStatus();
    Engine.UsablePageHeight = Engine.PageHeightMm - Engine.PageBottomSpace;
    Engine.PrinterFontName = "Courier ZOV";
    Engine.PrinterFontRow = fontRow >= 0 ? fontRow : (common::Language.EnglishFlag != 0 ? 1 : 0);
    for (int k = 0; k <= 10; ++k) Choices.Check1[k] = 0;
    Choices.Check1[box] = 1;
    Engine.OutputBasePath = path.substr(0, path.size() - 4);
    OpenOutputIndex();
    Engine.OutputMode = graphic ? OutputGraphicFile : OutputTextFile;
    ASSERT_EQ(StartPrintJob(0), JobStart::Done);
    CloseOutputIndex();
    rt::CloseAll();
}

}  // namespace dralip::test
