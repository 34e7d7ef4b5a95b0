#include "engineering/capacity/balance_members.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/results/records.h"

namespace engineering {
namespace {

using V = model::VerticalMemberRecord;

// A column record on joints 5 / 6, with the linked record of a polygon
// column on joints 15 / 16. The section turned by atan(3/4): |cos| 0.8,
// |sin| 0.6; the live-load share 0.3.
//   N0 = 100 + 0.3·20 = 106;
//   M1x = 4 + 0.3·10 = 7, M1y = 2, M2x = -4, M2y = 0.3·10 = 3;
//   TopX = 7·0.8 + 2·0.6 = 6.8, BottomX = -4·0.8 + 3·0.6 = -1.4,
//   TopY = 7·0.6 + 2·0.8 = 5.8, BottomY = -4·0.6 + 3·0.8 = 0.
// The earthquake moments are the record's own (load case 9 for X, 11 for
// Y); the joints the sums go to, the sign moments, the axial forces (load
// cases 9..12) and the shears (X 9, 10; Y 11, 12) come from the linked
// record when there is one.
TEST(BalanceColumnReading, GravityValuesProjectedAndThePolygonColumnsSource) {
  V own;
  own.Set(V::TopJoint, std::int16_t{5});
  own.Set(V::BottomJoint, std::int16_t{6});
  own.Set(V::Height, 3.0f);
  struct Value {
    rt::LoadCaseField field;
    int loadCase;
    float value;
  };
  const Value ownValues[] = {
      {V::AxialForce, 1, 100},    {V::AxialForce, 2, 20},
      {V::TopMomentX, 1, 4},      {V::TopMomentX, 2, 10},
      {V::TopMomentY, 1, 2},      {V::BottomMomentX, 1, -4},
      {V::BottomMomentY, 2, 10},  {V::TopMomentX, 9, 8},
      {V::BottomMomentX, 9, -6},  {V::TopMomentY, 11, 5},
      {V::BottomMomentY, 11, -3}, {V::ShearX, 9, 10},
      {V::ShearX, 10, 20},        {V::ShearY, 11, 30},
      {V::ShearY, 12, 40}};
  for (const Value &v : ownValues)
    own.Set(v.field, v.loadCase, v.value);
  V linked;
  linked.Set(V::TopJoint, std::int16_t{15});
  linked.Set(V::BottomJoint, std::int16_t{16});
  const Value linkedValues[] = {
      {V::TopMomentX, 9, -1},  {V::BottomMomentX, 9, 2},
      {V::TopMomentY, 11, -3}, {V::BottomMomentY, 11, 4},
      {V::ShearX, 9, 1},       {V::ShearX, 10, 2},
      {V::ShearY, 11, 3},      {V::ShearY, 12, 4}};
  for (const Value &v : linkedValues)
    linked.Set(v.field, v.loadCase, v.value);
  for (int k = 1; k <= 4; ++k) {
    own.Set(V::AxialForce, 8 + k, 90.0f + k);
    linked.Set(V::AxialForce, 8 + k, 8.0f + k);
  }
  struct Case {
    const char *what;
    const V *linked;
    std::int32_t top, bottom;
    double signTopX, signBottomX, signTopY, signBottomY, axial1,
        shear; // shear: factor on 1, 2, 3, 4
  };
  const Case cases[] = {
      {"a column", nullptr, 5, 6, 8, -6, 5, -3, 91, 10},
      {"a polygon column", &linked, 15, 16, -1, 2, -3, 4, 9, 1},
  };
  for (const Case &c : cases) {
    BalanceColumn col;
    ReadBalanceColumn(own, c.linked, std::atan2(3.0, 4.0), 0.3, col);
    EXPECT_EQ(col.OwnTopJoint, 5) << c.what;
    EXPECT_EQ(col.OwnBottomJoint, 6) << c.what;
    EXPECT_EQ(col.TopJoint, c.top) << c.what;
    EXPECT_EQ(col.BottomJoint, c.bottom) << c.what;
    EXPECT_DOUBLE_EQ(col.Height, 3) << c.what;
    EXPECT_NEAR(col.CosAngle, 0.8, 1e-12) << c.what;
    EXPECT_NEAR(col.SinAngle, 0.6, 1e-12) << c.what;
    EXPECT_NEAR(col.GravityAxial, 106, 1e-5) << c.what;
    EXPECT_NEAR(col.TopX, 6.8, 1e-6) << c.what;
    EXPECT_NEAR(col.BottomX, -1.4, 1e-6) << c.what;
    EXPECT_NEAR(col.TopY, 5.8, 1e-6) << c.what;
    EXPECT_NEAR(col.BottomY, 0, 1e-6) << c.what;
    EXPECT_DOUBLE_EQ(col.EqTopX, 8) << c.what;
    EXPECT_DOUBLE_EQ(col.EqBottomX, -6) << c.what;
    EXPECT_DOUBLE_EQ(col.EqTopY, 5) << c.what;
    EXPECT_DOUBLE_EQ(col.EqBottomY, -3) << c.what;
    EXPECT_DOUBLE_EQ(col.SignTopX, c.signTopX) << c.what;
    EXPECT_DOUBLE_EQ(col.SignBottomX, c.signBottomX) << c.what;
    EXPECT_DOUBLE_EQ(col.SignTopY, c.signTopY) << c.what;
    EXPECT_DOUBLE_EQ(col.SignBottomY, c.signBottomY) << c.what;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_DOUBLE_EQ(col.EqAxial[static_cast<std::size_t>(k)],
                       c.axial1 + k - 1)
          << c.what << ", case " << k;
      EXPECT_DOUBLE_EQ(col.EqShear[static_cast<std::size_t>(k)], c.shear * k)
          << c.what << ", case " << k;
    }
  }
}

// A line of three storeys: column 1 (storey 1, row 1, top joint 11) under
// column 2 (storey 2, row 2, top joint 12, linked to column 5 on top joint
// 15) under the polygon column 3 (storey 3, row 4), whose own record is on
// top joint 13 and whose linked column 4 (storey 3, row 4) is on top joint
// 14. Column 3 sums at column 4's joint, and column 4's linked column is
// column 3, so the walk from column 1 meets:
//   storeys/rows (1, 1), (2, 2), (3, 4);
//   joints (11, none), (12, 15), (14, 14) (column 3's own record would give
//   (13, 14)).
// With column 3's column above set to column 1, the chain comes back on
// itself and ends after five columns, the building's number: 1, 2, 3, 1, 2.
TEST(BalanceColumnReading, ALineWalkSumsAPolygonColumnAtItsLinkedColumnsJoint) {
  struct Column {
    std::int16_t top, storey, row, above, companion;
  };
  const Column columns[] = {
      {0, 0, 0, 0, 0},  {11, 1, 1, 2, 0}, {12, 2, 2, 3, 5},
      {13, 3, 4, 0, 4}, {14, 3, 4, 0, 3}, {15, 2, 2, 0, 2}};
  std::vector<V> records(6);
  for (std::size_t c = 1; c < records.size(); ++c) {
    records[c].Set(V::TopJoint, columns[c].top);
    records[c].Set(V::BottomJoint, static_cast<std::int16_t>(columns[c].top - 10));
    records[c].Set(V::DiaphragmRow, columns[c].row);
  }
  BalanceMembers m;
  m.Columns.assign(records.size(), {});
  for (std::size_t c = 1; c < records.size(); ++c) {
    BalanceColumn &col = m.Columns[c];
    ReadBalanceColumn(records[c], c == 3 ? &records[4] : nullptr, 0, 1, col);
    col.Storey = columns[c].storey;
    col.Above = columns[c].above;
    col.Companion = columns[c].companion;
  }
  ASSERT_EQ(m.Columns[3].TopJoint, 14);
  ASSERT_EQ(m.Columns[3].OwnTopJoint, 13);

  std::vector<LineStorey> storeys;
  std::vector<LineJoints> joints;
  WalkColumnLine(m, 1, storeys, joints);
  const std::int32_t walk[3][4] = {{1, 1, 11, -1}, {2, 2, 12, 15}, {3, 4, 14, 14}};
  ASSERT_EQ(storeys.size(), 3u);
  ASSERT_EQ(joints.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(storeys[i].Storey, walk[i][0]) << i;
    EXPECT_EQ(storeys[i].Row, walk[i][1]) << i;
    EXPECT_EQ(joints[i].Own, walk[i][2]) << i;
    EXPECT_EQ(joints[i].Linked, walk[i][3]) << i;
  }

  m.Columns[3].Above = 1;
  WalkColumnLine(m, 1, storeys, joints);
  const std::int32_t rows[] = {1, 2, 4, 1, 2};
  ASSERT_EQ(storeys.size(), 5u);
  ASSERT_EQ(joints.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(storeys[i].Row, rows[i]) << i;
}

// Three plan positions: position 1 holds columns 1 (storey 2), 2 (storey 1)
// and 3 (storey 1, linked to column 4); position 2 holds column 4 (storey
// 1); position 3 column 5 (storey 3). Worked by hand:
//   position 1: column 1 first (lowest 2), column 2 is lower (lowest 1),
//   column 3 not lower than 1, so the base is column 2, storeys 1..2;
//   column 3 gives position 2 (its linked column's) to line 1;
//   position 2: taken by line 1, its own line stays empty;
//   position 3: column 5, storeys 3..3.
TEST(BalanceColumnReading, AColumnLinesColumnsAndItsBase) {
  BalanceMembers m;
  m.Columns.resize(6);
  const std::int32_t position[] = {0, 1, 1, 1, 2, 3}, storey[] = {0, 2, 1, 1, 1, 3};
  for (std::size_t c = 1; c < 6; ++c) {
    m.Columns[c].Position = position[c];
    m.Columns[c].Storey = storey[c];
  }
  m.Columns[3].Companion = 4;
  const std::vector<std::int32_t> at[] = {{}, {1, 2, 3}, {4}, {5}};
  const std::int32_t expected[][3] = {{0, 0, 0}, {2, 1, 2}, {0, 0, 0}, {5, 3, 3}};
  std::vector<std::int32_t> owner(4, 0);
  for (std::int32_t p = 1; p <= 3; ++p) {
    const ColumnLineColumns line = GatherColumnLine(m, p, at[p], owner);
    EXPECT_EQ(line.Base, expected[p][0]) << p;
    EXPECT_EQ(line.Lowest, expected[p][1]) << p;
    EXPECT_EQ(line.Highest, expected[p][2]) << p;
  }
  EXPECT_EQ(owner, (std::vector<std::int32_t>{0, 1, 1, 3}));
}

} // namespace
} // namespace engineering
