#include "virmon/column_results/column_size_optimisation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "platform/gui/colors.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "platform/rt/filetable.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_redesign.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/size_grid.h"
#include "virmon/design/joint_checks_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {

SizeOptimisationState SizeOptimisation;

namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;


VR StoredRecord(std::int32_t column) {
    VR r;
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, r);
    return r;
}
void PutRecord(std::int32_t column, const VR& r) {
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Put(model::VerticalRebarFileNo, column, r);
}

// The size window: the grid picture and the apply and cancel buttons.
class ColumnSizeWindow : public gui::Form {
public:
    ColumnSizeWindow();
    ~ColumnSizeWindow() override;
    gui::PictureBox Grid;
    gui::CommandButton Command0, Command1;
    bool Applied = false;
    void DrawGrid();

protected:
    void Form_Unload(int& Cancel) override;
};

SingleWindow<ColumnSizeWindow> Window;

// The size and the record saved when the window opened, put back once.
void RestoreSavedSize() {
    SizeOptimisationState& s = SizeOptimisation;
    if (s.Column >= 1 && s.Saved) {
        model::Model.ColumnTable[s.Column].SizeX = s.SavedDim1;
        model::Model.ColumnTable[s.Column].SizeY = s.SavedDim2;
        PutRecord(s.Column, s.SavedRecord);
        model::WorkBuffers.Rebar[0] = s.SavedRecord;
    }
    s.Saved = false;
}

ColumnSizeWindow::ColumnSizeWindow() : Grid(*this), Command0(*this), Command1(*this) {
    SetUpSmallWindow(*this, "tool3", 420, 400);
    Grid.Move(0, 0, 420, 290);
    Grid.SetScaleMode(gui::vbPixels);
    Command0.Move(340, 300, 70, 30);
    Command0.SetCaption(common::LangText("UYGULA", "APPLY"));
    Command0.OnClick = [] { ApplyColumnSize(); };
    Command1.Move(340, 340, 70, 30);
    Command1.SetCaption(common::LangText("IPTAL", "CANCEL"));
    Command1.OnClick = [] { CancelColumnSize(); };
    Grid.OnMouseDown = [](int& button, int&, float& x, float& y) {
        if (button != 1) return;
        // The grid's cells, first sizes across, second sizes down.
        const ColumnSizeToolState& t = ColumnSizeTool;
        const int rows = SizeOptimisation.LayoutCode == 1 ? 1 : 7;
        for (int k = 1; k <= t.CellCount; ++k) {
            const auto& c = t.Cells[static_cast<std::size_t>(k)];
            if (x >= c.Left && x <= c.Right && y >= c.Top && y <= c.Bottom) {
                ChooseTrialSize((k - 1) / rows + 1, (k - 1) % rows + 1);
                return;
            }
        }
    };
}

ColumnSizeWindow::~ColumnSizeWindow() { Window.Forget(this); }

void ColumnSizeWindow::Form_Unload(int&) {
    // Closing the window by any way but apply keeps the saved design.
    if (!Applied) RestoreSavedSize();
}

void ColumnSizeWindow::DrawGrid() {
    gui::Picture& p = Grid.Surface();
    p.SetBackColor(gui::RGB(212, 208, 200));
    p.Cls();
    const SizeOptimisationState& s = SizeOptimisation;
    // The column routines' size grid, on this window's picture.
    ColumnSizeToolState& t = ColumnSizeTool;
    for (int i = 1; i <= 7; ++i)
        for (int j = 1; j <= 7; ++j) t.Cost[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = s.SizeCostGrid[i][j];
    gui::Picture* kept = SheetHost.Tool3Surface;
    SheetHost.Tool3Surface = &p;
    ColumnSizeGrid(s.LayoutCode, s.FirstWidth, s.FirstDepth, s.Column, model::WorkBuffers.Vertical[0]);
    SheetHost.Tool3Surface = kept;
}

}  // namespace

void ComputeSizeTrials(std::int32_t column) {
    SizeOptimisationState& s = SizeOptimisation;
    if (column < 1 || column > 15000) return;
    s.Column = column;
    model::ColumnEntry& e = model::Model.ColumnTable[column];
    const std::int32_t kind = ColumnShapeKindOf(column);
    s.LayoutCode = kind == 2 ? 1 : 2;
    const VR before = StoredRecord(column);
    const std::int16_t b0 = e.SizeX, h0 = e.SizeY;

    ReadColumnRecords(column);
    const VM col = model::WorkBuffers.Vertical[0];
    common::SetElementMaterial(e.MaterialNumber);
    const double L = std::max(1.0, static_cast<double>(col.Get(VM::Height)));
    const auto& prices = model::CodeTables.UnitPrices;
    const double steelPrice = common::SteelStrength(common::Materials.CurrentSteelClass) > 3500 ? prices[10] : prices[9];
    const double c = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double band = common::Materials.DesignMethod != 0 ? 200 : 225;
    const double concretePrice = c > band ? prices[5] : c > 170 ? prices[3] : prices[1];
    const double formPrice = prices[7];
    const double maxRatio = MemberBars.Options.ColumnMaxSteelRatio;

    s.FirstDepth = std::max(h0 - 15, 20);
    s.FirstWidth = std::max(b0 - 15, 20);
    s.SizeCostGrid = {};
    const int rows = s.LayoutCode == 1 ? 1 : 7;
    for (int j = 1; j <= rows; ++j) {
        const int h = s.FirstDepth + 5 * (j - 1);
        for (int i = 1; i <= 7; ++i) {
            const int b = s.FirstWidth + 5 * (i - 1);
            e.SizeX = static_cast<std::int16_t>(b);
            // A circular trial keeps a solid section.
            e.SizeY = static_cast<std::int16_t>(s.LayoutCode == 1 ? 0 : h);
            RedesignColumn(column, 0);
            std::int32_t joint = 0;
            if (model::Model.HighDuctility == 1.0f) {
                joint = 1;
                JointShearCheck(column, joint);
                if (joint != 1) joint = 0;
            }
            const VR& r = model::WorkBuffers.Rebar[0];
            const double nm = r.Get(VR::MainBarCount), dm = r.Get(VR::MainBarDiameter);
            double nw = r.Get(VR::WebBarCount), dw = r.Get(VR::WebBarCode);
            bool insufficient = false;
            double form = 0, concrete = 0, steel = 0;
            if (s.LayoutCode == 2) {
                if (dw > 10000 && dw - 10000 <= 1000) {
                    const model::MeshEntry& m = model::BarLibraries.MeshLibrary[static_cast<int>(dw) - 10000];
                    dw = m.MeshDiameter1;
                    nw = m.MeshSpacing1 > 0 ? std::floor(ColumnBars.MeshWebLength / (m.MeshSpacing1 / 10)) * m.BarsPerPlace1 : 0;
                }
                const double As = (dw * dw * nw + dm * dm * nm) * 0.0157;
                if (As / b / h > maxRatio) insufficient = true;
                form = L * formPrice * (2.0 * h + 2.0 * b) / 100;
                concrete = L * concretePrice * b * h / 10000;
                steel = (dm * dm * nm + dw * dw * nw) / 127.3 * 2 * L * 0.000785 * steelPrice;
            } else {
                const double As = dm * dm * nm / 127.3;
                if (As / (3.14 * b * b / 4) > maxRatio) insufficient = true;
                form = L * formPrice * 3.14 * b / 100;
                concrete = L * concretePrice * 3.14 * b * b / 40000;
                steel = dm * dm * nm / 127.3 * (L + 1) * 0.000785 * steelPrice;
            }
            double value = std::nearbyint(form + concrete + steel) / 1000;
            if (insufficient) value = 0;
            if (joint == 1) value = -value;
            s.SizeCostGrid[i][j] = std::nearbyint(value * 10000);
        }
    }
    e.SizeX = b0;
    e.SizeY = h0;
    // Whatever the trials or their checks wrote, the file keeps its record.
    PutRecord(column, before);
    ReadColumnRecords(column);
}

void ColumnSizeOptimisation(std::int32_t column) {
    if (column < 1 || column > 15000 || ColumnShapeKindOf(column) >= 3) return;
    SizeOptimisationState& s = SizeOptimisation;
    const bool fresh = !Window.window || s.Column != column || !s.Saved;
    if (fresh) {
        s.Saved = true;
        s.SavedDim1 = model::Model.ColumnTable[column].SizeX;
        s.SavedDim2 = model::Model.ColumnTable[column].SizeY;
        s.SavedRecord = StoredRecord(column);
    }
    ComputeSizeTrials(column);
    ColumnSizeWindow& w = Window.Make();
    w.Applied = false;
    w.SetCaption(common::ElementLetter("S") + std::to_string(model::Model.ColumnTable[column].Number) +
                 common::LangText("  KOLONU BOYUT OPTIMIZASYONU", "  COLUMN SIZE OPTIMIZATION  "));
    w.Show(gui::vbModeless, MainWindow());
    w.DrawGrid();
}

void ChooseTrialSize(std::int32_t i, std::int32_t j) {
    SizeOptimisationState& s = SizeOptimisation;
    if (s.Column < 1) return;
    model::ColumnEntry& e = model::Model.ColumnTable[s.Column];
    e.SizeX = static_cast<std::int16_t>(s.FirstWidth + 5 * (i - 1));
    e.SizeY = static_cast<std::int16_t>(s.LayoutCode == 1 ? 0 : s.FirstDepth + 5 * (j - 1));
    ColumnSizeOptimisation(s.Column);
}

void ApplyColumnSize() {
    SizeOptimisationState& s = SizeOptimisation;
    if (s.Column < 1) return;
    RedesignColumn(s.Column, 2);
    s.Saved = false;
    if (Window.window) {
        Window.window->Applied = true;
        Window.Close();
    }
    ColumnResults(s.Column, 1);
}

gui::Picture* SizeWindowGrid() { return Window.window ? &Window.window->Grid.Surface() : nullptr; }

void UnloadSizeWindow() {
    if (Window.window) Window.window->Unload();
}

void CancelColumnSize() {
    RestoreSavedSize();
    Window.Close();
}

}  // namespace virmon
