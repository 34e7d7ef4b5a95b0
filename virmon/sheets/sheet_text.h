#pragma once
// Text writers of the result sheets, the storey plan and the tool windows.
// Each sets the target's font and (where listed) its foreground colour and
// writes the text with its top-left corner a fixed number of pixels above
// the given point, so that the point lies about on the text's baseline.
// Colours are standard colour numbers 0..15. A target picture that is not
// set in SheetHost makes a writer do nothing. The targets keep the font and
// colour settings after the call.

#include <cstdint>
#include <string_view>

#include "platform/gui/form.h"
#include "platform/gui/picture.h"

namespace virmon {

// ---- Plain writers ----
void DrawTinyText(std::string_view text, double x, double y, int colour);    // plan, Tahoma 5
void DrawBoldLabel(std::string_view text, double x, double y, int colour);   // plan, Arial 8 bold
void DrawSmallText(std::string_view text, double x, double y, int colour);   // result, Tahoma 7 / 6
void DrawSmallTextOn(gui::Picture& picture, std::string_view text, double x, double y, int colour);  // the same
void DrawCourierText(std::string_view text, double x, double y, int colour); // result, "Courier ZOV" 9 / 8
void DrawScaledText(std::string_view text, double x, double y, int colour);  // result, Tahoma by DetailScale
// Result picture, "ZOV light" at `size` points; nothing outside
// -20 <= x <= DrawAreaWidth, 0 <= y <= DrawAreaHeight.
void DrawSymbolText(std::string_view text, double x, double y, int colour, double size);
// Result picture, Arial at `size`, bold while bold = 1; nothing outside
// 0 <= x <= DrawAreaWidth, 0 <= y <= DrawAreaHeight.
void DrawArialText(std::string_view text, double x, double y, int colour, double size, int bold);
void DrawArialTextOn(gui::Picture& picture, std::string_view text, double x, double y, int colour, double size,
                     int bold);
void DrawTool1Text(std::string_view text, double x, double y, int colour);   // 3D tool picture
void DrawTool6Text(std::string_view text, double x, double y, int colour);   // punching picture

// ---- Text-screen grid (columns of 8 and rows of 16 pixels) ----
// Mode: 0/1 "Microsoft Sans Serif" 8, 2/3 "Courier Zov" 9 / 7, 4/5 Tahoma 8;
// odd modes bold. The mode is decoded in the caller's variable (5 leaves 1).
void TextOutFont(std::string_view text, double column, double row, std::int32_t& mode);
inline void TextOutFont(std::string_view text, double column, double row, std::int32_t&& mode) {
    TextOutFont(text, column, row, mode);
}
// The value right-aligned in a field of `width` characters with |decimals|
// decimals ("Courier Zov" 10 / 8); decimals is made positive in the caller's variable.
void DrawNumberText(double value, double column, double row, std::int32_t width, std::int32_t& decimals);
inline void DrawNumberText(double value, double column, double row, std::int32_t width, std::int32_t&& decimals) {
    DrawNumberText(value, column, row, width, decimals);
}

// ---- Print writers ----
// The sheet title on the current result picture; leaves it at
// "Microsoft Sans Serif" 8, not bold, colour RGB(240, 66, 74).
void PrintOnPicture(std::string_view text);
// Texts of the tool bar form tool3 and of a given form; both leave bold on.
void Tool3Text(std::string_view text, double x, double y, int colour);
void ToolFormText(std::string_view text, double x, double y, int colour, gui::Form& form, int flag);

// ---- Deferred diagram labels ----
// Stores a label for the frame diagram drawing (at most DiagramLabelLimit
// between two resets; further labels are not stored).
void AddDiagramLabel(std::string_view text, double x, double y, double colour, double size);

}  // namespace virmon
