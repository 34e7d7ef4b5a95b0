#pragma once
// The stairs chapter of the combined chapters: per stair group of a chosen
// storey its heading, the four pictures of the stair plate and the stair
// slab design table.

#include <cstdint>
#include <string>

namespace dralip::fea {

// The label of a stair group (the axis range its slabs cover, else the
// member label of its lowest slab) and its number of floor slabs; `storey`
// is filled in when it is 0.
void StairGroupLabel(std::int32_t& storey, std::int32_t group, std::string& text, std::int32_t& slabCount);

// The design results of the group's slabs as the slab design stored them.
void PrintStairSlabDesign(std::int32_t storey, std::int32_t group);

void PrintStairsChapter();

}  // namespace dralip::fea
