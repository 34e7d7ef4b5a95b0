/*
 * Makes section fills from small two-colour tiles: a pattern number picks a table entry, from
 * which one function builds a repeating 8 by 8 image brush and the other returns the base colour.
 */
#include "virmon/column_results/section_brushes.h"

#include <QImage>
#include <array>

namespace virmon {

namespace {

struct Pattern {
    gui::Color base, mark;
    // Eight rows of eight bits: set bits take the mark colour.
    std::array<std::uint8_t, 8> rows;
};

// The table is built on first use and handed out by constant reference, so both callers read the
// same entries.
const Pattern& PatternOf(std::int32_t k) {
    static const Pattern patterns[7] = {
        {gui::RGB(174, 174, 172), gui::RGB(120, 120, 118), {0x80, 0x00, 0x08, 0x00, 0x40, 0x00, 0x02, 0x00}},  // concrete
        {gui::RGB(160, 156, 144), gui::RGB(110, 104, 92), {0x11, 0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00}},   // jacket
        {gui::RGB(178, 96, 64), gui::RGB(230, 220, 200), {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08}},    // masonry
        {gui::RGB(150, 160, 175), gui::RGB(90, 100, 115), {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},   // steel
        {gui::RGB(200, 200, 190), gui::RGB(150, 150, 140), {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},  // light concrete
        {gui::RGB(110, 120, 140), gui::RGB(200, 205, 215), {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},  // steel pieces
        {gui::RGB(196, 150, 90), gui::RGB(140, 96, 48), {0x00, 0xFF, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x00}},     // timber
    };
    // An unknown number falls back to pattern 0 instead of reading outside the table; a new
    // pattern needs both the array size and this bound raised.
    return patterns[k >= 0 && k <= 6 ? k : 0];
}

}  // namespace

gui::Brush SectionBrush(std::int32_t pattern) {
    const Pattern& p = PatternOf(pattern);
    QImage img(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The highest bit is the leftmost pixel, so x = 2 tests bit 5.
            const gui::Color c = (p.rows[static_cast<std::size_t>(y)] >> (7 - x)) & 1 ? p.mark : p.base;
            img.setPixel(x, y, qRgb(gui::RedOf(c), gui::GreenOf(c), gui::BlueOf(c)));
        }
    return gui::Brush::MakePattern(img);
}

gui::Color SectionBrushColour(std::int32_t pattern) { return PatternOf(pattern).base; }

}  // namespace virmon
