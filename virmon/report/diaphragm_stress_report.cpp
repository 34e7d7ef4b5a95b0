// The diaphragm stress report of the current storey, into "<base>_A23.GPR".

#include "virmon/report/diaphragm_stress_report.h"

#include <cmath>

#include <QImage>

#include "common/helpers/lang_text.h"
#include "common/ogl/ogl.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/picture/bitmap_colours.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/settings/firm_name.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/graphic_report_file.h"
#include "virmon/startup/viewer_startup.h"
#include "virmon/view3d/fea_view_services.h"
#include "model/results/fea_model_file.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_window.h"

namespace virmon {

using common::FormatNum;
using common::LangText;

namespace {

// Screen pixels per millimetre of the page.
constexpr double PixelsPerMm = 3.7846937;

// Marks that close a check line according to its verdict; the leading blank lets them follow the
// unit directly.
const char* const Pass = " ò";
const char* const Fail = " ñ";

// A thickness of 0 means no slab was found at the joint. Taking 10 instead keeps the divisions
// finite, and the stress then equals the force value itself, since 10 also multiplies the force.
double Thickness(double d) { return d == 0 ? 10 : d; }

std::string MinRatioLine(const DiaphragmMaterials& m) { return "minï = 0.8·fctd/fyd=" + FormatNum(m.MinRatio, "##0.000"); }

}  // namespace

// The order matters: MinRatio is built from the Fctd and Fyd set just before it. With Fctd 10 and
// Fyd 4000 it is 0.8 · 10 / 4000 = 0.002. A zero steel factor counts as 1, and a zero Fyd gives a
// ratio of 0 rather than a division by zero.
DiaphragmMaterials DiaphragmMaterialsOf(std::int32_t concreteClass, std::int32_t steelClass) {
    DiaphragmMaterials m;
    const double fc = common::ConcreteStrength(concreteClass);
    const double factor = common::Materials.SteelMaterialFactor != 0 ? common::Materials.SteelMaterialFactor : 1;
    // A negative strength is raised to 0 so that the square root cannot yield NaN, which would
    // spread into each later limit.
    m.Fctd = 1.106 * std::sqrt(std::max(fc, 0.0)) / common::MaterialFactor(5);
    m.Fyd = common::SteelStrength(steelClass) / factor;
    m.MinRatio = m.Fyd != 0 ? 0.8 * m.Fctd / m.Fyd : 0;
    m.Fcd = fc / common::MaterialFactor(3);
    return m;
}

// In English, storey 2 and component N give a title that reads 2. STORY IRREGULARITY CHECK-N.
std::string DiaphragmSectionTitle(std::int32_t storey, const std::string& component) {
    return rt::Str(static_cast<double>(storey)) + LangText(". KAT DUZENSIZLIK KONTROLU", ". STORY IRREGULARITY CHECK") +
           "-" + component;
}

// Returns four lines in printing order: heading, minimum ratio, tension, compression. Gmax is read
// as tension and Gmin, normally negative, as compression.
std::vector<std::string> DiaphragmNormalLines(const DiaphragmForces& f, const DiaphragmMaterials& m) {
    std::vector<std::string> lines;
    lines.push_back(LangText("Diyafram çekme ve basınç gerilmesi kontrolu", "Diaphragm tensile and pressure stress control"));
    lines.push_back(MinRatioLine(m));
    const double D = Thickness(f.GmaxThickness);
    // A Gmax of 12 on a thickness of 15 gives 120 / 15 = 8, which is first held against the
    // concrete's Fctd alone. Reinforcement enters only when that fails, and an exact tie counts as
    // failing.
    const double tension = f.Gmax * 10.0 / D;
    std::string t = "fc+=" + FormatNum(f.Gmax * 10.0, "+##0.000") + " / D = " + FormatNum(tension, "+##0.000") + " kg/cm²";
    if (tension < m.Fctd) {
        t += " < " + FormatNum(m.Fctd, "##0.000") + " kg/cm²" + Pass;
    } else {
        const double limit = D * m.MinRatio * m.Fyd + m.Fctd;
        t += (tension < limit ? " < " : " > ");
        t += "minï · D · fyd + fctd = " + FormatNum(m.MinRatio, "##0.000") + "·" + rt::LTrim(rt::Str(D)) + "·" +
             FormatNum(m.Fyd, "####0") + "+" + FormatNum(m.Fctd, "##0.000") + " = " + FormatNum(limit, "##0.000") +
             " kg/cm²" + (tension < limit ? Pass : Fail);
    }
    lines.push_back(t);
    const double compression = f.Gmin * 10.0 / D;
    // The sign is flipped so that compression compares as a positive number; a positive Gmin
    // therefore passes whenever Fcd is not negative. Both sides are rounded to single precision
    // first, so differences beyond about seven digits do not decide the verdict.
    const bool holds = static_cast<float>(0.85 * m.Fcd) > static_cast<float>(-compression);
    lines.push_back("fc-=" + FormatNum(f.Gmin * 10.0, "##0.000") + " / D = " + FormatNum(compression, "##0.000") +
                    " kg/cm²" + (holds ? " < " : " > ") + "0.85·fcd=" + FormatNum(0.85 * m.Fcd, "##0.000") +
                    " kg/cm²" + (holds ? Pass : Fail));
    return lines;
}

std::vector<std::string> DiaphragmShearLines(const DiaphragmForces& f, const DiaphragmMaterials& m) {
    std::vector<std::string> lines;
    lines.push_back(LangText("Diyafram kesme gerilmesi kontrolu", "Diaphragm shear stress control"));
    lines.push_back(MinRatioLine(m));
    // The extreme with the larger magnitude governs, and its own joint supplies the thickness.
    // Gmin -8 with Gmax 6 gives V = 8 and the thickness at the Gmin joint; equal magnitudes also
    // go to Gmin.
    const bool byMax = std::fabs(f.Gmin) < f.Gmax;
    const double V = byMax ? f.Gmax : std::fabs(f.Gmin);
    const double D = Thickness(byMax ? f.GmaxThickness : f.GminThickness);
    const double tau = V * 10 / D;
    std::string t = "fct=" + FormatNum(V * 10, "##0.000") + " / D = " + FormatNum(tau, "+##0.000") + " kg/cm²";
    if (0.65 * m.Fctd > tau) {
        t += " < 0.65 · fctd = " + FormatNum(0.65 * m.Fctd, "##0.000") + " kg/cm²" + Pass;
    } else {
        // As MinRatio · Fyd equals 0.8 · Fctd, this limit is 1.45 · Fctd. With Fctd 10, a stress
        // of 9 fails the first limit of 6.5 but passes here at 14.5. If Fyd is 0 the steel adds
        // nothing, so the check fails.
        const double limit = m.Fyd * m.MinRatio + 0.65 * m.Fctd;
        t += (tau < limit ? " < " : " > ");
        t += "0.65 ·fctd + minï · fyd = " + FormatNum(0.65 * m.Fctd, "##0.000") + "+" + FormatNum(m.MinRatio, "##0.000") +
             "·" + FormatNum(m.Fyd, "####0") + "=" + FormatNum(limit, "##0.000") + " kg/cm" + (tau < limit ? Pass : Fail);
    }
    lines.push_back(t);
    return lines;
}

// Returns false and leaves `out` untouched when the view is empty or its drawing is under 10
// pixels wide or high. The work is done on a copy, so `view` itself is not altered.
bool CropFeaPicture(const gui::Picture& view, bool legend, gui::Picture& out) {
    const int w = view.PixelWidth(), h = view.PixelHeight();
    if (w < 1 || h < 1) return false;
    gui::Picture work(w, h);
    work.SetScaleMode(gui::vbPixels);
    work.PaintPicture(view.Image(), 0, 0);
    // The view's background turns white.
    work.PSet(0, 0, gui::Color{0xFFF2CC});
    std::int32_t failed = 0;
    common::RecolourBitmap(static_cast<std::int32_t>(gui::RGB(255, 255, 255)), work, failed);
    // If the search finds nothing and leaves these values as they are, r - l is -2000 and the next
    // test rejects the picture.
    std::int32_t l = 2000, t = 0, r = 0, b = 0;
    common::FindDrawingExtent(l, t, r, b, work);
    if (r - l < 10 || b - t < 10) return false;
    // Each side gets a 10 pixel margin only where the picture has room, so the copied rectangle
    // stays inside it: a left edge at 11 moves to 1, one at 8 stays.
    if (l >= 11) l -= 10;
    if (t >= 11) t -= 10;
    if (w > r + 10) r += 10;
    if (h > b + 10) b += 10;
    // This tests the bottom edge after its margin was added. With h 600, a drawing ending at 500
    // grows to 510 and then 545; one ending at 560 stops at 570, as 605 would overrun.
    if (legend && h > b + 35) b += 35;
    out.Resize(r - l, b - t);
    out.SetScaleMode(gui::vbPixels);
    out.PaintPicture(work.Image().copy(l, t, r - l, b - t), 0, 0);
    return true;
}

// The result is left in SCRimg, where WriteSection picks it up. The view is drawn for the current
// DiaphragmForceMode, so the caller sets that first.
void CaptureFeaPicture() {
    // The finite-element results window renders the view (it is open when the
    // report runs); the picture, cropped, goes to SCRimg.
    if (!model::FeaModel.Loaded() || FeaWindow.FeaViewportLive == 0) return;
    Fea3D* fea = FeaWindowIfMade();
    if (!fea || !fea->OglX) return;
    common::Ogl& ogl = *fea->OglX;
    // The picture shows the undeformed structure; the option comes back on
    // every exit, and so do the axis icon and the 2D overlay.
    const std::int32_t displacement = model::Settings.FeaDisplacement;
    // This must precede RedrawSequence, which draws with the settings in force at that moment.
    model::Settings.FeaDisplacement = 0;
    FeaViewCalls.DrawingFlag = 1;
    ogl.MakeCurrent();
    ogl.DrawUCS = false;
    ogl.UsingOglOrtho2D = false;
    // The drawing holds the 3D view window and its timer while it runs.
    fea->RedrawSequence();
    FeaViewCalls.DrawingFlag = 0;
    gui::Picture cropped;
    // Without a main window, or when cropping is refused, SCRimg keeps its earlier content.
    if (ZovMain* w = MainWindow(); w && CropFeaPicture(fea->SCR.Surface(), FeaDisplay.FeaComponent > 0, cropped)) {
        // SCRimg takes the size of the cropped picture (its drawing follows
        // the control's size), and the window writes its legend strip and
        // caption line under the picture.
        QImage annotated = cropped.Image().convertToFormat(QImage::Format_RGB32);
        // The caption is written before the control is sized, because Move below takes its width
        // and height from the finished image.
        FeaGerPrint(annotated, fea->Combo2.Text(), fea->Combo1.Text());
        w->SCRimg.SetPicture(QImage());
        w->SCRimg.Move(w->SCRimg.Left(), w->SCRimg.Top(), annotated.width(), annotated.height());
        w->SCRimg.Surface().PaintPicture(annotated, 0, 0);
    }
    gui::DoEvents();
    ogl.DrawUCS = true;
    ogl.UsingOglOrtho2D = true;
    ogl.MakeCurrent();
    ogl.Display(0);
    model::Settings.FeaDisplacement = displacement;
}

namespace {

// One section: its title, the captured picture and its lines.
// The lines are built after the picture: its drawing leaves the extremes.
template <typename Lines>
void WriteSection(std::int32_t storey, const std::string& component, Lines lines) {
    GraphicReportState& g = GraphicReport;
    GprAddText(DiaphragmSectionTitle(storey, component), 15, g.Y, 10, 1);
    CaptureFeaPicture();
    // The count is raised before the holder is fetched, and the page entry below refers to the
    // same number plus 101, so picture 1 is entered as 102. Moving the increment would part the
    // two.
    ++g.PictureCount;
    gui::Picture& holder = GprPicture(g.PictureCount);
    ZovMain* w = MainWindow();
    if (w) {
        const QImage& shot = w->SCRimg.Image();
        // A null image measures 0 by 0; the holder is kept at least one pixel each way.
        holder.Resize(std::max(shot.width(), 1), std::max(shot.height(), 1));
        holder.SetScaleMode(gui::vbPixels);
        holder.PaintPicture(shot, 0, 0);
    }
    GprAddLine(12, g.Y + 5, 0, 0, 0, -3, 0, g.PictureCount + 101);
    const double pw = holder.PixelWidth() / PixelsPerMm, ph = holder.PixelHeight() / PixelsPerMm;
    double s = pw > 198 ? 198 / pw : 1;
    if (ph > 260) s = 260 / ph;
    // Y moves past the scaled picture so the text starts below it. A picture of 264 by 200 mm is
    // scaled by 198 / 264 = 0.75, and Y advances 150 + 3.
    g.Y = static_cast<float>(g.Y + ph * s + 3);
    for (const std::string& line : lines()) {
        g.Y += 3;
        GprAddText(line, 15, g.Y, 8, 0);
    }
}

// Either window may be absent. The results window is looked up afresh on each call, so no stale
// pointer is used if it appears or goes between disabling and enabling.
void EnableWindows(ZovMain* w, bool on) {
    if (w) w->SetEnabled(on);
    if (Fea3D* fea = FeaWindowIfMade()) fea->SetEnabled(on);
}

// Pending events are processed while the windows are still disabled; only then do they accept
// input again.
void RestoreWindows(ZovMain* w) {
    gui::DoEvents();
    EnableWindows(w, true);
}

}  // namespace

// Writes section N, then section V, each from a fresh drawing of its component. Both windows stay
// disabled throughout, because the sections share the display mode, the extremes and SCRimg.
void DiaphragmStressReport() {
    ZovMain* w = MainWindow();
    EnableWindows(w, false);
    GraphicReportState& g = GraphicReport;
    // A reference to the live display mode, not a copy: assigning to it changes what the next
    // capture draws. The user's choice is kept in `shown` and put back on both the normal and the
    // error path.
    std::int32_t& component = FeaDisplay.DiaphragmForceMode;
    const std::int32_t shown = component;
    try {
        g.W = 198;
        g.H = 285;
        g.ProjectTitle = model::Model.ProjectTitle;
        g.ProjectFileName = model::Paths.ProjectName;
        g.FirmName = model::StoredFirmName();
        if (Fea3D* fea = FeaWindowIfMade(); fea && fea->ScrLabel.Visible()) fea->ScrLabel.SetVisible(false);
        GprBeginReport(model::Paths.ProjectBasePath);
        const DiaphragmMaterials m =
            DiaphragmMaterialsOf(common::Materials.BeamColumnConcreteClass, common::Materials.BeamColumnSteelClass);
        const std::int32_t storey = model::Model.CurrentStorey;
        // The extremes the last contour drawing met at the storey's free slab
        // joints; D is the thickness of the slab of the joint.
        auto forces = [] {
            // The extremes are read when the lambda is called, not when it is defined, so each
            // section gets those of its own drawing.
            DiaphragmForces f;
            f.Gmin = FeaDisplay.FeaGmin;
            f.Gmax = FeaDisplay.FeaGmax;
            auto thickness = [](std::int32_t joint) {
                const model::FeaModelTables& t = model::FeaModel;
                // A joint number outside the tables, or a joint without a valid slab, yields 0,
                // which Thickness later turns into 10.
                if (joint < 1 || joint > t.FeaJointCount || static_cast<std::size_t>(joint) >= t.KoorG.size()) return 0.0;
                const int slab = t.KoorG[static_cast<std::size_t>(joint)].Get(model::FeaJointRecord::JointSlab);
                return slab >= 1 && slab <= 15001 ? static_cast<double>(model::Model.FloorTable[slab].V2) : 0.0;
            };
            f.GminThickness = thickness(FeaDisplay.FeaGminJoint);
            f.GmaxThickness = thickness(FeaDisplay.FeaGmaxJoint);
            return f;
        };
        component = 1;
        WriteSection(storey, "N", [&] { return DiaphragmNormalLines(forces(), m); });
        component = 2;
        // Past roughly 152 on the 285 high page, the shear section starts on a new page; otherwise
        // it follows after a gap of 5.
        if (g.H / 2 + 10 < g.Y) GprNewPage();
        else g.Y += 5;
        WriteSection(storey, "V", [&] { return DiaphragmShearLines(forces(), m); });
        GprEndReport();
    } catch (const rt::VbError& e) {
        // Nothing is left half done: the report ends and the windows come back.
        g.ReportFlag = 0;
        // The mode is restored and the windows enabled before the error is shown, so the program
        // is usable again by then.
        component = shown;
        RestoreWindows(w);
        ShowProcessingError(e.number, e.description);
        return;
    }
    // Capturing once more with the restored mode brings the view and SCRimg back to the component
    // the user had chosen.
    component = shown;
    CaptureFeaPicture();
    RestoreWindows(w);
}

}  // namespace virmon
