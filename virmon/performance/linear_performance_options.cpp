/*
 * Decides which follow-up measure to offer after a performance report and presents it as a report
 * line and a visible list button. The inputs are first collected from the project model, the
 * product library and a result file, so the decision itself works on plain values. The caller's
 * flag selects which of the two offers is examined and is only read here. Each offer ends by
 * leaving its own action number for the button.
 */
#include "virmon/performance/linear_performance_options.h"

#include "common/helpers/lang_text.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

using common::LangText;

BrittleOptionInputs BrittleOptionInputsOfProject() {
    const model::ProjectModel& m = model::Model;
    BrittleOptionInputs in;
    in.ZurProductCount = model::BarLibraries.ZurCount;
    in.ZurUseFlags = model::BarLibraries.ZurUsageMask;
    in.ExistingBuilding = model::RetrofitProject(m);
    in.RiskyRules = model::RiskyBuildingRules(m);
    in.GroundMotionLevel = m.Setting11_6Tens;
    const model::GroundMotionSpectra sp = model::GroundMotionSpectraOf(m);
    // The design level's SDS (DD2), whatever level the run assesses.
    in.Sds = sp.Sds[2];
    in.Importance = m.ImportanceFactor;
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) {
        model::VerticalRebarRecord r;
        rt::Get(model::VerticalRebarFileNo, 1, r);
        const std::int32_t v = r.Get(model::VerticalRebarRecord::BuildingValue);
        // The last two digits are the level, so 203 gives 3. A value up to 100 or a file that is
        // not open leaves the level at 0, which is never above the required one, so no ZUR offer
        // follows.
        if (v > 100) in.AchievedPerformanceLevel = v % 100;
    }
    return in;
}

std::int32_t RequiredPerformanceLevel(const BrittleOptionInputs& in) {
    // All three conditions must hold for level 1. Sds 0.75 is enough but an importance of exactly
    // 1.4 is not.
    return in.Sds >= 0.75 && in.Importance > 1.4 && in.GroundMotionLevel == 3 ? 1 : 2;
}

void ShowBrittleColumnOptions(ReportLines& out, const BrittleOptionInputs& in, std::int32_t& flag) {
    // The product is 0 as soon as either factor is 0, so both a ZUR product and an existing
    // building are needed, even for the stirrup offer.
    if (in.ZurProductCount * in.ExistingBuilding == 0 || in.RiskyRules > 0 || !model::ZurProductsInUse(in.ZurUseFlags)) return;
    const std::int32_t required = RequiredPerformanceLevel(in);
    ZovMain* w = MainWindow();
    if (flag == 0) {
        const BrittleMemberState& b = BrittleMembers;
        int count = 0;
        // The second bound keeps the loop inside the list when the count exceeds its size.
        for (std::int32_t i = 1; i <= b.BrittleMemberCount && i <= MaxBrittleMembers; ++i) {
            // The digits above the last five are the kind: 200017 gives 2.
            const std::int32_t kind = b.BrittleMemberList[i] / 100000;
            if (kind == 2 || kind == 3) ++count;
        }
        if (count == 0) return;
        out.AddItem(LangText(" GEVREK KOLONLARDA(E1) ETRIYE DUZENLENMESI YAPTIRARAK SUNEK DURUMA GETIRILMESINI ONAYLAYIN",
                             " CONFIRM DUCTIL CONDITION BY MAKING STRIKE ARRANGEMENT ON BRITTLE COLUMNS(E1)"),
                    5);
        out.AddItem("");
        if (w != nullptr) {
            w->ZovListButton.SetWidth(350);  // the main window works in pixels
            w->ZovListButton.SetCaption(LangText("GEVREK KOLONLARDA(E1) ETRIYELERIN DUZENLENMESI", "ARRANGING STIRRUPS IN BRITTLE COLUMNS(E1)"));
            w->ZovListButton.SetVisible(true);
        }
        MainEvents.ListButtonAction = 4;
        return;
    }
    // A higher number is a worse level: with 2 required, 3 goes on to the offer and 2 stops here.
    if (in.AchievedPerformanceLevel <= required) return;
    out.AddItem(LangText(" YETERSIZ KOLONLARDA ZUR ILE GUCLENDIRME YAPIN", " STRENGTHEN WITH ZUR IN INSUFFICIENT COLUMNS"), 5);
    out.AddItem("");
    if (w != nullptr) {
        w->ZovListButton.SetCaption(LangText("YETERSIZ KOLONLARDA ZUR ILE GUCLENDIRME", "ZUR STRENGTHENING IN INSUFFICIENT COLUMNS"));
        w->ZovListButton.SetVisible(true);
    }
    MainEvents.ListButtonAction = 3;
}

}  // namespace virmon
