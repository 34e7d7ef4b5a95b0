// The pressure picture of the horizontal loads on panels in the graphic
// page file: the older codes' drawing (148 x 117 mm), the Mononobe-Okabe one
// (149 x 117 mm), else the uniform dynamic pressure beside a triangular or,
// with the uniform static option, a uniform static pressure (148 x 78 mm);
// the table starts 120 or 80 mm below.

#include <QImage>

#include <cstdlib>
#include <string>

#include "dralip/chapters/slab_beam/load_pictures.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/print_state.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using slab_beam::LoadPicture;

class SoilPressurePictures : public SlabBeamFixture {};

TEST_F(SoilPressurePictures, ThePictureOfTheCodeAndOptionsAtItsSize) {
    const struct {
        bool older, mononobe, uniformStatic;
        LoadPicture kind;
        int width, height;  // pixels, 10 a millimetre
        double advance;     // mm
    } cases[] = {
        {true, true, true, LoadPicture::SoilPressureOlder, 1480, 1170, 120},
        {false, true, true, LoadPicture::SoilPressureMononobe, 1490, 1170, 120},
        {false, false, true, LoadPicture::SoilPressureUniformStatic, 1480, 780, 80},
        {false, false, false, LoadPicture::SoilPressureUniform, 1480, 780, 80},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File("pictures.GPR");
        Engine.OutputMode = OutputGraphicFile;
        BeginNewOutputFile(path);
        Engine.LineY = 40;
        slab_beam::PlaceSoilPressurePicture(c.older, c.mononobe, c.uniformStatic);
        ASSERT_GE(Pages.PicturesLoaded, 0);
        const QImage& placed = Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)];
        EXPECT_EQ(placed.width(), c.width) << static_cast<int>(c.kind);
        EXPECT_EQ(placed.height(), c.height) << static_cast<int>(c.kind);
        EXPECT_EQ(placed, slab_beam::MakeLoadPicture(c.kind)) << static_cast<int>(c.kind);
        EXPECT_DOUBLE_EQ(Engine.LineY, 40 + c.advance) << static_cast<int>(c.kind);
        FlushGraphicPage();
        rt::Close(OutputFileNumber);
    }
    // The two drawings of the later codes differ only in the static pressure.
    EXPECT_NE(slab_beam::MakeLoadPicture(LoadPicture::SoilPressureUniform), slab_beam::MakeLoadPicture(LoadPicture::SoilPressureUniformStatic));
    if (const char* keep = std::getenv("ZOV_KEEP_PAGE"))
        for (const LoadPicture k : {LoadPicture::SoilPressureOlder, LoadPicture::SoilPressureMononobe, LoadPicture::SoilPressureUniform,
                                    LoadPicture::SoilPressureUniformStatic})
            slab_beam::MakeLoadPicture(k).save(QString::fromStdString(std::string(keep) + "_soil" + std::to_string(static_cast<int>(k)) + ".png"));
}

}  // namespace
}  // namespace dralip::test
