#pragma once
// The editor's text-row control: a column of input rows, each a label on the
// left and a borderless text box on the right, drawn over a banded
// background with separator lines. A label text "left^right" shows the left
// part at the left edge and the right part pushed by blanks to just before
// the row's text box. Enter or Down moves to the next row, Up to the
// previous one. Positions are twips, 15 to the pixel.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/controls_base.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/picture_box.h"
#include "zur/property_bag.h"

namespace zur {

class TxtMenu : public gui::PictureBox {
    Q_OBJECT
public:
    explicit TxtMenu(gui::Container& container);
    ~TxtMenu() override;

    // Row height in pixels (default 20), number of rows (default 1), width of
    // the text-box column in pixels (default 70), colour scheme (1 and 2 are
    // the blue and the light scheme, any other value the button face).
    std::int32_t LHeight() const { return lHeight_; }
    void SetLHeight(std::int32_t v);
    std::int32_t Y_Bay() const { return yBay_; }
    void SetY_Bay(std::int32_t v);
    std::int32_t TxWidth() const { return txWidth_; }
    void SetTxWidth(std::int32_t v);
    std::int32_t Color() const { return color_; }
    void SetColor(std::int32_t v);

    // Stored properties: "LHeight" (20), "Y_Bay" (1), "TxWidth" (70) and
    // "Color" (0), keys matched without regard to case; a missing key or one
    // of another type keeps the default. The row count is written as "Y_bay".
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // Rows 0..Y_Bay-1 take texts[i] in their text boxes and labels[i] as
    // their labels (split at "^"); both lists hold at least Y_Bay entries
    // (error 9 otherwise).
    void GetLabTx(const std::vector<std::string>& labels, const std::vector<std::string>& texts);
    // texts[i] takes the text of row i, for rows 0..Y_Bay-1.
    void SetLabTx(std::vector<std::string>& texts);
    // Row `index` shows `text`.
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
    // button was released over the control's background.
    std::function<void(int Index, std::string& Text)> OnTexGotFocus;
    std::function<void(int Index, std::string& Text)> OnTexLostFocus;
    std::function<void(int Index, std::string& Text)> OnTexChange;
    std::function<void(int& Button, int& Shift, float& X, float& Y)> OnRightMouseUp;
    // The name of a property that was set ("LHeight", "Y_Bay" ...).
    std::function<void(const std::string& name)> OnPropertyChanged;

    // Lays the rows out and redraws (after a size change).
    void LayOut();
    // Draws the background, the row lines and the label colours.
    void Redraw();

    // Sizes of the row fonts for a row height, in points.
    static double TextFontSize(std::int32_t rowHeight);
    static double LabelFontSize(std::int32_t rowHeight);

private:
    struct Scheme {
        gui::Color background, dark, lightA, lightB, labelText, focus;
    };
    Scheme Colours() const;
    double InnerWidth() const;
    double LabelColumnEnd() const;   // c
    double TextColumnLeft() const;   // a
    void MakeRow0();
    void BindRow(int index);
    void RowGotFocus(int index);
    void RowLostFocus(int index);
    void RowKeyDown(int index, int& keyCode);
    void FocusBox(int index, gui::Color colour);
    std::string SplitLabel(const std::string& label, const gui::FontSpec& font);

    gui::ControlArray<gui::TextBox> tex_;
    gui::ControlArray<gui::Label> lab_;
    std::int32_t lHeight_ = 20;
    std::int32_t yBay_ = 1;
    std::int32_t txWidth_ = 70;
    std::int32_t color_ = 0;
    int lastRow_ = 0;
    int focusedRow_ = -1;
    bool redrawing_ = false;
    bool layingOut_ = false;
};

}  // namespace zur
