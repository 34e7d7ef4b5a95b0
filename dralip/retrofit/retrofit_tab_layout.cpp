/*
 * Works out the tab's state from the project flags and then applies it. LayOutRetrofitTab is a
 * plain calculation from flags to a layout record and touches no dialog; PreparedLayout feeds it
 * with freshly read flags and drops the nonlinear ones when their result files are missing. The
 * result goes either to the controls through PrepareRetrofitTab or, for a job without the dialog,
 * to the stored choices through PrepareRetrofitChoices. A value of -1 in the layout leaves the
 * target as it was.
 */
#include "dralip/retrofit/retrofit_tab_layout.h"

#include <algorithm>
#include <iterator>

#include "common/helpers/lang_text.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "platform/rt/filesys.h"

namespace dralip::retrofit {

namespace {

// The boxes the dialog hides when it is designed (its nonlinear group is
// hidden too), and the boxes of its two groups.
constexpr int DesignHidden[] = {6, 8, 9, 12, 13};
constexpr int RiskGroup[] = {1, 6, 8, 13};
constexpr int NonlinearGroup[] = {4};

template <std::size_t N>
bool InGroup(const int (&group)[N], int box) { return std::find(std::begin(group), std::end(group), box) != std::end(group); }

bool Linear(const RetrofitTabFlags& f) { return f.NonlinearAnalysis == 0; }

bool TabAvailable(const RetrofitTabFlags& f) {
    // The product is zero when the code index is 0 or the project is no existing building. A new
    // linear concrete building under code 6 gives 6 × (0 + 0) = 0, so the tab is closed to it at
    // ground motion level 1 but open at level 2 through NewBuildingDd2Case.
    return !(f.SeismicCodeIndex * (f.ExistingBuildingFlag + f.ExistingRebarData) == 0 && f.StructureTypeFlags == 0 &&
             f.NonlinearAnalysis + f.PerformResults == 0 && !NewBuildingDd2Case(f));
}

}  // namespace

void ChooseBox0Caption(const RetrofitTabFlags& f, std::string& turkish, std::string& english) {
    // The order decides: a linear risk detection job gets this caption even under code 5, which
    // would otherwise choose the 2007 text below.
    if (f.RiskDetectionFlag == 1 && Linear(f) && !NewBuildingDd2Case(f)) {
        turkish = "RISKLI YAPI TESBIT YONETMELIGI PERFORMANS  RAPORU";
        english = "REGULATION OF RISKY BUILDING DETECTION PERFORMANCE REPORT";
    } else if (f.NonlinearAnalysis > 0 && f.PerformResults == 1) {
        turkish = "TDBY2018-ZovPerform YAPI PERFORMANS  RAPORU";
        english = "TDBY2018-ZovPerform BUILDING PERFORMANCE REPORTS";
    } else if (f.SeismicCodeIndex == 5) {
        turkish = "TDY2007-YAPI PERFORMANS  RAPORU";
        english = "BUILDING PERFORMANCE REPORTS";
    } else {
        turkish = "TDBY2018-YAPI PERFORMANS  RAPORU";
        english = "BUILDING PERFORMANCE REPORTS";
    }
}

void ClearMissingPerformResults(RetrofitTabFlags& f, const std::string& basePath) {
    // Both flags must be set before the files matter, and either of the two files is enough to
    // keep them.
    if (!(f.NonlinearAnalysis > 0 && f.PerformResults == 1)) return;
    bool found = false;
    try {
        found = rt::FileExists(basePath + "_DD1.PERF") || rt::FileExists(basePath + "_DD3.PERF");
    } catch (const std::exception&) {
        found = false;  // a failed look-up counts as missing results
    }
    if (found) return;
    f.NonlinearAnalysis = 0;
    f.PerformResults = 0;
}

RetrofitTabLayout LayOutRetrofitTab(const RetrofitTabFlags& f) {
    RetrofitTabLayout l;
    ChooseBox0Caption(f, l.Caption0Turkish, l.Caption0English);
    auto& b = l.Boxes;
    if (!TabAvailable(f)) {
        // Only the ticks of boxes 0 to 5 are cleared here. Everything else stays at -1, and Kind
        // stays Unavailable, which disables the tab later.
        for (int i = 0; i <= 5; ++i) b[static_cast<std::size_t>(i)].Ticked = 0;
        return l;
    }
    // Visibility from the dialog's design, then the layout's changes.
    std::array<int, RetrofitBoxCount> own{};
    own.fill(1);
    for (int i : DesignHidden) own[static_cast<std::size_t>(i)] = 0;
    int riskGroup = 1, nonlinearGroup = 0;
    // Later calls overwrite earlier ones for the same box, so the order of the steps below is part
    // of the result.
    const auto tick = [&](int i, int v) { b[static_cast<std::size_t>(i)].Ticked = v; };
    const auto enable = [&](int i, int v) { b[static_cast<std::size_t>(i)].Enabled = v; };
    const auto show = [&](int i, int v) { own[static_cast<std::size_t>(i)] = v; };
    // The risk layout is left for one case: risk detection chosen, a linear analysis and no
    // masonry.
    if (f.RiskDetectionFlag == 0 || f.NonlinearAnalysis == 1 || f.StructureTypeFlags == 2) {
        l.Kind = RetrofitLayoutKind::Performance;
        for (int i : {0, 2, 3, 4, 5}) {
            tick(i, 1);
            show(i, 1);
        }
        tick(1, 0);
        show(1, 0);
        // Kind 3 swaps the two groups: box 4 keeps its tick and becomes visible, while boxes 1, 6,
        // 8 and 13 disappear with the risk group.
        if (f.PerformanceKind == 3) {
            nonlinearGroup = 1;
            riskGroup = 0;
        } else {
            nonlinearGroup = 0;
            tick(4, 0);
        }
        // Replaces the ticks just given to boxes 2, 3 and 5: without wall records they end
        // unticked.
        for (int i : {2, 3, 5, 7}) tick(i, f.ShearWallCount > 0 ? 1 : 0);
        if (f.StructureTypeFlags != 2 && f.RiskDetectionFlag == 0) tick(10, f.JointCheckFlag != 0 ? 1 : 0);
        if (f.StructureTypeFlags == 2) {
            for (int i : {2, 3, 5, 7, 10}) {
                tick(i, 0);
                enable(i, 0);
            }
            nonlinearGroup = 0;
            if (f.RiskDetectionFlag == 1) {
                show(8, 1);
                tick(8, 1);
            }
        }
        // Must follow the joint check tick above, since it takes box 10 back for masonry and for
        // risk detection.
        if (f.StructureTypeFlags == 2 || f.RiskDetectionFlag == 1) {
            enable(10, 0);
            tick(10, 0);
        }
        l.Box12InCaptionColour = f.SeismicCodeIndex == 1;
        if (l.Box12InCaptionColour) show(12, 1);
    } else {
        l.Kind = RetrofitLayoutKind::Risk;
        riskGroup = 1;
        nonlinearGroup = 0;
        tick(0, 0);
        enable(0, 0);
        show(0, 0);
        for (int i : {2, 3, 4}) {
            tick(i, 0);
            show(i, 0);
        }
        tick(1, 1);
        show(6, 1);
        tick(6, 0);
        for (int i : {8, 13}) {
            show(i, 1);
            tick(i, 1);
        }
        show(10, 0);
    }
    for (int i = 0; i < RetrofitBoxCount; ++i) b[static_cast<std::size_t>(i)].Visible = own[static_cast<std::size_t>(i)];
    l.RiskGroupVisible = riskGroup;
    l.NonlinearGroupVisible = nonlinearGroup;
    // BoxSeen reads the box and group values from l, so they have to be copied in first.
    l.FormFormatVisible = BoxSeen(l, 8) ? 1 : 0;
    return l;
}

bool BoxSeen(const RetrofitTabLayout& l, int box) {
    if (box < 0 || box >= RetrofitBoxCount || l.Boxes[static_cast<std::size_t>(box)].Visible == 0) return false;
    if (InGroup(RiskGroup, box)) return l.RiskGroupVisible != 0;
    if (InGroup(NonlinearGroup, box)) return l.NonlinearGroupVisible != 0;
    return true;
}

namespace {

// The project is read afresh each time the tab is prepared (the flags the
// missing results cleared are cleared again, the files being still missing).
RetrofitTabLayout PreparedLayout() {
    // f refers to the kept copy, so both the fresh reading and the clearing below reach every
    // later caller of RetrofitFlags.
    RetrofitTabFlags& f = RetrofitFlags();
    f = ReadRetrofitTabFlags();
    RetrofitTabLayout l = LayOutRetrofitTab(f);
    // The caption is chosen before the missing results clear the flags;
    // the boxes follow the flags as they stand afterwards.
    const std::string turkish = l.Caption0Turkish, english = l.Caption0English;
    // With nonlinear results announced but neither file present, the caption stays the ZovPerform
    // one, while the second layout sees both flags at 0 and may choose another kind or close the
    // tab.
    ClearMissingPerformResults(f, ProjectBasePath());
    l = LayOutRetrofitTab(f);
    l.Caption0Turkish = turkish;
    l.Caption0English = english;
    return l;
}

}  // namespace

void PrepareRetrofitTab(PRNSEC& d) {
    const RetrofitTabLayout l = PreparedLayout();
    d.Check4[0].SetCaption(common::LangText(l.Caption0Turkish, l.Caption0English));
    d.Check4[0].SetTag(l.Caption0English);
    d.SSTab1[4].SetEnabled(l.Kind != RetrofitLayoutKind::Unavailable);
    for (int i = 0; i < RetrofitBoxCount; ++i) {
        const BoxChange& c = l.Boxes[static_cast<std::size_t>(i)];
        if (c.Ticked >= 0) d.Check4[i].SetValue(c.Ticked);
        if (c.Visible >= 0) d.Check4[i].SetVisible(c.Visible != 0);
        if (c.Enabled >= 0) d.Check4[i].SetEnabled(c.Enabled != 0);
    }
    if (l.Box12InCaptionColour) d.Check4[12].SetForeColor(d.Check4[0].ForeColor());
    if (l.RiskGroupVisible >= 0) d.Frame5.SetVisible(l.RiskGroupVisible != 0);
    if (l.NonlinearGroupVisible >= 0) d.Frame11.SetVisible(l.NonlinearGroupVisible != 0);
    // The stored format is shown (a value other than 0 and 1 chooses no button).
    if (Engine.RiskFormFormat == 0 || Engine.RiskFormFormat == 1) d.Option5[Engine.RiskFormFormat].SetValue(true);
    if (l.FormFormatVisible >= 0)
        for (int i = 0; i <= 1; ++i) d.Option5[i].SetVisible(l.FormFormatVisible == 1);
}

void PrepareRetrofitChoices() {
    const RetrofitTabLayout l = PreparedLayout();
    for (int i = 0; i < RetrofitBoxCount; ++i) {
        // Only the ticks are carried over. Visibility plays no part, so a hidden box that the
        // layout ticks is stored as chosen too.
        const int t = l.Boxes[static_cast<std::size_t>(i)].Ticked;
        if (t >= 0) Choices.Check4[i] = t;
    }
}

}  // namespace dralip::retrofit
