// The storey's capacity table of the existing columns: per column the
// governing design combination of each direction against its capacity
// moment, the axial ratio, and the storey sums with their check.

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/retrofit/existing_column_capacity.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/retrofit_capacity_services.h"
#include "dralip/retrofit/retrofit_lines.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

namespace {

using VR = model::VerticalRebarRecord;

const std::vector<int> Widths = {7, 8, 8, 8, 8, 8, 8, 7, 8, 8, 16};

void PrintCapacityHead(std::int32_t s) {
    const std::string& f = model::Options.ForceUnitText;
    const std::string& mu = model::Options.MomentUnitText;
    WriteTextLine("");
    PrintConvertedLine("  " + rt::RTrim(model::Model.StoreyTable[s].Name) + "." +
                           common::LangText(" KAT MEVCUT KOLON KAPASİTE TABLOSU", " STORY EXIST COLUMN CAPACITY TABLE"),
                       10, 1);
    PrintConvertedLine(FrameLine("Ú", "Â", "¿", Widths));
    PrintPlainLine(Lang("¡KOLON  ¡   Nd,x ¡   Md,x ¡   Mr,x ¡   Nd,y ¡   Md,y ¡  Mr,y  ¡Nd,max/¡  Md,x/ ¡  Md,y/ ¡   ACIKLAMA     ¡",
                        "¡COLUMN ¡   Nd,x ¡   Md,x ¡   Mr,x ¡   Nd,y ¡   Md,y ¡  Mr,y  ¡Nd,max/¡  Md,x/ ¡  Md,y/ ¡  EXPLANATION   ¡"));
    PrintConvertedLine("¡  NO   ¡  " + f + "  ¡  " + mu + " ¡  " + mu + " ¡  " + f + "  ¡  " + mu + " ¡ " + mu +
                       "  ¡ Nmax  ¡  Mr,x  ¡  Mr,y  ¡                ¡");
    PrintConvertedLine(FrameLine("Ã", "Å", "´", Widths));
}

}  // namespace

int GoverningCombination(const ColumnCapacityTable& t) {
    int best = 1;
    double ratio = 0;
    for (int k = 1; k <= 3; ++k) {
        const double r = t.Value[2][k] > 0 ? std::fabs(t.Value[3][k] / t.Value[2][k]) : 10;
        if (r > ratio) {
            ratio = r;
            best = k;
        }
    }
    return best;
}

double GuardedRatio(double numerator, double divisor, bool magnitude) {
    if (numerator == 0) return 0;
    if (divisor == 0) return 100;
    return magnitude ? std::fabs(numerator / divisor) : numerator / divisor;
}

std::string CapacityExplanation(double axialRatio, double ratioX, double ratioY) {
    std::string flags;
    if (axialRatio > 1) flags = "N";
    if (ratioX > 1 || ratioY > 1) flags += flags.empty() ? "Mr" : ",Mr";
    if (flags.empty()) return "      ò         ¡";
    return common::PadRight(flags, 7) + common::LangText(" YETERSIZ¡", " INCREASE¡");
}

void PrintStoreyColumnCapacity(std::int32_t storey) {
    const model::ProjectModel& m = model::Model;
    if (PageFull(50)) PrintPageHeader(1);
    const double factor = AxialLimitFactor();
    const double kf = model::Options.ForceUnitFactor, km = common::NumberText.MomentUnitFactor;
    PrintCapacityHead(storey);
    double sumNmax = 0, sumNd = 0, sumMrx = 0, sumMdx = 0, sumMry = 0, sumMdy = 0;
    for (int k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t c = Engine.MemberOrderList[k];
        if (c < 1 || c > 15001 || m.ColumnTable[c].Number == 0) break;  // the end entry
        const model::ColumnEntry& e = m.ColumnTable[c];
        if (ColumnStorey(c) != storey || e.MaterialNumber == 0) continue;
        if (PageFull(30)) {
            PrintConvertedLine(FrameLine("À", "Á", "Ù", Widths));
            PrintPageHeader(1);
            PrintCapacityHead(storey);
        }
        VR bars;
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, c, bars);
        const ExistingColumnBars v = ReadExistingColumnBars(c, bars, 1);
        if (!v.HasBars) continue;
        const std::string label = "¡" + common::ElementLetter("S") + (column_wall::MemberLabel(e.Number, m.ColumnDivisor) + "     ").substr(0, 6);
        ColumnCapacityTable tx, ty;
        double ac = v.Area;
        StrongColumnRatioExisting(c, tx, ty, ac);
        common::SetElementMaterial(e.MaterialNumber);
        const float fck = common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass];
        const double nmax = factor * fck * ac / 1000;
        const double nd = std::max({static_cast<double>(bars.Get(VR::CaseAxialForceX(1))),
                                    static_cast<double>(bars.Get(VR::CaseAxialForceX(2))),
                                    static_cast<double>(bars.Get(VR::CaseAxialForceY(2)))});
        const int i = GoverningCombination(tx), j = GoverningCombination(ty);
        const double ndx = tx.Value[1][i] / 1000, mdx = tx.Value[3][i], mrx = tx.Value[2][i];
        const double ndy = ty.Value[1][j] / 1000, mdy = ty.Value[3][j], mry = ty.Value[2][j];
        const double rn = GuardedRatio(nd, nmax, false), rx = GuardedRatio(mdx, mrx, true), ry = GuardedRatio(mdy, mry, true);
        PrintConvertedLine(label + "¡" + FieldNum(ndx * kf, 8, 1) + "¡" + FieldNum(mdx * km, 8, 1) + "¡" + FieldNum(std::fabs(mrx) * km, 8, 1) +
                           "¡" + FieldNum(ndy * kf, 8, 1) + "¡" + FieldNum(mdy * km, 8, 1) + "¡" + FieldNum(std::fabs(mry) * km, 8, 1) +
                           "¡" + FieldNum(rn, 7, 3) + "¡" + FieldNum(rx, 8, 3) + "¡" + FieldNum(ry, 8, 3) + "¡" +
                           CapacityExplanation(rn, rx, ry));
        sumMrx += mrx;
        sumMry += mry;
        sumMdx += mdx;
        sumMdy += mdy;
        sumNmax += nmax;
        sumNd += nd;
    }
    PrintConvertedLine(FrameLine("À", "Á", "Ù", Widths));
    PrintPlainLine(Lang("   KAT KAPASİTE KONTROLU:", "   STORY CAPACITY CHECK :"));
    const auto sign = [](double a, double b) { return a > b ? ">" : "<"; };
    PrintConvertedLine("   Nmax=" + FieldNum(sumNmax * kf, 8, 1) + sign(sumNmax, sumNd) + " Nd,max=" + FieldNum(sumNd * kf, 8, 1));
    PrintConvertedLine("   Mr,x=" + FieldNum(sumMrx * km, 8, 1) + sign(sumMrx, sumMdx) + " Md,x=" + FieldNum(sumMdx * km, 8, 1));
    PrintConvertedLine("   Mr,y=" + FieldNum(sumMry * km, 8, 1) + sign(sumMry, sumMdy) + " Md,y=" + FieldNum(sumMdy * km, 8, 1));
}

}  // namespace dralip::retrofit
