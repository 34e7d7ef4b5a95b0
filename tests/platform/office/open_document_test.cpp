/*
 * Checks how a document is handed to the desktop's opener by putting a script in the opener's
 * place. PATH points at a folder that starts out empty, and FakeOpener puts an executable xdg-open
 * there, so a test chooses whether an opener exists. Script and test meet through a log file,
 * whose appearance tells that the opener has run.
 */
#include "platform/office/open_document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <QElapsedTimer>
#include <QFile>

#include "support/temp_folder.h"
#include "support/environment.h"

namespace {

// Runs each test with PATH set to a folder of the test's own.
class OpenDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("PATH");
        savedPath = old ? old : "";
        bin = dir.SubFolder("bin");
        testing_support::SetEnvironment("PATH", bin.c_str());
        document = dir.File("PROJ.xlsx");
        std::ofstream(document) << "x";
    }
    void TearDown() override { testing_support::SetEnvironment("PATH", savedPath.c_str()); }

    // An opener that writes its arguments into a file.
    std::string FakeOpener() {
        const std::string log = dir.File("opened.txt");
        const std::string script = bin + "/xdg-open";
        // The log is written under another name and then renamed, so once it exists it is
        // complete. mv needs its full path because PATH holds only the test's folder.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << log << ".tmp'\n/bin/mv '"
                              << log << ".tmp' '" << log << "'\n";
        QFile::setPermissions(QString::fromStdString(script),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return log;
    }

    testing_support::TempFolder dir;
    std::string savedPath;
    std::string bin;
    std::string document;
};

TEST_F(OpenDocumentTest, WithoutAnOpenerTheResultIsNotAvailable) {
    EXPECT_EQ(office::DesktopOpener(), "");
    EXPECT_EQ(office::OpenDocument(document), office::OpenStatus::NotAvailable);
}

TEST_F(OpenDocumentTest, OpenerGetsTheFileAsItsOneArgument) {
    const std::string log = FakeOpener();
    EXPECT_EQ(office::DesktopOpener(), bin + "/xdg-open");
    // Spaces and a semicolon would break this name up if a shell read it unquoted.
    const std::string spaced = dir.File("A B; rm x.xlsx");
    std::ofstream(spaced) << "x";
    ASSERT_EQ(office::OpenDocument(spaced), office::OpenStatus::Started);

    QElapsedTimer t;
    t.start();
    while (!QFile::exists(QString::fromStdString(log)) && t.elapsed() < 5000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream in(log);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(), spaced + "\n");
}

TEST_F(OpenDocumentTest, MissingFileIsNotHandedOver) {
    // With an opener in place, NoFile can come only from the missing document.
    FakeOpener();
    EXPECT_EQ(office::OpenDocument(dir.File("none.xlsx")), office::OpenStatus::NoFile);
}

}  // namespace
