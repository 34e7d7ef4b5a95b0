#pragma once
// The deflection of a beam line from the finite-element displacements of the
// nodes of its member elements: the start, end and largest inner node
// deflection of the line's elements, walked in table order, and the
// deflection they give by the line's end condition. One walk for the
// viewer's deflection sheet and the printed deflection chapter; they differ
// only in how long the mark of the line's end holds.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engineering {

// A member element as the walk reads it.
struct FeaLineElement {
    std::int16_t Kind = 0;         // 1 a beam element, 7 a slab-beam element
    std::int32_t BeamIndex = 0;    // the beam-table entry it belongs to
    std::int32_t BeamNumber = -1;  // that entry's member number; -1 outside the table
    std::int32_t Node1 = 0, Node2 = 0;
    std::int32_t Flags = 0;        // bit value 1 starts its beam line, 2 ends it
};

struct FeaLineWalkRules {
    // Once an element is followed by another beam's element, the end node
    // of every later element is taken as the line's end (else each element
    // is tested against the element after it alone).
    bool EndMarkStays = false;
};

inline constexpr FeaLineWalkRules ViewerFeaLineWalkRules{true};
inline constexpr FeaLineWalkRules PrintedFeaLineWalkRules{false};

struct FeaLineWalk {
    std::int16_t Kind = 1;          // the element kind of the line
    std::int32_t BeamNumber = 0;    // the member number of the line's beam
    std::int32_t FirstBeam = 0;     // the beam-table entry of the line's first span
    std::size_t Count = 0;          // table positions 0 to Count - 1
    std::function<FeaLineElement(std::size_t)> Element;
    std::function<double(std::int32_t)> NodeDeflection;  // |dead + live| of a node, m
    // The positions of the line's elements in table order; null: the whole
    // table is searched for elements of Kind and BeamNumber.
    const std::vector<std::uint32_t>* Positions = nullptr;
};

struct FeaLineEnds {
    bool Found = false;  // an element of the line was walked
    double Start = 0, End = 0, Max = 0;
};

FeaLineEnds FeaLineEndDeflections(const FeaLineWalk& w, const FeaLineWalkRules& rules);

// End condition 3 (free at the left): |Start − End|; 4 (free at the right):
// |End − Start|; any other: |Max| − |Start + End| / 2.
double FeaLineDeflectionOf(const FeaLineEnds& e, int endCondition);

}  // namespace engineering
