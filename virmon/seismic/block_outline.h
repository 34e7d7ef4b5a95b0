#pragma once
// The outer edges of one block of one storey, traced from its members as
// straight segments on the plan axes: beams and wall panels, slab edges and
// the long side of rectangular columns. Overlapping collinear segments are
// split, four scan passes (left, bottom, right, top) collect the outermost
// segments, the vertex list is cleaned, and the outline becomes edges with a
// side code: 1 bottom (largest Y), 2 right, 3 top, 4 left, 0 dropped.
//
// Every outline vertex is a pair of axis ids; positions are the crossings.
// A crossing places a point when the two axes are not parallel, whatever its
// coordinates; the overlap test alone takes a crossing on X = 0 or Y = 0
// for none (AxisCrossings).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace virmon {

struct OutlineSegment {
    int32_t Member = 0;  // beam-table entry; 30000 + slab; 50000 + column; 0 anonymous
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Axis = 0;            // the axis the segment lies on
    int32_t End1 = 0, End2 = 0;  // the axes crossing it at its ends
};

struct EdgeEntry {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t Side = 0;
};

// The crossing of two axes; false when there is none (an id of 0, parallel).
bool AxisCrossing(int32_t a, int32_t b, double& x, double& y);

// The segment of an axis between two crossing axes; false without both crossings.
bool AxisSegment(int32_t member, int32_t axis, int32_t end1, int32_t end2, OutlineSegment& s);

// Whether two axes cross (as AxisCrossing answers), worked out once for each
// pair of the axes the segments `rows` lie on and end at: the overlap test
// of a block asks it four times for every pair of segments, and a block has
// few axes. Every axis a segment takes while the overlaps are split comes
// from a segment, so the axes are known before the test starts; any other
// axis is worked out at each question.
class AxisCrossings {
public:
    explicit AxisCrossings(const std::vector<OutlineSegment>& rows);
    bool operator()(int32_t a, int32_t b);

private:
    static constexpr int32_t LastAxis = 3000;
    static bool Valid(int32_t id) { return id > 0 && id <= LastAxis; }
    std::vector<int> slot_;
    std::size_t size_ = 0;
    std::vector<signed char> known_;
};

// Splits overlapping collinear segments: of two segments on one line where
// one lies within the other's reach (0.1 m), the shared stretch stays once
// and the ends that stick out become segments of their own; a duplicate
// loses its member number. Appended copies come after the rows given.
void ResolveOverlaps(std::vector<OutlineSegment>& rows);

// A vertex of the traced outline: the two axes whose crossing is the corner
// (A <= B once cleaned) and the position, the crossing once cleaned.
struct OutlineVertex {
    bool Alive = true;
    int32_t A = 0, B = 0;
    double X = 0, Y = 0;
};

// Cleans a traced vertex list: axis pairs sorted, repeated and unset
// corners dropped, corners on a straight run dropped, a small loop back to
// a corner (within 1.1 m, fewer than six corners on) cut out, corners
// closer than 0.1 m to the one before dropped. The live vertices stay.
void CleanOutline(std::vector<OutlineVertex>& v);

// How the block's outline was traced: the vertices of the first trace, the
// count left after cleaning them and the scan step whose result stands
// (1.0 m when the first trace, 0.5 m apart, cleaned down to few corners).
struct OutlineTraceCounts {
    std::size_t Traced = 0, Cleaned = 0;
    double Step = 0;
};

// Traces the block from its gathered segments and appends its edges; false
// when there is no segment at all.
bool TraceBlockOutline(std::vector<OutlineSegment> segments, std::vector<EdgeEntry>& edges,
                       OutlineTraceCounts* counts = nullptr);


}  // namespace virmon
