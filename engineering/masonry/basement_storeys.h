#pragma once
// The basement storeys of a masonry building, for every masonry report: the
// dead loads of the masonry walls per project storey, of all of them and of
// those the analysis program marks as basement walls.

#include <array>

namespace engineering::masonry {

class BasementWallShares {
public:
    // The highest project storey the tables hold.
    static constexpr int LastStorey = 99;
    // One masonry wall: the project storey of its record, its dead-load axial
    // force (t) and whether it is marked as a basement wall. A storey outside
    // 0..99 is outside the tables and adds nothing.
    void Add(int storey, double deadLoad, bool basementWall);
    // The highest storey s of 0..`storeyCount` whose basement walls carry more
    // than a fifth of its masonry dead load (exactly a fifth does not count);
    // 0 when there is none.
    int HighestBasementStorey(int storeyCount) const;

private:
    std::array<double, LastStorey + 1> all_{};
    std::array<double, LastStorey + 1> basement_{};
};

}  // namespace engineering::masonry
