#pragma once
// Tem2Don, the foundation minimum diameters: the smallest bars the
// foundation design may choose for peripheral beams and tie beams (two
// values each), single footings, and the largest spacing of the legs of a
// stirrup. OK changes the values in memory, marks the options changed and
// switches the foundations' rearrangement on when one changed; it is the
// only way to close it.

#include <array>
#include <vector>
#include <string>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace virmon {

inline constexpr int FoundationMinimumCount = 5;

// The value each list edits, the one the foundation design reads: 0 and 1
// the peripheral beam (the continuous footings' upstand vertical and
// horizontal bars), 2 and 3 the tie beam (stirrup, bar), 4 the single
// footing (the bars spread over a footing's width).
double& FoundationMinimum(int i);
// Its value of options line 33 (1 to 4), 0 for the single footing's.
int FoundationMinimumOption(int i);
double& StirrupLegSpacing();
// The entries of every list: "ø" and each table diameter.
std::vector<std::string> FoundationDiameterItems();
// The entry a stored value selects: the first diameter not below it, -1 none.
int FoundationMinimumIndex(int i);
// OK with the lists' indexes (-1 none) and the typed spacing: true when a value changed.
bool ConfirmFoundationMinimums(const std::array<int, FoundationMinimumCount>& index, const std::string& spacing);

class Tem2Don : public gui::Form {
public:
    Tem2Don();
    ~Tem2Don() override;

    common::ZovForm ZovForm1;
    gui::ControlArray<gui::ComboBox> minCom;  // 0..4
    gui::TextBox Text1;                       // stirrup leg spacing
    gui::ControlArray<gui::Label> Label1;
    gui::PictureBox Picture1;

    void Confirm();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void DrawMembers();
};

// Shown modeless over the rebar selection dialog at (left, top), twips.
void ShowFoundationMinimumDialog(double left, double top);
Tem2Don* CurrentFoundationMinimumDialog();
void CloseFoundationMinimumDialog();

}  // namespace virmon
