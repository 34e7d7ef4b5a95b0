#include "virmon/performance/hinge_performance_zur.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/performance/hinge_performance_columns.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/sheets/report_fields.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979323846;
const int Widths[11] = {7, 12, 6, 20, 11, 6, 7, 6, 7, 7, 7};

std::string Frame(const char* left, const char* tee, const char* right) {
    std::string s = left;
    for (int k = 0; k < 11; ++k) {
        if (k > 0) s += tee;
        s += std::string(static_cast<std::size_t>(Widths[k]), '\xC4');
    }
    return s + right;
}

double StrainLimit(double efu) { return std::min(efu / 2, static_cast<double>(0.004f)); }

// ρf, f1 and fcc from the shape factor, the section term and the perimeter.
void Confinement(ZurWrapValues& v, double A, double u, double layers, double tf, double ef) {
    if (!(A > 0)) {
        v.Defined = false;
        return;
    }
    v.Ratio = tf * layers * u / A;
    v.Pressure = 0.5 * v.ShapeFactor * v.Ratio * ef * 10 * v.StrainLimit;
}

std::string RowValues(const ZurWrapValues& v, double fcm, const std::string& name, double layers, double tf) {
    std::string z = name;
    std::string line = "\xA1" + FieldNum(fcm, 5, 0) + " " + "\xA1" + PadText(z, 20);
    line += "\xA1" + FieldNum(layers, 2, 0) + " × " + FieldNum(tf, 6, 4);
    line += "\xA1" + FieldNum(v.StrainLimit, 6, 4);
    if (v.Defined) {
        line += "\xA1" + FieldNum(v.Ratio, 7, 5) + "\xA1" + FieldNum(v.ShapeFactor, 6, 4) + "\xA1" + FieldNum(v.Pressure, 7, 2) +
                "\xA1" + FieldNum(v.Fcc, 7, 2);
    } else {
        line += "\xA1" + std::string(6, ' ') + "-" + "\xA1" + std::string(5, ' ') + "-" + "\xA1" + std::string(6, ' ') + "-" +
                "\xA1" + std::string(6, ' ') + "-";
    }
    return line + "\xA1" + FieldNum(v.Vf, 7, 2) + "\xA1";
}

}  // namespace

ZurWrapValues ColumnZurWrap(int kind, double b, double h, double layers, double tf, double ef, double efu, double fcm,
                            double fcp, std::int32_t wallMark) {
    ZurWrapValues v;
    v.StrainLimit = StrainLimit(efu);
    double A = 0, u = 0, d1 = 0, d2 = 0;
    if (kind == 1) {
        const double denominator = 3 * b * h;
        if (denominator > 0) v.ShapeFactor = std::max(0.1, 1 - ((b - 2) * (b - 2) + (h - 2) * (h - 2)) / denominator);
        else v.Defined = false;
        A = b * h;
        u = 2 * (b + h);
        d1 = b;
        d2 = h;
    } else if (kind == 2) {
        v.ShapeFactor = 1;
        A = Pi * b * b / 4;
        u = Pi * b;
        d1 = d2 = b;
    } else {
        v.ShapeFactor = 0.15;
        const common::WorkPolygonState& w = common::WorkPolygon;
        double area = 0;
        for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) {
            const double xi = w.WorkPolygonX[i], yi = w.WorkPolygonY[i], xj = w.WorkPolygonX[i + 1], yj = w.WorkPolygonY[i + 1];
            area += (xi * yj - xj * yi) / 2;
            u += common::Hypot(xj - xi, yj - yi);
            d1 += std::fabs(xi - xj);
            d2 += std::fabs(yi - yj);
        }
        A = std::fabs(area);
    }
    const double vf1 = 2 * layers * tf * 10 * ef * v.StrainLimit * d1 / 10000;
    const double vf2 = 2 * layers * tf * 10 * ef * v.StrainLimit * d2 / 10000;
    v.Vf = vf1 > vf2 ? vf1 : vf2;
    if (v.Defined) Confinement(v, A, u, layers, tf, ef);
    if (v.Defined) {
        v.Fcc = fcm > 0 ? fcm * (1 + 2.4 * v.Pressure / fcm) : 0;
        if (v.Fcc > static_cast<float>(2 * fcp)) v.Fcc = 2 * fcp;
        if ((kind == 1 && !(b <= 3 * h && h <= 3 * b)) || kind == 3) v.Fcc = fcm;
    }
    if (wallMark > 0) v.Fcc = 0;
    return v;
}

ZurWrapValues PanelZurWrap(double Bn, double t, double layers, double tf, double ef, double efu) {
    ZurWrapValues v;
    v.StrainLimit = StrainLimit(efu);
    const double b = Bn - 2, c = t - 2;
    const double denominator = 3 * b * c;
    if (denominator > 0) {
        v.ShapeFactor = std::max(0.1, 1 - (b * b + c * c) / denominator);
        Confinement(v, b * c, 2 * (b + c), layers, tf, ef);
    } else {
        v.Defined = false;
    }
    v.Vf = 2 * layers * tf * 10 * ef * v.StrainLimit * Bn / 10000;
    v.Fcc = 0;
    return v;
}

void ReportZurColumnRetrofit(ReportLines& out) {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    out.AddItem(LangText("KOLONLARDA KULLANILAN ZUR ÖZELLİKLERİ", "ZUR FEATURES USED IN COLUMNS"));
    out.AddItem("");
    out.AddItem(LangText("Kolonların ZUR ile kesme dayanımı              :", "Shear strength of columns with ZUR             :") +
                " Vf=(2·nf·tf·wf·Ef·êf·d) / sf");
    out.AddItem(LangText("Kolonların ZUR ile eksenel basınç dayanımı     :", "Axial compressive strength of columns with ZUR :") +
                " fcc=fcm[1+2.4·(f1/fcm)] > 1.2·fcm,   f1=0.5·Ka·ïf·êf·Ef");
    out.AddItem("");
    out.AddItem(LangText("nf=tek yüzdeki LP sargı tabaka sayısını          ", "nf=number of LP wrap layers on one side          ") +
                LangText("tf=bir tabaka LP için etkili kalınlığı           ", "tf=effective thickness for a sheet LP            "));
    out.AddItem(LangText("wf=LP şeridinin genişliğini                      ", "wf=Width of LP strip") +
                LangText("Ef=LP elastisite modulünü", "Ef=LP modulus of elasticity"));
    out.AddItem(LangText("sf=LP şeritlerin eksenden eksene aralıkları      ", "sf=Axis to axis spacing of LP strips             ") +
                LangText("d=eleman faydalı yüksekliğini", "d=element useful height"));
    out.AddItem(LangText("êf=LP etkin birim uzama sınırını                 ", "êf=LP effective strain limit                     ") +
                "êf < min (0.004, 0.50·êfu)");
    out.AddItem(LangText("Ka=kesit şekil etkinlik katsayısı                ", "Ka=section shape efficiency coefficient          ") +
                LangText("êfu=LP kopma birim uzaması", "êfu=LP elongation at break"));
    out.AddItem(LangText("f1=LP sargının sağladığı yanal basınç miktarı    ", "f1=The amount of lateral pressure provided by the LP wrap") +
                LangText("ïf=LP hacimsel oranı", "ïf=LP volumetric ratio"));
    out.AddItem(LangText("fcc=LP sargılı beton basınç dayanımı             ", "fcc=Compressive strength of LP wrapped concrete  ") +
                LangText("Vf=Kesme kuvveti dayanımına LP sargının katkısı  ", "Vf=Contribution of LP winding to shear strength  "));
    out.AddItem(LangText("Sargılamanın sürekli yapılması durumunda wf=sf alınacaktır.", "In case of continuous winding, wf=sf will be taken."));
    out.AddItem(Frame("\xDA", "\xC2", "\xBF"));
    out.AddItem(LangText(
        "¡ KOLON ¡    Boyut   ¡  fcm ¡      Zur adı       ¡  nf    tf ¡  êf  ¡   ïf  ¡  Ka  ¡   f1  ¡   fcc ¡   Vf  ¡",
        "¡ COLUMN¡    Size    ¡  fcm ¡     Zur name       ¡  nf    tf ¡  êf  ¡   ïf  ¡  Ka  ¡   f1  ¡   fcc ¡   Vf  ¡"));
    out.AddItem("¡       ¡     cm     ¡kg/cm²¡                    ¡        mm ¡      ¡       ¡      ¡ kg/cm²¡ kg/cm²¡    t  ¡");
    out.AddItem(Frame("\xC3", "\xC5", "\xB4"));
    const double fcp = mat.ConcreteClassStrength.InRange(mat.BeamColumnConcreteClass) ? mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] : 0;
    const auto product = [](std::uint8_t k) -> const model::ZurEntry* {
        return k >= 1 && model::BarLibraries.ZurTable.InRange(k) ? &model::BarLibraries.ZurTable[k] : nullptr;
    };
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        VM column;
        rt::Get(model::ColumnFileNo, i, column);
        VR rebar;
        rt::Get(model::VerticalRebarFileNo, i, rebar);
        const std::uint8_t k = rebar.Get(VR::ZurProduct), nf = rebar.Get(VR::ZurLayers);
        const model::ZurEntry* z = product(k);
        if (k == 0 || nf == 0 || z == nullptr) continue;
        const model::ColumnEntry& e = m.ColumnTable[i];
        common::SetElementMaterial(e.MaterialNumber);
        if (mat.CurrentSteelClass == 7) continue;
        const double fcm = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        // The shape the column rows of the same report gave the column; a
        // polygon is wrapped on its own outline.
        const int kind = HingeColumnShape(i);
        if (kind == 3) LoadHingeColumnOutline(i);
        const double b = e.SizeX, h = e.SizeY;
        const ZurWrapValues v = ColumnZurWrap(kind, b, h, nf, z->Thickness, z->Modulus, z->Elongation, fcm, fcp,
                                              column.Get(VM::WallDirection));
        std::string size;
        if (kind == 1) {
            double big = b, small = h;
            if (big < small) common::SwapVar(big, small);
            const std::string ratio = small > 0 ? FormatNum(big / small, "#0.0") : std::string("-");
            size = common::PadRight("¡" + FormatNum(big, "####") + "/" + FormatNum(small, "####") + "=" + common::PadRight(ratio, 3) + "   ", 11) +
                   (b <= 3 * h && h <= 3 * b ? "<3" : ">3");
        } else if (kind == 2) {
            size = "¡ D=" + FormatNum(std::max(b, h), "####") + " ò";
        } else {
            size = "¡" + LangText("Poligon", "Polygon");
        }
        const std::string label = "\xA1" + common::ElementLetter("S") + common::ElementName(e.Number, m.ColumnDivisor);
        out.AddItem((label + common::Blanks(8)).substr(0, 8) + PadText(size, 13) + RowValues(v, fcm, z->Name, nf, z->Thickness));
    }
    for (std::int32_t j = 1; j <= model::ResultFiles.PanelRecordCount; ++j) {
        VM wall;
        rt::Get(model::PanelFileNo, j, wall);
        VR web;
        if (rt::Files.IsOpen(model::PanelRebarFileNo)) rt::Get(model::PanelRebarFileNo, j, web);
        const std::int32_t bi = wall.Get(VM::PanelLink);
        if (bi < 1 || bi > m.BeamTotal) continue;
        const model::BeamEntry& e = m.BeamTable[bi];
        B beam;
        rt::Get(model::BeamFileNo, bi, beam);
        common::SetElementMaterial(e.MaterialNumber);
        const std::uint8_t k = web.Get(VR::ZurProduct), nf = web.Get(VR::ZurLayers);
        const model::ZurEntry* z = product(k);
        if (k == 0 || nf == 0 || z == nullptr) continue;
        const double fcm = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double L = common::Hypot(x2 - x1, y2 - y1);
        const double Bn = 100 * (L - beam.Get(B::StartSupportInner) - beam.Get(B::EndSupportInner));
        const ZurWrapValues v = PanelZurWrap(Bn, e.Width, nf, z->Thickness, z->Modulus, z->Elongation);
        const std::string label = "\xA1" + common::ElementLetter("P") + common::ElementName(e.Number, m.BeamDivisor);
        out.AddItem((label + common::Blanks(8)).substr(0, 8) + PadText("¡Panel", 13) + RowValues(v, fcm, z->Name, nf, z->Thickness));
    }
    out.AddItem(Frame("\xC0", "\xC1", "\xD9"));
}

}  // namespace virmon
