#include "platform/office/open_document.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs each test with PATH set to a folder of the test's own.
class OpenDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const char* old = std::getenv("PATH");
        savedPath = old ? old : "";
        bin = dir.filePath("bin").toStdString();
        QDir().mkpath(QString::fromStdString(bin));
        setenv("PATH", bin.c_str(), 1);
        document = dir.filePath("PROJ.xlsx").toStdString();
        std::ofstream(document) << "x";
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // An opener that writes its arguments into a file.
    std::string FakeOpener() {
        const std::string log = dir.filePath("opened.txt").toStdString();
        const std::string script = bin + "/xdg-open";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" << log << ".tmp'\n/bin/mv '"
                              << log << ".tmp' '" << log << "'\n";
        QFile::setPermissions(QString::fromStdString(script),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return log;
    }

    QTemporaryDir dir;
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
    const std::string spaced = dir.filePath("A B; rm x.xlsx").toStdString();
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
    FakeOpener();
    EXPECT_EQ(office::OpenDocument(dir.filePath("none.xlsx").toStdString()), office::OpenStatus::NoFile);
}

}  // namespace
