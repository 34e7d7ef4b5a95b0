#pragma once
// The dialog that lists the proposed renamings of finite-element beams
// (KirFeaFrm): the engineer ticks the rows to apply and confirms with OK;
// each row's beam line can be zoomed to on the plan with a sketch of its
// moments. Started with a start mode, the dialog closes itself after 15 s
// without mouse movement over its list or its zoom icon, confirming nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/controls/prog_bar.h"
#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

// One proposed renaming: the row's text, its beam (beam-table index) and
// whether it is ticked when the dialog opens.
struct FeaRenameRow {
    std::string Text;
    std::int32_t Beam = 0;
    bool Proposed = false;
};

struct FeaNameDialogState {
    std::vector<FeaRenameRow> Rows;
    // Results: the tick of every row at OK (-1 ticked, 0 not) and 1 after OK.
    std::vector<std::int16_t> RowTicks;
    std::uint8_t RenameConfirmed = 0;
    double StartMode = 0;     // 0: no countdown
    double IdleStart = 0;     // clock reading (s) at the last user action
    // Seconds of a monotonic clock; tests put a fake one here.
    std::function<double()> Clock;
};

extern FeaNameDialogState FeaNameDialog;

// Seconds of the monotonic clock.
double MonotonicSeconds();

class KirFeaFrm : public gui::Form {
public:
    KirFeaFrm();
    ~KirFeaFrm() override;

    common::ZovForm ZovForm1;
    gui::Label Label1;
    gui::Label Label2;
    gui::Image Image1;
    gui::ListBox List1;
    common::ProgBar ProgBar1;
    gui::Timer Timer1;
    std::int32_t SketchDrawn = 0;
    bool Closed = false;

    // The event handlers (public so that a scripted run can raise them).
    void Activate();
    void ListMouseMove(float yTwips);
    void ImageMouseMove();
    void ImageClick();
    void TimerTick();
    void Ok();
    void CloseDialog();

protected:
    void Form_Load() override;
    void Form_Activate() override { Activate(); }
    void Form_Unload(int& Cancel) override;

private:
    double Now() const;
};

// Fills the dialog with FeaNameDialog.Rows and shows it modal over the main
// window; the results are left in FeaNameDialog.
void ShowFeaNameDialog(const std::string& countText);

// Draws the beam with the beams before and after it on the plan, each with a
// sketch of its moments under load case 1. Returns true when it drew.
bool DrawBeamMomentSketch(std::int32_t beam);

}  // namespace virmon
