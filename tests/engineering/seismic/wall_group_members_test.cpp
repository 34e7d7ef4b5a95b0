// The members of a coupled wall group: panels in the order they join, each
// end column once, at most 20 panels and 20 end columns.

#include <gtest/gtest.h>

#include <vector>

#include "engineering/seismic/wall_group_members.h"

namespace {

using engineering::JoinWallGroup;
using engineering::WallGroupMembers;

TEST(WallGroupMembers, PanelsAndDistinctEndColumnsUpToTwentyEach) {
    struct Case {
        const char* what;
        int panels;                // panels offered: beam 100 + k, columns (start k, end k + 1)
        bool shareColumns;         // false: each panel its own two columns (2k + 1, 2k + 2)
        std::size_t keptPanels, keptColumns;
    };
    for (const Case& c : {
             // Neighbouring panels share a column: 3 panels, 4 columns.
             Case{"chain of 3", 3, true, 3, 4},
             // 19 panels give 20 columns; the 20th panel's end column is the 21st.
             Case{"chain of 20", 20, true, 20, 20},
             // The 21st and 22nd panels come to a full group.
             Case{"chain of 22", 22, true, 20, 20},
             // Ten panels of two columns each fill the column list.
             Case{"ten apart", 10, false, 10, 20},
             Case{"twelve apart", 12, false, 12, 20},
         }) {
        SCOPED_TRACE(c.what);
        WallGroupMembers g;
        int taken = 0;
        for (int k = 1; k <= c.panels; ++k) {
            const int s = c.shareColumns ? k : 2 * k - 1, e = c.shareColumns ? k + 1 : 2 * k;
            if (JoinWallGroup(g, 100 + k, s, e)) ++taken;
        }
        EXPECT_EQ(static_cast<std::size_t>(taken), c.keptPanels);
        EXPECT_EQ(g.Panels.size(), c.keptPanels);
        EXPECT_EQ(g.Columns.size(), c.keptColumns);
        for (std::size_t k = 0; k < g.Panels.size(); ++k) EXPECT_EQ(g.Panels[k], static_cast<int>(101 + k));
        for (std::size_t k = 0; k < g.Columns.size(); ++k) EXPECT_EQ(g.Columns[k], static_cast<int>(k + 1));
    }
}

TEST(WallGroupMembers, AColumnNumberOfZeroIsNoColumn) {
    WallGroupMembers g;
    EXPECT_TRUE(JoinWallGroup(g, 7, 0, 5));
    EXPECT_TRUE(JoinWallGroup(g, 8, 5, -1));
    EXPECT_EQ(g.Panels, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(g.Columns, (std::vector<int32_t>{5}));
}

}  // namespace
