/*
 * Runs the general foundation check from top to bottom, writing its findings into the check window
 * as it goes. Column axes are first matched to foundations through a shared array of marks, where
 * 0 means that nothing carries the axis, and the axes left at 0 are listed. The totals then feed
 * the effective stress, the advice and the sliding check, whose two helper functions work on plain
 * numbers and draw nothing. The mat analysis flag is settled last, because the choice of button
 * depends on it.
 */
#include "virmon/foundation/foundation_check.h"

#include <algorithm>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/foundation/passive_resistance.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/design/foundation_windows.h"
#include "virmon/foundation/soil_totals.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_options/size_window.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/column_foundation_marks.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

namespace {

using model::Model;
using FR = model::FoundationRecord;
namespace ff = model::foundationfields;
using common::FormatNum;
using common::LangText;

constexpr double WindowWidth = 500;

// The project file name up to its first point.
std::string ProjectStem() {
    const std::string& n = model::Paths.ProjectName;
    // Without a point, find returns npos and the whole name is kept; "house.v2.prj" gives "house".
    return n.substr(0, n.find('.'));
}

}  // namespace

std::string FoundationStressAdvice(double allowable, double effective, double largest, bool continuous) {
    // The caller's mean is a float widened to double, so the allowable is rounded to float as
    // well; otherwise two equal stresses could compare as different.
    if (static_cast<float>(allowable) < effective)
        return LangText("  YAPI YUKLERINIZ, TEMEL ALANINA GORE COK FAZLA GELMEKTEDIR.",
                        "  TOO MUCH BUILDING LOADS ACCORDING TO FOUNDATION AREA");
    // Speaks up only when the peak exceeds the allowable but stays below twice the mean. With
    // allowable 20 and effective 12, a largest stress of 22 gives advice, while 25 gives an empty
    // string because it is not below 24.
    if (largest < 2 * effective && largest > allowable) {
        if (continuous) return LangText("  TEMEL RIJITLIGINIZI ARTIRIN.", "  TO MAKE BIGGER FOUNDATION RIGIDTY.");
        return LangText("  TEMEL ALANINI BUYUTUN.", "  INCREASE FOUNDATION SIZE.");
    }
    return {};
}

FoundationSlidingCheck SlidingCheckOfFoundations(double vx, double vy, double wgq, double rpx, double rpy,
                                                 std::int32_t masonry) {
    FoundationSlidingCheck s;
    const double rx = engineering::SlidingResistance(wgq, rpx), ry = engineering::SlidingResistance(wgq, rpy);
    // Keeps both divisors of the ratios below positive. On this exit Made stays false and the
    // caller prints neither line.
    if (!(rx > 0 && ry > 0 && masonry < 2)) return s;
    s.Made = true;
    // The direction is chosen by demand over resistance, not by the larger shear: vx 100 on rx 200
    // gives 0.5, vy 90 on ry 150 gives 0.6, so Y governs with the smaller force.
    s.YGoverns = static_cast<float>(vy / ry) > static_cast<float>(vx / rx);
    s.V = s.YGoverns ? vy : vx;
    s.R = s.YGoverns ? ry : rx;
    s.Rp = s.YGoverns ? rpy : rpx;
    // An exact equality counts as insufficient.
    s.Sufficient = s.R > s.V;
    const auto n = [](double v) { return FormatNum(v, "#####.0#"); };
    s.Line1 = "Ve=" + n(s.V) + (s.Sufficient ? "<" : ">") + "Wgq·tanë+0.3·Rpt=" + n(wgq) + "·0.5+0.3·" + n(s.Rp) +
              "=" + n(s.R);
    s.Line2 = s.Sufficient ? LangText("Temellerin kayma kontrolu yeterlidir", "Shear control of foundations is sufficient") + " ò"
                           : LangText("Temellerin kayma kontrolu yetersizdir", "Shear control of foundations is insufficient") + " ñ";
    return s;
}

void CheckFoundations() {
    // 1. The kinds of foundation present.
    std::int32_t kinds = 0;
    // A bit mask: 1 for continuous footings, 2 for single footings, 4 for mats. Just the first
    // entry of each table is looked at, so a project with strips and a mat gives 5.
    if (ff::StripAxis(1) > 0) kinds |= 1;
    if (ff::FootingColumn(1) > 0) kinds |= 2;
    if (ff::MatAxis1(1) > 0) kinds |= 4;
    if (kinds == 0) return;
    const model::ResultFileState& files = model::ResultFiles;
    const std::string& base = model::Paths.ProjectBasePath;

    // 2. The model's status.
    std::string status;
    if ((kinds & 3) != 0 && files.FoundationRecordCount == 0)
        status = LangText("Temel modellemesinde hata var.", "Foundation design is wrong.");
    // Overwrites the text set above when both results are absent, so a single status line is
    // written.
    if ((kinds & 4) != 0 && files.RaftRecordCount == 0) {
        status = (kinds & 3) != 0 ? LangText("Radye plaklar icin, FEA Mat temel çözümü yapılmalıdır.",
                                             "FEA Mat foundation must to analyse for slabs")
                                  : LangText("Mat temel, FEA Mat temel çözümü yapılmalıdır.",
                                             "Mat foundation, FEA Mat foundation must to analysis.");
    }

    // 3. The window, over the top-left corner of the plan.
    const double h = 200 * MainState.PixelScale;
    MainState.CurrentMemberKind = 0;
    SizeCells.CellCount = 0;
    FoundationWindows.CheckWindowFold = 1;
    // Has to be asked before the window is referenced on the next line, so that it tells whether
    // one was already open.
    const bool fresh = OpenFoundationCheckWindow() == nullptr;
    FoundationCheckWindow& w = TheFoundationCheckWindow();
    ZovMain* main = MainWindow();
    const double tx = gui::TwipsPerPixelX(), ty = gui::TwipsPerPixelY();
    w.Move(MemberTool.ToolWindowLeft - 30, MemberTool.ToolWindowTop - 45, WindowWidth * tx, h * ty);
    w.ZovForm1.SetCaption(LangText("TEMEL GENEL KONTROLU", "FOUNDATIONS CHECK"));
    w.ZovForm1.SetCloseEnabled(false);
    if (fresh) {
        w.Button1.SetVisible(false);
        w.Button1.SetEnabled(true);
    }
    w.Show(gui::vbModeless, main);
    ToolWindows.TemRprFlag = 1;  // shown (a window loaded before keeps its load)
    w.Surface().Cls();
    double y = 40;
    const auto write = [&](const std::string& text, int colour, int font) {
        // Advances before drawing, so with y starting at 40 the first line lands at 55 and the
        // second at 70.
        y += 15;
        ToolFormText(text, 20, y, colour, w, font);
    };

    // 4, 5. The status and the mat rigidity.
    if (!status.empty()) write(status, 1, 0);
    if ((kinds & 4) != 0 && files.RaftRecordCount == 0 && Model.SupportModel > 0 && !rt::FileExists(base + ".MAT0"))
        write(LangText("Mat temel rijitliği yeniden hazırlanmalıdır.", "Recalculate Mat Foundation Rigidty"), 1, 0);

    // 6. The columns the foundation records name.
    auto& marks = ColumnFoundationMarks.ColumnAxisFoundation;
    // Bounds the axis loops and the sizes of the vectors below; a negative node count becomes 0.
    const std::int32_t axes = std::clamp<std::int32_t>(Model.NodeCount, 0, 10001);
    const std::int32_t divisor = Model.ColumnDivisor;
    // Every vertical member of the column table: the polygon columns follow the plain ones.
    const std::int32_t columns = std::min<std::int32_t>(Model.ColumnTotal, decltype(Model.ColumnTable)::Upper);
    const auto axisOf = [&](std::int32_t number) {
        // A column number is storey times divisor plus axis: with divisor 100, column 312 is axis
        // 12 on storey 3. A divisor of 0 yields axis 0, which the callers reject as out of range.
        return divisor > 0 ? number - static_cast<std::int32_t>(number / divisor) * divisor : 0;
    };
    // With the record file closed the loop is skipped, and the axes depend on marks already
    // present or on the geometry fallback.
    const bool records = rt::Files.IsOpen(model::FoundationFileNo);
    for (std::int32_t n = 1; records && n <= files.FoundationRecordCount; ++n) {
        FR r;
        rt::Get(model::FoundationFileNo, n, r);
        for (const std::int32_t c : {std::int32_t(r.Get(FR::ColumnA)), std::int32_t(r.Get(FR::ColumnB))}) {
            if (c < 1 || c > columns) continue;
            const std::int32_t l = axisOf(Model.ColumnTable[c].Number);
            // An existing mark is kept, so the first record naming an axis wins. Kind 2 with
            // number 15 is stored as 2015.
            if (l >= 1 && l <= axes && marks[l] == 0)
                marks[l] = static_cast<std::int16_t>(r.Get(FR::FoundationKind) * 1000 + r.Get(FR::FoundationNumber));
        }
    }
    // 7. No mark at all: the marks from the foundation geometry.
    bool none = true;
    // Stops at the first mark found. A single one is enough to skip the geometry fallback.
    for (std::int32_t l = 1; l <= axes && none; ++l) none = marks[l] == 0;
    if (none) MarkColumnFoundations();

    // 8. The columns accepted without a foundation record: per axis the
    // column on the lowest storey (the first in table order of equals) and
    // the lowest column number, found in one walk of the column table.
    std::vector<std::int32_t> lowestRow(static_cast<std::size_t>(axes) + 1, 0);
    // Starts one above the top storey so that a column on any storey up to StoreyCount replaces
    // it. With divisor 100 and four storeys, columns 312 and 112 bring axis 12 from 5 to 3 and
    // then to 1.
    std::vector<std::int32_t> lowestStorey(static_cast<std::size_t>(axes) + 1, Model.StoreyCount + 1);
    std::vector<std::int32_t> lowestNumber(static_cast<std::size_t>(axes) + 1, 0);
    for (std::int32_t j = 1; j <= columns; ++j) {
        const std::int32_t number = Model.ColumnTable[j].Number;
        const std::int32_t l = axisOf(number);
        if (l < 1 || l > axes) continue;
        const auto k = static_cast<std::size_t>(l);
        const std::int32_t storey = divisor > 0 ? number / divisor : 0;
        // Storey and row change together, so the row always belongs to the storey tested in the
        // next pass.
        if (storey < lowestStorey[k]) lowestStorey[k] = storey, lowestRow[k] = j;
        if (lowestNumber[k] == 0 || number < lowestNumber[k]) lowestNumber[k] = number;
    }
    bool missing = false;
    for (std::int32_t l = 1; l <= axes; ++l) {
        if (marks[l] != 0) continue;
        const std::int32_t j = lowestRow[static_cast<std::size_t>(l)];
        // An axis without a usable column row gets mark 1 so that it is not reported. Otherwise a
        // column on storey 1, or one with a BottomStorey above 0, is accepted with its table row
        // as the mark; the rest stay 0 for the list below.
        if (j == 0) marks[l] = 1;
        else if (model::PreparedMembers.Columns[j].BottomStorey > 0 || lowestStorey[static_cast<std::size_t>(l)] == 1)
            marks[l] = static_cast<std::int16_t>(j);
        else missing = true;
    }

    // 9. The columns standing on no foundation.
    if (missing) {
        write(LangText("Temele bağlı olmayan kolonlar tanımlanmıştır.", "Columns not definition on to foundation."), 4, 0);
        double x = 20, row = y + 15;
        bool ended = true;
        for (std::int32_t l = 1; l <= axes && ended; ++l) {
            if (marks[l] != 0) continue;
            const std::int32_t number = lowestNumber[static_cast<std::size_t>(l)];
            if (number == 0) continue;
            ToolFormText(common::ElementLetter("S") + std::to_string(number) + ",", x, row, 1, w, 0);
            x += 50;
            // Labels are 50 apart from x 20, so the ninth sits at 420 and the next position, 470,
            // no longer leaves 40 within the width of 500: nine to a row.
            if (x + 40 > WindowWidth) {
                x = 20;
                row += 15;
                y = row;
                // Ends the list once the next row would pass the limit, leaving further columns
                // unlisted; y already stands on that row, so the extra gap below is not added.
                if (row > h - 150) ended = false;
            }
        }
        if (ended) y += 25;
    }

    // 10. The largest soil stress.
    const model::OptionsState& o = model::Options;
    const double f = o.ForceUnitFactor;
    const double largest = BuildingChecks.MaxSoilStress;
    if (largest > 0)
        write(LangText("Zemin gerilmesi  Gzmax=", "Stress of subgrade Gzmax=") + FormatNum(f * largest, "###0.##") +
                  o.StressUnitText,
              1, 0);

    // 11-14. The totals, the effective stress and the advice.
    float mean = 0, load = 0, weight = 0, rpx = 0, rpy = 0;
    // Fills its arguments by reference, among them the shared TotalFoundationArea, so it must run
    // before the area is read on the next line.
    FoundationTotals(mean, load, TotalFoundationArea, weight, rpx, rpy);
    const double area = TotalFoundationArea, allowable = Model.SoilStress;
    write(LangText("Temel alanı= ", "Foundation area=") + FormatNum(area, "###0.#") + "m²" +
              LangText("  Toplam temel gelen yük =", "  Total loads on to foundation =") +
              FormatNum(f * load, "#####0") + o.ForceUnitText,
          1, 0);
    write(LangText("Efektif zemin gerilmesi  Gzef= ", "Effective soil stress  Gzef=   ") + FormatNum(f * load, "#####0") +
              " / " + FormatNum(area, "###0.#") + " = " + FormatNum(f * mean, "###0.##") + o.StressUnitText,
          static_cast<float>(allowable) < mean ? 4 : 3, 0);
    // An empty advice still moves y on by 15, which leaves a blank line before the sliding check.
    write(FoundationStressAdvice(allowable, mean, largest, (kinds & 1) != 0), 4, 0);

    // 15. The sliding check.
    const model::SeismicResultsState& seismic = model::SeismicResults;
    double vx = 0, vy = 0;
    // The base shear in each direction is the sum of the design forces over the diaphragms, with
    // the index held to 1111.
    for (int d = 1; d <= seismic.DiaphragmCount && d <= 1111; ++d) vx += seismic.DesignForceX[d], vy += seismic.DesignForceY[d];
    const FoundationSlidingCheck s = SlidingCheckOfFoundations(vx, vy, weight, rpx, rpy, model::BuildingClass.MasonryClass);
    if (s.Made) {
        write(s.Line1, 1, 1);
        write(s.Line2, 1, 1);
    }

    // 16. The mat analysis files.
    const bool feaOption = model::NamedSettingWhole("MatFeaOption") == 1;
    // Sets the flag when all three files exist but does not clear it when one is absent.
    if (feaOption && rt::FileExists(base + ".MAT0") && rt::FileExists(base + ".RAD") && rt::FileExists(base + ".SO1"))
        model::ResultFiles.RaftFeaResults = 1;

    // 17. The button of the mat analysis programs.
    if (((feaOption && kinds != 0) || kinds == 4) && model::ResultFiles.RaftFeaResults == 1) {
        const std::string name = ProjectStem();
        const std::string path = model::Paths.DataFolder + "/" + name;
        w.Button1.SetCaption(LangText("TEMELLER MAT FEA ANALIZLE YAPILMISTIR. -", "FOUNDATION RESOLVED MAT FEA ANALYSIS. - ") +
                             name + ".RAD");
        w.Button1.Move(9, 157, 475, w.Button1.Height());
        w.RaftBasePath = path;
        w.Button1.SetVisible(true);
        // The flag alone does not prove that the files are under this path, so the button stays
        // visible but is disabled when either is absent.
        if (!rt::FileExists(path + ".RAD") || !rt::FileExists(path + ".SO1")) w.Button1.SetEnabled(false);
        // Leaves here so that the block below cannot replace the caption and empty RaftBasePath.
        return;
    }
    if (feaOption && kinds != 0) {
        w.Button1.SetCaption(LangText("MAT TEMEL FEA ANALIZI", "MAT FOUNDATION FEA ANALYSIS"));
        w.Button1.Move(9, 157, 475, w.Button1.Height());
        w.RaftBasePath.clear();
        w.Button1.SetVisible(true);
    }
}

}  // namespace virmon
