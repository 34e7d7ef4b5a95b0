// The pop-up menu: layout, event order and positions, hover and leave, and
// the tiles by pixel probes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/controls/pop_menu.h"
#include "control_probe.h"
#include "platform/gui/form.h"

namespace {

using common::PopMenu;
using controls_test::PointerProbe;
using controls_test::Px;

// Test fixture: a menu on a form whose four handlers write to one shared log, so a test can
// compare the order across different events and not just their counts. The number after a name is
// the item or the mouse button.
struct MenuHost {
    gui::Form form;
    PopMenu menu{form};
    PointerProbe probe;
    std::vector<std::string> log;

    MenuHost() {
        menu.ReadProperties(common::PropertyStore{});
        // Set after ReadProperties, which loads the default of 20 from an empty store and would
        // overwrite an earlier value.
        menu.SetLineHeight(18);
        menu.Move(0, 0, 150 * 15.0, 100 * 15.0);
        menu.SyncSize();
        menu.OnItemClick = [this](std::int16_t& p) { log.push_back("Item" + std::to_string(p)); };
        menu.OnMouseDown = [this](int& b, int&, float&, float&) { log.push_back("Down" + std::to_string(b)); };
        menu.OnMouseMove = [this](int&, int&, float&, float&) { log.push_back("Move"); };
        menu.OnMouseUp = [this](int& b, int&, float&, float&) { log.push_back("Up" + std::to_string(b)); };
    }
    void Fill() {
        for (const char* t : {"Analiz", "Tasarim", "Rapor"}) menu.AddItem(t);
        menu.Refresh();
    }
};

TEST(PopMenuLayout, EmptyListKeepsItsHeightAndItemsSizeTheList) {
    MenuHost h;
    h.menu.Refresh();
    EXPECT_EQ(h.menu.PixelHeight(), 100);
    EXPECT_EQ(Px(h.menu.Surface(), 0, 50), 0xA85A22);
    h.Fill();
    // Three tiles of 18 rows plus one border row above and below make 56. Tile k starts at row 1 +
    // 18 * (k - 1), hence the probes at 1, 19 and 37.
    EXPECT_EQ(h.menu.PixelHeight(), 3 * 18 + 2);
    EXPECT_EQ(h.menu.ItemAt(1), 1);
    EXPECT_EQ(h.menu.ItemAt(19), 2);
    EXPECT_EQ(h.menu.ItemAt(37), 3);
    // A size of 0 is not kept: after the new layout it reads 8. The move changes only the width,
    // as 56 pixels is the height the three items already need.
    h.menu.SetFontSize(0);
    h.menu.Move(0, 0, 160 * 15.0, 56 * 15.0);
    h.menu.SyncSize();
    EXPECT_EQ(h.menu.FontSize(), 8);
}

// A value equal to its default (10 and 20) is not written; others are.
TEST(PopMenuLayout, StoredPropertiesLeaveOutTheirDefaults) {
    // Built without MenuHost, whose line height of 18 differs from the default and would be
    // written to the bag.
    gui::Form form;
    PopMenu menu(form);
    menu.ReadProperties(common::PropertyStore{});
    common::PropertyStore bag;
    menu.WriteProperties(bag);
    EXPECT_EQ(bag.Size(), 0u);
    menu.SetFontSize(8);
    menu.SetLineHeight(18);
    menu.WriteProperties(bag);
    // The fallback 0 is neither value, so a key that was not written fails here.
    EXPECT_EQ(bag.Read<std::int32_t>("FontSize", 0), 8);
    EXPECT_EQ(bag.Read<std::int32_t>("LineHeight", 0), 18);
}

TEST(PopMenuInput, EventsInOrderAndOnlyOnItemChanges) {
    MenuHost h;
    h.Fill();
    h.probe.Over(h.menu.Widget());
    // Item 2 covers rows 19 to 36, so y = 22 and y = 30 are the same item and log a single Move.
    // The item event comes on the press, between Down and Up, not on the release.
    h.menu.MouseMoveAt(0, 0, 100, 22);
    h.menu.MouseMoveAt(0, 0, 100, 30);   // same item
    EXPECT_EQ(h.menu.Hovered(), 2);
    h.menu.MouseDownAt(2, 0, 100, 30);   // right button: nothing
    h.menu.MouseDownAt(1, 0, 100, 30);
    h.menu.MouseUpAt(1, 0, 100, 30);
    EXPECT_EQ((std::vector<std::string>{"Move", "Down1", "Item2", "Up1"}), h.log);
}

TEST(PopMenuDrawing, TilesInTheirThreeStatesAndLeave) {
    MenuHost h;
    h.Fill();
    // A reference to the menu's own picture: the probes below see each repaint without fetching it
    // again.
    const gui::Picture& s = h.menu.Surface();
    const int y = 18 + 1 + 9;   // middle of item 2
    EXPECT_EQ(Px(s, 140, y), 0xF0E9D8);
    EXPECT_EQ(Px(s, 1, y), 0xFFFFF1) << "light left edge";
    h.probe.Over(h.menu.Widget());
    h.menu.MouseMoveAt(0, 0, 100, static_cast<float>(y));
    // The hover colour is only compared, not fixed: it must differ from the normal one and come
    // back after the release, since the pointer is still on the item.
    const gui::Color hover = Px(s, 140, y);
    EXPECT_NE(hover, 0xF0E9D8);
    h.menu.MouseDownAt(1, 0, 100, static_cast<float>(y));
    EXPECT_EQ(Px(s, 140, y), 0xFFD3C2);
    EXPECT_EQ(Px(s, 1, y), 0xD2B4AA) << "sunk: the edges swap";
    h.menu.MouseUpAt(1, 0, 100, static_cast<float>(y));
    EXPECT_EQ(Px(s, 140, y), hover);
    h.probe.Away();
    // No mouse event reports the leaving; the tick finds the pointer gone and redraws the tile as
    // normal.
    h.menu.HoverTick();
    EXPECT_EQ(h.menu.Hovered(), 0);
    EXPECT_EQ(Px(s, 140, y), 0xF0E9D8);
}

}  // namespace
