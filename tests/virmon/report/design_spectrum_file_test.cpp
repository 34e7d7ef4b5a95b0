// The project's spectrum file as the design spectrum plot reads it: at most
// 200 points, and the vertical table only when every point was read and the
// very next line names it.

#include <gtest/gtest.h>

#include <string>

#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/report/design_spectrum_plot.h"

namespace {

TEST(DesignSpectrumFile, VerticalTableOnlyAfterAllPointsOnTheNextLine) {
    rt::Files.CloseAll();
    testing_support::TempFolder dir;
    const std::string path = dir.File("U.SPC");
    const std::string vertical = "/Vertical Acceralation/\r\n0,0\r\n1.5,0.1\r\n";
    std::string many = "1,250\r\n";
    for (int i = 1; i <= 250; ++i) many += "2," + std::to_string(i) + "\r\n";
    struct Case {
        std::string text;
        float vertical2;  // the period of vertical point 2: 0.1 when the table is read
        float t200;
    };
    const Case cases[] = {
        {"1,3\r\n1,0.1\r\n2,0.2\r\n3,0.3\r\n" + vertical, 0.1f, 0},          // all three points read
        {"1,5\r\n1,0.1\r\n0,0\r\n" + vertical, 0, 0},                         // stopped by (0, 0)
        {"1,2\r\n1,0.1\r\n2,0.2\r\nREMARK\r\n" + vertical, 0, 0},              // the next line is not the title
        {many + vertical, 0, 200},  // 200 points read; the next line is point 201, not the title
    };
    for (const Case& c : cases) {
        testing_support::WriteFile(path, c.text);
        virmon::SpectrumCurve curve;
        ASSERT_TRUE(virmon::ReadUserSpectrumFile(path, 1, curve));
        EXPECT_FLOAT_EQ(curve.Vertical[2], c.vertical2) << c.text.substr(0, 20);
        EXPECT_FLOAT_EQ(curve.T[200], c.t200);
    }
    EXPECT_FALSE(rt::Files.IsOpen(1));
}

}  // namespace
