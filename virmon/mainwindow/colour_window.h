#pragma once
// brush: gives the colours of the active result sheet new palette colours
// before the sheet is copied or printed. The upper row shows the colours
// found in the picture (at most 11), the lower row their new colours; a
// palette swatch sets the new colour of the selected pair; OK rewrites the
// picture's pixels.

#include <cstdint>

#include <QImage>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class ColourWindow : public gui::Form {
public:
    ColourWindow();
    ~ColourWindow() override;

    common::ZovForm ZovForm1;
    gui::Frame YAZI;
    gui::ControlArray<gui::Label> Picture2;  // palette swatches 0..15
    gui::ControlArray<gui::Label> Label1;    // 0 existing, 1 new
    gui::ControlArray<gui::Label> RENK1;     // existing colours 0..10
    gui::ControlArray<gui::Label> RENK2;     // new colours 0..10

    int SelectedRow() const { return selected_; }
    void SelectRow(int row);
    void PickSwatch(int k);
    void Apply();  // the OK of the caption bar

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    int selected_ = 0;
};

// The palette colour (0x00BBGGRR) of entry k (0..15).
int32_t PaletteColour(int k);
// The palette colour equal to `colour`, white when none is.
int32_t NearestPaletteColour(int32_t colour);

// Rows 0..count of existing and new colours (0x00BBGGRR): every pixel of an
// existing colour gets the new colour of the first row that holds it; each
// pixel is looked up once, against the colours before the change.
void RecolourImage(QImage& image, const int32_t* existing, const int32_t* replacement, int count);

// Opens the window for the result sheet in use (command 72); closing it.
void ShowColourWindow();
void CloseColourWindow();
ColourWindow* CurrentColourWindow();

}  // namespace virmon
