#pragma once
// Wallfrm, the brick wall analysis window: the stress picture of one infill
// wall of the project in its concrete frame, computed on the spot, beside
// nine values of the wall's record in ".Wmem" and the masonry table. A
// toggle switches between the two senses of the lateral load. The window
// writes nothing and changes nothing in the model.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/controls/button.h"
#include "common/controls/left_form.h"
#include "model/results/records.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "virmon/infill/wall_model.h"

namespace virmon {

// The wall record of a member: kind 2 a beam carrying a wall, kind 14 a wall
// drawn on the plan; 0 none. `concreteClass` is the frame's class.
int32_t WallRecordOfMember(int32_t kind, int32_t number, int32_t& concreteClass);

// The model of a wall record, set as the window sets it (sizes, materials,
// frame, options and openings), ready for RunAnalyse.
void PrepareWallModel(cDuvar& w, const model::WallMemberRecord& r, int32_t concreteClass);

struct WallText {
    int x, y;
    std::string text;
};
// The nine result texts of a record for a direction, y0 the top row.
std::vector<WallText> WallResultTexts(const model::WallMemberRecord& r, uint8_t YON, int y0);

class Wallfrm : public gui::Form {
public:
    Wallfrm();
    ~Wallfrm() override;

    gui::PictureBox SCR;
    common::Button Button1;
    common::LeftForm LeftForm1;

    std::unique_ptr<cDuvar> Duvar;  // the model of this activation
    uint8_t YON = 0;
    int32_t MemberKind = 0, MemberNumber = 0;
    model::WallMemberRecord Record;
    int32_t RecordNumber = 0;

    // The activation: builds and analyses the wall and draws everything;
    // false when the window closed itself.
    bool Activate();
    void ButtonClick();
    void ShowWallResults();
    void PrintWallText(const std::string& text, double x, double y);

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void DrawPicture();
};

// Command 82: the window for the main window's current member.
void ShowWallWindow(int32_t argument = 0);
// A click on a wall drawn on the plan (member kind 14, wall `wall`).
void ShowInfillWallWindow(int32_t wall);
// The main window unloads it before its next command.
void UnloadInfillWallWindow(int32_t argument = 0);
Wallfrm* CurrentWallWindow();

}  // namespace virmon
