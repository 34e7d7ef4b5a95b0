#pragma once
// Builds the 3D views' stroke font file from a Hershey font (".jhf" text form).

#include <cstdint>
#include <string>
#include <vector>

namespace demo {

// One 6-byte record of the stroke font file: the glyph's character code
// (positive: draw to the new point, negative: move), then the x and y step.
struct StrokeRecord {
    std::int16_t code = 0;
    std::int16_t stepX = 0;
    std::int16_t stepY = 0;
};

// Font units per Hershey unit: the capital height (21 Hershey units) becomes
// about 10500 units, so that a text height of 3 draws capitals 0.3 m high.
inline constexpr int StrokeFontScale = 500;

// Converts the glyphs of a Hershey ".jhf" file (the Roman Simplex file holds the
// printable ASCII codes 32..126 in order) into stroke records, adding the Turkish
// letters of code page 1254 as their base letters with drawn accents.
// Returns false when the file cannot be read or holds no glyph.
bool BuildStrokeFont(const std::string& jhfPath, std::vector<StrokeRecord>& records);

// Writes the records little-endian, 6 bytes each, with no header.
bool WriteStrokeFontFile(const std::string& path, const std::vector<StrokeRecord>& records);

// The Hershey Roman Simplex file of the system's font package, or "" when absent.
std::string FindHersheyRomanSimplex();

}  // namespace demo
