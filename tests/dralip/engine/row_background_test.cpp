#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(LabBackTest, StoredPropertiesAndChangeReports) {
    Host host;
    common::PropertyStore bag;
    bag.Write("lheight", std::int32_t{22});
    bag.Write("Y_BAY", std::int32_t{10});
    host.rows.ReadProperties(bag);
    EXPECT_EQ(host.rows.LHeight(), 22);
    EXPECT_EQ(host.rows.Y_Bay(), 10);
    EXPECT_EQ(host.rows.Color(), 0);   // missing: the default
    EXPECT_DOUBLE_EQ(host.rows.Height(), 22 * 10 * 15 + 15);
    common::PropertyStore out;
    host.rows.WriteProperties(out);
    EXPECT_EQ(out.Keys(), (std::vector<std::string>{"LHeight", "Y_bay", "Color"}));
    EXPECT_EQ(out.Read<std::int32_t>("Y_Bay", 0), 10);
    LabBack fresh(host);
    common::PropertyStore none;
    fresh.ReadProperties(none);
    EXPECT_EQ(fresh.LHeight(), 24);
    EXPECT_EQ(fresh.Y_Bay(), 1);
    std::vector<std::string> changed;
    host.rows.OnPropertyChanged = [&changed](const std::string& name) { changed.push_back(name); };
    host.rows.SetColor(1);
    host.rows.SetLHeight(22);
    host.rows.SetY_Bay(10);
    EXPECT_EQ(changed, (std::vector<std::string>{"Color", "LHeight", "Y_Bay"}));
    // Scheme 1 on 22-pixel rows: dark lines at y = 22 i, light lines at
    // 22 (i - 1) + 1 from x = 2, the light line x = 1 down the left.
    gui::Picture& p = host.rows.Surface();
    EXPECT_EQ(p.GetPixel(50, 10), 0xEDEAE0);
    EXPECT_EQ(p.GetPixel(50, 22), 0xCBC1A5);
    EXPECT_EQ(p.GetPixel(50, 23), 0xFFFFFF);
    EXPECT_EQ(p.GetPixel(1, 10), 0xFFFFFF);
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
