// The figures of the panel soil load chapter: their sizes, the formulas of
// the older codes against those of SDS, and the static coefficient written
// into the uniform figure. ZOV_SAVE_GRABS names a folder for PNG copies.

#include "dralip/chapters/combined/panel_soil_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace dralip::combined {
namespace {

TEST(PanelSoilPicturesTest, FourFiguresOfTheirSizes) {
    const struct {
        SoilFigure kind;
        const char* coefficient;
        int width, height;
        const char* name;
    } cases[] = {
        {SoilFigure::Mononobe, "0.3", 1490, 1170, "mononobe"},
        {SoilFigure::MononobeSds, "0.3", 1490, 1170, "mononobe_sds"},
        {SoilFigure::UniformSeismic, "0.3", 1480, 780, "uniform_seismic"},
        {SoilFigure::UniformBoth, "0.2", 1480, 780, "uniform_both_02"},
        {SoilFigure::UniformBoth, "0.3", 1480, 780, "uniform_both_03"},
    };
    std::vector<QImage> images;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = MakeSoilFigure(c.kind, c.coefficient);
        EXPECT_EQ(image.width(), c.width);
        EXPECT_EQ(image.height(), c.height);
        if (const char* dir = std::getenv("ZOV_SAVE_GRABS")) image.save(QString::fromStdString(std::string(dir) + "/soil_" + c.name + ".png"));
        images.push_back(image);
    }
    // Each figure draws what is its own.
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[2], images[3]);
    EXPECT_NE(images[3], images[4]);
}

}  // namespace
}  // namespace dralip::combined
