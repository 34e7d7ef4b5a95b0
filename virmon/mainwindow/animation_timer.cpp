/*
 * Every timer tick enters through AnimationTick, which picks one kind of movement from the shared
 * main window state and advances it by one step. AnimationStep carries the position from tick to
 * tick, but its meaning depends on the kind: a direction of +1 or -1 in the plain swing, a running
 * counter in the hinge, joint and wall series.
 */
#include "virmon/mainwindow/animation_timer.h"

#include "model/project/working_folder.h"
#include "platform/gui/desktop.h"
#include "platform/rt/convert.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/commands/command_services.h"
#include "virmon/displacements/animation_control.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/wall/shear_wall_second_mode.h"

namespace virmon {

int HingeAmplitude(int r) {
    constexpr int a[7] = {0, 1, 2, 1, 0, -1, -2};
    return r >= 0 && r < 7 ? a[r] : 0;
}

int JointPictureOfStep(int s) {
    constexpr int k[8] = {0, 1, 2, 1, 3, 4, 5, 4};
    return s >= 0 && s < 8 ? k[s] : s;
}

namespace {

// Bounces between sheets 0 and 4. The direction turns only at the two ends, so the visible sheets
// run 3, 4, 3, 2, 1, 0, 1.
void PlainSwing(ZovMain& w, int slider) {
    MainEventState& e = MainEvents;
    w.EKR[MainState.CurrentSheet].SetVisible(false);
    if (MainState.CurrentSheet >= 4) e.AnimationStep = -1;
    else if (MainState.CurrentSheet <= 0) e.AnimationStep = 1;
    MainState.CurrentSheet += e.AnimationStep;
    w.EKR[MainState.CurrentSheet].SetVisible(true);
    w.Timer1.SetInterval(slider);
}

void HingeSwing(ZovMain& w, int slider) {
    MainEventState& e = MainEvents;
    e.AnimationStep += 1;
    const int r = e.AnimationStep % 7;
    if (e.CollapseCounter == 0) {
        // A full cycle of seven steps adds 5 + 10 + 5 + 10 = 30 to the sway.
        if (r == 1 || r == 5) e.SwayOffset += 5;
        if (r == 2 || r == 6) e.SwayOffset += 10;
    } else {
        e.CollapseCounter += 1;
        if (e.CollapseCounter > 35 && r == 0) {
            e.CollapseCounter = 0;
            e.SwayOffset = -9;
        }
    }
    // The collapse begins only at a step of amplitude 0, not in the middle of a swing.
    if (e.CollapseCounter == 0 && e.SwayOffset > e.SwayLimit && (r == 0 || r == 4)) e.CollapseCounter = 1;
    StepAnimation(HingeAmplitude(r));
    w.EKR[MainState.CurrentSheet].Refresh();
    if (e.SwayLimit > 0) {
        const double pace = slider / 5.0;
        if (e.CollapseCounter > 0) {
            w.Timer1.SetInterval(w.Timer1.Interval() + static_cast<int>(rt::RoundEven(e.CollapseCounter / 2)));
        } else {
            // With the slider at 900 the pace is 180, so the interval is 540 at sway 0 and grows
            // to 900 at the limit.
            w.Timer1.SetInterval(static_cast<int>(rt::RoundEven(2 * pace * e.SwayOffset / e.SwayLimit + 3 * pace)));
        }
    }
    if (e.SwayOffset == -9) w.Timer1.SetInterval(1000);
}

void JointSeries(ZovMain& w) {
    MainEventState& e = MainEvents;
    if (MainState.CurrentSheet != 1) return;
    e.AnimationStep += 1;
    const int s = e.AnimationStep;
    int k = JointPictureOfStep(s);
    // The next tick adds 1 first, so -1 restarts the series at step 0.
    if (s == 7) e.AnimationStep = -1;
    if (s == 3) {
        e.JointAnimationPass += 1;
        // On the second pass the flag with value 2 puts the collapse picture in place of picture
        // 1.
        if (e.JointAnimationPass == 2 && (e.JointCheckFlags & 2) != 0) k = 6;
    }
    PaintJointPicture(k);
    if (k == 6) {
        w.Timer1.SetEnabled(false);
        MainState.AnimationKind = 0;
        gui::PlayWave(model::Paths.ProgramFolder + "/LIB/CRASHING.WAV");
    }
}

}  // namespace

void AnimationTick(ZovMain& w, int sliderValue) {
    MainEventState& e = MainEvents;
    switch (MainState.AnimationKind) {
        case 1:
            if (e.HingeAnimation == 0) PlainSwing(w, sliderValue);
            else HingeSwing(w, sliderValue);
            break;
        case 2: JointSeries(w); break;
        case 3: TimeHistoryAnimationTick(); break;
        case 4:
            e.AnimationStep += 1;
            PaintWallPicture(e.AnimationStep);
            if (e.AnimationStep == 7) e.AnimationStep = -1;
            break;
        default: break;
    }
}

}  // namespace virmon
