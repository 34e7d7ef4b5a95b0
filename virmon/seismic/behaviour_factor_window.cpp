/*
 * Shows the behaviour factor dialog and carries its result into the project. Form_Load takes a
 * snapshot of the project as ArrangementInputs, lets OpenArrangement build State and fills the
 * controls and the block plan from it. Choosing an option or a block updates State, while the
 * proposals stay in the shared BehaviourArrangement table. Confirm passes State on to
 * ConfirmArrangement, which computes each member's R, stores everything in Model and then hands
 * over to the analysis program. The main, 3D and analysis windows are disabled from loading to
 * unloading.
 */
#include "virmon/seismic/behaviour_factor_window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "common/ui/form_captions.h"
#include "common/ui/run_program.h"
#include "model/geometry/column_outline.h"
#include "model/passes/seismic_pass.h"
#include "model/project/base_behaviour_factors.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/turkish_font.h"
#include "platform/rt/filetable.h"
#include "platform/rt/process.h"
#include "virmon/commands/hand_over.h"
#include "virmon/fea/fea_window.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/plan/plan_view.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/wall_share_totals.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/view3d/view3d_window.h"

using common::LangText;
using model::Model;

namespace virmon {


namespace {

SingleWindow<Rduzen> Window;

constexpr const char* AnalysisProgram = "VESKA1.EXE";

// Selects the label text: shear wall moments for codes 6 and 8, shear forces for the others.
bool NewSeismicCode(int32_t code) { return code == 6 || code == 8; }

// Element 0 of the row blocks holds the reference storey: row 0 is no block.
int32_t BlockOfRow(int32_t row) { return row >= 1 ? model::DiaphragmBlocks.BlockOf[std::min(row, 1111)] : 0; }

}  // namespace

// Collects the plain values that the arrangement functions need, so that they work without reading
// Model themselves.
ArrangementInputs ArrangementInputsOfProject() {
    ArrangementInputs in;
    in.SeismicCode = model::Options.SeismicCodeIndex();
    in.SystemClass = Model.Setting10_7;
    in.Rx = Model.BehaviourFactorX;
    // A Y factor of 0 counts as equal to X. Without this the block list could show a second value
    // of 0 and the ratio would leave Ry at 0.
    in.Ry = Model.BehaviourFactorY != 0 ? Model.BehaviourFactorY : Model.BehaviourFactorX;
    in.BaseRx = model::BaseBehaviourFactorX(Model);
    in.BaseRy = model::BaseBehaviourFactorY(Model);
    in.HighDuctility = Model.HighDuctility;
    // The block table has rows up to 200, so the count is capped there.
    in.BlockCount = std::clamp(model::DiaphragmBlocks.BlockCount, 0, 200);
    in.ReferenceStorey = model::DiaphragmBlocks.BlockOf[0];
    // These values come from the performance target classes. Where a class has no positive R,
    // ApplyArrangement falls back on the present factors.
    in.SystemR = PerformanceTargets.Classes.SystemR;
    return in;
}

// The order is a contract with StoreArrangement: beams first, then columns, one target for each
// table entry, under the same limits on the counts. Skipping an entry would shift the R of the
// members after it.
std::vector<ArrangementTarget> ArrangementTargetsOfProject() {
    std::vector<ArrangementTarget> targets;
    const int32_t beams = std::clamp(Model.BeamTotal, 0, 30001);
    const int32_t columns = std::clamp(Model.ColumnTotal, 0, 15001);
    targets.reserve(static_cast<std::size_t>(beams + columns));
    // With the file closed the diaphragm rows stay 0, so the beams belong to no block and get the
    // building R.
    const bool beamFile = rt::Files.IsOpen(model::BeamFileNo);
    model::BeamRecord b;
    for (int32_t e = 1; e <= beams; ++e) {
        ArrangementTarget t;
        t.Beam = true;
        // The member number carries its storey in front: with a divisor of 1000, number 3012 lies
        // on storey 3. A divisor of 0 gives storey 0 instead of a division by zero.
        t.Storey = Model.BeamDivisor > 0 ? Model.BeamTable[e].Number / Model.BeamDivisor : 0;
        if (beamFile) {
            rt::Get(model::BeamFileNo, e, b);
            t.RowA = b.Get(model::BeamRecord::DiaphragmRowA);
            t.RowB = b.Get(model::BeamRecord::DiaphragmRowB);
            t.CouplingBeam = b.Get(model::BeamRecord::CouplingBeam) != 0;
        }
        targets.push_back(t);
    }
    const bool columnFile = rt::Files.IsOpen(model::ColumnFileNo);
    model::VerticalMemberRecord c;
    for (int32_t e = 1; e <= columns; ++e) {
        ArrangementTarget t;
        // Same split of the number as for the beams, with the columns' own divisor. Beam and RowB
        // keep their defaults, since a column has one diaphragm row.
        t.Storey = Model.ColumnDivisor > 0 ? Model.ColumnTable[e].Number / Model.ColumnDivisor : 0;
        if (columnFile) {
            rt::Get(model::ColumnFileNo, e, c);
            t.RowA = c.Get(model::VerticalMemberRecord::DiaphragmRow);
        }
        targets.push_back(t);
    }
    return targets;
}

// Writes the new factors to Model in memory. Writing the project to disk is left to the save that
// follows in ConfirmArrangement or the hand-over.
void StoreArrangement(const ArrangementResult& r, const std::vector<ArrangementTarget>& targets, bool tieBeams) {
    Model.BehaviourFactorX = r.Rx;
    Model.BehaviourFactorY = r.Ry;
    // The project keeps the system's R before the arrangement.
    model::SetBaseBehaviourFactors(Model, r.BaseRx, r.BaseRy);
    Model.Setting10_7 = r.SystemClass;
    const int32_t beams = std::clamp(Model.BeamTotal, 0, 30001);
    const int32_t columns = std::clamp(Model.ColumnTotal, 0, 15001);
    const int32_t plain = Model.ColumnCount;
    // One index runs through both loops, matching the order in which ArrangementTargetsOfProject
    // built the list. The size test stops the walk if the list is shorter than the tables.
    std::size_t i = 0;
    for (int32_t e = 1; e <= beams && i < targets.size(); ++e, ++i) {
        Model.BeamTable[e].BehaviourFactor = targets[i].R;
        // Bit 2 marks the beam for the tie-beam arrangement; or-ing it in leaves the other bits of
        // V25 as they are.
        if (tieBeams && targets[i].CouplingBeam) Model.BeamTable[e].V25 |= 2;
    }
    for (int32_t e = 1; e <= columns && i < targets.size(); ++e, ++i) {
        Model.ColumnTable[e].BehaviourFactor = targets[i].R;
        // Polygon columns follow the plain ones in the column table and have a table of their own,
        // so both copies get the R. With 100 plain columns, column 103 is polygon column 3.
        if (e > plain && e - plain <= 4001) Model.PolygonColumnTable[e - plain].BehaviourFactor = targets[i].R;
    }
    // Changed by the engineer: the save writes the project text.
    model::SaveState.ProjectModified = 1;
}

ArrangementOutcome ConfirmArrangement(const ArrangementDialogState& d, const ArrangementInputs& in) {
    // Checked ahead of all else, so that a refused text brings a message and leaves the project
    // and the targets untouched.
    if (!ArrangementR(d.RText)) {
        gui::MsgBox(LangText("R davranis katsayisi 1 ile 10 arasinda bir sayi olmalidir.",
                             "The R behavior factor must be a number from 1 to 10."),
                    gui::vbExclamation | gui::vbOKOnly, LangText("R DAVRANIS KATSAYISI", "R BEHAVIOR FACTOR"));
        return ArrangementOutcome::Refused;
    }
    std::vector<ArrangementTarget> targets = ArrangementTargetsOfProject();
    const std::optional<ArrangementResult> r = ApplyArrangement(d, in, BehaviourArrangement, targets);
    // ApplyArrangement makes the same check on the same text, so this guards the dereference below
    // more than it decides anything.
    if (!r) return ArrangementOutcome::Refused;
    // Stored before the program is looked for, so the new factors remain in the project whichever
    // outcome follows.
    StoreArrangement(*r, targets, d.TieBeams);
    // The factors are stored and the project saved before the analysis
    // program starts; without the program the viewer goes on as after a
    // failed start, with the result files open again.
    if (rt::FindProgram(AnalysisProgram, model::Paths.ProgramFolder).empty()) {
        SaveProjectAndTell();
        model::ResultFileContext context;
        context.BasePath = model::Paths.ProjectBasePath;
        context.SeismicStoreyCount = common::NumberText.SeismicStoreyCount;
        model::OpenResultFileSet(context);
        common::ShowProgramNotAvailable("VESKA1");
        return ArrangementOutcome::ProgramMissing;
    }
    // The program can still be missing at this point, so that result is mapped once more. A failed
    // start falls out of the switch to the last return.
    switch (HandOver(AnalysisProgram, {}, 1000)) {
        case HandOverResult::Started: return ArrangementOutcome::HandedOver;
        case HandOverResult::Missing: return ArrangementOutcome::ProgramMissing;
        case HandOverResult::StartFailed: break;
    }
    return ArrangementOutcome::StartFailed;
}

// ---- The dialog ----------------------------------------------------------------------

Rduzen::Rduzen()
    : ZovForm1(*this), Label1(*this), SCR(*this), Option1(this, "Option1"), Check1(*this), ListView1(*this),
      Label2(*this), Text1(*this) {
    SetName("Rduzen");
    SetBorderStyle(gui::vbFixedDialog);
    // Without a control box the dialog is operated through its own caption bar, whose callback is
    // Confirm.
    SetControlBox(false);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetFont(gui::TurkishFont("Tahoma", 8.25));
    SetWidth(11655);
    SetHeight(6750);
    SetUpCaptionBar(ZovForm1, "R DAVRANIS KATSAYISI DUZENLEME", "R BEHAVIOR FACTOR ARRANGEMENT ", [this] { Confirm(); });
    ZovForm1.Move(0, 0, 11640, 435);

    Label1.Move(60, 495, 8895, 285);
    Label1.SetFont(gui::TurkishFont("Arial", 8.25));
    Label1.SetForeColor(0x800000);

    SCR.Move(15, 855, 8940, 5850);
    SCR.SetScaleMode(gui::vbPixels);
    SCR.SetBackColor(0x800000);
    SCR.SetFont(gui::TurkishFont("Tahoma", 11.25, true));
    // The drawing takes no input itself; a click on it puts the focus back on the block list.
    SCR.OnClick = [this] { ListView1.SetFocus(); };

    struct OptionDesign {
        int top;
        const char* tr;
        const char* en;
        gui::Color back;
    };
    const OptionDesign options[2] = {{450, "YUKSEK SUNEK", "HIGH DUCTILITY", 0xC0FFC0},
                                     {735, "NORMAL SUNEK", "MEDIUM DUCTILITY", 0xC0E0FF}};
    for (int i = 0; i < 2; ++i) {
        gui::OptionButton& o = Option1.At(i, *this);
        o.Move(9030, options[i].top, 2580, 285);
        o.SetCaption(options[i].tr);
        o.SetTag(options[i].en);
        o.SetBackColor(options[i].back);
        // The index is captured by value, so each button keeps its own: 0 for high ductility, 1
        // for nominal, as ChooseDuctility expects.
        o.OnClick = [this, i] { OptionClick(i); };
    }
    // A click raised by this has no effect, because State.Loaded is still false and OptionClick
    // returns at once.
    Option1[0].SetValue(true);

    Check1.Move(9150, 660, 2385, 195);
    Check1.SetCaption("Bag kirisi duzenleme");
    Check1.SetTag("Tie beam arrangement");
    // Stays hidden until a tie-beam arrangement is proposed; Confirm ignores the tick while the
    // box is hidden.
    Check1.SetVisible(false);

    ListView1.Move(9030, 1065, 2610, 5025);
    ListView1.OnItemClick = [this](gui::ListItem& item) {
        // The first column holds the block number after a blank, such as " 3", and is read back as
        // the number. The plan is then redrawn to highlight that block.
        State.SelectedBlock = static_cast<int32_t>(common::ValDot(item.Text()));
        DrawBlockPlan();
    };

    Label2.Move(9045, 6105, 2580, 255);
    Label2.SetCaption("YAPI GENEL R");
    Label2.SetTag("BUILDING COMMON R");
    Label2.SetForeColor(gui::RGB(255, 255, 255));
    Label2.SetBackColor(0x800000);
    Label2.SetAlignment(gui::vbCenter);
    Label2.SetFont(gui::TurkishFont("Arial", 8.25, true));

    Text1.Move(9075, 6360, 2535, 330);
    Text1.SetAlignment(gui::vbCenter);
    Text1.SetFont(gui::TurkishFont("Tahoma", 9.75, true));
}

// Clears the window from its holder, which would otherwise keep a pointer to a destroyed object.
Rduzen::~Rduzen() { Window.Forget(this); }

void Rduzen::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 435);
    common::TranslateFormCaptions(*this);
    ZovForm1.SetCaption(LangText("R DAVRANIS KATSAYISI DUZENLEME", "R BEHAVIOR FACTOR ARRANGEMENT "));
    // A snapshot: the list, the ductility choice and the confirmation all work from these values,
    // not from later changes in Model.
    Inputs = ArrangementInputsOfProject();
    Label1.SetCaption(NewSeismicCode(Inputs.SeismicCode)
                          ? LangText("Deprem perde taban momentlerine göre, R davranış katsayısının düzenlemesi",
                                     "R behavior factor arrangement according to shear walls base seismic moment")
                          : LangText("Deprem perde taban kesme kuvvetlerine göre, R davranış katsayısının düzenlemesi",
                                     "R behavior factor arrangement according to shear walls base seismic shear"));
    // The option buttons are set without their click handling.
    State = ArrangementDialogState{};
    State = OpenArrangement(Inputs, BehaviourArrangement);
    const bool loaded = State.Loaded;
    // Held at false while the controls are set. Otherwise selecting an option would run
    // ChooseDuctility and replace the text that OpenArrangement chose, such as the "7" of a
    // tie-beam arrangement.
    State.Loaded = false;
    Option1[State.HighDuctility == 1 ? 0 : 1].SetValue(true);
    Option1[0].SetVisible(State.OptionsVisible);
    Option1[1].SetVisible(State.OptionsVisible);
    if (State.TieBeams) {
        Check1.SetValue(gui::vbChecked);
        Check1.SetVisible(true);
    }
    Text1.SetText(State.RText);
    // Comes before the drawing, because it sets the selected block to 1 and the plan highlights
    // that block.
    FillBlockList();
    DrawBlockPlan();
    // The window is shown modeless, so disabling the others is what keeps the user from working in
    // them meanwhile. Form_Unload enables them again.
    EnableOwners(false);
    State.Loaded = loaded;
}

void Rduzen::Form_Unload(int&) { EnableOwners(true); }

void Rduzen::EnableOwners(bool on) {
    if (ZovMain* w = MainWindow()) w->SetEnabled(on);
    if (VIEW3D* v = View3DWindow()) v->SetEnabled(on);
    // The analysis window is disabled just when visible but enabled in either case, so one that
    // was hidden in the meantime doesn't stay disabled.
    if (Fea3D* f = FeaWindowIfMade(); f != nullptr && (on || f->Visible())) f->SetEnabled(on);
}

void Rduzen::FillBlockList() {
    ListView1.ClearItems();
    ListView1.ClearColumns();
    ListView1.SetView(gui::lvwReport);
    ListView1.AddColumn(LangText("Blok", "Block"), 40 * 15);
    ListView1.AddColumn(LangText("R eski", "R old "), 65 * 15);
    ListView1.AddColumn(LangText("R yeni", "R new "), 65 * 15);
    // Building the rows also writes default proposals into the shared table for the column of the
    // current ductility choice.
    for (const auto& row : ArrangementBlockRows(State, Inputs, BehaviourArrangement)) {
        gui::ListItem& item = ListView1.AddItem(row[0]);
        item.SetSubItems(1, row[1]);
        item.SetSubItems(2, row[2]);
    }
    if (ListView1.ItemCount() >= 1) ListView1.SetSelectedItem(&ListView1.Item(1));
    State.SelectedBlock = 1;
    // Pending events are handled here. During Form_Load, Loaded is still false, so an option click
    // among them changes nothing.
    gui::DoEvents();
}

void Rduzen::OptionClick(int index) {
    if (!State.Loaded) return;
    // Has to come first: it sets the new R text and the column from which FillBlockList then takes
    // the proposals.
    ChooseDuctility(State, Inputs, BehaviourArrangement, index);
    Text1.SetText(State.RText);
    FillBlockList();
    ListView1.SetFocus();
}

void Rduzen::DrawBlockPlan() {
    gui::Picture& p = SCR.Surface();
    const int32_t s = Inputs.ReferenceStorey;
    const PlanViewState& v = PlanView;
    double dx = v.BuildingExtentMaxX - v.BuildingExtentMinX, dy = v.BuildingExtentMaxY - v.BuildingExtentMinY;
    // A building without extent in one direction gets 1, to avoid dividing by zero in the scale.
    if (dx == 0) dx = 1;
    if (dy == 0) dy = 1;
    const double W = SCR.ScaleWidth() - 20, H = SCR.ScaleHeight() - 20;
    // The width sets the scale unless the height would then overflow. In an area of 600 by 400, a
    // 20 by 20 building first gets 30, but 30*20 = 600 is too high, so the scale becomes 20.
    double k = W / dx;
    if (k * dy > H) k = H / dy;
    if (!(k > 0)) k = 1;
    // The offsets are in model units, so that after scaling the least coordinate lands 10 pixels
    // from the edge.
    const double ox = 10 / k - v.BuildingExtentMinX, oy = 10 / k - v.BuildingExtentMinY;
    const gui::Picture* plan = PlanPicture();
    p.SetBackColor(plan ? plan->BackColor() : gui::RGB(255, 255, 255));
    p.SetFillStyle(0);

    // Point sums of blocks 0..50 for the block numbers.
    std::array<std::array<double, 3>, 51> sums{};
    const auto fill = [&](const std::vector<std::pair<double, double>>& points, int32_t block, gui::Color selectedOutline,
                          gui::Color selectedFill, gui::Color otherOutline, gui::Color otherFill) {
        // Fewer than three points enclose no area; such an outline is neither drawn nor counted
        // for the block number.
        if (points.size() < 3) return;
        const bool selected = block == State.SelectedBlock;
        p.SetForeColor(selected ? selectedOutline : otherOutline);
        p.SetFillColor(selected ? selectedFill : otherFill);
        std::vector<gui::PointApi> pts;
        for (const auto& [x, y] : points) {
            pts.push_back({static_cast<int32_t>(std::lround(k * (x + ox))), static_cast<int32_t>(std::lround(k * (y + oy)))});
            // The points are summed unscaled. Blocks above 50 are still drawn but collect no sums
            // and get no number.
            if (block >= 0 && block <= 50) {
                auto& sum = sums[static_cast<std::size_t>(block)];
                sum[0] += x;
                sum[1] += y;
                sum[2] += 1;
            }
        }
        p.Polygon(pts.data(), static_cast<int>(pts.size()));
    };

    // Slabs.
    const bool slabFile = rt::Files.IsOpen(model::SlabResultFileNo);
    model::SlabResultRecord sr;
    for (int32_t e = 1; e <= std::min(Model.FloorCount, 15001); ++e) {
        const model::FloorEntry& f = Model.FloorTable[e];
        // Draws slabs of the reference storey alone. With no positive divisor the storey can't be
        // told, and the slab is skipped.
        if (Model.SlabDivisor <= 0 || f.Number / Model.SlabDivisor != s) continue;
        int32_t row = 0;
        if (slabFile) {
            rt::Get(model::SlabResultFileNo, e, sr);
            row = sr.Get(model::SlabResultRecord::FloorByteValue);
        }
        const auto at = [](int32_t a, int32_t b) {
            return std::pair<double, double>{common::AxisCrossX(a, b), common::AxisCrossY(a, b)};
        };
        // The four axis crossings go round the rectangle in order; another order would make the
        // outline cross itself.
        fill({at(f.V9, f.V11), at(f.V10, f.V11), at(f.V10, f.V12), at(f.V9, f.V12)}, BlockOfRow(row), 0x80A0A0,
             0x80C0C0, 0xA08000, 0xC08000);
    }
    // Line members: the outline stored in their records.
    if (rt::Files.IsOpen(model::BeamFileNo)) {
        using B = model::BeamRecord;
        B b;
        for (int32_t e = 1; e <= std::min(Model.BeamTotal, 30001); ++e) {
            // The storey is tested before the record is read, which saves a file access for beams
            // of other storeys.
            if (Model.BeamDivisor <= 0 || Model.BeamTable[e].Number / Model.BeamDivisor != s) continue;
            rt::Get(model::BeamFileNo, e, b);
            // Both faces at the start, then back along the far end.
            fill({{b.Get(B::OutlineStoredX1), b.Get(B::OutlineStoredY1)},
                  {b.Get(B::OutlineStoredX2), b.Get(B::OutlineStoredY2)},
                  {b.Get(B::OutlineStoredX4), b.Get(B::OutlineStoredY4)},
                  {b.Get(B::OutlineStoredX3), b.Get(B::OutlineStoredY3)}},
                 BlockOfRow(b.Get(B::DiaphragmRowA)), 0xF0F0F0, 0xC0C0C0, 0xFFC000, 0xD09000);
        }
    }
    // Columns: their section outline at the node, the polygon columns
    // appended after the plain ones too.
    const bool columnFile = rt::Files.IsOpen(model::ColumnFileNo);
    model::VerticalMemberRecord c;
    for (int32_t e = 1; e <= std::min(Model.ColumnTotal, 15001); ++e) {
        const int32_t number = Model.ColumnTable[e].Number;
        if (Model.ColumnDivisor <= 0 || number / Model.ColumnDivisor != s) continue;
        // Taking the storey part off the number leaves the node: 3012 with divisor 1000 on storey
        // 3 is node 12. Numbers outside the node table are skipped.
        const int32_t node = number - s * Model.ColumnDivisor;
        if (node < 1 || node > 10001) continue;
        int32_t row = 0;
        if (columnFile) {
            rt::Get(model::ColumnFileNo, e, c);
            row = c.Get(model::VerticalMemberRecord::DiaphragmRow);
        }
        // Leaves the outline in the shared WorkPolygon, so it must run for this column before the
        // points below are read.
        model::BuildColumnOutline(node, e, 0, 37);
        const model::NodeEntry& n = Model.NodeTable[node];
        const double X = common::AxisCrossX(n.XAxisId, n.YAxisId), Y = common::AxisCrossY(n.XAxisId, n.YAxisId);
        const auto& wp = common::WorkPolygon;
        std::vector<std::pair<double, double>> points;
        // Stops one short of the stored count, and at 500 at most. The outline values are
        // hundredths of the plan unit and relative to the node, so 30 becomes an offset of 0.3.
        for (int i = 1; i <= std::min<int>(wp.WorkPolygonCount - 1, 500); ++i)
            points.emplace_back(X + wp.WorkPolygonX[i] / 100.0, Y + wp.WorkPolygonY[i] / 100.0);
        fill(points, BlockOfRow(row), 0x8080FF, 0x8080F0, 0x20F0, 0x20D0);
    }

    p.SetFillStyle(1);
    p.SetForeColor(gui::RGB(255, 255, 255));
    // Runs after all members are drawn, so that the numbers lie on top of them.
    for (int32_t b = 1; b <= std::min(Inputs.BlockCount, 50); ++b) {
        const auto& sum = sums[static_cast<std::size_t>(b)];
        // The number goes to the mean of the block's outline points: four points with an x sum of
        // 40 give 10. A block without points divides by 1 instead of 0.
        const double count = sum[2] == 0 ? 1 : sum[2];
        p.SetCurrentX(k * (sum[0] / count + ox));
        p.SetCurrentY(k * (sum[1] / count + oy));
        p.Print(std::to_string(b));
    }
    SCR.Refresh();
}

void Rduzen::Confirm() {
    // The text is taken from the box, since the engineer may have changed the R that was offered.
    State.RText = Text1.Text();
    // A tick counts only while the box is visible, that is, when a tie-beam arrangement was
    // proposed.
    State.TieBeams = Check1.Visible() && Check1.Value() == gui::vbChecked;
    LastOutcome = ConfirmArrangement(State, Inputs);
}

void ShowBehaviourFactorWindow(int32_t) {
    Rduzen& w = Window.Make();
    ZovMain* main = MainWindow();
    // Placed where the member tool window's stored position is, before it is shown with the main
    // window as owner.
    w.Move(MemberTool.ToolWindowLeft, MemberTool.ToolWindowTop);
    w.Show(gui::vbModeless, main);
}

Rduzen* CurrentBehaviourFactorWindow() { return Window.window; }

void CloseBehaviourFactorWindow() { Window.Close(); }

}  // namespace virmon
