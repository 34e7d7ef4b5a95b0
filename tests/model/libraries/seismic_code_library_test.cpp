#include "model/libraries/seismic_code_library.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/project_fixture.h"

namespace model {
namespace {

class SeismicCodeLibraryTest : public test::ProjectFolders {
protected:
    void SetUp() override {
        ProjectFolders::SetUp();
        SeismicCodeValues = SeismicCodeLibrary{};
    }
};

// The first value decides; a library the program folder lacks, or one with
// nothing in it, keeps the storey factor on.
TEST_F(SeismicCodeLibraryTest, TheFirstValueIsTheStoreyFactorOption) {
    struct Case {
        std::optional<std::string> text;
        int option;
    };
    for (const Case& c : {Case{std::nullopt, 1}, Case{"0,1,1\r\n", 0}, Case{"1,0,0\r\n", 1}, Case{" 0.0 , 5\r\n", 0},
                          Case{"2\r\n", 1}, Case{"", 1}, Case{"\r\n", 1},
                          Case{"\r\n\r\n0\r\n", 0}, Case{",1\r\n", 1}}) {
        SCOPED_TRACE(c.text.value_or("(no file)"));
        SeismicCodeValues.StoreyFactorOption = c.option == 0 ? 1 : 0;  // the reader sets it either way
        std::filesystem::remove(Prog() + "/TDY2007.LIB");
        if (c.text) test::WriteFile(Prog() + "/TDY2007.LIB", *c.text);
        ReadSeismicCodeLibrary();
        EXPECT_EQ(SeismicCodeValues.StoreyFactorOption, c.option);
    }
}

}  // namespace
}  // namespace model
