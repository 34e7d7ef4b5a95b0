#pragma once
// The performance and retrofit tab of the chapter selection: which of its
// boxes are ticked, shown and enabled, box 0's caption, and whether the tab
// can be chosen at all. Worked out from the project's flags each time the
// dialog is prepared; the engineer may change the boxes afterwards.

#include <array>
#include <string>

#include "dralip/retrofit/retrofit_tab_flags.h"

namespace dralip {
class PRNSEC;
}

namespace dralip::retrofit {

constexpr int RetrofitBoxCount = 14;

// What the preparation does to one box: each field set only where the
// preparation says so, the others keep the dialog's state.
struct BoxChange {
    int Ticked = -1;   // -1 kept, 0 unticked, 1 ticked
    int Visible = -1;  // -1 kept, 0 hidden, 1 shown
    int Enabled = -1;  // -1 kept, 0 disabled, 1 enabled
};

enum class RetrofitLayoutKind { Unavailable, Performance, Risk };

struct RetrofitTabLayout {
    RetrofitLayoutKind Kind = RetrofitLayoutKind::Unavailable;
    std::string Caption0Turkish, Caption0English;
    std::array<BoxChange, RetrofitBoxCount> Boxes{};  // each box's own visibility
    int NonlinearGroupVisible = -1;  // box 4 and the plastic rotation export box
    int RiskGroupVisible = -1;       // boxes 1, 6, 8 and 13 and the document format buttons
    bool Box12InCaptionColour = false;
    int FormFormatVisible = -1;      // the document format buttons: exactly when box 8 is seen
};

// Whether the engineer sees the box: its own visibility and its group's.
bool BoxSeen(const RetrofitTabLayout& l, int box);

// Box 0's caption of these flags.
void ChooseBox0Caption(const RetrofitTabFlags& f, std::string& turkish, std::string& english);
// Clears the nonlinear and performance-result flags when the performance
// results the outside analysis leaves beside the project are missing.
void ClearMissingPerformResults(RetrofitTabFlags& f, const std::string& basePath);
// The layout of the tab for these flags.
RetrofitTabLayout LayOutRetrofitTab(const RetrofitTabFlags& f);

// Puts the tab's grouped boxes into their groups as the dialog is designed:
// boxes 1, 6, 8 and 13 with the document format buttons of the risk forms
// into the risk group, box 4 with its caption into the nonlinear group,
// which is hidden; a click of a format button keeps its format for the
// risk forms and in the settings store.
void MakeRetrofitGroups(PRNSEC& dialog);

// Applies the layout to the tab's boxes and groups of the dialog (and to
// the tab); the format buttons show the stored format.
void PrepareRetrofitTab(PRNSEC& dialog);
// The ticks of the layout into the stored choices (a job without the dialog).
void PrepareRetrofitChoices();

}  // namespace dralip::retrofit
