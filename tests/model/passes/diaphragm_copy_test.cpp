// The second diaphragm field of beams and columns: one field in the model,
// set as read and overwritten from the result records by the preparation.

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/record_pass_fixture.h"

namespace model::test {
namespace {

using VM = VerticalMemberRecord;

class DiaphragmCopyTest : public RecordPassTest {
protected:
    void SetUp() override {
        RecordPassTest::SetUp();
        Model.StoreyTable[1].Level = 3;
        Model.XAxisCount = Model.YAxisCount = 2;
        for (int k = 1; k <= 2; ++k) {
            XAxis(k, 5.0f * (k - 1));
            YAxis(k, 4.0f * (k - 1));
        }
        Node(1, 1001, 2001);
        Node(2, 1002, 2001);
        OpenFiles();
    }
};

TEST_F(DiaphragmCopyTest, BeamsTakeTheRecordRowOnlyWhenBothRowsAgreeColumnsAlways) {
    struct BeamCase {
        int rowA, rowB, expected;
    };
    const BeamCase beams[] = {
        {4, 4, 4},      // rows agree: the record's row
        {4, 5, 9},      // rows differ: the value as read stays
        {0x103, 0x103, 3},  // low byte only
    };
    int b = 0;
    for (const BeamCase& c : beams) {
        ++b;
        BeamEntry& e = PlanBeam(b, 100 + b, 2001, 1001, 1002);
        e.Depth = 50;
        e.DiaphragmNumber = e.DiaphragmCopy = 9;
        BeamRecord r;
        r.Set(BeamRecord::DiaphragmRowA, static_cast<int16_t>(c.rowA));
        r.Set(BeamRecord::DiaphragmRowB, static_cast<int16_t>(c.rowB));
        Put(b, r);
    }
    for (int c = 1; c <= 2; ++c) {
        ColumnEntry& e = StoreyOneColumn(c, c, 40, 40);
        e.DiaphragmNumber = e.DiaphragmCopy = 9;
        VM r;
        r.Set(VM::DiaphragmRow, static_cast<int16_t>(c == 1 ? 0x107 : 0));
        Put(c, r);
    }

    PrepareElementRecords();

    b = 0;
    for (const BeamCase& c : beams) {
        ++b;
        EXPECT_EQ(Model.BeamTable[b].DiaphragmCopy, c.expected) << "beam " << b;
        EXPECT_EQ(Model.BeamTable[b].DiaphragmNumber, 9) << "beam " << b;
    }
    EXPECT_EQ(Model.ColumnTable[1].DiaphragmCopy, 7);
    EXPECT_EQ(Model.ColumnTable[2].DiaphragmCopy, 0);  // a column always takes the record's row
}

}  // namespace
}  // namespace model::test
