#pragma once
// Plak2Don, the slab reinforcement options: top montage bars of slabs and
// how their area is found, the compulsory top montage in the column strips
// of beamless systems, the thinnest slab with montage bars, the smallest
// montage diameter and the largest montage spacing, the spacing steps of
// slab bars, bent bars and the shortest clear span for them, and (shown
// only) the smallest prestressing strand. Opened from the rebar selection
// dialog, or at start-up as a reminder to beamless systems, whose OK
// re-designs the building. OK is the only way to close it.

#include <string>
#include <vector>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

// What the dialog's controls hold at OK.
struct SlabMontageInput {
    int TopMontage = 0;     // Check1
    int ColumnStrip = 0;    // Check5
    int ThirdOfArea = 0;    // Check2
    int Ratio = 0;          // Check3
    std::string RatioText;  // Text1
    std::string ThicknessText;  // Text2
    int BentBars = 0;       // Check4
    std::string ClearSpanText;  // Text3
};

// The items of the two lists (minCom 0 diameters, minCom 1 spacings).
std::vector<std::string> MontageDiameterItems();
std::vector<std::string> MontageSpacingItems();
// The list positions the stored values select.
int MontageDiameterIndex();
int MontageSpacingIndex();
// The controls as the stored values fill them (`reminder`: the column
// strip box is ticked).
SlabMontageInput SlabMontageShown(bool reminder);
// OK: the values stored; from the selection dialog a change switches the
// slabs' rearrangement on; as the reminder the building is re-designed when
// montage bars were chosen, else the day's count goes up.
void ConfirmSlabMontage(const SlabMontageInput& in, bool reminder);
// Unload of the reminder: the day's count of showings.
void CountSlabMontageReminder();

class Plak2Don : public gui::Form {
public:
    explicit Plak2Don(bool reminder = false);
    ~Plak2Don() override;

    common::ZovForm ZovForm1;
    gui::CheckBox Check1, Check2, Check3, Check4, Check5;
    gui::TextBox Text1, Text2, Text3;
    gui::ControlArray<gui::ComboBox> minCom;  // 0 diameter, 1 spacing
    gui::ComboBox Combo1, Combo2;
    gui::ControlArray<gui::Label> Label1;
    gui::PictureBox Picture1;

    const bool Reminder;
    void Confirm();
    SlabMontageInput Input();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TopMontageClick();
    void DrawSection();
    bool loaded_ = false;
};

// From the rebar selection dialog: modeless over it at (left, top), twips.
void ShowSlabMontageDialog(double left, double top);
// The start-up's reminder over the main window (modal in an ordinary run).
void ShowSlabMontageReminder(double left, double top, double height);
Plak2Don* CurrentSlabMontageDialog();
void CloseSlabMontageDialog();

}  // namespace virmon
