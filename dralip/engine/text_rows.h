#pragma once
// The printing program's text-row control: a column of input rows, each a
// label on the left and a borderless text box on the right, drawn over a
// banded background with separator lines. A label text "left^right" shows
// the left part at the left edge and the right part pushed by blanks towards
// the row's text box. Enter or Down moves to the next row, Up to the
// previous one. The first row starts highlighted, and every redraw draws the
// highlight of the focused row again. Positions are twips, 15 to the pixel.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/controls/property_store.h"
#include "platform/gui/controls_base.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/picture_box.h"

namespace dralip {

class TxtMenu : public gui::PictureBox {
public:
    explicit TxtMenu(gui::Container& container);
    ~TxtMenu() override;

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
    // "TxWidth" (70) and "Color" (0); a missing key keeps the default.
    void ReadProperties(const common::PropertyStore& bag);
    void WriteProperties(common::PropertyStore& bag) const;

    // Rows 0..Y_Bay-1 take texts[i] in their text boxes and labels[i] as
    // their labels (split at "^"), then a redraw.
    void GetLabTx(const std::vector<std::string>& labels, const std::vector<std::string>& texts);
    // texts[i] takes the text of row i, for rows 0..Y_Bay-1.
    void SetLabTx(std::vector<std::string>& texts);
    // Row `index` shows `text`, then a redraw.
    void GetText(int index, const std::string& text);
    // Gives the keyboard focus to the text box of row `index`.
    void TexSetFocus(int index);

    gui::TextBox& Tex(int index) { return tex_[index]; }
    gui::Label& Lab(int index) { return lab_[index]; }
    int LastRow() const { return lastRow_; }
    int FocusedRow() const { return focusedRow_; }

    // Events: a row took or lost the highlight (the handler may change Text;
    // the box takes it), a row's text changed, the right mouse button was
    // released over the background, a property was set.
    std::function<void(int Index, std::string& Text)> OnTexGotFocus;
    std::function<void(int Index, std::string& Text)> OnTexLostFocus;
    std::function<void(int Index, std::string& Text)> OnTexChange;
    std::function<void(int& Button, int& Shift, float& X, float& Y)> OnRightMouseUp;
    std::function<void(const std::string& name)> OnPropertyChanged;

    void LayOut();
    void Redraw();

    // The label font size for a row height; the text boxes use two points more.
    static double LabelFontSize(std::int32_t rowHeight) { return rowHeight < 18 ? 7 : 8; }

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
    std::string SplitLabel(const std::string& label);

    gui::ControlArray<gui::TextBox> tex_;
    gui::ControlArray<gui::Label> lab_;
    std::int32_t lHeight_ = 20;
    std::int32_t yBay_ = 1;
    std::int32_t txWidth_ = 70;
    std::int32_t color_ = 0;
    int lastRow_ = 0;
    int focusedRow_ = 0;
    bool redrawing_ = false;
    bool layingOut_ = false;
};

}  // namespace dralip
