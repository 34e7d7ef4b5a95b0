/*
 * Prints the design sheet of one shell slab on picture 0 and puts either its membrane-force
 * picture or the finite-element animation beneath it. Records, materials and the rise are brought
 * up to date first, since the shape and the printed bars are taken from them.
 * SheetHost.ResultPictureIndex decides which picture the drawing helpers write to, so it is
 * switched to 1 just for the lower picture and set back to 0. Without a main window the text steps
 * still run and the picture step is left out.
 */
#include "virmon/shells/shell_sheet.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/ui/result_surface.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/design/slab_design.h"
#include "virmon/fea/fea_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/shells/shell_picture.h"
#include "virmon/shells/shell_shape.h"

namespace virmon {

namespace {

using common::FormatNum;
using common::LangText;
using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

void Colour(std::int32_t code) {
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(common::ColorCode(code));
}

// A shown number, "-" for one the shape could not give.
std::string Num(double v, bool shown, const char* pattern = "###0.0##") {
    // A value that is infinite or not a number also prints as "-", even when the caller marks it
    // as shown.
    return shown && std::isfinite(v) ? FormatNum(v, pattern) : std::string("-");
}

// Str puts a blank in front of a number that is not negative; without the trim it would stand
// between "ø" and the diameter.
std::string Whole(std::int16_t v) { return rt::LTrim(rt::Str(v)); }

}  // namespace

void ReportShellDesign(std::int32_t slab) {
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    ZovMain* w = MainWindow();
    // 1
    if (w) w->Command[21].SetEnabled(false);
    SheetHost.ResultPictureIndex = 0;
    if (gui::Picture* p = CurrentResultPicture()) p->Cls();
    // 2
    const std::string title = e.V5 == 3   ? LangText(" KUBBE BETONARME SONUCLARI", " DOME DESIGN RESULTS")
                              : e.V5 == 4 ? LangText(" KONISI BETONARME SONUCLARI", " CONICAL SHELL DESIGN RESULTS")
                                          : LangText(" SILINDIRIK KABUK BETONARME SONUCLARI",
                                                     " CYLINDRICAL SHELL DESIGN RESULTS");
    PrintOnPicture(common::ElementLetter("D") + common::StrDot(e.Number) + title);
    // 3: the slab's records, as every slab sheet reads them.
    SlabWork& work = SlabDesign.Work;
    work.Slab = slab;
    // Emptied first so that a file that is not open gives zero bars on the sheet instead of those
    // of the slab shown before.
    work.Result = F{};
    work.Design = D{};
    if (rt::Files.IsOpen(model::SlabResultFileNo)) rt::Get(model::SlabResultFileNo, slab, work.Result);
    if (rt::Files.IsOpen(model::SlabDesignFileNo)) rt::Get(model::SlabDesignFileNo, slab, work.Design);
    const D& d = work.Design;
    // The slab's materials become the current ones, as on every slab sheet.
    auto& m = common::Materials;
    m.CurrentConcreteFactor = m.ConcreteMaterialFactor;
    m.CurrentSteelFactor = m.SteelMaterialFactor;
    SlabMaterials(SlabValues(slab));
    // 7: a rise of 0 is taken as 60 %, a dome's above 100 % as 100 %; the
    // slab table keeps the value shown.
    std::int16_t& rise = model::Model.FloorTable[slab].V8;
    // e refers to the same entry, so it sees the new rise as well. ShellShapeOf applies the same
    // two limits, and the two places have to agree for the table and the drawn shape to match.
    if (rise == 0) rise = 60;
    else if (rise > 100 && e.V5 == 3) rise = 100;

    // 4: loads.
    const auto& o = model::Options;
    const double fa = o.PressureUnitFactor, ff = o.ForceUnitFactor;
    const std::string& areaUnit = o.PressureUnitText;
    const float fG = model::CodeTables.DesignDeadFactor, fQ = model::CodeTables.DesignLiveFactor;
    const double G = e.V3, Q = e.V4;
    // Thickness is in cm, so 15 cm at 2.5 t/m³ weighs 0.375 t/m². V3 already contains this weight:
    // the cover is printed as what remains, 0.125 for a G of 0.5.
    const double self = e.V2 / 100.0 * SlabDesign.Options.ConcreteUnitWeight;
    const ShellShape s = SlabShellShape(slab);
    Colour(12);
    TextOutFont(LangText("PLAK YUKLERI", "SLAB LOADS  "), 3, 3, 1);
    TextOutFont(LangText("Toplam", "    Total"), 19, 4, 0);
    TextOutFont(LangText("Olu yuk", "Dead load"), 31, 4, 0);
    TextOutFont(LangText("Kaplama", "Cover  "), 41, 4, 0);
    Colour(10);
    TextOutFont("G " + areaUnit, 3, 5, 0);
    TextOutFont("Q " + areaUnit, 3, 6, 0);
    Colour(11);
    DrawNumberText(G * fa, 17, 5, 7, 3);
    DrawNumberText(self * fa, 29, 5, 7, 3);
    DrawNumberText((G - self) * fa, 39, 5, 7, 3);
    DrawNumberText(Q * fa, 17, 6, 7, 3);
    TextOutFont("P=" + common::StrDot(fG) + "×" + FormatNum(G * fa, "###0.0##") + "+" + common::StrDot(fQ) + "×" +
                    FormatNum(Q * fa, "###0.0##") + "=" + FormatNum(s.P * fa, "###0.0##") + areaUnit,
                3, 8, 0);

    // 9: geometry.
    TextOutFont("Rxy=" + Num(s.Rxy, true) + " m   " + "R=" + Num(s.R, s.Valid) + " m", 3, 9, 0);
    // 10, 11: forces and the least moment.
    const std::string u = ff == 1 ? " t/m" : " kN/m";
    const std::string mu = ff == 1 ? " tm/m" : " kNm/m";
    TextOutFont("Nx=" + Num(s.Nx * ff, s.Valid) + u + "     Ny=" + Num(s.Ny * ff, s.Valid) + u, 3, 11, 0);
    TextOutFont("Mmin=" + Num(s.Nx * ff, s.Valid) + "×" + Num(s.e, true) + "=" + Num(s.Mmin * ff, s.Valid) + mu, 3,
                12, 0);

    // 12: the bars of the design record.
    Colour(12);
    TextOutFont(LangText("DONATI:", "REBAR  :"), 3, 14, 1);
    Colour(11);
    TextOutFont("Asy=" + FormatNum(d.Get(D::AsySpan), "###0.0#") + "cm²  " + "ø" + Whole(d.Get(D::YStraightCode)) +
                    "/" + Whole(d.Get(D::YStraightSpacing)),
                3, 15, 0);
    TextOutFont("Asx=" + FormatNum(d.Get(D::AsxSpan), "###0.0#") + "cm²  " + "ø" + Whole(d.Get(D::XStraightCode)) +
                    "/" + Whole(d.Get(D::XStraightSpacing)),
                3, 16, 0);

    // 13: the picture below the sheet.
    if (!w) return;
    gui::PictureBox& sheet = w->EKR[0];
    // The lower area begins at 450 and ends at the sheet's right edge: a sheet at 100 with a width
    // of 800 leaves 450.
    const double width = sheet.Width() + sheet.Left() - 450;
    if (model::ResultFiles.FeaResultsFlag > 0) {
        w->OglScr.Move(450, w->SCR.Top(), width, w->SCR.Height());
        w->OglScr.SetVisible(true);
        // Lets pending window messages through, so the newly placed view can appear before the
        // animation starts.
        gui::DoEvents();
        AnimateFeaDeformedShape();
        return;
    }
    SheetHost.ResultPictureIndex = 1;
    gui::PictureBox& lower = w->EKR[1];
    // A picture already on screen keeps its place and size. Otherwise the height is 0.8 of the
    // width, at most that of the sheet.
    if (!lower.Visible()) lower.Move(450, w->SCR.Top(), width, std::min(0.8 * width, sheet.Height()));
    lower.SetVisible(true);
    lower.SetAutoRedraw(true);
    DrawShellMembraneDiagram(slab, s);
    SheetHost.ResultPictureIndex = 0;
}

}  // namespace virmon
