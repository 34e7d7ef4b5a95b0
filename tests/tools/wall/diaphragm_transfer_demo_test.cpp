// The wall-diaphragm transfer check on demo projects read through the
// viewer's start-up: the L, T and U walls and the wall panels meeting solid
// and ribbed slabs and beams, the report and its picture, and a second run
// that adds no bars twice.

#include <QImage>
#include <string>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "support/golden_file.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/wall/diaphragm_transfer_check.h"
#include "virmon/wall/diaphragm_transfer_faces.h"

namespace virmon::test {
namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class DiaphragmTransferDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonShapes = true;
        s.panelWalls = s.panelChecks = true;
        s.slabVariety = true;
        return s;
    }
    static std::string Bytes(int file, std::size_t size) {
        std::string s;
        const long long n = rt::LOF(file) / static_cast<long long>(size);
        std::vector<std::uint8_t> buf(size);
        for (long long i = 1; i <= n; ++i) {
            rt::Record<300> r;
            if (size == 250) {
                rt::Record<250> q;
                rt::Get(file, i, q);
                s.append(reinterpret_cast<const char*>(q.data()), size);
            } else {
                rt::Get(file, i, r);
                s.append(reinterpret_cast<const char*>(r.data()), size);
            }
        }
        return s;
    }
    // The demo's L wall: the first polygon column.
    static std::int32_t LWall() { return Model.ColumnCount + 1; }
    // Storey shears (t) large enough that the slabs and beams around the
    // wall need transfer bars.
    static void SetShears(std::int32_t column, float x, float y) {
        VM r;
        rt::Get(ColumnFileNo, column, r);
        r.Set(VM::ShearX, 9, x);
        r.Set(VM::ShearY, 11, y);
        rt::Put(ColumnFileNo, column, r);
    }
    gui::DialogResponder responder;
};

// The L wall with storey shears its faces cannot carry alone: transfer bars
// in the slabs around it, marked in the table.
TEST_F(DiaphragmTransferDemoTest, TheLWallsReportAndPicture) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    SetShears(LWall(), 400, 300);
    ReportLineList lines;
    gui::Picture picture(800, 800);
    RunDiaphragmTransferCheck(0, 0, LWall(), &lines, &picture, nullptr);
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/wall/transfer_report_en.txt",
                                      lines.caption + "\r\n" + lines.Text());
    const QImage& img = picture.Image();
    picture.Image().save(QString::fromStdString(dir.File("transfer.png")));
    // The frame: black outside, white inside it.
    EXPECT_EQ(img.pixel(0, 400) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(img.pixel(1, 400) & 0xFFFFFF, 0xFFFFFFu);
    // The wall in light red, its contact bands in light green.
    int wall = 0, band = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y) & 0xFFFFFF;
            if (c == 0xFF0000u) ++wall;
            if (c == 0xA0FFA0u) ++band;
        }
    EXPECT_GT(wall, 1000);
    EXPECT_GT(band, 100);
    common::Language.EnglishFlag = 0;
}

TEST_F(DiaphragmTransferDemoTest, ASecondRunAddsNoBarsTwice) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    for (std::int32_t c = LWall(); c <= Model.ColumnTotal; ++c) SetShears(c, 400, 300);
    EnterDiaphragmTransferCheck();
    const std::string slabs = Bytes(SlabDesignFileNo, 250), beams = Bytes(BeamRebarFileNo, 300);
    // Bars were added somewhere: a slab edge or a beam end.
    bool added = false;
    for (std::size_t at = 0; at + 250 <= slabs.size(); at += 250) added = added || slabs[at + 164] != 0;
    for (std::size_t at = 0; at + 300 <= beams.size(); at += 300) added = added || (beams[at + 196] & 3) != 0;
    EXPECT_TRUE(added);
    EnterDiaphragmTransferCheck();
    EXPECT_EQ(Bytes(SlabDesignFileNo, 250), slabs);
    EXPECT_EQ(Bytes(BeamRebarFileNo, 300), beams);
    // The L wall's faces carry its shear with the bars added: its transfer
    // bit stays clear.
    VR r;
    rt::Get(VerticalRebarFileNo, LWall(), r);
    EXPECT_EQ(r.Get(VR::CheckFlags) & 128, 0);
}

}  // namespace
}  // namespace virmon::test
