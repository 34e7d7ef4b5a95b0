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
#include "engineering/nonlinear/zur_wrap.h"
#include "virmon/column_results/column_sheet.h"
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

const int Widths[11] = {7, 12, 6, 20, 11, 6, 7, 6, 7, 7, 7};

std::string Frame(const char* left, const char* tee, const char* right) {
    std::string s = left;
    for (int k = 0; k < 11; ++k) {
        if (k > 0) s += tee;
        s += std::string(static_cast<std::size_t>(Widths[k]), '\xC4');
    }
    return s + right;
}

// The product of a row: thickness tf (mm), modulus Ef and elongation εfu.
model::ZurEntry Product(double tf, double ef, double efu) {
    model::ZurEntry z;
    z.Thickness = static_cast<float>(tf);
    z.Modulus = static_cast<float>(ef);
    z.Elongation = static_cast<float>(efu);
    return z;
}

// The quantities of a row are single-precision values, as the printed table
// holds them; the laws are the viewer's (one layer's factor in fcc).
engineering::ZurWrapRules RowRules() {
    engineering::ZurWrapRules r;
    r.LayerCountInLaws = false;
    r.SingleRatios = true;
    return r;
}

float StrainLimit(double efu) { return static_cast<float>(std::min(efu / 2, static_cast<double>(0.004f))); }

// ρf and f1 from the shape terms; a shape without a rule or without area
// has none.
void Confinement(ZurWrapValues& v, const engineering::ZurShape& shape, const model::ZurEntry& z, double layers) {
    v.HasShape = shape.Defined;
    v.ShapeFactor = static_cast<float>(shape.Ka);
    v.Vf = static_cast<float>(std::max(engineering::ZurShearShare(z, layers, v.StrainLimit, shape.DepthX),
                                       engineering::ZurShearShare(z, layers, v.StrainLimit, shape.DepthY)));
    if (!(shape.Defined && shape.Area > 0)) {
        v.Defined = false;
        return;
    }
    const engineering::ZurRatios r = engineering::ZurWrapRatios(z, layers, shape.Ka, shape.Area, shape.Perimeter, RowRules());
    v.Ratio = r.RhoF;
    v.Pressure = r.Fl;
}

std::string Dash(int width) { return std::string(static_cast<std::size_t>(width - 1), ' ') + "-"; }

std::string RowValues(const ZurWrapValues& v, double fcm, const std::string& name, double layers, double tf) {
    std::string z = name;
    std::string line = "\xA1" + FieldNum(fcm, 5, 0) + " " + "\xA1" + PadText(z, 20);
    line += "\xA1" + FieldNum(layers, 2, 0) + " × " + FieldNum(static_cast<float>(tf), 6, 4);
    line += "\xA1" + FieldNum(v.StrainLimit, 6, 4);
    line += "\xA1" + (v.Defined ? FieldNum(v.Ratio, 7, 5) : Dash(7));
    line += "\xA1" + (v.HasShape ? FieldNum(v.ShapeFactor, 6, 4) : Dash(6));
    line += "\xA1" + (v.Defined ? FieldNum(v.Pressure, 7, 2) : Dash(7));
    line += "\xA1" + (v.Defined ? FieldNum(v.Fcc, 7, 2) : Dash(7));
    return line + "\xA1" + (v.HasShape ? FieldNum(v.Vf, 7, 2) : Dash(7)) + "\xA1";
}

}  // namespace

ZurWrapValues ColumnZurWrap(int kind, double b, double h, double layers, double tf, double ef, double efu, double fcm,
                            double fcp, std::int32_t wallMark) {
    ZurWrapValues v;
    v.StrainLimit = StrainLimit(efu);
    const model::ZurEntry z = Product(tf, ef, efu);
    const engineering::ZurShape shape = engineering::ZurColumnShape(kind, b, h, common::WorkPolygon);
    Confinement(v, shape, z, layers);
    if (v.Defined) {
        v.Fcc = static_cast<float>(engineering::ZurWrappedConcrete(z, layers, shape.Ka, shape.Area, shape.Perimeter, fcm, fcp, RowRules()).Fcc);
        if ((kind == 1 && !(b <= 3 * h && h <= 3 * b)) || kind == 3) v.Fcc = static_cast<float>(fcm);
    }
    if (wallMark > 0) v.Fcc = 0;
    return v;
}

ZurWrapValues PanelZurWrap(double Bn, double t, double layers, double tf, double ef, double efu) {
    ZurWrapValues v;
    v.StrainLimit = StrainLimit(efu);
    Confinement(v, engineering::ZurPanelShape(Bn, t), Product(tf, ef, efu), layers);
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
        // The section kind of the table; a polygon is wrapped on its own
        // outline, a kind without a rule shows the polygon wording and no
        // values.
        const int kind = ColumnShapeKindOf(i);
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
