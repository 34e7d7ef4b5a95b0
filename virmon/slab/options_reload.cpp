/*
 * Compares the options in force with a copy kept earlier and starts the work their change calls
 * for. SnapshotOptions has to run before the options are edited and ReloadOptions after; both
 * share OptionsSnapshot, whose stored values ReloadOptions leaves untouched. ReloadOptions goes
 * through the table in Rows, turns differences into a redesign mask, a re-analysis kind and a
 * shear-check flag, and then follows one path: a new frame analysis, a redesign, or just the shear
 * checks. The report summary and the storey pictures are dealt with on the way, whichever path
 * follows.
 */
#include "virmon/slab/options_reload.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/commands/hand_over.h"
#include "virmon/design/check_passes.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_services.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/startup/startup_state.h"
#include "virmon/view3d/view3d_services.h"

namespace virmon {

OptionsSnapshotState OptionsSnapshot;

namespace {

// What a changed option calls for. The mask bits are 1 slabs, 2 beams, 4 columns and 8
// foundations, so 6 and 10 are sums of these; bit 16 is set just by a mask of 31.
enum Effect {
    Everything,      // mask 31, bar table read again
    Slabs,           // mask | 1
    Beams,           // | 2
    Columns,         // | 4
    BeamsColumns,    // | 6
    Foundations,     // | 8
    BeamsFoundations,// | 10
    Reanalysis,      // frame analysis
    ReanalysisBit,   // frame analysis with "12", bit 0 of the value
    ShearChecks,
    StoreyPictures,  // bit 0
    Summary,
    BeamBit0,        // bit 0 of the value: beams
    FoundationBit1,  // bit 1 of the value: foundations
};

struct Row {
    int line;
    std::vector<int> values;
    Effect effect;
};

std::vector<int> Range(int a, int b) {
    std::vector<int> v;
    for (int k = a; k <= b; ++k) v.push_back(k);
    return v;
}

// Built once, at the first call. An option may stand in more than one row, as 17.9 does for beams
// and for foundations. Row order matters for the re-analysis kinds: ReanalysisBit stands after the
// Reanalysis rows so that its 2 replaces their 1.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r = {
            {2, {2, 3}, Everything}, {20, {2}, Everything}, {25, {7}, Everything},
            {9, {1, 2, 3, 4, 5, 6, 7, 8, 11}, Slabs}, {21, {1, 2, 3}, Slabs}, {29, {6, 7, 8}, Slabs},
            {30, {5, 7}, Slabs}, {32, {5, 6}, Slabs}, {36, {1, 2}, Slabs},
            {6, {1}, Beams}, {8, {7, 9}, Beams}, {10, Range(1, 11), Beams}, {11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}, Beams},
            {17, {7}, Beams}, {20, {1}, Beams}, {21, {4}, Beams}, {26, {4}, Beams}, {29, {1}, Beams},
            {30, {8, 9}, Beams}, {31, {2, 4}, Beams}, {17, {9}, BeamBit0},
            {8, {3, 4, 6}, Columns}, {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15}, Columns},
            {13, Range(4, 12), Columns}, {20, {5, 6}, Columns}, {22, {1}, Columns}, {25, {2, 3}, Columns},
            {29, {3}, Columns}, {32, {4, 8}, Columns}, {33, {6}, Columns}, {34, {8}, Columns},
            {8, {8}, BeamsColumns},
            {6, {3}, Foundations}, {14, {1, 2, 3, 4, 5, 6, 7, 10}, Foundations}, {15, Range(3, 7), Foundations},
            {21, {5}, Foundations}, {29, {2}, Foundations}, {17, {9}, FoundationBit1},
            {17, {10, 11, 12}, BeamsFoundations},
            {13, {1, 2, 3}, Reanalysis}, {29, {5}, Reanalysis}, {33, {10}, ReanalysisBit},
            {30, {3, 4, 10}, ShearChecks}, {32, {7}, StoreyPictures}, {34, {9}, Summary},
        };
        return r;
    }();
    return rows;
}

// CLng rounds to the nearest whole number, halves to the even one, so the bit tests work on 3 for
// a stored 2.9999.
std::int32_t Whole(double v) { return rt::CLng(v); }

const char* SeismicCodeName(int index) {
    static const char* const Names[] = {"TDY75 CODE",   "TDY97 CODE",    "EUROCODE",      "UBC97 CODE",
                                        "SNIP CODE",    "TDY2007 CODE",  "TBDY2018 CODE", "IRAN2018 CODE",
                                        "IBC2015 CODE", "ASCE7 CODE"};
    return index >= 0 && index <= 9 ? Names[index] : "";
}

void Or(std::int32_t bits) { OptionsSnapshot.Mask |= bits; }

void DeleteStoreyPictures() {
    const std::string& base = model::Paths.ProjectBasePath;
    // Files are numbered from 1, and a storey without a picture is passed over.
    for (int n = 1; n <= model::Model.StoreyCount; ++n) {
        const std::string path = base + "_Kat" + std::to_string(n) + ".SGL";
        if (rt::FileExists(path)) std::remove(path.c_str());
    }
}

// Option L.k as compared: 12.11 by the working value the reader derives.
double Compared(int line, int k) {
    if (line == 12 && k == 11) return model::Options.EffectiveD;
    return model::Options.Value[line][k];
}

// The project's bar table read again, each bar raised to the first available
// diameter (line 27, in its order) not smaller than it. Without a bar file of
// its own the project keeps the table the start-up reader gives it.
void ReReadBarTable() {
    const std::string path = model::Paths.ProjectBasePath + ".BAR";
    if (!rt::FileExists(path)) {
        model::LoadBarTables();
        return;
    }
    model::BarLibraryState& b = model::BarLibraries;
    const auto& v = model::Options.Value;
    // Cleared beforehand because a file that ends early leaves the later places unread.
    for (int g = 1; g <= 4; ++g)
        for (int k = 1; k <= 13; ++k) b.BarTable[g][k] = 0;
    constexpr int BarFile = 29;
    rt::Open(BarFile, path, rt::OpenMode::Input);
    bool ended = false;
    for (int g = 1; g <= 4; ++g) {
        // Reset even after the file has ended, so a group it does not reach counts no bars.
        b.BarGroupCount[g] = 0;
        for (int k = 1; k <= 13 && !ended; ++k) {
            if (rt::Eof(BarFile)) {
                ended = true;
                break;
            }
            float d = 0;
            rt::Input(BarFile, d);
            if (d > 0) {
                for (int j = 1; j <= 13; ++j)
                    if (static_cast<float>(v[27][j]) >= d) {
                        d = static_cast<float>(v[27][j]);
                        break;
                    }
                ++b.BarGroupCount[g];
            }
            b.BarTable[g][k] = d;
        }
    }
    rt::Close(BarFile);
}

}  // namespace

// Values are kept in single precision, and ReloadOptions casts the current ones the same way
// before comparing; a double such as 0.1 would otherwise differ from its own copy.
void SnapshotOptions() {
    OptionsSnapshotState& s = OptionsSnapshot;
    const auto& v = model::Options.Value;
    for (int l = 1; l <= 36; ++l)
        for (int k = 1; k <= 15; ++k) s.Value[l][k] = static_cast<float>(v[l][k]);
    // Replaces the value the loop has just stored, because ReloadOptions also reads 12.11 through
    // Compared.
    s.Value[12][11] = static_cast<float>(Compared(12, 11));
    for (int k = 1; k <= 13; ++k) s.Bars[k] = static_cast<float>(v[27][k]);
}

void ReloadOptions() {
    OptionsSnapshotState& s = OptionsSnapshot;
    const auto& v = model::Options.Value;
    const std::string& base = model::Paths.ProjectBasePath;
    // 1: the report summary is made anew when asked for.
    if (rt::FileExists(base + ".DRP")) std::remove((base + ".DRP").c_str());
    // 2, 3: the codes in force.
    ZovMain* w = MainWindow();
    if (w) w->StatusBar1.Panels(2).SetText(SeismicCodeName(model::Options.SeismicCodeIndex()));
    static const char* const Codes[] = {"TS500t", "TS500e", "EUROCODE", "ACI 318", "SNIP", "British Code"};
    const int code = model::Options.DesignCodeIndex();
    if (code >= 0 && code <= 5) s.DesignCodeCaption = Codes[code];
    s.DesignCodeCaption = "DesignCode:" + s.DesignCodeCaption;
    if (w) w->StatusBar1.Panels(5).SetText(s.DesignCodeCaption);
    // 4: option by option; the start mode holds the redesign mask.
    Startup.StartMode = 0;
    s.Mask = 0;
    s.Reanalysis = 0;
    s.ShearChecks = false;
    bool summary = false;
    for (const Row& r : Rows())
        for (int k : r.values) {
            const float before = s.Value[r.line][k];
            const double now = Compared(r.line, k);
            const bool changed = before != static_cast<float>(now);
            const std::int32_t bitsBefore = Whole(before), bitsNow = Whole(now);
            switch (r.effect) {
                // Other rows can add no bit that 31 lacks, so the order of rows does not affect
                // the mask.
                case Everything: if (changed) s.Mask = 31; break;
                case Slabs: if (changed) Or(1); break;
                case Beams:
                    if (changed && !(r.line == 28 && model::Model.ZoneCoefficient <= 0)) Or(2);
                    break;
                case Columns: if (changed) Or(4); break;
                case BeamsColumns: if (changed) Or(6); break;
                case Foundations: if (changed) Or(8); break;
                case BeamsFoundations: if (changed) Or(10); break;
                // A change of 17.9 from 1 to 3 leaves bit 0 alone and sets bit 1, so foundations
                // are redesigned and beams are not.
                case BeamBit0: if ((bitsBefore & 1) != (bitsNow & 1)) Or(2); break;
                case FoundationBit1: if ((bitsBefore & 2) != (bitsNow & 2)) Or(8); break;
                case Reanalysis:
                    if (changed && !(r.line == 29 && model::RetrofitProject(model::Model) == 1)) s.Reanalysis = 1;
                    break;
                case ReanalysisBit:
                    if (changed && (bitsBefore & 1) != (bitsNow & 1)) s.Reanalysis = 2;
                    break;
                case ShearChecks:
                    if (!changed) break;
                    // The checks run in step 7, after the whole table has been read. For 30.3 the
                    // option code is brought up to date here: a value of 1 with mode 1 gives 3.
                    s.ShearChecks = true;
                    // The column shear checks read this option together with
                    // the analysis mode of the seismic results.
                    if (r.line == 30 && k == 3)
                        model::Options.SeismicOptionCode =
                            static_cast<std::int32_t>(std::trunc(now)) + 2 * model::SeismicResults.SeismicModeValue;
                    break;
                case StoreyPictures: if ((bitsBefore & 1) != (bitsNow & 1)) DeleteStoreyPictures(); break;
                case Summary: summary = summary || changed; break;
            }
        }
    // Line 28 value 1 counts for beams only with an earthquake design.
    if (s.Value[28][1] != static_cast<float>(v[28][1]) && model::Model.ZoneCoefficient > 0) Or(2);
    // 5: a new report summary.
    if (summary) {
        if (rt::FileExists(base + ".DRP")) std::remove((base + ".DRP").c_str());
        BuildReportSummary();
    }
    // 6: the bar diameters.
    for (int k = 1; k <= 13; ++k)
        if (s.Bars[k] != static_cast<float>(v[27][k])) s.Mask = 31;
    // 7: only the shear checks.
    if (s.Mask + s.Reanalysis == 0) {
        // Nothing is left to do unless a shear option changed. When a redesign or a new analysis
        // is due, these two checks are not called from here.
        if (!s.ShearChecks) return;
        if (w) {
            w->Label1.Move(40, 30);
            w->Label1.SetVisible(true);
            w->SCRLabel1.Move(40, 50);
            w->SCRLabel1.SetVisible(true);
        }
        CheckColumnShear(0);
        CheckPanelShear(0);
        if (w) {
            w->Label1.SetVisible(false);
            w->SCRLabel1.SetVisible(false);
        }
        return;
    }
    // 8: the bar table read again.
    if (s.Mask == 31) {
        // Needs the full 31: changes for slabs, beams, columns and foundations together give 15
        // and keep the bar table as it stands.
        ReReadBarTable();
        // The positions and default bars the redesign picks from the table
        // follow the table as it is now read.
        model::ComputeFirstBarPositions();
        model::PickDefaultBars();
    }
    if (s.Reanalysis > 0) {
        // The viewer saves and ends only once the analysis program has started.
        std::vector<std::string> args;
        if (s.Reanalysis == 2) args.push_back("12");
        // A new analysis goes before a redesign: the return that follows leaves the mask unused
        // here.
        HandOver("VESKA4.EXE", args, 0);
        return;
    }
    // The mask is handed on before DesignBuilding runs; the section checks and the plan come after
    // it so that they work on the new design.
    Startup.StartMode = s.Mask;
    DesignRuns.RedesignMask = s.Mask;
    DesignBuilding(0);
    CheckAllMemberSections(0);
    DrawStoreyPlan(model::Model.CurrentStorey);
    // The 3D view keeps the setting as its switch changes it.
    if (View3D.Visible && View3D.InsufficientMode) RebuildSceneLists();
}

}  // namespace virmon
