#pragma once
// Keeping the section picture of the column reinforcement editor and the
// bars behind it current: the redraw by section kind and the rebuild of a
// polygon section's single bars from its bar lines.

#include <cstdint>

namespace virmon {

// Draws the section of column |member| again. With a positive member a
// circular section takes its main bars from the reinforcement record in
// work; with a negative one the editor's main bars stay as they were.
void RedrawColumnEditor(std::int32_t member);

// Rebuilds the single bars of a polygon section from its bar lines and the
// side records they are linked to.
void ExpandBarLines();

// The most bars and bar lines a polygon section holds in the editor.
inline constexpr std::int32_t MaxEditorBars = 10005;
inline constexpr std::int32_t MaxEditorBarLines = 100;

// Rebuilds the single bars from each bar line's own end and start points
// (every line with bars; with `skipWithoutDiameter` not those without a
// diameter). False, with the bars unchanged, when they would pass
// MaxEditorBars.
bool RebuildLineBars(bool skipWithoutDiameter);

// Links each bar line to the side record whose side number it carries.
void LinkBarLinesToSides();

}  // namespace virmon
