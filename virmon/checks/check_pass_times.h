#pragma once
// The seconds the building-wide checks of a design start took, summed over
// the process (the benchmarks take the difference over the starts they
// time): the strong-column check, the joint shear and beam shear passes of
// the design run, and the section checks of every member.

namespace virmon {

struct CheckPassTimes {
    double StrongColumn = 0;
    double JointShear = 0;
    double BeamShear = 0;
    double SectionChecks = 0;
};

extern CheckPassTimes CheckTimes;

// Adds the seconds of its life to one of the sums.
class CheckPassTimer {
public:
    explicit CheckPassTimer(double& sum);
    ~CheckPassTimer();
    CheckPassTimer(const CheckPassTimer&) = delete;
    CheckPassTimer& operator=(const CheckPassTimer&) = delete;

private:
    double& sum_;
    double begun_;
};

}  // namespace virmon
