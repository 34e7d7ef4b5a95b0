#pragma once
// The text-row control of the library editor and of the printing program: a
// column of input rows, each a label on the left and a borderless text box
// on the right, drawn over a banded background with separator lines. A label
// text "left^right" shows the left part at the left edge and the right part
// pushed by blanks to just before the row's text box. Enter or Down moves to
// the next row, Up to the previous one. Positions are twips, 15 to the pixel.
// What the two programs do differently is in TextRowRules.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/controls/property_store.h"
#include "platform/gui/controls_base.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/picture_box.h"

namespace common {

struct TextRowRules {
    // Text-box font size by row height: the first step whose height the row
    // height does not pass gives the size; a taller row takes
    // largestTextSize.
    struct FontStep {
        std::int32_t upToHeight;
        double size;
    };
    std::vector<FontStep> textSizes;
    double largestTextSize = 10;
    // The row that wears the highlight before any row took the focus (-1
    // none).
    int firstFocusedRow = -1;
    // A redraw clears the surface, draws the focused row's highlight again
    // (its lost and got steps, with their events) and refreshes the control.
    bool redrawShowsFocus = false;
    // A row made after the first takes the plain text-box colour (the
    // focused one when it is the focused row) rather than row 0's.
    bool newRowOwnLook = false;
    // A row loses the highlight only while it wears it, and a row taking the
    // focus again keeps it. Otherwise taking the focus always first takes
    // the highlight from the focused row (the same row too), and losing the
    // focus always runs.
    bool loseOnlyHighlightedRow = true;
    // The parts of a "left^right" label are measured in the label's font;
    // otherwise in the control's own font.
    bool measureInLabelFont = true;
    // The constructor sets the twips scale.
    bool twipsScale = false;
    // TexSetFocus gives the row's text box the focus; otherwise it is a
    // member that does nothing.
    bool hostSetsFocus = false;
};

// The library editor's rows: text 8, 9, 10 and 12 points, no row
// highlighted at first.
TextRowRules EditorTextRowRules();
// The printing program's rows: text two points above the label, the first
// row highlighted at first and on every redraw.
TextRowRules PrinterTextRowRules();

class TxtMenu : public gui::PictureBox {
public:
    TxtMenu(gui::Container& container, TextRowRules rules);
    ~TxtMenu() override;

    const TextRowRules& Rules() const { return rules_; }

    // Row height in pixels (default 20), number of rows (default 1), width of
    // the text-box column in pixels (default 70), colour scheme (1 the dark
    // blue, 2 the light scheme, any other value the button face). Each change
    // is reported through OnPropertyChanged.
    std::int32_t LHeight() const { return lHeight_; }
    void SetLHeight(std::int32_t v);
    std::int32_t Y_Bay() const { return yBay_; }
    void SetY_Bay(std::int32_t v);
    std::int32_t TxWidth() const { return txWidth_; }
    void SetTxWidth(std::int32_t v);
    std::int32_t Color() const { return color_; }
    void SetColor(std::int32_t v);

    // Stored properties "LHeight" (20), "Y_Bay" (1, written as "Y_bay"),
    // "TxWidth" (70) and "Color" (0), keys matched without regard to case; a
    // missing key or one of another type keeps the default.
    void ReadProperties(const PropertyStore& bag);
    void WriteProperties(PropertyStore& bag) const;

    // Rows 0..Y_Bay-1 take texts[i] in their text boxes and labels[i] as
    // their labels (split at "^"), then a redraw; both lists hold at least
    // Y_Bay entries (error 9 otherwise).
    void GetLabTx(const std::vector<std::string>& labels, const std::vector<std::string>& texts);
    // texts[i] takes the text of row i, for rows 0..Y_Bay-1.
    void SetLabTx(std::vector<std::string>& texts);
    // Row `index` shows `text`, then a redraw.
    void GetText(int index, const std::string& text);
    // Gives the keyboard focus to the text box of row `index` (a row not
    // loaded is left alone).
    void TexSetFocus(int index);

    // The row controls (rows 0..LastRow()).
    gui::TextBox& Tex(int index) { return tex_[index]; }
    gui::Label& Lab(int index) { return lab_[index]; }
    int LastRow() const { return lastRow_; }
    int FocusedRow() const { return focusedRow_; }

    // Events: a row's text box gained or lost the highlight (the handler may
    // change Text; the box takes it), a row's text changed, the right mouse
    // button was released over the control's background, a property was set
    // ("LHeight", "Y_Bay" ...).
    std::function<void(int Index, std::string& Text)> OnTexGotFocus;
    std::function<void(int Index, std::string& Text)> OnTexLostFocus;
    std::function<void(int Index, std::string& Text)> OnTexChange;
    std::function<void(int& Button, int& Shift, float& X, float& Y)> OnRightMouseUp;
    std::function<void(const std::string& name)> OnPropertyChanged;

    // Lays the rows out and redraws (after a size change).
    void LayOut();
    // Draws the background, the row lines and the label colours.
    void Redraw();

    // Sizes of the row fonts for a row height, in points.
    static double TextFontSize(const TextRowRules& rules, std::int32_t rowHeight);
    static double LabelFontSize(std::int32_t rowHeight) { return rowHeight <= 17 ? 7 : 8; }

    // The caption a label text "left^right" shows in a room of `room` twips,
    // the parts `leftWidth` and `rightWidth` twips wide, a blank `blank`
    // twips (45 in the face the rows were made for).
    static std::string SplitCaption(const std::string& label, double room, double leftWidth, double rightWidth,
                                    double blank = 45);

private:
    struct Scheme {
        gui::Color background, dark, lightA, lightB, labelText, focus;
    };
    Scheme Colours() const;
    double LabelColumnEnd() const;   // c
    double TextColumnLeft() const;   // a
    void MakeRow0();
    void BindRow(int index);
    void RowGotFocus(int index);
    void RowLostFocus(int index);
    void RowKeyDown(int index, int& keyCode);
    void FocusBox(int index, gui::Color colour);
    std::string SplitLabel(const std::string& label, const gui::FontSpec& labelFont);

    const TextRowRules rules_;
    gui::ControlArray<gui::TextBox> tex_;
    gui::ControlArray<gui::Label> lab_;
    std::int32_t lHeight_ = 20;
    std::int32_t yBay_ = 1;
    std::int32_t txWidth_ = 70;
    std::int32_t color_ = 0;
    int lastRow_ = 0;
    int focusedRow_;
    bool redrawing_ = false;
    bool layingOut_ = false;
};

}  // namespace common
