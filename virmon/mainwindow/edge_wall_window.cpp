/*
 * Runs the edge shear-wall window from the pick of a wall to the stored codes. OpenEdgeWallWindow
 * copies the current member into MainEvents.CopySourceKind and CopySourceNumber, reads that
 * member's record and presets the four buttons from it. The caption bar's OK calls StoreChoice,
 * which turns the buttons into two codes, writes them for the copied member and redraws the storey
 * plan. The buttons, their texts, places and codes share one index order, so a change to one of
 * these tables has to be made in all of them.
 */
#include "virmon/mainwindow/edge_wall_window.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/plan_mouse.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/plan/plan_services.h"
#include "virmon/toolwindows/copy_form.h"
#include "virmon/view3d/view3d_services.h"

using namespace model;

namespace virmon {

namespace {

SingleWindow<EdgeWallWindow> Window;

constexpr gui::Color PressedColour = gui::RGB(255, 192, 128);

struct EdgeButtonText {
    const char* tr;
    const char* en;
};
// Same order as the codes in EdgeCodeOfButton. The constructor puts the Turkish text into the
// caption and the English one into the tag.
constexpr EdgeButtonText ButtonTexts[4] = {{"alt kenar perdesi", "bottom edge Shearwall"},
                                           {"sag kenar perdesi", "right edge Shear wall"},
                                           {"ust kenar perdesi", "top edge Shearwall"},
                                           {"sol kenar perdesi", "left edge Shear wall"}};

// The ".SWL" record of a beam-table panel, from its ".BEA" record; 0 none.
int32_t PanelRecordOf(int32_t beam) {
    // No check is made here: the caller must have found the beam file open and the beam within
    // Model.BeamTotal.
    BeamRecord r;
    rt::Get(BeamFileNo, beam, r);
    return r.Get(BeamRecord::PanelRecord);
}

}  // namespace

int32_t EdgeCodeOfButton(int index) {
    // An index outside 0..3 gives 0, the same value as no edge; index 3 gives 24.
    constexpr int32_t codes[4] = {11, 22, 13, 24};
    return index >= 0 && index < 4 ? codes[index] : 0;
}

// Only two codes can be kept. With buttons 0, 1 and 2 pressed, a becomes 11, b becomes 22 and is
// then replaced, so the result is a = 11, b = 13.
void EdgeCodesOfButtons(const bool pressed[4], int32_t& a, int32_t& b) {
    a = 0;
    b = 0;
    for (int k = 0; k < 4; ++k) {
        if (!pressed[k]) continue;
        if (a == 0) a = EdgeCodeOfButton(k);
        else b = EdgeCodeOfButton(k);
    }
}

bool WriteEdgeWallCodes(int32_t kind, int32_t number, int32_t a, int32_t b) {
    if (number < 1) return false;
    VerticalMemberRecord v;
    if (kind == 3) {
        // The upper bound and the open file are tested before the number is used as a record
        // number and as an index of the member table.
        if (number > Model.ColumnTotal || !rt::Files.IsOpen(ColumnFileNo)) return false;
        // The whole record is read, two fields are changed and it is put back, so the wall's other
        // results survive.
        rt::Get(ColumnFileNo, number, v);
        PlanMembers.Columns[number].EdgeMark = static_cast<uint8_t>(a);
        v.Set(VerticalMemberRecord::EdgeWallByte, static_cast<uint8_t>(a));
        v.Set(VerticalMemberRecord::EdgeWallCode2, static_cast<int16_t>(b));
        rt::Put(ColumnFileNo, number, v);
        return true;
    }
    if (kind == 2) {
        // Both files are needed: the beam record names the panel record, and the codes are kept in
        // the latter.
        if (number > Model.BeamTotal || !rt::Files.IsOpen(BeamFileNo) || !rt::Files.IsOpen(PanelFileNo)) return false;
        const int32_t panel = PanelRecordOf(number);
        // A beam that names no panel record has nowhere to keep the edges.
        if (panel < 1) return false;
        rt::Get(PanelFileNo, panel, v);
        v.Set(VerticalMemberRecord::EdgeWallByte, static_cast<uint8_t>(a));
        v.Set(VerticalMemberRecord::EdgeWallCode2, static_cast<int16_t>(b));
        rt::Put(PanelFileNo, panel, v);
        // The mark belongs to the beam's number, the codes to the panel's. It is set only after
        // the panel record is written, so a beam without a panel keeps its old mark.
        PlanMembers.Beams[number].EdgeWallMark = static_cast<uint8_t>(a);
        return true;
    }
    return false;
}

EdgeWallWindow::EdgeWallWindow() : ZovForm1(*this), Button1(this, "Button1"), Shape1(*this) {
    SetUpSmallWindow(*this, "EdgeWall", 420, 230);
    SetUpCaptionBar(ZovForm1, "PERDE", "SWALL ", [this] { StoreChoice(); });
    Shape1.Move(150, 80, 120, 70);
    Shape1.SetFillStyle(0);
    Shape1.SetFillColor(gui::RGB(192, 192, 192));
    // Each button stands 5 units off the rectangle, which spans 150..270 by 80..150: the bottom
    // one starts at 155, the right one at 275, the top one ends at 35 + 40 = 75 and the left one
    // at 5 + 140 = 145.
    const int places[4][4] = {{150, 155, 140, 40}, {275, 80, 140, 70}, {150, 35, 140, 40}, {5, 80, 140, 70}};
    for (int k = 0; k < 4; ++k) {
        gui::CheckBox& b = Button1.At(k, *this);
        b.Move(places[k][0], places[k][1], places[k][2], places[k][3]);
        b.SetCaption(ButtonTexts[k].tr);
        b.SetTag(ButtonTexts[k].en);
        // k is captured by value, because the handler runs long after the loop has ended.
        b.OnClick = [this, k] { ButtonClick(k); };
    }
}

EdgeWallWindow::~EdgeWallWindow() { Window.Forget(this); }

void EdgeWallWindow::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 30);
    MainEvents.EdgeWallWindowOpen = 1;
    common::TranslateFormCaptions(*this);
}

void EdgeWallWindow::Form_Unload(int&) {
    MainEvents.EdgeWallWindowOpen = 0;
    // Undoes the hold that OpenEdgeWallWindow puts on the 3D view when the two windows stand side
    // by side.
    EnableView3DBeside(true);
}

// Only the colour changes on a click; the record stays as it is until StoreChoice runs.
void EdgeWallWindow::ButtonClick(int index) {
    gui::CheckBox& b = Button1[index];
    b.SetBackColor(b.Value() != 0 ? PressedColour : gui::vbButtonFace);
}

// The member is the one copied when the window was opened, not whatever is current now. With no
// button pressed both codes are 0, which clears an earlier choice.
void EdgeWallWindow::StoreChoice() {
    bool pressed[4];
    for (int k = 0; k < 4; ++k) pressed[k] = Button1[k].Value() != 0;
    int32_t a = 0, b = 0;
    EdgeCodesOfButtons(pressed, a, b);
    WriteEdgeWallCodes(MainEvents.CopySourceKind, MainEvents.CopySourceNumber, a, b);
    DrawStoreyPlan(Model.CurrentStorey);
}

EdgeWallWindow* CurrentEdgeWallWindow() { return Window.window; }

void CloseEdgeWallWindow() { Window.Close(); }

void OpenEdgeWallWindow(ZovMain& w) {
    MainEvents.CopySourceNumber = MainState.CurrentMemberNumber;
    MainEvents.CopySourceKind = MainState.CurrentMemberKind;
    EdgeWallWindow& e = Window.Make();
    const int32_t n = MainEvents.CopySourceNumber;
    VerticalMemberRecord v;
    std::string letter, name;
    if (MainEvents.CopySourceKind == 3 && n <= Model.ColumnTotal && rt::Files.IsOpen(ColumnFileNo)) {
        rt::Get(ColumnFileNo, n, v);
        letter = "S";
        name = rt::LTrim(rt::Str(Model.ColumnTable[n].Number));
    } else if (MainEvents.CopySourceKind == 2 && n <= Model.BeamTotal && rt::Files.IsOpen(BeamFileNo) &&
               rt::Files.IsOpen(PanelFileNo)) {
        const int32_t panel = PanelRecordOf(n);
        // A beam without a panel record leaves v as constructed, and the buttons are then preset
        // from that blank record.
        if (panel >= 1) rt::Get(PanelFileNo, panel, v);
        letter = "P";
        name = rt::LTrim(rt::Str(Model.BeamTable[n].Number));
    }
    e.Show(gui::vbModeless, &w);
    e.ZovForm1.SetCaption(common::ElementLetter(letter) + name);
    // At the right edge of the screen, or at the 3D view's left while it is
    // open and shown there (the view is then held); at the tool windows' top.
    double left = gui::PixelsToTwips(MainState.ScreenWidthPx) + w.Left() - e.Width();
    if (View3D.View3DOpened > 0 && View3D.Visible) {
        left = View3D.Left;
        EnableView3DBeside(false);
    }
    e.Move(left, MainState.PlanScreenTop);
    const EdgeButtons preset =
        EdgeButtonsOfCodes(v.Get(VerticalMemberRecord::EdgeWallByte), v.Get(VerticalMemberRecord::EdgeWallCode2));
    // Value, colour and enabled state are set both ways for every button, so nothing of the
    // previous wall's choice stays on the window.
    for (int k = 0; k < 4; ++k) {
        gui::CheckBox& b = e.Button1[k];
        b.SetValue(preset.Pressed[k] ? 1 : 0);
        b.SetBackColor(preset.Pressed[k] ? PressedColour : gui::vbButtonFace);
        b.SetEnabled(!preset.Disabled[k]);
    }
}

}  // namespace virmon
