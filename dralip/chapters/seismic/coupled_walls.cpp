// The coupled shear-wall check. A grouping pass takes every beam of the
// project that joins two walls with a clear span of at most 3.99 m and walls
// wide enough along it, and gives its two end walls (and the nodes of their
// linked members) a group number; groups in fewer than 0.6 of the storeys
// are dropped. The printing pass sums the base moments of each group's walls
// and the couples Nv.C of its beams' shears and prints their ratio.

#include "dralip/chapters/seismic/coupled_walls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/walls/coupled_wall_base.h"
#include "engineering/walls/coupled_wall_core.h"
#include "model/geometry/beam_lines.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

// Replaced as a whole when a run starts; under a code other than 6 or 8 the check returns first
// and the previous results stay.
CoupledWallState CoupledWalls;

namespace {

using common::LangText;
using model::Model;

// Character widths of the five table columns. The header texts and the printed rows must fill the
// same widths: the first cell is 5 + 6 + 1 + 2 = 14 and the last 5 + 9 + 2 = 16. Changing one
// means changing all three.
constexpr std::initializer_list<int> Widths = {14, 31, 11, 11, 16};

using Records = engineering::CouplingRecords;

void Frame(const std::string& text) { Line(Converted(text)); }

std::string HeaderLine() {
    return LangText("   ¡  Perde grubu ¡    Perdeler                   ¡    Mde    ¡   Nv . C  ¡   Nv.C/Mdev    ¡",
                    "   ¡Shearwall Grp.¡    Shearwall                  ¡   Movte   ¡   Nv . C  ¡   Nv.C/Movtr   ¡");
}

}  // namespace

void CoupledWallBaseMomentCheck() {
    const ReportValues v = ReportValuesOfProject();
    if (v.Code != 6 && v.Code != 8) return;
    CoupledWallState& s = CoupledWalls;
    const long columns = Model.ColumnTotal, beams = Model.BeamTotal;
    // Clears the tallies of an earlier run before anything is added; Satisfied and the coupled
    // moments only grow below.
    s = CoupledWallState{};
    Records rec;
    // Read once; the grouping, the wall moments and the beam couples all work from this one set of
    // records.
    rec.Read(beams, columns);
    const engineering::CouplingRules rules = engineering::PrintedCouplingRules();
    engineering::CoupledGroups g = engineering::FindCoupledGroups(rec, rules, Model.BeamCount, beams, columns);
    s.ColumnGroup = g.ColumnGroup;
    s.BeamGroup = g.BeamGroup;
    // One level serves both directions, the lower of the two: base levels 1 and 2 give 1.
    const double base = std::min(v.BaseLevelX, v.BaseLevelY);

    engineering::KeepGroupsWithBaseMoment(g, rec, columns, base);
    s.Groups = g.Groups;

    // Without groups only the message is printed; Satisfied stays 0 and Share stays -1.
    if (g.Groups == 0) {
        Line(Converted(LangText("    Boşluklu perde bulunmamıştır", "    Not found coupled structural wall")));
        Engine.LineY += 3;
        WriteTextLine("");
        return;
    }
    Engine.LineY += 5;
    // Asks for the room of the whole table before its title is printed, 3 for each group plus 21:
    // four groups ask for 33.
    if (PastPageBottom(3.0 * g.Groups + 21)) PrintPageHeader(1);
    Line(Converted(LangText("    BOŞLUKLU PERDE TABAN MOMENT KONTROLU", "    COUPLED SHEARWALLS BASE MOMENT CHECK")), 10, 1);
    const std::string top = "   " + TopRule(Widths), separator = "   " + SeparatorRule(Widths), bottom = "   " + BottomRule(Widths);
    Engine.TableRepeatLines[1] = top;
    Engine.TableRepeatLines[2] = Converted(HeaderLine());
    Engine.TableRepeatLines[3] = separator;
    Engine.TableRepeatLines[4] = bottom;
    Frame(top);
    Line(Converted(HeaderLine()));
    Frame(separator);

    const double fu = v.ForceUnit;
    // Outlive the loop because the share further down is measured in the direction of the last
    // group. They are set before the skip, so a last group without a printed row still decides
    // that direction.
    double lastNx = 0, lastNy = 0;
    for (int k = 1; k <= g.Groups; ++k) {
        double wx = 0, wy = 0, nx = 0, ny = 0;
        std::string members, joint;
        for (long c = 1; c <= columns; ++c) {
            if (s.ColumnGroup[static_cast<std::size_t>(c)] != k || !engineering::CoupledWallAtBase(c, rec, base)) continue;
            // Absolute values, so walls bent in opposite senses add up instead of cancelling: 300
            // and -200 give 500.
            wx += std::fabs(rec.Member(c).MomentX);
            wy += std::fabs(rec.Member(c).MomentY);
            members += joint + common::ElementLetter("S") + MemberLabel(Model.ColumnTable[c].Number, Model.ColumnDivisor);
            // Empty until the first wall is in, so the plus sign stands only between labels.
            joint = "+";
        }
        for (long b = 1; b <= beams; ++b) {
            if (s.BeamGroup[static_cast<std::size_t>(b)] != k) continue;
            const model::BeamEntry& e = Model.BeamTable[b];
            // Only beams in storeys accepted as above the base add to the couple, while the wall
            // moments come from the base alone.
            if (!engineering::AboveCouplingBase(model::MemberStorey(e.Number, Model.BeamDivisor), base)) continue;
            double bx = 0, by = 0;
            engineering::BeamCouple(b, rec, rules, bx, by);
            nx += bx;
            ny += by;
        }
        lastNx = nx;
        lastNy = ny;
        // A group without a positive couple, or with a label text of four bytes or fewer, gets no
        // row. It still counts in Groups, so the "all satisfied" conclusion cannot be reached. The
        // test also keeps the division below valid: the larger couple is positive and w is not
        // negative.
        if (!(nx + ny > 0) || members.size() <= 4) continue;
        // The group is judged in the direction with the larger couple; equal couples go to Y.
        const bool x = nx > ny;
        // With w = 300 and n = 200 the ratio is 200 / 500 = 0.4: the row is marked above 1/3 and
        // 500 enters the direction's coupled moment.
        const double w = x ? wx : wy, n = x ? nx : ny, ratio = n / (w + n);
        if (ratio > 1.0 / 3) (x ? s.CoupledMomentX : s.CoupledMomentY) += w + n;
        std::string mark = " < 1/3  ñ";
        if (ratio >= 1.0 / 3) {
            // A ratio of exactly 1/3 counts as satisfied, although it adds nothing to the coupled
            // moment above.
            ++s.Satisfied;
            mark = ratio > 2.0 / 3 ? " > 2/3 !ò" : " > 1/3  ò";
        }
        // The force unit scales only the printed moments; the ratio does not depend on it, and the
        // stored sums stay unscaled.
        Line(Converted("   ¡     " + Pad(std::to_string(k), 6) + (x ? "X" : "Y") + "  ¡" + Pad(members, 31) + "¡" + FieldNum(w * fu, 10, 2) +
                       " ¡" + FieldNum(n * fu, 10, 2) + " ¡" + FieldNum(ratio, 5, 3) + mark + "  ¡"));
    }
    Frame(bottom);
    Line(Converted(LangText("    Mdev = Mde + Nv.C", "    Movtr = Movte + Nv.C")));

    const int cls = v.StructuralSystemClass;
    // The four classes treated as coupled systems. The advice on R below is printed only where the
    // finding disagrees with the chosen class.
    const bool coupledSystem = cls == 2 || cls == 4 || cls == 6 || cls == 8;
    const std::string coupledR = LangText("    R davranış katsayısını, boşluklu perde olarak alabilirsiniz.",
                                          "    R behavior coefficient, you can get as a coupled structural wall");
    const std::string solidR = LangText("    R davranış katsayısını, boşluksuz perde olarak alabilirsiniz.",
                                        "    R behavior coefficient, you can get as a solid structural wall");
    if (s.Satisfied == g.Groups) {
        Line(Converted(LangText("    Tüm boşluklu perdelerde, Nv.C/Mdev  > 1/3  koşulu sağlanmıştır ò ",
                                "    All coupled structural wall,   Nv.C/Mdev  > 1/3 condition provided ò")));
        if (!coupledSystem) Line(Converted(coupledR));
    } else if (s.Satisfied == 0) {
        if (cls == 2 || cls == 4)
            Line(Converted(LangText("    Boşluklu perdeler, Nv.C/Mdev  > 1/3  koşulunu sağlanmamıştır  ñ ",
                                    "    Coupled structural walls do not provide the Nv.C/Mdev  > 1/3 condition  ñ ")));
        else
            Line(Converted(LangText("    Boşluklu olabilecek perdeler Nv.C/Mdev  > 1/3 koşulu sağlanmadığı için boşluksuz perde seçilmiştir.",
                                    "    Coupled structural wall can be  Nv.C/Mdev > 1/3 is not met, solid walls were chosen.")));
        if (coupledSystem) Line(Converted(solidR));
    } else {
        Line(Converted(LangText("    Bazı boşluklu perdelerde, Nv.C/Mdev  > 1/3  koşulu sağlanmıştır ò ",
                                "    Some coupled structural wall,   Nv.C/Mdev  > 1/3 condition provided ò")));
        // The share is measured against the building's base overturning
        // moment of the direction; when either direction has none, both are
        // taken as 100000 (the structural-system checks keep their own).
        const bool x = lastNx > lastNy;
        const bool stated = SystemTables.BaseMomentX != 0 && SystemTables.BaseMomentY != 0;
        const double mo = !stated ? 100000.0 : x ? SystemTables.BaseMomentX : SystemTables.BaseMomentY;
        // Only this mixed case sets a share. Groups judged in the other direction do not enter it.
        // A coupled moment of 500 against a base moment of 2000 gives 0.25, so a coupled class
        // gets the solid-wall advice.
        s.Share = (x ? s.CoupledMomentX : s.CoupledMomentY) / mo;
        if (s.Share <= 0.3 && coupledSystem) Line(Converted(solidR));
        // Excludes the line above, so at most one piece of advice is printed, and none when the
        // class already agrees.
        if (s.Share > 0.3 && !coupledSystem) Line(Converted(coupledR));
    }
    Engine.LineY += 6;
    WriteTextLine("");
    WriteTextLine("");
}

}  // namespace dralip::seismic
