#pragma once
// The stroke font of the 3D texts: "ROMANS.FON" in the program folder, a flat
// run of 6-byte records (16-bit glyph code, x step, y step; little-endian, no
// header). The absolute code is the character the record belongs to; its
// sign is the pen (positive draws a line to the new point, zero or negative
// moves). A glyph's records stand together in drawing order.
//
// StrokeFontRecords keeps records 1..5000 by record number; GlyphFirst and
// GlyphLast give, per character code 0..255, the first and the last record
// of that code (0 when the code has none). Loaded once at start-up and never
// changed afterwards. Tests reset it with `StrokeFont = StrokeFontState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace common {

struct StrokeRecord {
    std::int16_t GlyphCode = 0;
    std::int16_t StepX = 0;
    std::int16_t StepY = 0;
};

inline constexpr std::int32_t StrokeFontMaxRecords = 5000;

struct StrokeFontState {
    rt::Table<StrokeRecord, 1, StrokeFontMaxRecords> StrokeFontRecords;
    rt::Table<std::int32_t, 0, 255> GlyphFirst;
    rt::Table<std::int32_t, 0, 255> GlyphLast;
    std::int32_t StrokeRecordCount = 0;  // records read
};

extern StrokeFontState StrokeFont;

// Reads "ROMANS.FON" of the program folder (found without regard to case)
// into the tables, which are not cleared first. A missing file loads
// nothing. Records past the 5000th are not read; a record whose code lies
// outside -255..255 is kept but belongs to no character.
void LoadStrokeFont(const std::string& programFolder);

}  // namespace common
