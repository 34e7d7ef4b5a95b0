#pragma once
// The ZUR editor's window: the product list with its ticks, the five text
// rows of the selected product, the usage check boxes, and the buttons that
// add a product and save the library.

#include "common/controls/text_rows.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/controls_lists.h"
#include "platform/gui/form.h"
#include "zur/editor_button.h"

namespace zur {

class Form1 : public gui::Form {
    Q_OBJECT
public:
    Form1();

    // On: the window stays above all windows that are not topmost; off: it
    // goes back among the ordinary windows. It is neither moved nor resized.
    void SetTopmost(bool on);

    Button Command1;
    common::TxtMenu TxtMenu1;
    gui::ListBox List1;
    gui::ControlArray<gui::CheckBox> Check1;
    gui::Label Label1;
    Button Button1;
    gui::Image Image1;

    // Event handlers.
    void List1_Click();
    void Button1_Click();
    void Check1_Click(int Index);
    void Command1_Click();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    // Reads the text rows back into the product shown; false (after telling
    // the engineer) when a value was too large to be kept.
    bool StoreCurrentProduct();
    void ShowProduct(int number);
};

}  // namespace zur
