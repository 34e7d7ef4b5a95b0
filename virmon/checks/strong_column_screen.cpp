/*
 * Draws the strong-column verdict of one column as four joint sketches, one for each earthquake
 * sense. The entry function empties the shared joint state, has the joint check fill it, and then
 * passes names, capacities and exemption codes to the drawing routine as arguments. That routine
 * still takes the joint's angle from the shared state and the beams from JointData, so it can only
 * follow a joint check for the same column. Exempt directions show their reason in place of the
 * comparison.
 */
#include "virmon/checks/strong_column_screen.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/numtext.h"
#include "virmon/checks/check_values.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/toolwindows/toolwindow_services.h"

namespace virmon {

StrongColumnScreenState StrongColumnScreen;

namespace {

using common::LangText;

constexpr double DegreesPerRadian = 57.2957795130823;

// Only leading blanks go, so a padded number starts exactly at its drawing point; a string of
// blanks alone becomes empty.
std::string Trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a);
}

}  // namespace

// A code without a case here leaves the text empty, so nothing the caller had in it survives.
void ExemptionText(std::string& text, std::int32_t code) {
    switch (code) {
    case ExemptWallWeakDirection: text = LangText("Perde zayif yonu kosulu", "Shear wall weak dir. condition"); break;
    case ExemptTopLevel:
        text = common::Materials.SeismicCodeIndex == 1 ? LangText("Yapi ust kat kosulu", "Building top level ")
                                                       : LangText("Kolon ust kat kosulu", "Column top level    ");
        break;
    case ExemptLowAxialForce: text = LangText("Nd < 0,10.Ac.fck kosulu", "Nd < 0,10.Ac.fck condition"); break;
    case ExemptBasement: text = LangText("Bodrum kat", "  Basement"); break;
    case ExemptPanelEndZone: text = LangText("Panel başlığı", "Panel end zone"); break;
    default: text.clear(); break;
    }
}

// Relies on the joint check having just run for this column: the arguments carry the column's
// capacities, but the beam sums are rebuilt here from JointData. Without a current picture nothing
// is drawn.
void DrawStrongColumnJoint(std::int32_t kase, double x, double y, const std::string& label,
                           const std::string& aboveName, double beamCount, double below, double above,
                           std::int32_t code) {
    gui::Picture* p = CurrentResultPicture();
    if (!p) return;
    p->SetDrawWidth(3);
    p->Line(x - 50, y, x + 50, y, gui::QBColor(9));
    p->Line(x, y - 50, x, y + 50, gui::QBColor(7));
    p->SetDrawWidth(1);
    DrawSmallText(aboveName, x + 5, y - 35, 14);
    DrawSmallText(label, x + 5, y + 30, 14);

    // The beams of the two sides: the right side holds those whose start is at the joint.
    const double nodeAngle = StrongColumnScreen.Joint.Angle;
    // Each beam adds its two capacities to its side by projection on X and Y. With a beam angle of
    // 0 and a joint angle of 30 degrees, a capacity A of 100 adds 86.6 to XA and 50 to YA. The
    // absolute cosine and sine keep a beam's direction from flipping the sign.
    double XA[2] = {0, 0}, XB[2] = {0, 0}, YA[2] = {0, 0}, YB[2] = {0, 0};
    bool labelled[2] = {false, false};
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(beamCount); ++k) {
        const double a = std::fabs(JointData.JointBeamAngle[k] + nodeAngle / DegreesPerRadian);
        const double c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
        const int side = JointData.JointBeamEnd[k] == 1 ? 0 : 1;  // 0 right, 1 left
        XA[side] += JointData.JointBeamCapA[k] * c;
        XB[side] += JointData.JointBeamCapB[k] * c;
        YA[side] += JointData.JointBeamCapA[k] * s;
        YB[side] += JointData.JointBeamCapB[k] * s;
        // The limit is in radians, about 57 degrees, and looks at the beam's own angle without the
        // joint's. It only chooses which beam name is written, the first one per side; the sums
        // above take in every beam.
        const double along = std::fabs(JointData.JointBeamAngle[k]);
        const bool qualifies = kase <= 2 ? along < 1 : along > 1;
        if (qualifies && !labelled[side]) {
            labelled[side] = true;
            DrawSmallText(BeamLabel(JointData.JointBeams[k]), side == 0 ? x + 5 : x - 45, y - 10, 14);
        }
    }

    // The moment arcs with their arrow heads.
    const gui::Color red = gui::QBColor(12);
    // Two short strokes run from the arc's tip at radius 60 to radii 62 and 58, 0.1 radian back
    // along the arc, so the head points out of whichever end is chosen.
    auto head = [&](double theta, bool atEnd) {
        const double phi = atEnd ? theta - 0.1 : theta + 0.1;
        const double hx = x + 60 * std::cos(theta), hy = y + 60 * std::sin(theta);
        p->Line(hx, hy, x + 62 * std::cos(phi), y + 62 * std::sin(phi), red);
        p->Line(hx, hy, x + 58 * std::cos(phi), y + 58 * std::sin(phi), red);
    };
    for (int i = 1; i <= 4; ++i) {
        const double t = i * 3.1415 / 2;
        const double start = t - 0.3926875;
        // The arcs are 45 degrees wide and centred on the four axes. The fourth is centred on the
        // full turn, so its end of about 6.676 wraps to 0.393.
        double end = t + 0.3926875;
        if (end > 6.283) end -= 6.283;
        p->Circle(x, y, 60, red, start, end);
        const bool forward = kase == 1 || kase == 3;
        const bool odd = i == 1 || i == 3;
        // Neighbouring arcs carry their heads at opposite ends, and the negative senses swap all
        // four, which reverses the drawn moments.
        if (forward == odd) head(end, true);
        else head(start, false);
    }

    const int sum = kase - 1;
    // Cases 1 to 4 take XA, XB, YA and YB in that order.
    auto pick = [&](int side) { return sum == 0 ? XA[side] : sum == 1 ? XB[side] : sum == 2 ? YA[side] : YB[side]; };
    const double R = pick(0), L = pick(1);
    DrawSmallText(common::FieldNum(L, 7, 2), x - 100, y - 10, 15);
    DrawSmallText(Trimmed(common::FieldNum(R, 7, 2)), x + 70, y - 10, 15);
    DrawSmallText(Trimmed(common::FieldNum(above, 7, 2)), x - 10, y - 70, 15);
    DrawSmallText(Trimmed(common::FieldNum(below, 7, 2)), x - 10, y + 70, 15);

    const double Mc = std::floor((below + above) * 100) / 100;
    // The factor 1.2 and the cut to two decimals are one step. Beam values of -50 and 70.5 give
    // 120.5 x 120 = 14460, so Mk is 144.6. Mc is cut in the same way, so a column sum of 144.605
    // also becomes 144.6 and passes.
    const double Mk = std::floor((std::fabs(L) + std::fabs(R)) * 120) / 100;
    std::string line;
    int colour = 11;
    bool insufficient = false;
    if (code == 0) {
        if (Mc >= Mk) {
            line = "Mc=" + rt::Str(Mc) + " > " + "Mk=" + rt::Str(Mk) + LangText(" YETERLI", " SUFFICIENT");
        } else {
            line = "Mc=" + rt::Str(Mc) + " < " + "Mk=" + rt::Str(Mk) + LangText(" YETERSIZ", "INSUFFICIENT");
            colour = 12;
            insufficient = true;
        }
    } else {
        ExemptionText(line, code);
    }
    p->SetFontName("Microsoft Sans Serif");
    p->SetFontSize(8);
    p->SetFontBold(false);
    p->SetForeColor(gui::QBColor(colour));
    p->SetCurrentX(x - 70);
    p->SetCurrentY(y + 90);
    p->Print(line);
    // The flag belongs to the whole building and is set once the storey factors have been applied;
    // the line is added only below a failing verdict.
    if (insufficient && CheckRuns.StoreyShearConditionMet > 0) {
        p->SetForeColor(gui::QBColor(10));
        p->SetCurrentX(x - 85);
        p->SetCurrentY(y + 105);
        p->Print(LangText("ancak, Vs/Vk>.70 kosulu saglanmaktadir.", "but, Vs/Vk>.70 condition satisfied."));
    }
}

void StrongColumnCheck(std::int32_t column) {
    if (ToolWindows.Tool1 != 0) HideToolWindow(ToolWindowId::Tool1);
    if (ToolWindows.Kold != 0) HideToolWindow(ToolWindowId::Kold);
    const std::string label = ColumnLabel(column);
    PrintOnPicture(label + LangText(" GUCLU KOLON KONTROLU", "STRONG COLUMN CHECK  "));
    StrongColumnJoint& j = StrongColumnScreen.Joint;
    j = StrongColumnJoint{};
    JointData.JointTableColumn = 0;
    try {
        StrongColumnJointCheck(column, 0, j);
    } catch (const rt::VbError&) {
        return;  // the column's records cannot be read: the title alone
    }
    TextOutFont(LangText("X YONU KONTROLU", "X DIR CHECK    "), 15, 3, 1);
    TextOutFont(LangText("Y YONU KONTROLU", "Y DIR CHECK    "), 50, 3, 1);
    if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(10));
    TextOutFont("Mc > 1.2 × Mk", 35, 4, 0);
    // X cases stand in the left half and Y cases in the right, with the positive sense above the
    // negative. Both senses of a direction share its exemption code, while the index picks the
    // capacities of the single sense.
    const struct {
        int kase;
        double x, y;
        int index;
        std::int32_t code;
    } cases[] = {{1, 150, 130, 0, j.CodeX}, {2, 150, 350, 1, j.CodeX}, {3, 450, 130, 2, j.CodeY}, {4, 450, 350, 3, j.CodeY}};
    for (const auto& c : cases)
        DrawStrongColumnJoint(c.kase, c.x, c.y, label, j.AboveName, j.BeamCount, j.Below[c.index], j.Above[c.index],
                              c.code);
}

}  // namespace virmon
