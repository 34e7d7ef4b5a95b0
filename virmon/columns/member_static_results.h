#pragma once
// The member static results window "Force" of command 78 for a column or a
// shear-wall panel: the end moments of the fifteen basic load cases, turned
// by the angle typed in its angle box, and the area and moments of inertia of
// the member's section. It closes itself when another window is activated.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/controls/zov_form.h"
#include "model/results/records.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

// Row label of load case `row` (1..15).
std::string StaticResultLabel(int row);

// Cells of rows 1..15: label, Mx (up), Mx (down), My (up), My (down), the
// moments of `record` turned by `angleDeg` and times the moment unit factor.
std::vector<std::array<std::string, 5>> StaticResultRows(const model::VerticalMemberRecord& record, double angleDeg);

// The angle of the angle box: the number its text begins with (point as the
// decimal separator), 0 when it begins with none.
double AngleOfText(const std::string& text);

struct MemberSection {
    double Area = 0, Ix = 0, Iy = 0, Ixy = 0;  // cm², cm4
};

// Column `column` (column table index) by its position's section type:
// rectangle, circle (a ring when the second size is above 0 and below the
// diameter less 5), polygon outline turned by the position's angle.
MemberSection ColumnSection(std::int32_t column);
// A wall panel (beam table index): its length between the crossings of its
// axis with its start and end axes times its thickness.
MemberSection PanelSection(std::int32_t beam);

class MemberStaticWindow : public gui::Form {
public:
    MemberStaticWindow();
    ~MemberStaticWindow() override;

    common::ZovForm ZovForm1;
    gui::Image Image1;  // the picture above the table (member_static_pictures.h)
    gui::Label Label1;
    gui::TextBox Text1;
    gui::ListView ListView1;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
};

// Fills the window (loading it when needed) for a column or, when the main
// window's current member is a beam, for the wall panel of that number.
void ColumnMemberResults(std::int32_t member);

// The columns and rows of the window's list, as each member kind fills it.
struct MemberStaticList {
    std::string Caption;
    std::array<std::string, 5> Headings;
    std::array<int, 5> Widths{150, 100, 100, 100, 100};
    std::vector<std::array<std::string, 5>> Rows;  // the last one is selected
};
// The window, loaded when needed, with `list` on its caption bar and list.
MemberStaticWindow& FillMemberStaticWindow(const MemberStaticList& list);
// Shows the window owned by the main window unless it is shown.
void ShowMemberStaticWindow(MemberStaticWindow& w);

MemberStaticWindow* CurrentMemberStaticWindow();
void CloseMemberStaticWindow();

}  // namespace virmon
