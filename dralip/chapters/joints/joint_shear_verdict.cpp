// The column's materials, and the design shear of the joint, its limit under
// the seismic code, the signs, the explanation of the x row and the verdict
// of the y row.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/joints/joint_shear_state.h"
#include "dralip/engine/line_writer.h"
#include "engineering/joints/joint_shear_capacity.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"

namespace dralip::joints {

// Fills the strengths that JointShearVerdict later passes to the capacity check. The order
// matters: the class values come first, then the jacket, retrofit and Eurocode steps each
// overwrite what stands before them.
void JointColumnMaterials(JointColumn& c) {
    const model::ProjectModel& m = model::Model;
    common::SetElementMaterial(m.ColumnTable[c.column].MaterialNumber);
    const common::MaterialState& mat = common::Materials;
    // The clamp keeps the table index within 0 to 10 whatever class is current; the concrete class
    // is held to 0 to 20 in the same way.
    const int steel = std::clamp(mat.CurrentSteelClass, 0, 10);
    c.fyk = mat.SteelClassStrength[steel];
    const double factor = common::MaterialFactor(3);
    const double classValue = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    c.fcd = factor != 0 ? classValue / factor : classValue;
    c.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    c.k = 0.00125 * c.fyk;
    if (model::StrengtheningDesign(m) == 1 && c.jacket >= 1 && decltype(m.ColumnTable)::InRange(c.jacket) &&
        m.ColumnTable[c.jacket].MaterialNumber == 0) {
        // The jacket counts with 90 % of its strength and can only raise fck. With a jacket of 300
        // and a column of 200, fck becomes 270, and a factor of 1.5 then gives fcd 180.
        const double jacket = 0.9 * mat.MaterialTable[0].MaterialConcreteStrength;
        if (jacket > c.fck) c.fck = jacket;
        c.fcd = factor != 0 ? c.fck / factor : c.fck;
    }
    // Retrofit takes the class strength undivided. This must follow the jacket step, whose fcd it
    // replaces, while an fck raised there stays.
    if (JointShearRun.retrofit) c.fcd = classValue;
    c.fyd = c.fyk;
    if (JointShearRun.ruleFamily == 2) {
        c.fyd = mat.CurrentSteelFactor != 0 ? c.fyk / mat.CurrentSteelFactor : c.fyk;
        // Under the Eurocode family both fields hold the divided strength, so fyk is no longer the
        // characteristic value from here on. For 4200 and a factor of 1.15 both become about 3652,
        // and k about 4.38.
        c.fyk = c.fyd;
        c.k = 0.0012 * c.fyd;
    }
}

namespace {

std::string Dotted(double v, const char* pattern) { return common::FormatNum(v, pattern); }

}  // namespace

void JointShearVerdict(JointColumn& c, double NX, double NY, double storeyLevel) {
    const JointShearOptions& o = JointShearRun;
    const model::ProjectModel& m = model::Model;
    const int code = o.code;
    // Element 0 of the beam list is unused, so a list of five elements means four beams.
    const int nX = c.countX, nY = c.countY, n = static_cast<int>(c.beams.size()) - 1;
    // 2: a polygon column takes the depths of its governing groups.
    if (c.kind == 3) {
        // A governing index of 0 reads the unused element 0, so the group list must not be empty
        // here. The depths have to be set before they are copied to hcX and hcY.
        c.bx = c.groups[static_cast<std::size_t>(c.governingX)].columnDepth;
        c.by = c.groups[static_cast<std::size_t>(c.governingY)].columnDepth;
    }
    // 3, 4, 6, 7: the demand, the joint widths and the limits.
    engineering::JointShearInput in;
    in.Code = code;
    in.Confined = c.confined;
    in.Interior = c.fourSided;
    in.BeamsX = nX;
    in.BeamsY = nY;
    in.Beams = n;
    in.FactorConfined = o.confinedFactor;
    in.FactorUnconfined = o.unconfinedFactor;
    in.hcX = c.bx;
    in.hcY = c.by;
    in.bjX = c.jointWidth1X;
    in.bjY = c.jointWidth1Y;
    in.bjEX = c.jointWidth2X;
    in.bjEY = c.jointWidth2Y;
    in.fck = c.fck;
    in.fcd = c.fcd;
    in.fyk = c.fyk;
    in.fyd = c.fyd;
    in.Area = c.Ac;
    in.NX = NX;
    in.NY = NY;
    in.AsX = c.steelSumX;
    in.AsY = c.steelSumY;
    in.ForceSums = o.cantilever >= 2;
    in.ForceX = c.stressForceX;
    in.ForceY = c.stressForceY;
    in.VcolX = c.columnShearX;
    in.VcolY = c.columnShearY;
    const engineering::JointShearResult r = engineering::JointShearOf(in, engineering::PrintedJointShearRules);
    c.VeX = r.X.Ve;
    c.VeY = r.Y.Ve;
    c.bjX = r.X.Bj;
    c.bjY = r.Y.Bj;
    c.VmaxX = r.X.Vmax;
    c.VmaxY = r.Y.Vmax;
    // 5: the explanation, with the code's base factor.
    double C = 0;
    // C feeds only the explanation text; the limits come from the result r. The Eurocode family is
    // tested first and so wins over the code index.
    if (o.ruleFamily == 2) C = r.X.Gamma;
    else if (code == 3) C = c.confined ? 5.3 : 4.0;
    else if (code == 6 || code == 8 || code == 9) C = c.confined ? 1.7 : 1.0;
    else if (code == 7) C = c.confined ? 1.2 : 0.9;
    else C = c.confined ? o.confinedFactor : o.unconfinedFactor;
    if (code == 6 || code == 8 || code == 9) {
        c.explanation = "V=" + Dotted(C, "#0.0#") + "·bj·hc·ûfck";
        // An unconfined joint with three or more beams, or two in one direction, prints 1.2
        // instead of 1.0. One beam in each direction keeps 1.0.
        if ((code == 8 || code == 9) && !c.confined && (nX + nY > 2 || nX == 2 || nY == 2)) c.explanation = "V=1.2·bj·hc·ûfck";
    } else if (code == 3 || code == 7) {
        c.explanation = "V=" + Dotted(C, "#0.0#") + "·bj·hc·ûfc'";
    } else if (code == 2 || o.ruleFamily == 2) {
        c.explanation = "Vmax=" + Dotted(C, "##0.0") + "·Vr";
    } else {
        // The text names fck for retrofit because fcd then holds the undivided class strength.
        c.explanation = "V=" + Dotted(C, "0.0#") + (o.retrofit ? "·bj·hc·fck" : "·bj·hc·fcd");
    }
    // 8: directions without beams.
    if (nX == 0) c.VeX = c.VmaxX = 0;
    // Zeroing both values before the comparisons makes them equal, so a direction without beams
    // gets " <" and can neither fail nor be marked weak.
    if (nY == 0) c.VeY = c.VmaxY = 0;
    // 9: the signs.
    c.signX = c.VeX <= c.VmaxX ? " <" : " >";
    // Equality passes: a demand exactly at the limit still prints " <".
    c.signY = c.VeY <= c.VmaxY ? " <" : " >";
    // 10: the verdict.
    c.verdict = " ò";
    const std::string insufficient = PrintableText(common::LangText("kesit yetersiz", "INCREASE SIZE "));
    // Each direction has its own level threshold. At or below it plus 0.5 an exceeded limit still
    // shows " >" in the sign but leaves the verdict unchanged.
    if (storeyLevel > m.SeismicLoadLevel + 0.5 && c.VeX > c.VmaxX) c.verdict = insufficient;
    if (storeyLevel > m.Setting7_6 + 0.5 && c.VeY > c.VmaxY) c.verdict = insufficient;
    // This comes last so that it replaces the insufficient text, and it applies at any storey
    // level.
    if (o.retrofit && c.jacket >= 1 && (c.VeX > c.VmaxX || c.VeY > c.VmaxY))
        c.verdict = PrintableText(common::LangText("Mantolu kolon ò", "jacketed columnò"));
    // 11: the weak directions of a shear wall.
    c.weakX = c.VeX > c.VmaxX && (c.weakBits & 2) != 0;
    // Bit 2 belongs to x and bit 1 to y, so weakBits 3 allows both marks.
    c.weakY = c.VeY > c.VmaxY && (c.weakBits & 1) != 0;
}

}  // namespace dralip::joints
