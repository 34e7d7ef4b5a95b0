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
    std::int64_t at;    // seconds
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

}  // namespace
}  // namespace virmon
