#include "virmon/displacements/frame_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "common/ui/result_surface.h"
#include "model/geometry/column_outline.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/beam/beam_existing_lines.h"
#include "virmon/displacements/frame_member_drawings.h"
#include "virmon/displacements/time_history_files.h"
#include "virmon/mainwindow/dyn_zoom.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"
#include "virmon/pickers/combination_picker.h"
#include "virmon/pickers/construction_stage_files.h"
#include "virmon/pickers/mixed_combination.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/sheets/column_axis_points.h"
#include "virmon/sheets/polygon_fills.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

FrameDrawingState FrameDrawing;

gui::Picture* FramePicture() { return SheetHost.ResultPictures[0]; }

gui::Color FramePaletteColour(std::int32_t index) { return gui::QBColor(index & 15); }

std::string FrameTitleText(const FrameView& v, const FrameCaseChoice& c) {
    std::string title = ProjectStem(model::Paths.ProjectName) + common::LangText("  YAPISI -  ", " BUILDING-  ") +
                        FrameCaseTitle(c, TimeHistory.TimeHistoryStep * TimeHistory.TimeStep);
    if (c.Case >= 1)
        title += common::LangText("  MOMENT DIYAGRAMI", "    MOMENT DIAGRAM") + model::Options.MomentUnitText;
    title += "      (" + rt::Str(static_cast<double>(v.Axis)) + (v.Direction == 1 ? "x" : "y") +
             common::LangText(" aksi)", " axis)");
    return title;
}

void AddFrameLabel(const std::string& text, double x, double y, std::int32_t colour, double size) {
    const gui::Picture* p = FramePicture();
    if (!p) return;
    const std::int32_t lx = rt::CLng(x), ly = rt::CLng(y);
    if (lx < -49 || lx >= p->PixelWidth() || ly < 1 || ly >= p->PixelHeight()) return;
    AddDiagramLabel(text, x, y, colour, size);
}

std::string FrameValueLabel(const std::string& word, double value) {
    return word + common::FormatNum(value * model::Options.ForceUnitFactor, "####0.##");
}

namespace {

using model::Model;
using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using FR = model::FoundationRecord;
using common::LineValue;
using gui::RGB;

constexpr double WallLength = 1.3;
// The case of the current time-history step; the mode shapes (25 and up) are not drawn.
constexpr std::int32_t TimeHistoryFrameCase = 50;  // m along the axis: a section this long is drawn as a wall

double Along(std::int32_t direction, double x, double y) { return direction == 1 ? y : x; }

std::int32_t AxisIdOf(std::int32_t direction, std::int32_t axis) { return axis + (direction == 1 ? 1000 : 2000); }

std::int32_t Round(double v) { return static_cast<std::int32_t>(rt::RoundEven(v)); }

std::int32_t TopStorey() { return std::max<std::int32_t>(0, Model.StoreyCount); }

// Storey levels 0..N from the storey table and the level above the top
// storey at N + 1, in the drawing's own list.
void LoadLevels() {
    const std::int32_t N = TopStorey();
    std::vector<double>& l = FrameDrawing.Levels;
    l.assign(static_cast<std::size_t>(N) + 2, 0.0);
    for (std::int32_t k = 0; k <= N; ++k) l[static_cast<std::size_t>(k)] = Model.StoreyTable[k].Level;
    l[static_cast<std::size_t>(N) + 1] = N >= 1 ? 2 * l[static_cast<std::size_t>(N)] - l[static_cast<std::size_t>(N) - 1]
                                                : l[static_cast<std::size_t>(N)];
}

double Level(std::int32_t k) {
    const std::vector<double>& l = FrameDrawing.Levels;
    if (l.empty()) return 0;
    return l[static_cast<std::size_t>(std::clamp<std::int32_t>(k, 0, static_cast<std::int32_t>(l.size()) - 1))];
}

// A beam of the masonry type (its material set of kind 6) is a line drawn
// without depth: its panel keeps its base, and its panel band has no lever.
bool DrawnWithoutDepth(const model::BeamEntry& e) {
    return e.MaterialNumber <= 10 && Model.MaterialTable[e.MaterialNumber].SteelClass == 6.0f;
}

// The foot offset along the frame (m) of the lowest column of its node
// (the node-offset mark -1): the node's foot offset in Y on a first-family
// axis, in X on a second-family one; 0 for every other column.
double FootShift(std::int32_t column, std::int32_t direction) {
    if (column < 1 || column > 15001 || model::PreparedMembers.Columns[column].LowestOfNode != -1) return 0;
    const std::int32_t node = model::MemberInStorey(Model.ColumnTable[column].Number, Model.ColumnDivisor);
    if (node < 1 || node > 10001) return 0;
    const model::NodeEntry& n = Model.NodeTable[node];
    return (direction == 1 ? n.V10 : n.V9) / 1000.0;
}

// The construction stage chosen in the stage list.
std::int32_t StageNow() { return MainEvents.ConstructionStageStorey; }

double StoreyH7(std::int32_t k) { return 0.7 * (Level(k + 1) - Level(k)); }

double Ratio(double value, double h7) { return h7 == 0 ? 0 : value / h7; }

bool CrossAt(const LineValue& a, const LineValue& b, double& x, double& y) { return common::CrossLines(a, b, x, y); }

// The load case (record slot) of a combination term's case kind: G dead
// load, Q live load, S earth pressure, E the X earthquake, W the X wind,
// T the thermal effect.
std::int32_t CaseOfKind(std::int32_t kind) {
    static constexpr std::int32_t Slots[7] = {0, 1, 2, 8, 9, 13, 15};
    return kind >= 1 && kind <= 6 ? Slots[kind] : 0;
}

// The case the drawing shows and its choices.
FrameCaseChoice ChoiceFor(std::int32_t direction, std::int32_t caseIndex) {
    FrameCaseChoice c;
    c.Case = caseIndex;
    c.Direction = direction;
    c.TopStorey = TopStorey();
    if (model::NamedSettingWhole("FrameFactoredSpan") == 1) {
        c.DeadFactor = model::CodeTables.DesignDeadFactor;
        c.LiveFactor = model::CodeTables.DesignLiveFactor;
    }
    // Multiple combination: the number of used entries, then the entries.
    MixedTerms& t = MixedCombinationTerms;
    if (caseIndex == 1 && t[0][0] > 0) {
        std::int32_t used = 0;
        for (int n = 1; n <= 4; ++n)
            if (t[n][1] > 0) used = n;
        t[0][0] = static_cast<float>(used);
        c.ComboCount = used;
        c.ComboTitle = CombinationPicker.MixedLineChosen;
        for (int n = 1; n <= used; ++n) {
            c.ComboCase[static_cast<std::size_t>(n)] = CaseOfKind(rt::CLng(t[n][1]));
            c.ComboFactor[static_cast<std::size_t>(n)] = t[n][2];
        }
    }
    c.PerformanceMode = ExistingSheetFlagsOfProject().PerformanceMode >= 1;
    c.RemainingCapacity = CombinationPicker.MomentDisplayMode == 1;
    c.AnalysisSet = CombinationPicker.AnalysisSelection;
    c.BehaviourX = Model.BehaviourFactorX;
    c.BehaviourY = Model.BehaviourFactorY;
    return c;
}

// The nonlinear results follow every beam-table entry (the strips of the
// beamless slabs too) and every vertical member (the polygon columns too).
model::BeamRecord BeamRecordAt(std::int32_t row, bool secondSet) {
    BR r;
    rt::Get(model::BeamFileNo, secondSet ? model::SecondSetBeamRecord(Model, row) : row, r);
    return r;
}

model::VerticalMemberRecord ColumnRecordAt(std::int32_t row, bool secondSet) {
    VM r;
    rt::Get(model::ColumnFileNo, secondSet ? model::SecondSetColumnRecord(Model, row) : row, r);
    return r;
}

model::VerticalMemberRecord PanelRecordAt(std::int32_t p, const FrameCaseChoice& c) {
    VM r;
    const bool second = c.SecondSet() && c.Case >= 9 && c.Case <= 12 && rt::Files.IsOpen(model::Panel2FileNo);
    rt::Get(second ? model::Panel2FileNo : model::PanelFileNo, p, r);
    return r;
}

model::FoundationRecord FoundationRecordAt(std::int32_t k) {
    FR r;
    rt::Get(model::FoundationFileNo, k, r);
    return r;
}

model::MemberCapacityRecord ColumnCapacityAt(std::int32_t row) {
    model::MemberCapacityRecord r;
    if (rt::Files.IsOpen(model::CapacityColumnFileNo)) rt::Get(model::CapacityColumnFileNo, row, r);
    return r;
}

model::BeamEndCapacityRecord BeamCapacityAt(std::int32_t row) {
    model::BeamEndCapacityRecord r;
    if (rt::Files.IsOpen(model::CapacityBeamFileNo)) rt::Get(model::CapacityBeamFileNo, row, r);
    return r;
}

model::WallCapacityRecord WallCapacityAt(std::int32_t panel) {
    model::WallCapacityRecord r;
    if (rt::Files.IsOpen(model::CapacityWallFileNo)) rt::Get(model::CapacityWallFileNo, panel, r);
    return r;
}

// A continuous footing's span as a member along its line.
FrameLineMember FoundationLine(const model::FoundationRecord& r) {
    const std::int32_t i = r.Get(FR::FoundationNumber);
    if (i < 1 || i > 1001) return {};
    const model::ContinuousFootingEntry& e = model::foundationfields::Strip(i);
    return {model::foundationfields::StripAxis(e), model::foundationfields::StripStartAxis(e),
            model::foundationfields::StripEndAxis(e), model::foundationfields::StripWebOffset(e),
            model::foundationfields::StripWebWidth(e)};
}

// The plan length of a beam row between the crossings of its line with its end axes.
double SegmentLength(const model::BeamEntry& e) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const LineValue line = common::AxisLine(e.LineAxis);
    if (!CrossAt(line, common::AxisLine(e.StartAxis), x1, y1) || !CrossAt(line, common::AxisLine(e.EndAxis), x2, y2))
        return 0;
    return common::Hypot(x2 - x1, y2 - y1);
}

double SegmentShearSpan(std::int32_t row, const FrameCaseChoice& c) {
    if (c.Case < 1 || c.Case > 7) return 0;
    const BR r = BeamRecordAt(row, c.SecondSet());
    if (r.Get(BR::PanelRecord) >= 1) return 0;
    return ShearRuleSpanMoment(CaseValue(r, BR::LeftShear, c), CaseValue(r, BR::RightShear, c),
                               CaseValue(r, BR::LeftMoment, c), CaseValue(r, BR::RightMoment, c),
                               SegmentLength(Model.BeamTable[row]));
}

// The rows of the beam that row belongs to: consecutive rows of one member number.
void SegmentRange(std::int32_t row, std::int32_t& first, std::int32_t& last) {
    const std::int32_t number = Model.BeamTable[row].Number;
    first = last = row;
    while (first > 1 && Model.BeamTable[first - 1].Number == number) --first;
    while (last < Model.BeamCount && Model.BeamTable[last + 1].Number == number) ++last;
}

// Cases 21..24: the beam's capacity line over its segments, the lengths
// before and after this segment summed over the segments there.
EndPair BeamCapacityValues(std::int32_t row, const model::BeamRecord& r, const FrameCaseChoice& c) {
    const std::int32_t k = c.CapacityDirection();
    if (k == 0) return {};
    std::int32_t first = 0, last = 0;
    SegmentRange(row, first, last);
    double before = 0, after = 0;
    for (std::int32_t s = first; s < row; ++s) before += SegmentLength(Model.BeamTable[s]);
    for (std::int32_t s = row + 1; s <= last; ++s) after += SegmentLength(Model.BeamTable[s]);
    using CR = model::BeamEndCapacityRecord;
    const double start = BeamCapacityAt(first).Get(model::CapacityValue(CR::CapacityMomentLeft, k));
    const double end = BeamCapacityAt(last).Get(model::CapacityValue(CR::CapacityMomentRight, k));
    return BeamCapacityMoments(start, end, before, SegmentLength(Model.BeamTable[row]), after, r, c);
}

// The largest absolute end moment of cases 21 and 22 of a record's pair of arrays.
template <typename R>
double LargestLateEnd(const R& r, model::CaseArray a, model::CaseArray b) {
    double m = 0;
    for (int slot = 21; slot <= 22; ++slot)
        m = std::max({m, std::fabs(static_cast<double>(r.Get(a, slot))), std::fabs(static_cast<double>(r.Get(b, slot)))});
    return m;
}

bool JoinedBeam(std::int32_t row, const model::BeamRecord& r) {
    const std::int32_t number = Model.BeamTable[row].Number;
    auto same = [&](std::int32_t other) {
        return other >= 1 && other <= Model.BeamCount && Model.BeamTable[other].Number == number;
    };
    if (r.Get(BR::StartColumn) == 0 && same(r.Get(BR::PreviousSpan))) return true;
    if (r.Get(BR::EndColumn) == 0 && same(r.Get(BR::NextSpan))) return true;
    return r.Get(BR::PanelRecord) >= 1;
}

// The beam's span moment for the case (draw or measure rules) and the
// largest shear-rule span moment over its segments.
double BeamSpanValue(std::int32_t row, const model::BeamRecord& r, std::int32_t storey, const FrameCaseChoice& c,
                     bool measure, double& beamMax) {
    std::int32_t first = 0, last = 0;
    SegmentRange(row, first, last);
    beamMax = 0;
    for (std::int32_t s = first; s <= last; ++s) beamMax = std::max(beamMax, SegmentShearSpan(s, c));
    if (JoinedBeam(row, r)) return SegmentShearSpan(row, c);
    return DesignSpanMoment(r, storey, c, measure);
}

// The moment ratio's share of one beam (and of its panel).
double BeamRatio(std::int32_t row, std::int32_t storey, const FrameCaseChoice& c) {
    const bool plane1 = c.Direction == 2;
    if (c.Case >= 21 && c.Case <= 24) {
        const EndPair m = BeamCapacityValues(row, BeamRecordAt(row, c.SecondSet()), c);
        const double h7 = StoreyH7(storey);
        return std::max(Ratio(std::fabs(m.I), h7), Ratio(std::fabs(m.J), h7));
    }
    if (c.Case == 50) {
        // The time-history step's size estimate from the record's late slots.
        const BR r = BeamRecordAt(row, true);
        double best = TimeHistoryRatio(LargestLateEnd(r, BR::LeftMoment, BR::RightMoment), StoreyH7(storey), c);
        const std::int32_t p = BeamRecordAt(row, false).Get(BR::PanelRecord);
        if (p >= 1) {
            const VM w = PanelRecordAt(p, c);
            const double ph7 = 0.7 * (Level(storey + 1) - Level(w.Get(VM::BottomStorey) + 1));
            best = std::max(best, TimeHistoryRatio(LargestLateEnd(w, plane1 ? VM::BottomMomentX : VM::BottomMomentY,
                                                                  plane1 ? VM::TopMomentX : VM::TopMomentY),
                                                   ph7, c));
        }
        return best;
    }
    if (c.Case < 1 || c.Case > 20) return 0;
    FrameCaseChoice slot = c;
    if (c.Case == 16) slot.Case = 1, slot.ComboCount = 0;
    const BR r = BeamRecordAt(row, c.SecondSet());
    const double h7 = StoreyH7(storey);
    const EndPair m = BeamCaseMoments(r, slot);
    double best = std::max(Ratio(std::fabs(m.I), h7), Ratio(std::fabs(m.J), h7));
    double beamMax = 0;
    best = std::max(best, Ratio(BeamSpanValue(row, r, storey, slot, true, beamMax), h7));
    const std::int32_t p = r.Get(BR::PanelRecord);
    if (p >= 1) {
        const VM w = PanelRecordAt(p, slot);
        const double ph7 = 0.7 * (Level(storey + 1) - Level(w.Get(VM::BottomStorey) + 1));
        best = std::max(best, Ratio(std::fabs(CaseValue(w, plane1 ? VM::BottomMomentX : VM::BottomMomentY, slot)), ph7));
        best = std::max(best, Ratio(std::fabs(CaseValue(w, plane1 ? VM::TopMomentX : VM::TopMomentY, slot)), ph7));
    }
    return best;
}

double ColumnRatio(std::int32_t row, std::int32_t storey, const FrameCaseChoice& c) {
    if (c.Case >= 21 && c.Case <= 24) {
        const EndPair m = ColumnCapacityEnds(ColumnCapacityAt(row), ColumnRecordAt(row, c.SecondSet()), c);
        const double h7 = StoreyH7(storey);
        return std::max(Ratio(std::fabs(m.I), h7), Ratio(std::fabs(m.J), h7));
    }
    if (c.Case == 50) {
        const bool plane1 = c.Direction == 2;
        const VM r = ColumnRecordAt(row, false);
        return TimeHistoryRatio(LargestLateEnd(r, plane1 ? VM::BottomMomentX : VM::BottomMomentY,
                                               plane1 ? VM::TopMomentX : VM::TopMomentY),
                                StoreyH7(storey), c);
    }
    if (c.Case < 1 || c.Case > 20) return 0;
    FrameCaseChoice slot = c;
    if (c.Case == 16) slot.Case = 1, slot.ComboCount = 0;
    const VM r = ColumnRecordAt(row, c.SecondSet());
    const double h7 = StoreyH7(storey);
    const bool plane1 = c.Direction == 2;
    return std::max(Ratio(std::fabs(CaseValue(r, plane1 ? VM::BottomMomentX : VM::BottomMomentY, slot)), h7),
                    Ratio(std::fabs(CaseValue(r, plane1 ? VM::TopMomentX : VM::TopMomentY, slot)), h7));
}

// The frame's fit is made for the overview window: the ratio of the main
// plan picture's width to the overview picture's.
double OverviewRatio() {
    const gui::Picture* plan = SheetHost.PlanPicture;
    const double overview = ZoomOverviewWindow().SCR.Surface().PixelWidth();
    if (!plan || overview <= 0) return 1;
    return plan->PixelWidth() / overview;
}

void MeasurePass(FrameView& v, const FrameCaseChoice& c) {
    FrameDrawingState& f = FrameDrawing;
    const std::int32_t axisId = AxisIdOf(v.Direction, v.Axis);
    v.XMin = 100;
    v.XMax = -100;
    v.MomentRatio = 0;
    double top = -1000;
    f.FoundationRatio = 0;
    f.FoundationHogging = 0;
    f.Beams.clear();
    f.Columns.clear();
    for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
        double s1 = 0, s2 = 0;
        if (!BeamOnFrameAxis(b, axisId, v.Direction, s1, s2)) continue;
        const model::BeamEntry& e = Model.BeamTable[b];
        const std::int32_t k = model::MemberStorey(e.Number, Model.BeamDivisor);
        top = std::max({top, Level(k) + e.StartLevel / 100.0, Level(k) + e.EndLevel / 100.0});
        v.MomentRatio = std::max(v.MomentRatio, BeamRatio(b, k, c));
        v.XMin = std::min({v.XMin, s1, s2});
        v.XMax = std::max({v.XMax, s1, s2});
        f.Beams.push_back({b, s1, s2});
    }
    // Every column, the polygon sections after the ordinary ones included.
    f.ColumnOnAxis.assign(static_cast<std::size_t>(std::max(0, Model.ColumnTotal)) + 1, 0);
    for (std::int32_t col = 1; col <= Model.ColumnTotal; ++col) {
        double s1 = 0, s2 = 0;
        if (!ColumnOnFrameAxis(col, axisId, v.Direction, s1, s2)) continue;
        f.ColumnOnAxis[static_cast<std::size_t>(col)] = 1;
        const std::int32_t k = model::MemberStorey(Model.ColumnTable[col].Number, Model.ColumnDivisor);
        top = std::max(top, static_cast<double>(Model.ColumnTable[col].V22));
        v.MomentRatio = std::max(v.MomentRatio, ColumnRatio(col, k, c));
        // A shifted foot widens the side it leans to.
        double lo = std::min(s1, s2), hi = std::max(s1, s2);
        const double shift = FootShift(col, v.Direction);
        if (shift > 0) hi += shift;
        else lo += shift;
        v.XMin = std::min(v.XMin, lo);
        v.XMax = std::max(v.XMax, hi);
        f.Columns.push_back({col, s1, s2});
    }
    // Foundation beams: the continuous footings' spans, tested as values.
    f.Foundations.clear();
    if (rt::Files.IsOpen(model::FoundationFileNo)) {
        const double h7 = 0.7 * Level(1);
        for (std::int32_t k = 1; k <= model::ResultFiles.FoundationRecordCount; ++k) {
            const FR r = FoundationRecordAt(k);
            if (r.Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
            double s1 = 0, s2 = 0;
            if (!LineMemberOnFrameAxis(FoundationLine(r), axisId, v.Direction, s1, s2)) continue;
            f.Foundations.push_back(k);
            if (c.Case >= 1 && c.Case <= 16) {
                const double Mi = CaseValue(r, FR::FoundationValue1, c), Mj = CaseValue(r, FR::FoundationValue2, c);
                f.FoundationRatio = std::max({f.FoundationRatio, Ratio(std::fabs(Mi), h7), Ratio(std::fabs(Mj), h7)});
                f.FoundationHogging = std::max({f.FoundationHogging, -Mi, Mj});
            }
            v.XMin = std::min({v.XMin, s1, s2});
            v.XMax = std::max({v.XMax, s1, s2});
        }
    }
    const std::int32_t N = TopStorey();
    v.Height = top + (Level(N) - Level(N - 1)) / 2;
    if (f.FoundationHogging > 0) v.Height += Level(1);
    const double width = v.XMax - v.XMin;
    // No member on the axis leaves nothing to fit (and no negative scale).
    if (v.Height <= 0 || width <= 0) return;
    const gui::Picture* p = FramePicture();
    const double W = p ? p->PixelWidth() : 0, H = p ? p->PixelHeight() : 0;
    v.Scale = (W - 100) / width;
    if (v.Scale * v.Height > H - 80) v.Scale = (H - 80) / v.Height;
    v.OffsetX = ((W - 20) - v.Scale * width) / 2 - v.Scale * v.XMin;
    v.OffsetY = ((H - 40) - v.Scale * v.Height) / 2;
    if (f.FoundationHogging > 0) v.OffsetY -= v.Scale * Level(1);
    const double r = OverviewRatio();
    v.Scale /= r;
    v.OffsetX /= r;
    v.OffsetY /= r;
}

struct Pixels {
    const FrameView& v;
    double X(double s) const { return v.OffsetX + v.Scale * s; }
    double Y(double z) const { return v.OffsetY + v.Scale * (v.Height - z); }
};

void FrameLine(gui::Picture& p, double x1, double y1, double x2, double y2, gui::Color colour) {
    const double w = p.PixelWidth(), h = p.PixelHeight();
    if ((x1 < 0 && x2 < 0) || (x1 > w && x2 > w) || (y1 < 0 && y2 < 0) || (y1 > h && y2 > h)) return;
    p.SetForeColor(colour);
    p.MoveToEx(Round(x1), Round(y1));
    p.LineTo(Round(x2), Round(y2));
}

void DrawTitle(const FrameView& v, const FrameCaseChoice& c, gui::Picture& p) {
    const bool white = p.BackColor() == RGB(255, 255, 255);
    p.SetForeColor(common::ColorCode(white ? 4 : 14));
    TextOutFont(FrameTitleText(v, c), 5, 2, 0);
}

// One end of a wall panel's outline: the beam's end level over the panel's
// base, or the end column's own top and bottom levels, at the crossing of the
// beam line with the end axis (with an end column, the axis of its node that
// stands more across the beam line).
struct PanelOutlineEnd {
    double Top = 0, Bottom = 0, S = 0;
};

PanelOutlineEnd PanelEndOf(const model::BeamEntry& e, std::int32_t column, std::int32_t endAxis, double top,
                           double base, double s, std::int32_t direction) {
    PanelOutlineEnd end{top, base, s};
    std::int32_t axis = endAxis;
    if (column >= 1 && column <= Model.ColumnTotal) {
        const model::ColumnEntry& c = Model.ColumnTable[column];
        end.Top = c.V22;
        end.Bottom = c.V23;
        const std::int32_t node = model::MemberInStorey(c.Number, Model.ColumnDivisor);
        if (node >= 1 && node <= 10001) {
            const model::NodeEntry& n = Model.NodeTable[node];
            axis = common::AngleDeg(n.XAxisId, e.LineAxis) >= common::AngleDeg(n.YAxisId, e.LineAxis) ? n.XAxisId
                                                                                                      : n.YAxisId;
        }
    }
    double x = 0, y = 0;
    if (axis >= 1001 && axis <= 3000 && e.LineAxis >= 1001 && e.LineAxis <= 3000 &&
        CrossAt(common::AxisLine(e.LineAxis), common::AxisLine(axis), x, y))
        end.S = Along(direction, x, y);
    // The bottom never above the beam's underside at that end (a beam drawn
    // without depth keeps the panel's base).
    if (!DrawnWithoutDepth(e)) end.Bottom = std::min(end.Bottom, end.Top - e.Depth / 100.0);
    return end;
}

// The wall panels the frame's beams carry: outlined from the panel's base
// (or the end columns' bottoms) to the beam's top (the beam's depth at least).
// Only a beam shown with its analysis results (the plan's result flag) is
// looked at: its record names the panel.
void DrawPanelOutlines(const FrameView& v, const FrameCaseChoice& c) {
    const Pixels px{v};
    for (const FrameBeam& fb : FrameDrawing.Beams) {
        if (PlanMembers.Beams[fb.Row].ResultFlag == 0) continue;
        const model::BeamEntry& e = Model.BeamTable[fb.Row];
        const std::int32_t k = model::MemberStorey(e.Number, Model.BeamDivisor);
        if (c.Case == 16 && k > StageNow()) continue;
        const BR r = BeamRecordAt(fb.Row, false);
        const std::int32_t panel = r.Get(BR::PanelRecord);
        if (panel < 1) continue;
        const VM w = PanelRecordAt(panel, c);
        const double base = Level(w.Get(VM::BottomStorey));
        const PanelOutlineEnd L = PanelEndOf(e, r.Get(BR::StartColumn), e.StartAxis, Level(k) + e.StartLevel / 100.0,
                                             base, fb.S1, v.Direction);
        const PanelOutlineEnd R = PanelEndOf(e, r.Get(BR::EndColumn), e.EndAxis, Level(k) + e.EndLevel / 100.0, base,
                                             fb.S2, v.Direction);
        auto& pts = Sheets.ScreenPoints;
        pts[0] = {Round(px.X(L.S)), Round(px.Y(L.Top))};
        pts[1] = {Round(px.X(L.S)), Round(px.Y(L.Bottom))};
        pts[2] = {Round(px.X(R.S)), Round(px.Y(R.Bottom))};
        pts[3] = {Round(px.X(R.S)), Round(px.Y(R.Top))};
        if (DrawnWithoutDepth(e)) FillResultPolygon(4, 7, 8);
        else FillResultPolygon(4, 9, 1);
    }
}

// The outlines of the walls along the axis (sections 1.3 m or longer).
// Their top and bottom are the column's own levels; in the construction-stage
// case only the storeys built by the stage are drawn.
void DrawWallOutlines(const FrameView& v, const FrameCaseChoice& c, gui::Picture& p) {
    const Pixels px{v};
    for (const FrameColumn& fc : FrameDrawing.Columns) {
        if (std::fabs(fc.S2 - fc.S1) < WallLength) continue;
        const model::ColumnEntry& e = Model.ColumnTable[fc.Row];
        const std::int32_t k = model::MemberStorey(e.Number, Model.ColumnDivisor);
        if (c.Case == 16 && k > StageNow()) continue;
        const double left = std::min(fc.S1, fc.S2), right = std::max(fc.S1, fc.S2);
        const std::int32_t x1 = Round(px.X(left)), x2 = Round(px.X(right));
        const std::int32_t y1 = Round(px.Y(e.V22)), y2 = Round(px.Y(e.V23));
        if (model::PreparedMembers.Columns[fc.Row].LowestOfNode != -1) {
            p.FillRect({x1, y1, x2, y2}, gui::Brush::MakeSolid(RGB(48, 48, 48)));
            p.FrameRect({x1, y1, x2, y2}, gui::Brush::MakeSolid(RGB(128, 64, 64)));
            continue;
        }
        // The lowest wall of its node: the foot offset moves its bottom.
        const std::int32_t shift = Round(FootShift(fc.Row, v.Direction) * v.Scale);
        const gui::PointApi corners[4] = {{x1, y1}, {x2, y1}, {x2 + shift, y2}, {x1 + shift, y2}};
        p.SetDrawMode(15);
        p.SetFillStyle(0);
        p.SetFillColor(RGB(48, 48, 48));
        p.SetForeColor(RGB(128, 64, 64));
        p.Polygon(corners, 4);
        p.SetFillStyle(1);
        p.SetDrawMode(13);
        p.SetFillColor(0);
        p.SetForeColor(0);
    }
}

// The value lines of a column or panel at the time-history step.
void StepLabels(const model::MemberForceRecord& t, double x, double y, std::int32_t colour, double s) {
    using F = model::MemberForceRecord;
    AddFrameLabel(FrameValueLabel("N =", t.Get(F::Force(1))), x, y, colour, s);
    AddFrameLabel(FrameValueLabel("Tx=", t.Get(F::Force(6))), x, y + 1.2 * s, colour, s);
    AddFrameLabel(FrameValueLabel("Ty=", t.Get(F::Force(7))), x, y + 2.4 * s, colour, s);
}

void BeamPass(const FrameView& v, const FrameCaseChoice& c, gui::Picture& p, std::int32_t cF, double s) {
    FrameDrawingState& f = FrameDrawing;
    const Pixels px{v};
    const bool labels = v.Scale > 15 && f.Pass == f.PassCount;
    for (const FrameBeam& fb : f.Beams) {
        const model::BeamEntry& e = Model.BeamTable[fb.Row];
        const std::int32_t k = model::MemberStorey(e.Number, Model.BeamDivisor);
        if (c.Case == 16 && k > StageNow()) continue;
        const BR r = BeamRecordAt(fb.Row, c.SecondSet());
        double s1 = fb.S1, s2 = fb.S2;
        const double sign = s2 >= s1 ? 1 : -1;
        // An end on a column lies on the axis of the column's node that
        // stands more across the beam line.
        const std::int32_t c1 = r.Get(BR::StartColumn), c2 = r.Get(BR::EndColumn);
        if (c1 >= 1 && c1 <= Model.ColumnTotal) s1 = PanelEndOf(e, c1, e.StartAxis, 0, 0, fb.S1, v.Direction).S;
        if (c2 >= 1 && c2 <= Model.ColumnTotal) s2 = PanelEndOf(e, c2, e.EndAxis, 0, 0, fb.S2, v.Direction).S;
        const double fd1 = r.Get(BR::StartSupportOuter), fd2 = r.Get(BR::StartSupportInner);
        const double ed1 = r.Get(BR::EndSupportInner), ed2 = r.Get(BR::EndSupportOuter);
        // A long support (a wall): halfway between its faces, from the beam's own end axis.
        if (fd1 + fd2 >= WallLength) s1 = fb.S1 + sign * (fd2 - fd1) / 2;
        if (ed1 + ed2 >= WallLength) s2 = fb.S2 - sign * (ed1 - ed2) / 2;
        double x1 = px.X(s1), x2 = px.X(s2);
        const double y1 = px.Y(Level(k) + e.StartLevel / 100.0), y2 = px.Y(Level(k) + e.EndLevel / 100.0);
        FrameLine(p, x1, y1, x2, y2, FramePaletteColour(cF));
        const std::int16_t release = r.Get(BR::EndCondition);
        auto triangle = [&](double x, double y) {
            p.SetForeColor(common::ColorCode(cF));
            p.MoveToEx(Round(x), Round(y));
            p.LineTo(Round(x + 2), Round(y + 4));
            p.LineTo(Round(x - 2), Round(y + 4));
            p.LineTo(Round(x), Round(y));
        };
        if (release == 1 || release == 5) triangle(x1, y1);
        if (release == 2 || release == 5) triangle(x2, y2);
        const std::int32_t panel = r.Get(BR::PanelRecord);
        if (c.Case >= 1) {
            EndPair m;
            double span = 0, beamMax = 0;
            if (c.Case == 16) {
                float stage[7] = {};
                ReadStageRecord(StageFile::Beams, StageBeamRecord(Model, StageNow(), fb.Row), stage);
                m = {stage[0], stage[1]};
            } else if (c.Case <= 20) {
                m = BeamCaseMoments(r, c);
            } else if (c.Case <= 24) {
                m = BeamCapacityValues(fb.Row, r, c);
            } else if (c.Case == 50) {
                BeamForcesAtStep(fb.Row);
                const model::MemberForceRecord& t = TimeHistory.BeamStepForces;
                m = {t.Get(model::MemberForceRecord::Force(1)), t.Get(model::MemberForceRecord::Force(2))};
            }
            if (c.Case <= 20) span = BeamSpanValue(fb.Row, r, k, c, false, beamMax);
            f.BaselineX0 = x1;
            f.BaselineX1 = x2;
            f.BaselineY1 = y1;
            f.BaselineY2 = y2;
            f.StartSupportOuter = fd1;
            f.StartSupportInner = fd2;
            f.EndSupportInner = ed1;
            f.EndSupportOuter = ed2;
            f.RecordSpanMoment = r.Get(BR::SpanMoment);
            f.StartSupport = r.Get(BR::StartColumn);
            f.EndSupport = r.Get(BR::EndColumn);
            std::int32_t first = 0, last = 0;
            SegmentRange(fb.Row, first, last);
            f.SegmentOfLongerBeam = first != last || panel >= 1 ? 1 : 0;
            const double xSpan = x1 + sign * v.Scale * (r.Get(BR::SpanMomentPosition) + (fd2 - fd1) / 2);
            // Beside the dead load, the moments of the building built up in its
            // stages: the block after the last stage's.
            float built[7] = {};
            if (c.Case == 1 && !c.Combined() && CombinationPicker.StageOptionShown &&
                ReadStageRecord(StageFile::Beams, StageBeamRecord(Model, TopStorey() + 1, fb.Row), built)) {
                double bx1 = x1, bx2 = x2;
                DrawBeamMomentCurve(beamMax, built[0], built[1], span, bx1, bx2, xSpan, v.Scale, v.MomentRatio, 1);
            }
            DrawBeamMomentCurve(beamMax, m.I, m.J, span, x1, x2, xSpan, v.Scale, v.MomentRatio, 0);
        }
        if (labels) {
            const double lx = (x1 + x2) / 2 + 10;
            double ly = (y1 + y2) / 2 - s / 2;
            const std::string name = (panel >= 1 ? std::string("P") : common::ElementLetter("K")) + std::to_string(e.Number);
            AddFrameLabel(name, lx, ly, cF, s);
            if (c.Case == 0) {
                ly += 1.2 * s;
                AddFrameLabel(std::to_string(e.Width) + "/" + std::to_string(e.Depth), lx, ly, cF, s);
                const std::int16_t j1 = r.Get(BR::StartNode), j2 = r.Get(BR::EndNode);
                if (j1 >= 1) AddFrameLabel(std::to_string(j1), x1 + s / 2, y1 - s / 2, 14, s);
                if (j2 >= 1) AddFrameLabel(std::to_string(j2), x2 + s / 2, y2 - s / 2, 14, s);
            }
        }
        if (panel >= 1) {
            const VM w = PanelRecordAt(panel, c);
            // The panel's rectangle, as its outline is drawn: its middle top,
            // middle bottom and middle x.
            const double base = Level(w.Get(VM::BottomStorey));
            const PanelOutlineEnd L =
                PanelEndOf(e, c1, e.StartAxis, Level(k) + e.StartLevel / 100.0, base, fb.S1, v.Direction);
            const PanelOutlineEnd R =
                PanelEndOf(e, c2, e.EndAxis, Level(k) + e.EndLevel / 100.0, base, fb.S2, v.Direction);
            const double xm = (px.X(L.S) + px.X(R.S)) / 2;
            const double yTop = px.Y((L.Top + R.Top) / 2), yBottom = px.Y((L.Bottom + R.Bottom) / 2);
            if (c.Case == 0 && labels) {
                // The panel's two label values, at its middle top and middle bottom.
                const auto text = [](float value) {
                    std::string t = rt::Str(value);
                    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
                    return t;
                };
                AddFrameLabel(text(w.Get(VM::WallFirstJoint)), xm + s / 2, yTop + s, 14, s);
                AddFrameLabel(text(w.Get(VM::WallSecondJoint)), xm + s / 2, yBottom - s / 2, 14, s);
                // A panel line flagged in the beam table: its bottom and top
                // joint numbers at each bottom corner whose end has no column,
                // the bottom one where a column's bottom joint would stand and
                // the top one a line above it.
                const std::int32_t line = w.Get(VM::PanelLink);
                if (line >= 1 && line <= Model.BeamCount && Model.BeamTable[line].V15 != 0) {
                    const std::int16_t jb = w.Get(VM::BottomJoint), jt = w.Get(VM::TopJoint);
                    const auto corner = [&](const PanelOutlineEnd& end) {
                        const double cx = px.X(end.S) + s / 2, cy = px.Y(end.Bottom) - s / 2;
                        if (jb >= 1) AddFrameLabel(std::to_string(jb), cx, cy, 14, s);
                        if (jt >= 1) AddFrameLabel(std::to_string(jt), cx, cy - 1.2 * s, 14, s);
                    };
                    if (c1 < 1) corner(L);
                    if (c2 < 1) corner(R);
                }
            }
            FrameLine(p, xm, yTop, xm, yBottom, FramePaletteColour(cF));
            const bool plane1 = v.Direction == 2;
            const double ly = (yTop + yBottom) / 2;
            if (c.Case >= 21 && c.Case <= 24 && labels) {
                // The panel's capacities of the direction, where it belongs to the frame.
                using WR = model::WallCapacityRecord;
                const std::int32_t k = c.CapacityDirection();
                const WR cap = WallCapacityAt(panel);
                const auto value = [&](std::size_t offset) { return k == 0 ? 0.0 : static_cast<double>(cap.Get(model::CapacityValue(offset, k))); };
                AddFrameLabel(FrameValueLabel("N=", value(WR::CapacityAxial)), xm + 0.7 * s, ly, cF, s);
                AddFrameLabel(FrameValueLabel("T=", value(WR::CapacityShear)), xm + 0.7 * s, ly + 1.2 * s, cF, s);
                AddFrameLabel(FrameValueLabel("M=", value(WR::CapacityMoment)), xm + 0.7 * s, ly + 2.4 * s, cF, s);
            }
            if (c.Case == 50) {
                PanelForcesAtStep(panel);
                const model::MemberForceRecord& t = TimeHistory.VerticalStepForces;
                f.StepEnds = StepEnds(t, v.Direction);
                DrawVerticalMomentBand(VerticalBandValues(w, v.Direction, 0, nullptr), xm, yTop, yBottom, 0, v.Scale,
                                       v.MomentRatio, 0, false);
                if (labels) StepLabels(t, xm + 0.7 * s, ly, cF, s);
            }
            if (c.Case >= 1 && c.Case <= 20) {
                const double half = DrawnWithoutDepth(e) ? 0.0 : std::fabs(s2 - s1) / 2;
                DrawVerticalMomentBand(VerticalBandValues(w, v.Direction, half, &r), xm, yTop, yBottom, 0, v.Scale,
                                       v.MomentRatio, 1, false);
                if (labels) {
                    AddFrameLabel(FrameValueLabel("N=", CaseValue(w, VM::AxialForce, c)), xm + 0.7 * s, ly, cF, s);
                    AddFrameLabel(FrameValueLabel("T=", CaseValue(w, plane1 ? VM::ShearX : VM::ShearY, c)),
                                    xm + 0.7 * s, ly + 1.2 * s, cF, s);
                }
            }
        }
    }
}

void ColumnPass(const FrameView& v, const FrameCaseChoice& c, gui::Picture& p, std::int32_t cF, double s) {
    FrameDrawingState& f = FrameDrawing;
    const Pixels px{v};
    const std::int32_t axisId = AxisIdOf(v.Direction, v.Axis);
    const LineValue frame = common::AxisLine(axisId);
    for (const FrameColumn& fc : f.Columns) {
        const model::ColumnEntry& e = Model.ColumnTable[fc.Row];
        const std::int32_t k = model::MemberStorey(e.Number, Model.ColumnDivisor);
        const std::int32_t node = model::MemberInStorey(e.Number, Model.ColumnDivisor);
        if (c.Case == 16 && k > StageNow()) continue;
        const model::NodeEntry& n = Model.NodeTable[node];
        // C: the crossing of the frame axis with whichever of the node's two
        // axes makes the larger angle with it.
        double cx = 0, cy = 0;
        const std::int32_t across =
            common::AngleDeg(axisId, n.XAxisId) >= common::AngleDeg(axisId, n.YAxisId) ? n.XAxisId : n.YAxisId;
        if (!CrossAt(frame, common::AxisLine(across), cx, cy)) continue;
        const double sc = Along(v.Direction, cx, cy);
        const double d1 = std::round(std::fabs(sc - std::min(fc.S1, fc.S2)) * 1000) / 1000;
        const double d2 = std::round(std::fabs(std::max(fc.S1, fc.S2) - sc) * 1000) / 1000;
        const bool wall = d1 + d2 >= WallLength;
        const double x = px.X(wall ? sc + (d2 - d1) / 2 : sc);
        VM r = ColumnRecordAt(fc.Row, c.SecondSet());
        if (c.Case == 16) {
            // The stage's forces go into slot 16 of the record read.
            float stage[7] = {};
            ReadStageRecord(StageFile::Columns, StageColumnRecord(Model, StageNow(), fc.Row), stage);
            r.Set(VM::AxialForce, 16, stage[0]);
            r.Set(VM::BottomMomentX, 16, stage[1]);
            r.Set(VM::TopMomentX, 16, stage[2]);
            r.Set(VM::BottomMomentY, 16, stage[3]);
            r.Set(VM::TopMomentY, 16, stage[4]);
            r.Set(VM::ShearX, 16, stage[5]);
            r.Set(VM::ShearY, 16, stage[6]);
        }
        // The column's own top and bottom levels (a raised top or a stepped
        // foot differs from the storey levels).
        const double yTop = px.Y(e.V22), yBottom = px.Y(e.V23);
        // The lowest column of its node leans by its node's foot offset.
        const double shift = FootShift(fc.Row, v.Direction) * v.Scale;
        if (!wall || c.Case >= 1) FrameLine(p, x, yTop, x + shift, yBottom, FramePaletteColour(cF));
        const bool last = f.Pass == f.PassCount;
        const double lx = x + shift / 2 + 0.7 * s;
        double ly = (yTop + yBottom) / 2 - s / 2;
        // A polygon section made of finite-element pieces: its labels stand 5 text heights higher.
        if (n.Kind == 3 && r.Get(VM::FeaPieceCount) >= 1 && v.Scale > 15) ly -= 5 * s;
        if (v.Scale > 15 && last)
            AddFrameLabel(common::ElementLetter("S") + std::to_string(e.Number), lx, ly, cF, s);
        if (c.Case == 0) {
            if (v.Scale > 15 && last) {
                AddFrameLabel(std::to_string(e.SizeX) + "/" + std::to_string(e.SizeY), lx, ly + 1.2 * s, cF, s);
                const std::int16_t jt = r.Get(VM::TopJoint), jb = r.Get(VM::BottomJoint);
                if (jt >= 1) AddFrameLabel(std::to_string(jt), x + s / 2, yTop + s, 14, s);
                if (jb >= 1) AddFrameLabel(std::to_string(jb), x + s / 2, yBottom - s / 2, 14, s);
            }
            continue;
        }
        if (c.Case > 24 && c.Case != 50) continue;
        const bool plane1 = v.Direction == 2;
        const bool valueLabels = (v.Scale >= 15 || c.Case == 16) && last;
        if (c.Case == 50) {
            ColumnForcesAtStep(fc.Row);
            const model::MemberForceRecord& t = TimeHistory.VerticalStepForces;
            f.StepEnds = StepEnds(t, v.Direction);
            DrawVerticalMomentBand(VerticalBandValues(r, v.Direction, 0, nullptr), x, yTop, yBottom, 0, v.Scale,
                                   v.MomentRatio, 0, r.Get(VM::PanelLink) > 0);
            if (valueLabels) StepLabels(t, lx, ly + 1.2 * s, cF, s);
            continue;
        }
        double N = 0, T = 0;
        if (c.Case >= 21) {
            using CR = model::MemberCapacityRecord;
            const CR cap = ColumnCapacityAt(fc.Row);
            f.CapacityEnds = ColumnCapacityEnds(cap, r, c);
            const std::int32_t kc = c.CapacityDirection();
            if (kc != 0) {
                N = cap.Get(model::CapacityValue(CR::CapacityAxial, kc));
                T = cap.Get(model::CapacityValue(CR::CapacityShear, kc));
            }
        } else {
            N = CaseValue(r, VM::AxialForce, c);
            T = CaseValue(r, plane1 ? VM::ShearX : VM::ShearY, c);
            // The first-order moments of the lateral cases, when the project has them.
            if (c.Case >= 9 && c.Case <= 14 && model::ResultFiles.Mc1Present == 1) {
                model::Mc1Record m1;
                rt::Get(model::Mc1FileNo, fc.Row, m1);
                DrawMc1MomentBand(Mc1BandValues(m1, c.Case, v.Direction), x, yTop, yBottom, 0, v.Scale, v.MomentRatio);
            }
        }
        DrawVerticalMomentBand(VerticalBandValues(r, v.Direction, 0, nullptr), x, yTop, yBottom, 0, v.Scale,
                               v.MomentRatio, 0, r.Get(VM::PanelLink) > 0);
        if (valueLabels) {
            ly += 1.2 * s;
            AddFrameLabel(FrameValueLabel("N=", N), lx, ly, cF, s);
            AddFrameLabel(FrameValueLabel("T=", T), lx, ly + 1.2 * s, cF, s);
        }
    }
}

// The foundation beams under the frame (cases below 17), their curves on
// their lines.
void FoundationPass(const FrameView& v, const FrameCaseChoice& c, gui::Picture& p, bool white) {
    if (c.Case >= 17 || !rt::Files.IsOpen(model::FoundationFileNo)) return;
    const Pixels px{v};
    const gui::Color cB = FramePaletteColour(white ? 9 : 1);
    for (std::int32_t k : FrameDrawing.Foundations) {
        const FR r = FoundationRecordAt(k);
        const std::int32_t i = r.Get(FR::FoundationNumber);
        if (i < 1 || i > 1001) continue;
        const model::ContinuousFootingEntry& e = model::foundationfields::Strip(i);
        const double x1 = px.X(Along(v.Direction, r.Get(FR::X1), r.Get(FR::Y1)));
        const double x2 = px.X(Along(v.Direction, r.Get(FR::X2), r.Get(FR::Y2)));
        const double D = model::foundationfields::StripDepth(e) / 100.0;
        const double Lv = model::foundationfields::StripBottomLevel(e);
        const double t = std::max(v.Scale * D, 2.0);
        const double y = v.OffsetY + v.Scale * (v.Height - Lv - D) + t;
        p.FillRect({Round(std::min(x1, x2)), Round(y), Round(std::max(x1, x2)), Round(y + 2)},
                   gui::Brush::MakeSolid(cB));
        if (c.Case < 1) continue;
        const double Mi = CaseValue(r, FR::FoundationValue1, c), Mj = CaseValue(r, FR::FoundationValue2, c);
        const FoundationSpan span = FoundationSpanMoment(r, c);
        FrameDrawing.FoundationRecordSpan = r.Get(FR::MaxSpanMoment);
        // The span text is measured against the footing's own span moment.
        DrawFoundationMomentCurve(span.Has ? std::fabs(span.Moment) : 0, Mi, Mj, span.Has ? span.Moment : 0, x1, x2, y,
                                  v.Scale, FrameDrawing.FoundationRatio);
    }
}

// The infill walls' struts of the wall-analysis cases 17..20: each wall
// member whose strut flag for the case is set and whose two ends lie on the
// frame axis (within half a metre of it and along its extent) gets its
// diagonal, flag 1 from the top of its first column to the bottom of its
// second, flag 2 from the bottom of the first to the top of the second.
void InfillStrutPass(const FrameView& v, const FrameCaseChoice& c, gui::Picture& p) {
    using WR = model::WallMemberRecord;
    const std::int32_t walls = model::ResultFiles.WallMemberRecordCount;
    if (c.Case < 17 || c.Case > 20 || c.PerformanceMode || walls < 1 || !rt::Files.IsOpen(model::WallMemberFileNo))
        return;
    const Pixels px{v};
    // The axis as a segment between the coordinates -1000 and 1000 m.
    const LineValue line = common::AxisLine(AxisIdOf(v.Direction, v.Axis));
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (!line.YFamily) {
        ay = -1000, by = 1000, ax = line.Slope * ay + line.Offset, bx = line.Slope * by + line.Offset;
    } else {
        ax = -1000, bx = 1000, ay = line.Slope * ax + line.Offset, by = line.Slope * bx + line.Offset;
    }
    const double length = common::Hypot(bx - ax, by - ay);
    auto onAxis = [&](double x, double y) {
        const double distance = std::fabs((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / length;
        if (distance > 0.5) return false;
        const double far = std::max(common::Hypot(x - ax, y - ay), common::Hypot(x - bx, y - by));
        return std::sqrt(std::max(0.0, far * far - distance * distance)) < length;
    };
    auto ends = [&](std::int32_t column, double& top, double& bottom) {
        if (column < 1 || column > Model.ColumnTotal) return false;
        top = px.Y(Model.ColumnTable[column].V22);
        bottom = px.Y(Model.ColumnTable[column].V23);
        return true;
    };
    p.SetDrawWidth(3);
    p.SetDrawMode(15);
    for (std::int32_t k = 1; k <= walls; ++k) {
        WR w;
        rt::Get(model::WallMemberFileNo, k, w);
        const std::int8_t flag = w.Get(WR::StrutFlag(c.Case));
        if (flag != 1 && flag != 2) continue;
        const double x1 = w.Get(WR::StartX), y1 = w.Get(WR::StartY), x2 = w.Get(WR::EndX), y2 = w.Get(WR::EndY);
        if (!onAxis(x1, y1) || !onAxis(x2, y2)) continue;
        double top1 = 0, bottom1 = 0, top2 = 0, bottom2 = 0;
        if (!ends(w.Get(WR::FirstColumn), top1, bottom1) || !ends(w.Get(WR::SecondColumn), top2, bottom2)) continue;
        const double sx1 = px.X(Along(v.Direction, x1, y1)), sx2 = px.X(Along(v.Direction, x2, y2));
        if (flag == 1) FrameLine(p, sx1, top1, sx2, bottom2, RGB(48, 80, 48));
        else FrameLine(p, sx1, bottom1, sx2, top2, RGB(48, 80, 48));
    }
    p.SetDrawWidth(1);
    p.SetDrawMode(13);
}

void DrawPass(FrameView& v, const FrameCaseChoice& choice) {
    FrameDrawingState& f = FrameDrawing;
    gui::Picture* pp = FramePicture();
    SheetMouse.FrameDrawOriginX = v.OffsetX;
    SheetMouse.FrameDrawOriginY = v.OffsetY;
    SheetMouse.FrameDrawScale = v.Scale;
    if (!pp) return;
    gui::Picture& p = *pp;
    const bool white = p.BackColor() == RGB(255, 255, 255);
    const std::int32_t cF = white ? 8 : 7;
    if (v.Mode == 1) DrawTitle(v, choice, p);
    // The members of the axis: the beams again, the columns by their marks.
    const std::int32_t axisId = AxisIdOf(v.Direction, v.Axis);
    f.Beams.clear();
    for (std::int32_t b = 1; b <= Model.BeamCount; ++b) {
        double s1 = 0, s2 = 0;
        if (BeamOnFrameAxis(b, axisId, v.Direction, s1, s2)) f.Beams.push_back({b, s1, s2});
    }
    f.Columns.clear();
    for (std::int32_t col = 1; col < static_cast<std::int32_t>(f.ColumnOnAxis.size()) && col <= Model.ColumnTotal; ++col) {
        if (f.ColumnOnAxis[static_cast<std::size_t>(col)] == 0) continue;
        double s1 = 0, s2 = 0;
        if (ColumnOnFrameAxis(col, axisId, v.Direction, s1, s2)) f.Columns.push_back({col, s1, s2});
    }
    DrawPanelOutlines(v, choice);
    DrawWallOutlines(v, choice, p);
    const double s = FrameTextSize(v.Scale);
    f.PassCount = choice.PassCount();
    for (f.Pass = 1; f.Pass <= f.PassCount; ++f.Pass) {
        f.Choice = choice;
        f.Choice.Pass = f.Pass;
        BeamPass(v, f.Choice, p, cF, s);
        ColumnPass(v, f.Choice, p, cF, s);
        FoundationPass(v, f.Choice, p, white);
        InfillStrutPass(v, f.Choice, p);
    }
    f.Pass = f.PassCount;
}

}  // namespace

bool LineMemberOnFrameAxis(const FrameLineMember& m, std::int32_t axisId, std::int32_t direction, double& s1,
                           double& s2) {
    const LineValue start = common::AxisLine(m.StartAxis), end = common::AxisLine(m.EndAxis);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (m.LineAxis == axisId) {
        const LineValue line = common::AxisLine(m.LineAxis);
        if (!CrossAt(line, start, x1, y1) || !CrossAt(line, end, x2, y2)) return false;
        s1 = Along(direction, x1, y1);
        s2 = Along(direction, x2, y2);
        return true;
    }
    if (m.LineAxis < 1001 || m.LineAxis > 3000) return false;
    // The two side faces as lines beside the member's line (values, no axis slot).
    const double o = m.FaceOffset, w = m.Width;
    double d1 = -w / 200, d2 = w / 200;
    if (o < 0) d1 = o / 1000, d2 = o / 1000 + w / 100;
    else if (o > 0) d1 = o / 1000 - w / 100, d2 = o / 1000;
    const LineValue line = common::AxisLine(m.LineAxis);
    const LineValue face1 = common::ParallelLine(line, d1), face2 = common::ParallelLine(line, d2);
    const LineValue frame = common::AxisLine(axisId);
    auto within = [&](const LineValue& across, double& px, double& py) {
        double fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
        if (!CrossAt(frame, across, px, py) || !CrossAt(face1, across, fx1, fy1) || !CrossAt(face2, across, fx2, fy2))
            return false;
        return common::Hypot(fx2 - fx1, fy2 - fy1) + 0.01 >=
               common::Hypot(px - fx1, py - fy1) + common::Hypot(px - fx2, py - fy2);
    };
    if (!within(start, x1, y1) || !within(end, x2, y2)) return false;
    s1 = Along(direction, x1, y1);
    s2 = Along(direction, x2, y2);
    return true;
}

bool BeamOnFrameAxis(std::int32_t beam, std::int32_t axisId, std::int32_t direction, double& s1, double& s2) {
    const model::BeamEntry& e = Model.BeamTable[beam];
    return LineMemberOnFrameAxis({e.LineAxis, e.StartAxis, e.EndAxis, e.FaceOffset, e.Width}, axisId, direction, s1,
                                 s2);
}

bool ColumnOnFrameAxis(std::int32_t column, std::int32_t axisId, std::int32_t direction, double& s1, double& s2) {
    const model::ColumnEntry& e = Model.ColumnTable[column];
    const std::int32_t node = model::MemberInStorey(e.Number, Model.ColumnDivisor);
    if (node < 1 || node > 10001) return false;
    const model::NodeEntry& n = Model.NodeTable[node];
    std::int32_t found = 0;
    AxisFacePoints r{};
    if (n.Kind == 2) {
        CircleAxisCrossings(e.SizeX / 200.0, node, axisId, 0, n.XAxisId, n.YAxisId, found, r);
    } else {
        if (n.Kind >= 3) {
            // A polygon section or wall: its element outline about the node,
            // turned by the node angle and grown by 10 cm. The node's offsets
            // are applied once, where the outline is placed at the node.
            const std::int32_t entry = column > Model.ColumnCount ? column - Model.ColumnCount : column;
            using Polygons = decltype(Model.PolygonColumnTable);
            model::BuildPolygonSectionOutline(Polygons::InRange(entry) ? Model.PolygonColumnTable[entry].OutlineTag : 0,
                                              n.Angle, 10);
        } else {
            model::BuildColumnOutline(node, column, 1, 37);
        }
        NodeAxisGeometry(node, axisId, 0, n.XAxisId, n.YAxisId, found, r);
    }
    if (found != 1) return false;
    s1 = Along(direction, r[0], r[1]);
    s2 = Along(direction, r[2], r[3]);
    return true;
}

void DrawFrameDiagrams(FrameView& v) {
    FrameDrawingState& f = FrameDrawing;
    // Case guard: a mode shape draws the last load case chosen.
    std::int32_t caseIndex = MainState.CombinationCode;
    if (caseIndex < 25) f.RememberedCase = caseIndex;
    else if (caseIndex != TimeHistoryFrameCase) caseIndex = f.RememberedCase;
    if (caseIndex >= 25 && caseIndex != TimeHistoryFrameCase) return;
    if (v.Direction != 1) v.Direction = 2;
    MainState.FrameDrawingOn = 1;
    Sheets.DiagramLabelCount = 0;
    const FrameCaseChoice choice = ChoiceFor(v.Direction, caseIndex);
    f.Choice = choice;
    if (gui::Picture* p = FramePicture()) {
        p->SetPicture(QImage());
        p->Cls();
    }
    if (v.Mode == 0) {
        LoadLevels();
        MeasurePass(v, choice);
        return;
    }
    if (f.Levels.empty()) LoadLevels();
    DrawPass(v, choice);
}

}  // namespace virmon
