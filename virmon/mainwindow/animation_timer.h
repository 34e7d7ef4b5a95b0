#pragma once
// The 900 ms animation timer of the result pictures: the swinging displaced
// shape (plain, or with plastic hinges until the building collapses), the
// beam-column joint picture series ending in the collapse picture, the time
// history and the wall moment-capacity picture series.

namespace virmon {

class ZovMain;

// One tick. `sliderValue` is the speed slider's value (ms); the tick may
// change the timer's interval and stops the timer at the joint collapse.
void AnimationTick(ZovMain& w, int sliderValue);

// The amplitude (-2..2) of step r (0..6) of the hinge swing.
int HingeAmplitude(int r);

// The joint picture (0..5, 6 the collapse) of step s; s past 7 starts over.
int JointPictureOfStep(int s);

}  // namespace virmon
