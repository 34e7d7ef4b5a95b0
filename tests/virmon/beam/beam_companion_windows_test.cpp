// Size and place of the member tool window docked beside the beam sheet.

#include <gtest/gtest.h>

#include "virmon/beam/beam_companion_windows.h"

namespace {

TEST(DockedToolWindow, SizeAndPlaceByScreen) {
    struct Case {
        double S, H, fea;
        bool existing, lock;
        double width, height, left;
    };
    for (const Case c : {
             Case{1920, 1080, 0, false, false, 830, 470, 1090},  // 668 wide at first, then the room left of 1120
             Case{1280, 1024, 0, false, false, 580, 435, 700},   // the room right of 730
             Case{1280, 1024, 0, true, false, 580, 410, 700},    // existing-building sheets are lower
             Case{1280, 760, 0, false, false, 580, 388, 700},    // a low screen
             Case{1500, 1000, 0, false, false, 800, 470, 700},
             Case{1920, 1080, 1, false, false, 820, 470, 1100},  // finite elements: right of 1100, left capped
             Case{1920, 1080, 1, false, true, 820, 470, 1100},
             Case{2560, 1440, 0, false, false, 1470, 470, 1090},
             Case{2560, 1440, 0, false, true, 1470, 470, 1090},
             Case{1600, 900, 1, false, false, 830, 470, 770},
             Case{4000, 2000, 0, false, false, 1930, 470, 1100},  // widest window; its left kept at 1100
             Case{4000, 2000, 0, false, true, 1930, 470, 2070},   // unless the caption strip is locked
         }) {
        const virmon::DockedToolPlace p = virmon::DockedToolPlaceOf(c.S, c.H, c.fea, c.existing, c.lock);
        EXPECT_DOUBLE_EQ(p.Width, c.width) << c.S << "x" << c.H << " fea " << c.fea;
        EXPECT_DOUBLE_EQ(p.Height, c.height) << c.S << "x" << c.H;
        EXPECT_DOUBLE_EQ(p.Left, c.left) << c.S << "x" << c.H;
    }
}

// The reinforcement windows dock below a first drawing of a reinforced
// member whose ends are level within 30 cm, on a screen over 860 pixels high.
TEST(DockedToolWindow, ReinforcementToolsDockOnlyWhereTheyFit) {
    struct Case {
        int mode, profile, steel;
        double H, levels;
        bool docks;
    };
    for (const Case c : {Case{0, 0, 3, 1080, 0, true}, Case{1, 0, 3, 1080, 0, false}, Case{0, 12, 3, 1080, 0, false},
                         Case{0, 0, 7, 1080, 0, false}, Case{0, 0, 6, 1080, 0, true}, Case{0, 0, 3, 860, 0, false},
                         Case{0, 0, 3, 1080, 29.9, true}, Case{0, 0, 3, 1080, 30, false}}) {
        EXPECT_EQ(virmon::DocksReinforcementTools(static_cast<std::int16_t>(c.mode), static_cast<std::int16_t>(c.profile),
                                                  c.steel, c.H, c.levels),
                  c.docks)
            << c.mode << " " << c.profile << " " << c.steel << " " << c.H << " " << c.levels;
    }
}

}  // namespace
