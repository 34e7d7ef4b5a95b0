// The tips of the storey common reinforcement dialog's lists: the storey
// list's tip by the row under the pointer and its 2-second life, the pick
// list's tip text removed after 2 seconds.

#include <gtest/gtest.h>

#include <vector>

#include "virmon/rebar_options/storey_list_tip.h"

namespace virmon {
namespace {

struct Move {
    double y;           // twips over the storey list; below 0 a move over the dialog
    double at;          // seconds
    TipStep step;
};

TEST(StoreyListTip, TheRowUnderThePointerAndTheTipsTwoSeconds) {
    const std::vector<Move> moves = {
        {100, 10, TipStep::Show},    // row 1
        {600, 10, TipStep::None},    // row 3, but a tip is up
        {600, 12, TipStep::None},    // 2 seconds are not more than 2
        {600, 13, TipStep::Remove},  // the first move after them removes it
        {200, 13, TipStep::None},    // row 1 again: the last tip's row
        {254, 14, TipStep::None},    // 254 / 255 + 1: still row 1
        {255, 14, TipStep::Show},    // row 2
        {255, 17, TipStep::Remove},
        {-1, 17, TipStep::None},     // over the dialog: the last row is forgotten
        {255, 17, TipStep::Show},    // so row 2 shows again
    };
    StoreyListTipState s;
    for (std::size_t k = 0; k < moves.size(); ++k) {
        const Move& m = moves[k];
        if (m.y < 0) {
            StoreyDialogTipMove(s);
            continue;
        }
        EXPECT_EQ(StoreyListTipMove(s, m.y, m.at), m.step) << "move " << k;
    }
}

TEST(StoreyListTip, ThePickListLosesItsTipTextAfterTwoSeconds) {
    StoreyListTipState s;
    EXPECT_FALSE(PickListTipMove(s, 50));  // the clock starts
    EXPECT_FALSE(PickListTipMove(s, 52));
    EXPECT_TRUE(PickListTipMove(s, 53));
    PickListTipRestored(s);                 // the list is filled again
    EXPECT_FALSE(PickListTipMove(s, 60));
    EXPECT_TRUE(PickListTipMove(s, 63));
}

// The 2 seconds count with their fractions: a tip shown at 10.2 s goes at a
// move at 12.7 s (2.5 s after, more than 2), one shown at 10.0 s stays at
// 12.0 s (exactly 2, not more) and goes at 12.1 s; likewise the pick list's
// clock started at 30.9 s takes the tip text at 33.0 s (2.1 s later).
TEST(StoreyListTip, TheTwoSecondsCountTheirFractions) {
    struct Case {
        double shown, moved;
        TipStep step;
    };
    const Case cases[] = {
        {10.2, 12.7, TipStep::Remove},
        {10.0, 12.0, TipStep::None},
        {10.0, 12.1, TipStep::Remove},
        {10.9, 12.8, TipStep::None},
    };
    for (const Case& c : cases) {
        StoreyListTipState s;
        ASSERT_EQ(StoreyListTipMove(s, 100, c.shown), TipStep::Show);
        EXPECT_EQ(StoreyListTipMove(s, 100, c.moved), c.step) << c.shown << " " << c.moved;
    }
    StoreyListTipState s;
    EXPECT_FALSE(PickListTipMove(s, 30.9));
    EXPECT_FALSE(PickListTipMove(s, 32.9));
    EXPECT_TRUE(PickListTipMove(s, 33.0));
}

}  // namespace
}  // namespace virmon
