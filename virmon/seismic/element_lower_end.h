#pragma once
// Where a vertical element of the drift tables starts below: the storey row
// at its lower end and the level of that end. Elements are numbered as in
// the tables' extreme points: 1..9999 a column (its column-table index),
// above 10000 a wall panel (10000 + its beam-table index).

namespace virmon {

// Sets lowerRow and lowerLevel of element e and returns true; returns false
// and leaves both as they are for e <= 0, e = 10000 and a wall panel without
// a wall record (the caller keeps the row below and its level).
bool ElementLowerEnd(int e, int& lowerRow, double& lowerLevel);

}  // namespace virmon
