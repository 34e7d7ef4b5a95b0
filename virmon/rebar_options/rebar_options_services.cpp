#include "virmon/rebar_options/rebar_options_services.h"

namespace virmon {

RebarOptionsState RebarOptions;

void ShowSlabRebarOptions(double left, double top, double height) {
    RebarOptions.Plak2DonLeft = left;
    RebarOptions.Plak2DonTop = top;
    RebarOptions.Plak2DonHeight = height;
    ++RebarOptions.Plak2DonShown;
}

void ExistingRebarReport() { ++RebarOptions.ExistingRebarReportRuns; }

}  // namespace virmon
