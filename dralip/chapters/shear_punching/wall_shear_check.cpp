/*
 * Prints the shear check of the walls as one framed table, first the walls stored as vertical
 * members, then the wall panels. PrintWallShearCheck decides whether there is anything to print
 * and puts the page header, the formula heading and the table head ahead of the first row. The row
 * functions supply the values and texts, while the code here looks after layout and page breaks.
 * All output follows the shared Engine cursor: Line and FrameLine advance LineY before they print,
 * so the order of calls is the layout. The two figures are painted in memory and placed by the
 * heading.
 */
#include "dralip/chapters/shear_punching/wall_shear_check.h"

#include <QFont>
#include <QPainter>

#include <cmath>
#include <initializer_list>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/shear_punching/shear_punching_settings.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/chapters/shear_punching/wall_shear_rows.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "dralip/plan/section_bar_counts.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "model/settings/design_option_flags.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::shear_punching {

namespace {

using common::LangText;
using VM = model::VerticalMemberRecord;

// The fixed picture of the graphic page file's reader for the wall figure
// of the general codes.
constexpr int FixedWallPicture = 21;

// Character widths of the twelve cells. The header text in TableHead is spaced by hand to the same
// widths (" Perde " fills 7, " Yön" fills 4), so a changed width needs both header texts changed
// with it.
const std::initializer_list<int> Cells = {7, 4, 5, 5, 5, 10, 10, 10, 10, 10, 10, 4};

// The step is added before printing, so LineY afterwards is the position of the printed line and
// not of the next free one.
void Line(const std::string& text, double step = 3) {
    double x = Engine.LineX;
    Engine.LineY += step;
    PrintLine(PrintableText(text), x, Engine.LineY, 8, 0);
}

void FrameLine(const std::string& text) {
    double x = Engine.LineX;
    int offset = 0;
    Engine.LineY += 3;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, 8, 0);
}

// The three rules share Cells and differ only in their edge and junction characters, which keeps
// the column borders in line from top to bottom.
void TopLine() { FrameLine(slab_beam::RuleLine("", Cells, '\xDA', '\xC2', '\xBF')); }
void Separator() { FrameLine(slab_beam::RuleLine("", Cells, '\xC3', '\xC5', '\xB4')); }
void BottomLine() { FrameLine(slab_beam::RuleLine("", Cells, '\xC0', '\xC1', '\xD9')); }

// The header row is printed as it stands, with the Turkish letters of its
// own text whatever the printer font; only the frame lines around it are
// converted.
void TableHead() {
    TopLine();
    Line(LangText("\xA1 Perde \xA1 Yön\xA1  Ln \xA1  Bv \xA1  \xE2  \xA1     N    \xA1     Vd   \xA1     Vr   \xA1    Vrh   "
                  "\xA1    Vfd   \xA1    Vfr   \xA1    \xA1",
                  "\xA1S. Wall\xA1" "Dir.\xA1  Ln \xA1  Bv \xA1  \xE2  \xA1     N    \xA1     Vd   \xA1     Vr   \xA1    Vrh   "
                  "\xA1    Vfd   \xA1    Vfr   \xA1    \xA1") +
         model::Options.ForceUnitText);
    Separator();
}

// A text file is not split into pages, so the page break and the room test both give way to this.
bool TextFile() { return Engine.OutputMode == OutputTextFile; }

// µ and Rb as the general number-to-text conversion writes them.
std::string PlainNumber(double v) { return rt::Str(v); }

// The title is printed at the current LineY without advancing; the first formula line then takes a
// step of 4 to clear the larger type. The formulas are chosen by the codes and options in force,
// and fctd0 is the value from HeadingFctd before unit conversion.
void Heading(double fctd0) {
    const ShearPunchingSettingValues& o = ShearPunchingSettings;
    const int code = SeismicCodeIndex();
    double x = Engine.LineX;
    PrintLine(PrintableText(LangText(" PERDELERİN KESME GÜVENLİK KONTROLU", " SHEARWALL DESIGN CHECK")), x, Engine.LineY, 10, 1);
    if (common::Materials.DesignCodeIndex == 3) {
        Line(LangText(" Vr  = \xE2×Ac×[0.17×\xFB" "fc+\xEF×fyt]       Perde Kesme Dayanımı",
                      " Vr  = \xE2×Ac×[0.17×\xFB" "fc+\xEF×fyt]       Wall shear design"),
             4);
        Line(LangText(" Vrh = 2.2×\xFB" "fc×Ac                  Max. Beton Kesme Dayanımı",
                      " Vrh = 2.2×\xFB" "fc×Ac                  Max. concrete shear design"));
    } else {
        Line(LangText(" Vr  = Ach (0.65  fctd + rsh fyd)  Perde Kesme Dayanımı",
                      " Vr  = Ach (0.65  fctd + rsh fyd)  Wall shear design"),
             4);
        // Codes 6, 8 and 9 share this upper limit, but the friction formula further down changes
        // for code 6 alone, so the two tests can't be merged.
        if (code == 6 || code == 8 || code == 9)
            Line(LangText(" Vrh = 0.85×Ac×\xFB" "fck                Max. Beton Kesme Dayanımı",
                          " Vrh = 0.85×Ac×\xFB" "fck                Max. concrete shear design"));
        else
            Line(LangText(" Vrh = 0.22 fcd Ach                Max. Beton Kesme Dayanımı",
                          " Vrh = 0.22 fcd Ach                Max. concrete shear design"));
    }
    Line(" \xEFshx  = Asws.( \xE4 Letrx/s )/Ach    \xEFshy  = Asws.( \xE4 Letry/s )/Ach");
    if (code == 6) {
        Line(LangText(" Vfr = (fctd×Ac + µ×As×fyd) =      İş Derzi Sürtünme Kesme Dayanımı",
                      " Vfr = (fctd×Ac + µ×As×fyd) =      Working point friction shear force") +
             "   TBDY2018-7.6.7.1");
    } else {
        Line(LangText(" Vfr = µ N + fyd Asd =             İş Derzi Sürtünme Kesme Dayanımı",
                      " Vfr = µ N + fyd Asd =             Working point friction shear force"));
        Line(LangText(" N = Ng - Ne                       Min. Düşey Yük", " N = Ng - Ne                       Min. Wall load"));
    }
    if (o.DynamicOptionCode > 2)
        Line(LangText(" Bv=H1/H2                          Perde dinamik etki parametresi",
                      " Bv=H1/H2                          Shear Wall dynamic shear magnification"));
    else
        Line(LangText(" Bv                                Perde dinamik etki parametresi",
                      " Bv                                Shear Wall dynamic shear magnification"));
    Line(LangText(" \xE2m=(Mp/Md) < \xE8=(Vu/Ve)            Perde kesme kapasite büyütmesi",
                  " \xE2m=(Mp/Md) < \xE8=(Vu/Ve)            Shear Wall flexural overstrength"));
    // The printed bound on Ve changes at code 6, the same place where WallShearFactors changes
    // from half the behaviour factor to the overstrength factor.
    if (o.WallShearCapOption == 1) {
        if (code < 6)
            Line(" Ve=\xDFv \xE2 Vd,  Vd=V(G+Q+E,Bax+0.3×Bay)    Ve<V(Ra=2,Bax+0.3×Bay)       TDY2007-3.6.6.3");
        else
            Line(" Ve=\xDFv \xE2 Vd,  Vd=V(G+Q+E,Bax+0.3×Bay)    Ve<V(G+Q+D.E,Bax+0.3×Bay)    TBDY2018-7.6.6.3");
    }
    if (model::WallShearCollapseCap(o.CollapseFlags))
        Line(LangText(" Yapı Göçme Yükü:\xE8=(Vu/Ve)x=", " Buildings Collapse Load:\xE8=(Vu/Ve)x=") +
             common::FormatNum(o.CollapseRatioX, "###0.0#") + "  \xE8=(Vu/Ve)y=" + common::FormatNum(o.CollapseRatioY, "###0.0#"));
    const double mu = o.Friction;
    std::string surface;
    // The bounds lie between the usual friction values rather than on them, so a mu of 1.0 falls
    // in the middle class even when it carries a rounding error.
    if (mu < 0.9)
        surface = LangText(" (pürüzlendirilmemiş yüzey)", " (smooth surface)");
    else if (mu < 1.1)
        surface = LangText(" (pürüzlendirilmiş yüzey \xC8" "5mm)", " (rought surface \xC8" "5mm)");
    else
        surface = LangText(" (özel pürüzlendirme)", " (special roughness)");
    Line(" µ =" + PlainNumber(mu) + surface + "    fctd=" +
         common::FormatNum(fctd0 * model::Options.StressUnitFactor, "###0.0#") + model::Options.StressUnitText);
    const model::ProjectModel& m = model::Model;
    if (m.SeismicLoadLevel > 0 && o.BasementRuleCount > 0 && o.BasementR < 2)
        Line(LangText(" Bodrum katlarda, Rb=", " Base stories, Rb=   ") + rt::LTrim(PlainNumber(o.BasementR)) + "  >> Bv=1, \xE2=1");
    // The figures.
    Engine.LineY += 5;
    // The tall figure starts above the current line, so LineY is pushed down until the page
    // position is at least 55. With an offset of 10 and LineY 40 the sum is 50, and LineY becomes
    // 45; on the printer the figure then starts at 55 - 25 = 30.
    if (Engine.PageOffsetY + Engine.LineY < 55) Engine.LineY = 55 - Engine.PageOffsetY;
    const bool aci = common::Materials.DesignCodeIndex == 3;
    const bool english = common::Language.EnglishFlag != 0;
    if (Engine.OutputMode == OutputPrinter) {
        // The wide figure ends at 17 + 140 = 157, left of the tall one at 170, so the two stand
        // side by side without touching.
        print::ProgramPrinter().PaintPicture(WallShearFigure(aci, english), Engine.PageOffsetX + 17,
                                             Engine.PageOffsetY + Engine.LineY, 140, 30);
        print::ProgramPrinter().PaintPicture(WallFactorFigure(), Engine.PageOffsetX + 170,
                                             Engine.PageOffsetY + Engine.LineY - 25, 25, 60);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        if (aci) {
            // The counter is raised first, so that the slot, the array index and the reference 101
            // + PicturesLoaded all mean the same picture.
            Pages.PicturesLoaded += 1;
            LoadPictureSlot(Pages.PicturesLoaded);
            Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = WallShearFigure(true, false);
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, 101 + Pages.PicturesLoaded);
        } else {
            PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, FixedWallPicture);
        }
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = WallFactorFigure();
        PrintLineSegment(165, Engine.LineY - 35, 0, 0, 0, -3, 0, 101 + Pages.PicturesLoaded);
    }
    // The tall printer figure runs from 25 above the line to 60 - 25 = 35 below it, so this step
    // brings the table just under it. The space is left in every output mode.
    Engine.LineY += 35;
}

// Under design code 3 the plain root of the class strength is returned, with no material factor,
// and a class outside the table gives 0. Negative strengths are raised to 0 before the root, so
// the result is never NaN from that cause.
double HeadingFctd() {
    const auto& mat = common::Materials;
    const std::int32_t cls = mat.BeamColumnConcreteClass;
    if (mat.DesignCodeIndex == 3)
        return std::sqrt(mat.ConcreteClassStrength.InRange(cls) ? std::max<double>(mat.ConcreteClassStrength[cls], 0) : 0);
    // A strength of 250 with a material factor of 1.5 gives 1.106 × 15.81 / 1.5, about 11.66.
    return 1.106 * std::sqrt(std::max<double>(common::ConcreteStrength(cls), 0)) / common::MaterialFactor(5);
}

// Reads into a record of its own, so the test leaves the shared work buffers as they were.
bool IsWall(std::int32_t m) {
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, m, r);
    return r.Get(VM::WallDirection) != 0;
}

// Called before the rows of a wall, never between its X and Y rows, so a pair stays on one page.
// With a usable height of 270 a wall may still start at LineY 256: its rows land on 259 and 262,
// and the next check closes the frame at 265 and opens a new page.
void PageCheck() {
    if (Engine.LineY > Engine.UsablePageHeight - 14 && !TextFile()) {
        BottomLine();
        PrintPageHeader(1);
        TableHead();
    }
}

// Near the page end the separator is left out, because the bottom line is about to close the frame
// and the new page's table head ends with a separator of its own.
bool SeparatorRoom() { return TextFile() || Engine.UsablePageHeight - 16 > Engine.LineY; }

}  // namespace

QImage WallShearFigure(bool aci, bool english) {
    QImage image(560, 120, QImage::Format_RGB32);
    // QImage does not initialise its pixels, so the fill has to come before any drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    // The plan of a rectangular wall: the two end zones Lu, the length Lw,
    // the thickness bw and the horizontal bars.
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(10, 40, 240, 20);
    p.setBrush(QColor(210, 210, 210));
    // Each end zone is 40 pixels of the 240 pixel wall: the second starts at 210 and ends at 250,
    // flush with the outline that starts at 10.
    p.drawRect(10, 40, 40, 20);
    p.drawRect(210, 40, 40, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(14, 44, 246, 44);
    p.drawLine(14, 56, 246, 56);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(22, 36, QStringLiteral("Lu"));
    p.drawText(222, 36, QStringLiteral("Lu"));
    p.drawText(122, 76, QStringLiteral("Lw"));
    p.drawLine(10, 80, 250, 80);
    p.drawText(256, 54, QStringLiteral("bw"));
    p.drawText(100, 36, QStringLiteral("Asws"));
    p.drawText(280, 30, u"\u03C1sh = 2\u00B7Asws/Ach\u00B7Lw/s"_qs);
    p.drawText(280, 50, u"\u03C1shx, \u03C1shy = Asws/Ach\u00B7(\u03A3Letr/s)"_qs);
    if (aci)
        p.drawText(280, 75, u"Vr = \u03C6\u00B7[0.17\u00B7\u221Afc' + \u03C1\u00B7fyt] > Vd"_qs);
    else
        p.drawText(280, 75, u"Vr = 0.65\u00B7Ach\u00B7fctd + \u03C1\u00B7Ach\u00B7fyd > Vd"_qs);
    p.drawText(280, 100, english ? QStringLiteral("rectangular and polygonal walls") : QStringLiteral("dikdörtgen ve poligon perdeler"));
    return image;
}

QImage WallFactorFigure() {
    // 100 by 240 pixels go into 25 by 60 on the page, the same 4 pixels per unit as the wide
    // figure's 560 by 120 in 140 by 30. A new size here needs the placement in Heading changed in
    // the same ratio, or the picture is distorted.
    QImage image(100, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(QPen(Qt::black, 1));
    // The capacity curve with Vu and Ve.
    p.drawLine(10, 100, 90, 100);
    p.drawLine(10, 100, 10, 20);
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(10, 100, 40, 40);
    p.drawLine(40, 40, 90, 30);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(14, 16, u"\u03BB = Vu/Ve"_qs);
    // The first two mode shapes and H1, H2.
    p.drawLine(50, 230, 50, 120);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(50, 230, 80, 120);
    p.drawLine(50, 230, 70, 180);
    // This second-mode line crosses the wall's axis (x = 50) at y = 140, picturing the sign change
    // that DynamicMagnification looks for.
    p.drawLine(70, 180, 40, 120);
    p.setPen(QPen(Qt::black, 1));
    p.drawText(4, 150, QStringLiteral("H1"));
    p.drawText(4, 200, QStringLiteral("H2"));
    p.drawText(4, 236, u"\u03B2 = H1/H2"_qs);
    return image;
}

// Nothing is printed, not even a page header, when neither a column wall nor a panel is found.
void PrintWallShearCheck() {
    const model::ProjectModel& m = model::Model;
    double fctd0 = 0;
    // Number of the last wall, 0 for none. It is found in a pass of its own because the heading
    // must wait until a wall is known to exist, and because no separator may follow the last wall:
    // the panel part adds either a separator or the bottom line.
    std::int32_t last = 0;
    // 1. The walls held as vertical members, when the project has a wall of
    // concrete at all (the start-up's counts of concrete column-type walls
    // and panels).
    const std::int32_t columns = std::min<std::int32_t>(m.ColumnTotal, 15000);
    const bool concreteWalls = StartFlags.ConcreteWallColumns > 0 || StartFlags.ConcreteWallPanels > 0;
    if (concreteWalls && rt::Files.IsOpen(model::ColumnFileNo)) {
        fctd0 = HeadingFctd();
        for (std::int32_t i = 1; i <= columns; ++i)
            if (IsWall(i)) last = i;
    }
    bool ran = false;
    if (last > 0) {
        // 2. and 3.
        PrintPageHeader(0);
        Heading(fctd0);
        TableHead();
        ran = true;
        for (std::int32_t i = 1; i <= columns; ++i) {
            if (!IsWall(i)) continue;
            PageCheck();
            const ColumnWallRows rows = ColumnWallShearRows(i);
            FrameLine(WallShearRowText(rows.X));
            FrameLine(WallShearRowText(rows.Y));
            if (i != last && SeparatorRoom()) Separator();
        }
    }
    // 4. The panels.
    const std::int32_t panels = rt::Files.IsOpen(model::PanelFileNo) ? static_cast<std::int32_t>(rt::LOF(model::PanelFileNo) / 900) : 0;
    if (panels <= 0) {
        if (ran) BottomLine();
        return;
    }
    // With no column wall printed, the heading is still due and has to come before the first panel
    // row.
    if (!ran) {
        fctd0 = HeadingFctd();
        PrintPageHeader(0);
        Heading(fctd0);
        TableHead();
    } else if (SeparatorRoom()) {
        Separator();
    }
    // Must outlive the loop: while it exists, panels of the same stack share their storey tables
    // instead of working them out again.
    const PanelStackCacheScope stacks;
    for (std::int32_t p = 1; p <= panels; ++p) {
        WallShearRow row;
        std::int32_t next = p;
        const bool shown = PanelShearRow(p, next, row);
        // The row function may move next past panels it has dealt with. If p is 4 and next comes
        // back as 6, the loop goes on at 7, whether or not a row is shown. A next at or below p is
        // ignored, so the loop can't run backwards.
        if (next > p) p = next;
        if (!shown) continue;
        PageCheck();
        FrameLine(WallShearRowText(row));
        if (SeparatorRoom()) Separator();
    }
    BottomLine();
}

}  // namespace dralip::shear_punching
