// The confinement chapter printed to a PDF: the page of the confinement
// table shows the rule picture below its title and the table under it.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "joints_fixture.h"

namespace dralip::test {
namespace {

namespace fs = std::filesystem;

TEST_F(JointsFixture, ThePrintedPageShowsTheRulePicture) {
    joints::JointSettings.ConfinementOptions = 31;
    const std::string pdf = dir.File("CONF.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 1, message)) << message;
    int page = 0;
    for (int p = 1; p <= 20 && page == 0; ++p)
        if (CommandOutput("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + pdf + "' - 2>/dev/null")
                .find("SARILMA") != std::string::npos)
            page = p;
    ASSERT_GT(page, 0);
    const std::string png = dir.File("page");
    CommandOutput("pdftoppm -f " + std::to_string(page) + " -l " + std::to_string(page) + " -r 100 -gray -png -singlefile '" + pdf +
                  "' '" + png + "'");
    const QImage image(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(image.isNull());
    if (const char* keep = std::getenv("ZOV_KEEP_PNG")) fs::copy_file(png + ".png", keep, fs::copy_options::overwrite_existing);
    // The picture's frame: 150 x 57 mm from 30 mm in, below the title.
    const double dpmm = image.width() / 210.0;
    int dark = 0;
    for (int y = static_cast<int>(20 * dpmm); y < static_cast<int>(90 * dpmm); ++y)
        for (int x = static_cast<int>(40 * dpmm); x < static_cast<int>(170 * dpmm); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 500);
    const std::string text = CommandOutput("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("Asw=max(Asw1,Asw2)"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
