/*
 * Checks how ReadCsvLine splits one line of an open file into the shared NumberText.CsvFields,
 * whose fields count from 1. A test writes its bytes to a temporary file, opens it under number 7
 * and reads line by line, each call moving on to the next line. The fields outlive a call, so the
 * fixture resets them on both sides of a test.
 */
#include "common/helpers/csv_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace common {
namespace {

class CsvLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        NumberText = NumberTextState{};
    }
    void TearDown() override {
        // Closing frees number 7 for the next test, and it happens before dir_ is destroyed, as
        // members go after TearDown.
        rt::Files.CloseAll();
        NumberText = NumberTextState{};
    }
    void OpenWith(const std::string& bytes) {
        rt::Open(7, dir_.Write("lines.txt", bytes), rt::OpenMode::Input);
    }
    const std::string& F(long k) { return NumberText.CsvFields[k]; }

    testing_support::TempFolder dir_;
};

TEST_F(CsvLineTest, QuotedTextsAndEmptyFields) {
    OpenWith("\"A\",1,,2\r\n");
    EXPECT_EQ(ReadCsvLine(7), "\"A\",1,,2");   // the line as read
    EXPECT_EQ(F(1), "A");
    EXPECT_EQ(F(2), "1");
    EXPECT_EQ(F(3), "");
    EXPECT_EQ(F(4), "2");
    EXPECT_EQ(F(5), "");
}

TEST_F(CsvLineTest, BlankSeparatedLines) {
    // The first two lines have no comma, so a run of blanks counts as one separator and blanks at
    // either end make no empty field.
    OpenWith("   7    8  \r\n1   2.5  3\r\n 1 , 2 \r\n");
    ReadCsvLine(7);
    EXPECT_EQ(F(1), "7");
    EXPECT_EQ(F(2), "8");
    EXPECT_EQ(F(3), "");
    ReadCsvLine(7);
    EXPECT_EQ(F(1), "1");
    EXPECT_EQ(F(2), "2.5");
    EXPECT_EQ(F(3), "3");
    // With a comma the fields keep their blanks.
    ReadCsvLine(7);
    EXPECT_EQ(F(1), " 1 ");
    EXPECT_EQ(F(2), " 2 ");
    EXPECT_EQ(F(3), "");
}

TEST_F(CsvLineTest, ShorterLineClearsTheEarlierFields) {
    OpenWith("a,b,c,d\r\nx\r\n");
    ReadCsvLine(7);
    ReadCsvLine(7);
    EXPECT_EQ(F(1), "x");
    EXPECT_EQ(F(2), "");
    EXPECT_EQ(F(4), "");
}

TEST_F(CsvLineTest, QuotesAreRemovedBeforeSplitting) {
    // The comma inside the quotes splits as well: once the quotes are gone the line is A,B,1,
    // which gives three fields.
    OpenWith("\"A,B\",1\r\n");
    ReadCsvLine(7);
    EXPECT_EQ(F(1), "A");
    EXPECT_EQ(F(2), "B");
    EXPECT_EQ(F(3), "1");
}

TEST_F(CsvLineTest, FieldsPastTheEightiethAreLeftOut) {
    std::string line;
    // Builds 1,2,...,85, so five fields lie beyond the last one kept.
    for (int i = 1; i <= 85; ++i) line += (i > 1 ? "," : "") + std::to_string(i);
    OpenWith(line + "\r\n");
    EXPECT_NO_THROW(ReadCsvLine(7));
    EXPECT_EQ(F(1), "1");
    EXPECT_EQ(F(80), "80");
}

TEST_F(CsvLineTest, EndOfFileRaisesTheReadError) {
    OpenWith("only\r\n");
    ReadCsvLine(7);
    EXPECT_TRUE(rt::Eof(7));
    try {
        ReadCsvLine(7);
        FAIL() << "no error at the end of the file";
    } catch (const rt::VbError& e) {
        EXPECT_EQ(e.number, rt::ErrInputPastEnd);
    }
}

}  // namespace
}  // namespace common
