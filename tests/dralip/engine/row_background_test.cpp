#include <gtest/gtest.h>

#include "dralip/engine/row_background.h"
#include "platform/gui/form.h"

namespace dralip::test {
namespace {

class Host : public gui::Form {
public:
    Host() : rows(*this), banner(*this) {
        SetClientSize(6000, 4000);
        rows.Move(0, 0, 3000, 400);
        banner.Move(0, 2000, 3000, 675);
    }
    LabBack rows;
    ZOVbanner banner;
};

TEST(LabBackTest, HeightFollowsTheRowsAndARightClickIsReported) {
    Host host;
    host.rows.SetLHeight(22);
    host.rows.SetY_Bay(10);
    EXPECT_DOUBLE_EQ(host.rows.Height(), 22 * 10 * 15 + 15);
    host.rows.SetY_Bay(0);
    EXPECT_DOUBLE_EQ(host.rows.Height(), 15);   // one pixel
    int clicks = 0;
    host.rows.MouseUp = [&](int button, int, float, float) { clicks += button == 2; };
    int button = 1, shift = 0;
    float x = 5, y = 5;
    host.rows.OnMouseUp(button, shift, x, y);
    button = 2;
    host.rows.OnMouseUp(button, shift, x, y);
    EXPECT_EQ(clicks, 1);
}

TEST(ZOVbannerTest, MiddlePartOverlapsTheEnds) {
    Host host;
    host.banner.LayOut();
    const int w = static_cast<int>(host.banner.ScaleWidth());
    EXPECT_EQ(w, 200);
    EXPECT_EQ(host.banner.PartRect(1), QRect(2, 0, w - 4, 45));
    EXPECT_EQ(host.banner.PartRect(2).x(), w - 3);
    EXPECT_EQ(host.banner.PartRect(0).width(), 4);
}

}  // namespace
}  // namespace dralip::test
