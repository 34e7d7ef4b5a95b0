#include "dralip/chapters/wall_effect/precast_panel_report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/wall_effect/chapter_pictures.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/prestressed_panel_span.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

namespace {

using common::FormatNum;
using engineering::PanelDesign;
using engineering::PanelStressOutcome;

constexpr double kMpa = 0.0980665;
constexpr double kKsi = 0.014219;

std::string Whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// The catalogue entry of a system code (family × 100 + entry); null outside
// the catalogues.
const model::SlabSystemItem* CatalogueItem(std::int32_t code) {
    const model::LoadUseState& u = model::LoadUse;
    const std::int32_t family = code / 100, entry = code - 100 * family;
    if (family < 1 || family > 20 || family > u.SlabSystemCount) return nullptr;
    const model::SlabSystemLibrary& lib = u.SlabSystemLibraries[family];
    if (entry < 1 || entry > 20 || entry > lib.ItemCount) return nullptr;
    return &lib.Items[entry];
}

std::string Padded(const std::string& name) { return (name + std::string(15, ' ')).substr(0, 15); }

// A stress check line: the line of its outcome; a line ending in "=" takes
// the limit compared with.
std::string StressCheckLine(const engineering::PanelStressCheck& c) {
    const engineering::PanelStressCheckText& t = engineering::PanelStressCheckLines(c.Number);
    if (c.Outcome == PanelStressOutcome::Failed) return t.FailureLine;
    const bool first = c.Outcome == PanelStressOutcome::WithinUpper;
    std::string line = first ? t.FirstLine : t.SecondLine;
    if (!line.empty() && line.back() == '=') line += FormatNum(first ? c.Upper : c.Lower, "#####0.0##") + " kg/cm² ò";
    return line;
}

// "value kg/cm² =value ksi" of the loss lines, the first unit as given.
std::string KgKsi(double ksi, const char* unit = " kg/cm² =") {
    return FormatNum(ksi / kKsi, "####0.0##") + unit + FormatNum(ksi, "####0.0###") + " ksi";
}

class Lines {
public:
    void Add(std::string text, int style = 0) { lines_.push_back({std::move(text), style}); }
    std::vector<PanelReportLine> Take() { return std::move(lines_); }

private:
    std::vector<PanelReportLine> lines_;
};

void SectionLines(Lines& out, const PanelGroupInput& g, const PanelDesign& d, std::int32_t kind) {
    const engineering::PanelTrial& t = d.Trial;
    const engineering::PanelTrialInput& in = t.In;
    out.Add(g.EntryName + "  H=" + FormatNum(in.H, "##0.0") + " cm" + "   B=" + Whole(g.RibSpacing) + " cm" +
            "     fc=" + FormatNum(in.fc / 10, "##0.0") + " MPa" +
            (kind >= 3 ? "    fpu=270 Grade" : "    fpu=250 Grade"));
    if (!t.Usable) {
        out.Add(common::LangText("Panel kesit, açıklık veya malzeme değerleri sıfır: tasarım yapılamaz ñ",
                                 "Panel section, span or material values are zero: no design ñ"),
                4);
        return;
    }
    out.Add("L=" + FormatNum(in.L, "##0.0##") + " m" + "             lnet=" + FormatNum(t.lnet, "##0.0##") + " m" +
            "          a=" + FormatNum(in.a, "##0.0##") + " m");
    out.Add("Gpanel=" + FormatNum(t.Gpanel, "##0.000") + " t/m²" + "    Gbeton=" + FormatNum(t.Gbeton, "##0.000") +
            " t/m²" + "    Gkaplama=" + FormatNum(t.Gkaplama, "##0.000") + " t/m²" + "    Q=" +
            FormatNum(in.Q, "##0.000") + " t/m²");
    out.Add("Ec=" + FormatNum(t.Ec, "########0.0") + " MPa" + "       Eci=" + FormatNum(t.Eci, "########0.0") + " MPa" +
            "      Es=" + FormatNum(in.Es, "########0.") + " kg/cm²");
    out.Add("Ay=" + FormatNum(in.Ay, "########0.0") + " cm²" + "        Iy=" + FormatNum(in.Iy, "#########0.0") + " cm4" +
            "       Ea=" + FormatNum(in.Yalt, "###0.##") + " cm");
    out.Add("Syust=" + FormatNum(t.Syust, "########0.0") + " cm³" + "        Syalt=" + FormatNum(t.Syalt, "######0.0") +
            " cm³" + "    hpas=" + FormatNum(t.hpas, "###0.##") + " cm");
    out.Add("Skalt=" + FormatNum(t.Skalt, "###0.0") + " cm³" + "       Skust=" + FormatNum(t.Skust, "###0.0") + " cm³" +
            "       Ykalt=" + FormatNum(t.Ykalt, "###0.##") + " cm");
    out.Add("");
    out.Add("Mzati=" + FormatNum(t.Mzati, "###0.0##") + " tm" + "       Msunme=" + FormatNum(t.Msunme, "###0.0##") + " tm" +
            "        Mmontaj=" + FormatNum(t.Mmontaj, "###0.0##") + " tm" + "       Mservis=" +
            FormatNum(t.Mservis, "###0.0##") + " tm");
    out.Add("Mdes=" + FormatNum(t.Mdes, "###0.0##") + " tm");
    out.Add("D" + std::to_string(kind + 3) + "     í=" + FormatNum(in.d, "#0.0###") + " cm     Aí=" +
            FormatNum(in.A, "###0.0###") + " cm²" + "  ê=0.65  Verilecek öngerme kuvveti oranı");
    out.Add("ft=1.6·ûfc=" + FormatNum(t.ft, "#0.0##") + " kg/cm² (TS3233-9.12)   ef=Yalt-hpas-í/2=" +
            FormatNum(t.ef, "#0.0#") + " cm    D=H-hpas-í/2=" + FormatNum(t.D, "###0.0#") + " cm");
    out.Add("Ff=[(Mmontaj/Syalt+Mservis/Sk)-ft]/[1/Ay+ef/Sy]=" + FormatNum(t.Ff, "#####0.0##") + " kg/cm²");
    out.Add("");
    out.Add("%65 öngerme ile verilen ilk kuvvet  F01=ê·Aí·fpu=" + FormatNum(t.F01, "####0.0##") + " kg");
    out.Add("Başlangıçta %10 kayıpla öngerme kuvveti  F0i=0.9·F01=" + FormatNum(t.F0i, "#####0.0##") + " kg");
    out.Add("Halattaki kuvvet  Ff17=(1- 0.17)·F01=" + FormatNum(t.Ff17, "#####0.0##") + " kg");
    out.Add("");
    out.Add("Gerekli öngerme halat sayısı n=Ff17/Aí=" + FormatNum(t.Ff / t.Ff17, "##0.0#") + " >> n=" + std::to_string(t.n));
    out.Add("");
}

void LossAndStressLines(Lines& out, const PanelDesign& d) {
    const engineering::PanelTrial& t = d.Trial;
    const engineering::PanelTrialInput& in = t.In;
    const engineering::PanelLosses& l = d.Losses;
    const engineering::PanelStresses& s = d.Stresses;
    const auto& c = s.Checks;
    out.Add("Öngerme kayıplarının reel hesabı (PCI4.5)", 4);
    out.Add("Ffson=n·Aí·fpu=" + FormatNum(l.Ffson, "####0.0#") + " kg");
    out.Add("Eci=" + FormatNum(kKsi * t.Eci / kMpa, "#######0.0#") + " ksi  Ec=" + FormatNum(kKsi * t.Ec / kMpa, "######0.0#") +
            " ksi  Es=" + FormatNum(kKsi * in.Es, "######0.0#") + " ksi");
    out.Add("Elastik kısalma kayıpları", 1);
    out.Add("Ffi=ê·Ffson=" + FormatNum(l.Ffi, "####0.0#") + " kg/cm² =" + FormatNum(l.Ffi / 453.6, "####0.0#") +
            " ksi,   Kcir=0.90,  Kes=1");
    out.Add("Fcir=Kcir·[Ffi/Ay+Ffi·ef²/Iy]-Mzati/Iy·ef=" + KgKsi(l.fcir, " kg ="));
    out.Add("Beton sünme kayıpları", 1);
    out.Add("Fcds=Msunme/Iy·ef=" + KgKsi(l.fcds) + "   Kcr=2");
    out.Add("CR=Kcr·Es/Ec·(fcir-fcds)=" + KgKsi(l.CR));
    out.Add("Beton rötre kayıpları", 1);
    const std::string kv = "Kv=Ay/[2·(B+H)]=" + FormatNum(2.54 * l.Kv, "####0.0##") + " cm =" + FormatNum(l.Kv, "####0.0###") +
                           " inch   RH=%55,  Ksb=1";
    out.Add(kv);
    out.Add("SH=0.0000082·Ksh·Es·(1-0.6·Kv)·(100-RH)=" + KgKsi(l.SH));
    out.Add("Öngerme halatının gevşemesiyle oluşan kayıplar", 1);
    out.Add(kv);
    out.Add("ê=0.65, Cê(ê)=0.53   Kre=5000 psi  j=0.04");
    out.Add("Re[Kre-j·(SH+CR+ES)]·Cê=" + KgKsi(l.RE));
    out.Add("Toplam Öngerme kayıplarının hesabı", 1);
    out.Add("TOK=ES+CR+SH+RE=" + KgKsi(l.TOK));
    out.Add("Toplam kayıp=TOK/(ê·fpu)=" + FormatNum(l.loss, "####0.0##"));
    out.Add("Halattaki kuvvet  Ffl=(1- " + FormatNum(l.loss, "#0.0##") + ")·F01=" + FormatNum(l.Ffl, "#####0.0##") + " kg");
    out.Add("");
    out.Add("Gerilme kontrolları", 4);
    out.Add("P0=(1-0.10)·F01=" + FormatNum(l.P0, "#####0.0##") + " kg" + "      Lt = 50·í=" +
            FormatNum(100 * l.lt, "###0.0##") + " cm");
    out.Add("Transferde mesnet gerilmeleri", 1);
    out.Add("Mzati_mesnet=gpanel·B·lt/2·(Lpanel-lt)=" + FormatNum(s.MzatiMesnet / 100000, "#####0.0##") + " tm");
    out.Add("fusto=P0/Ay-P0·ef/Syust=" + FormatNum(s.fusto, "#####0.0##") + " kg/cm²" + "       falto=P0/Ay+P0·ef/Syalt=" +
            FormatNum(s.falto, "#####0.0##") + " kg/cm²");
    out.Add("fust=Mzati_mesnet/Syust=" + FormatNum(s.fust, "#####0.0##") + " kg/cm²" + "   falt=Mzati_mesnet/Syalt=" +
            FormatNum(s.falt, "#####0.0##") + " kg/cm²");
    out.Add("fuston=fusto+fust=" + FormatNum(s.fuston, "#####0.0##") + " kg/cm²" + "   falton=falton+falt=" +
            FormatNum(s.falton, "#####0.0##") + " kg/cm²");
    out.Add(StressCheckLine(c[0]));
    out.Add(StressCheckLine(c[1]));
    out.Add("Serviste mesnet gerilmeleri", 1);
    out.Add("x=Lnet noktasindaki momentler:       Lnet=50·í=" + FormatNum(100 * l.lt, "##0.0##") + " cm");
    const char* moments[4] = {" Mzati=", " Mtop=", " Mkap=", " Mhar="};
    for (int j = 0; j < 4; ++j) out.Add(std::string(moments[j]) + FormatNum(s.Mlt[static_cast<std::size_t>(j)], "##0.0##") + " tm");
    out.Add("fusts=Ps/Ay-Ps·ef/Syust+(Mzati+Mtop)/Syust+(Mkap+Mhar)/Skust=" + FormatNum(s.fusts, "#####0.0##") + " kg/cm²");
    out.Add("falts=Ps/Ay+Ps·ef/Syalt-(Mzati+Mtop)/Syalt-(Mkap+Mhar)/Skalt=" + FormatNum(s.falts, "#####0.0##") + " kg/cm²");
    for (std::size_t k = 2; k <= 5; ++k) out.Add(StressCheckLine(c[k]));
    out.Add("Transferde açıklık gerilmeleri:  (x=Lhes/2 noktasindaki gerilmeler)", 1);
    out.Add("fusta=P0/Ay-P0·ef/Syust+ Mzati(Lhes/2)/Syust=" + FormatNum(s.fusta, "#####0.0##") + " kg/cm²");
    out.Add("falta=P0/Ay+P0·ef/Syust- Mzati(Lhes/2)/Syalt=" + FormatNum(s.falta, "#####0.0##") + " kg/cm²");
    out.Add(StressCheckLine(c[6]));
    out.Add(StressCheckLine(c[7]));
    out.Add("Serviste açıklık gerilmeleri:  (x=Lhes/2 noktasindaki gerilmeler)", 1);
    out.Add("fustss=Ps/Ay-Ps·ef/Syust+ (Mzati+Mtop)/Syust+ (Mkap+Mhar)/Skust=" + FormatNum(s.fustss, "#####0.0##") + " kg/cm²");
    out.Add("faltss=Ps/Ay+Ps·ef/Syalt+ (Mzati+Mtop)/Syalt+ (Mkap+Mhar)/Skalt=" + FormatNum(s.faltss, "#####0.0##") + " kg/cm²");
    out.Add(StressCheckLine(c[8]));
    out.Add(StressCheckLine(c[9]));
    out.Add("Serviste topping uzerindeki gerilme:  (x=Lhes/2 noktasindaki gerilme)", 1);
    out.Add("C=btop/bpanel=1     ftopu=C·Mservis/Skust=" + FormatNum(s.ftopu, "#####0.0##") + " kg/cm²");
    out.Add(StressCheckLine(c[10]));
    out.Add("");
}

// A frame line of the shear table: the ten column widths between the rules.
std::string ShearFrame(const char* left, const char* tee, const char* right) {
    static constexpr int kWidths[10] = {7, 6, 6, 6, 6, 9, 8, 10, 9, 10};
    std::string s = left;
    for (int k = 0; k < 10; ++k) {
        if (k > 0) s += tee;
        for (int i = 0; i < kWidths[k]; ++i) s += "Ä";
    }
    return s + right;
}

void StrengthLines(Lines& out, const PanelDesign& d) {
    using dralip::FieldNum;
    const engineering::PanelChecks& c = d.Checks;
    out.Add("Kesitin Taşıma gücü (ACI 318)", 4);
    out.Add("ïp=N·Aí/(Bpanel·(hpanel-htop-hpas-í/2)=" + FormatNum(c.rhoP, "#####0.0####"));
    out.Add("Íp=0.28 Düşük relaksasyonlu öngerme çeliği için");
    out.Add("fps=fpu·(1-Íp·ïp·fpu(0.85·fcktop)=" + FormatNum(c.fps, "#####0.0####") + " kg/cm²");
    out.Add("a=N·Aí·fps/(0.85·fcktop·bpanel)=" + FormatNum(c.ac, "#####0.0#") + " cm");
    out.Add("âMn = 0.9·fps·N·Aí·(hpanel+ htop-hpas-í/2-a/2)=" + FormatNum(c.PhiMn, "#####0.0#") + " tm");
    out.Add("Mu=" + FormatNum(c.Mu, "#####0.0##") + (c.StrengthPasses ? " < âMn=" : " > âMn=") +
            FormatNum(c.PhiMn, "#####0.0##") + (c.StrengthPasses ? " tm ò" : " tm ñ"));
    out.Add("");
    out.Add("Çatlamış Moment Kontrolu (ACI 318)", 4);
    out.Add("Mcr=Ik/Ykalt·(Ps/Ay+Ps·ef/Syalt+0.62276·ûfckservis=" + FormatNum(c.Mcr, "#####0.0##") + " tm");
    out.Add(c.DuctilityPasses ? "1.2·Mcr < âMn Süneklilik koşulu sağlanmaktadır. ò"
                              : "1.2·Mcr > âMn Çatlamış kesit moment değeri, sınırı aşıyor. ñ");
    out.Add("");
    out.Add("Kesme kuvveti Kontrolu (ACI 318)", 4);
    out.Add("âc=0.85  dk=" + FormatNum(c.dk, "#####0.0##") + " cm   Lsol=" + FormatNum(c.Lsol, "#####0.0##") + " cm");
    out.Add("Vcmin=" + FormatNum(c.Vcmin, "#####0.0##") + " kg/cm²   Vcmax=" + FormatNum(c.Vcmax, "#####0.0##") + " kg/cm²");
    out.Add("âVc=0.141·ûfck_servis D·bpanel=" + FormatNum(c.PhiVc, "#####0.0##") + " kg/cm²");
    out.Add("âVcimin=0.141·ûfck_servis Dk·bpanel=" + FormatNum(c.PhiVcimin, "#####0.0##") + " kg/cm²");
    out.Add("");
    out.Add("Panelton Moment ve Kesme degerleri", 1);
    out.Add(ShearFrame("Ú", "Â", "¿"));
    out.Add(common::LangText("¡   X   ¡ Zati ¡ Top  ¡ Kap. ¡ Har. ¡fpc / fpe¡Mcr / Fd¡âVcw / Vi ¡Mmax /Vci¡  Vx/ Vu  ¡",
                             "¡   X   ¡ Zati ¡ Top  ¡ Kap. ¡ Har. ¡fpc / fpe¡Mcr / Fd¡âVcw / Vi ¡Mmax /Vci¡  Vx/ Vu  ¡"));
    out.Add(ShearFrame("Ã", "Å", "´"));
    for (const engineering::PanelShearRow& r : c.Rows) {
        out.Add("¡" + FieldNum(r.x, 5, 2) + " M¡" + FieldNum(r.M[0], 6, 3) + "¡" + FieldNum(r.M[1], 6, 3) + "¡" +
                FieldNum(r.M[2], 6, 3) + "¡" + FieldNum(r.M[3], 6, 3) + "¡" + FieldNum(r.fpc, 8, 3) + " ¡" +
                FieldNum(r.Mcr / 100000, 8, 3) + "¡ " + FieldNum(r.PhiVcw / 1000, 8, 3) + " ¡" + FieldNum(r.Mmax, 8, 3) +
                " ¡" + FieldNum(r.Vc / 1000, 8, 3) + "  ¡");
        out.Add("¡      V¡" + FieldNum(r.V[0], 6, 3) + "¡" + FieldNum(r.V[1], 6, 3) + "¡" + FieldNum(r.V[2], 6, 3) + "¡" +
                FieldNum(r.V[3], 6, 3) + "¡" + FieldNum(r.fpe, 8, 3) + " ¡" + FieldNum(r.fd, 8, 3) + "¡ " +
                FieldNum(r.Vi, 8, 3) + " ¡" + FieldNum(r.PhiVci / 1000, 8, 3) + " ¡" + FieldNum(r.Vu, 8, 3) +
                (r.Passes ? " ò¡" : " ñ¡"));
    }
    out.Add(ShearFrame("À", "Á", "Ù"));
    out.Add("");
    out.Add("Birleşik kesit Yatay kayma tahkiki", 4);
    out.Add("dp=" + FormatNum(c.dp, "##0.0") + " cm   fyd=" + FormatNum(c.fyd, "#####0.0#") + " Mpa");
    out.Add("Vd1=" + FormatNum(c.Vd1, "####0.0##") + " t" + (c.HorizontalShearPasses ? " < " : " > ") + " Vr=" +
            FormatNum(c.Vr / 1000, "#####0.0##") + " t" + (c.HorizontalShearPasses ? " ò" : " ñ"));
    const bool below = c.As1 < c.minAsw;
    out.Add("As1=Vd1/fyd=" + FormatNum(c.As1, "##0.0") + " cm²" + (below ? "<" : ">") + " minAsw=" +
            FormatNum(c.minAsw, "##0.0##") + " cm²" + (below ? "  ->  As1=" + FormatNum(c.minAsw, "##0.0") + " cm²" : std::string()));
    out.Add("");
    out.Add("Sehim kontrolu (PCI 2.4.1)", 4);
    const engineering::PanelDeflections& f = c.Deflection;
    const std::pair<const char*, double> rows[13] = {
        {"ëongerme = -P0·ef·Lnet²/(8·Eci·Iy)=", f.Ongerme},
        {"ëpanel=5·Bpanel·Ppanel·Lnet^4/(384·Eci·Iy)=", f.Panel},
        {"ëtransferilk = ëongerme + ëpanel=", f.TransferIlk},
        {"ëtransferson=1.8·ëongerme+1.85·ëpanel=", f.TransferSon},
        {"ëtoppingani = 5·Bpanel·Ppanel·Lnet^4/(384·Ec·Iy)=", f.ToppingAni},
        {"ëtoppingson=2.3·ëtoppingani=", f.ToppingSon},
        {"ëtransferfinal=2.2·ëongerme+2.40·ëpanel+ëtoppngson=", f.TransferFinal},
        {"ëkaplamailk = 5·Bpanel·Gkaplama·Lnet^4/(384·Ec·Iy)=", f.KaplamaIlk},
        {"ëkaplamason=3.00·ëkaplamailk=", f.KaplamaSon},
        {"ëhareketliani = 5·Bpanel·Qhar·Lnet^4/(384·Ec·Iy)=", f.HareketliAni},
        {"ëservisilk=ëtransferson+ëtoppingani+ëkaplamailk=", f.ServisIlk},
        {"ëservisuzunsure=ëtransferfinal+ëkaplamason=", f.ServisUzunSure},
        {"ëfinal=-(ëservisilk+ëservisuzunsure)+ëhareketliani=", f.Final},
    };
    for (const auto& [caption, value] : rows) out.Add(std::string(caption) + FormatNum(value, "##0.000#") + " cm");
}

// The slabs of each group in slab order, gathered in one pass.
std::vector<std::vector<int>> GroupSlabs(int groupCount, const std::vector<std::int16_t>& slabGroups) {
    std::vector<std::vector<int>> slabs(static_cast<std::size_t>(std::max(groupCount, 0)) + 1);
    const int last = std::min<int>({model::Model.FloorCount, static_cast<int>(slabGroups.size()) - 1,
                                    decltype(model::Model.FloorTable)::Upper});
    for (int i = 1; i <= last; ++i) {
        const int g = slabGroups[static_cast<std::size_t>(i)];
        if (g >= 1 && g <= groupCount) slabs[static_cast<std::size_t>(g)].push_back(i);
    }
    return slabs;
}

// The slab list of a group: "Plak no: " and the labels, a new line once the
// line is longer than 100 characters (at most 200 lines).
std::vector<std::string> SlabList(const std::vector<int>& slabs) {
    std::vector<std::string> lines{common::LangText("Plak no: ", "Slab no: ")};
    bool lineStart = true;
    for (int i : slabs) {
        if (lines.back().size() > 100 && lines.size() < 200) {
            lines.emplace_back();
            lineStart = true;
        }
        if (!lineStart) lines.back() += ",";
        lineStart = false;
        lines.back() += common::ElementLetter("D") + column_wall::MemberLabel(model::Model.FloorTable[i].Number, model::Model.SlabDivisor);
    }
    return lines;
}

void PrintReportLine(const std::string& text, int style) {
    Engine.LineY += 3;
    int offset = 0;
    PrintLine(ConvertTurkishChars(text, offset), Engine.LineX, Engine.LineY, 8, style != 0 ? 1 : 0);
}

}  // namespace

PanelGroupInput PanelInputOfGroupSlab(std::int32_t slab, const model::SlabResultRecord& r) {
    PanelGroupInput g;
    g.EntryName = std::string(15, ' ');
    using Floors = decltype(model::Model.FloorTable);
    if (!Floors::InRange(slab)) return g;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    engineering::PanelTrialInput& in = g.Trial;
    in.SingleCompositeInertia = true;
    if (const model::SlabSystemItem* item = CatalogueItem(e.V30)) {
        g.Found = true;
        g.EntryName = Padded(item->Name);
        in.H = item->Int42;
        in.PanelWeight = item->Weight;
        in.Ay = item->Long48;
        in.Iy = item->Long52;
        in.Yalt = item->Real56;
    }
    in.htop = e.V13 - 100 * (e.V13 / 100);
    g.RibSpacing = e.V8;
    in.B = e.V8 / 100.0;
    in.G = e.V3;
    in.Q = e.V4;
    engineering::PanelSpanOfRecord(r, e.V5, in);

    // The panels' concrete class (the slab class when 0); the slabs' classes
    // for the joint between panel and topping.
    common::SetElementMaterial(0);
    const auto& m = common::Materials;
    const std::int32_t slabConcrete = m.CurrentConcreteClass, slabSteel = m.CurrentSteelClass;
    const std::int32_t panelClass = rt::CLng(model::Model.Setting6_2);
    in.fc = m.ConcreteClassStrength[std::clamp(panelClass > 0 ? panelClass : slabConcrete, 0, 20)];
    const auto& o = model::Options;
    in.Es = o.Value[35][3] > 0 && o.Value[35][4] > 0 && slabSteel == 5 ? 550000 : 2000000;
    in.GammaG = model::CodeTables.DesignDeadFactor;
    in.GammaQ = model::CodeTables.DesignLiveFactor;
    in.ProjectSteelStrength = common::SteelStrength(slabSteel);
    in.ProjectConcreteStrength = common::ConcreteStrength(slabConcrete);
    in.SteelFactor = m.SteelMaterialFactor;
    in.ConcreteFactor = m.ConcreteMaterialFactor;
    if (!g.Found) in.Ay = in.Iy = in.Yalt = 0;  // nothing to design: the trial is unusable
    return g;
}

PanelDesign DesignPanelKind(engineering::PanelTrialInput in, std::int32_t kind) {
    PanelDesign d;
    d.Grade = engineering::PanelStrandGrade(kind);
    in.d = in.A = in.fpu = 0;
    if (kind >= 1 && kind <= 6) {
        const auto& s = model::BarLibraries.StrandTable[kind];
        in.d = s[0];
        in.A = d.Grade == 1 ? s[1] : s[2];
        in.fpu = d.Grade == 1 ? engineering::kPanelFpuGrade250 : engineering::kPanelFpuGrade270;
    }
    d.Trial = engineering::FormPanelTrial(in);
    d.Losses = engineering::PanelPrestressLosses(d.Trial);
    d.Stresses = engineering::PanelStressChecks(d.Trial, d.Losses);
    d.Checks = engineering::PanelStrengthChecks(d.Trial, d.Losses, d.Stresses, d.Stresses.FailureCode);
    d.Size = d.Checks.Accepted ? kind : 7;
    return d;
}

bool PanelDesignAccepted(const PanelDesign& d) { return d.Trial.Usable && d.Checks.Accepted; }

std::vector<PanelReportLine> PanelDesignLines(const PanelGroupInput& g, const PanelDesign& d, std::int32_t kind) {
    Lines out;
    SectionLines(out, g, d, kind);
    if (d.Trial.Usable) {
        LossAndStressLines(out, d);
        StrengthLines(out, d);
    }
    return out.Take();
}

void PaneltonPrestressReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                             const std::vector<std::int16_t>& slabGroups) {
    PaneltonPrestressReport(groupCount, groups, slabGroups, model::NamedSettingWhole("SlabStrandIndex"));
}

void PaneltonPrestressReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                             const std::vector<std::int16_t>& slabGroups, std::int32_t firstKind) {
    const int count = std::min<int>(groupCount, static_cast<int>(groups.size()));
    const std::vector<std::vector<int>> members = GroupSlabs(count, slabGroups);
    for (int g = 1; g <= count; ++g) {
        const std::array<float, 6>& row = groups[static_cast<std::size_t>(g - 1)];
        const std::vector<int>& slabs = members[static_cast<std::size_t>(g)];
        const int slab = slabs.empty() ? 0 : slabs.front();
        const std::vector<std::string> list = SlabList(slabs);
        PrintPageHeader(0);
        Engine.LineX = 13;
        const model::SlabSystemItem* item =
            CatalogueItem(static_cast<std::int32_t>(row[1]) * 100 + static_cast<std::int32_t>(row[0]));
        const std::string title = "PANELTON : " + Padded(item != nullptr ? item->Name : std::string()) + "Q=" +
                                  FormatNum(row[2], "##0.###") + "   L=" + FormatNum(row[3], "##0.0##") +
                                  " m   Htopping=" + FormatNum(row[4], "###") + " cm";
        PrintLine(title, Engine.LineX, Engine.LineY, 10, 1);
        Engine.LineY += 2;
        for (const std::string& line : list) {
            Engine.LineY += 3;
            PrintLine(line, Engine.LineX, Engine.LineY, 8, 0);
        }
        PlacePictureAt(PrecastPanelPicture, 147, Engine.LineY + 5, 211 / kScreenPixelsPerMm, 73 / kScreenPixelsPerMm);

        model::SlabResultRecord r;
        if (slab >= 1 && rt::Files.IsOpen(model::SlabResultFileNo) &&
            slab <= rt::LOF(model::SlabResultFileNo) / static_cast<long long>(model::SlabResultRecord::Size))
            rt::Get(model::SlabResultFileNo, slab, r);
        const PanelGroupInput input = PanelInputOfGroupSlab(slab, r);
        std::vector<PanelReportLine> lines;
        for (std::int32_t k = firstKind; k <= 6; ++k) {
            const PanelDesign d = DesignPanelKind(input.Trial, k);
            lines = PanelDesignLines(input, d, k);
            // A design that cannot be formed ends the group with its failure line.
            if (!d.Trial.Usable || PanelDesignAccepted(d)) break;
        }
        for (const PanelReportLine& l : lines) {
            if (Engine.OutputMode != OutputTextFile && Engine.UsablePageHeight - 10 < Engine.LineY) PrintPageHeader(1);
            PrintReportLine(l.Text, l.Style);
        }
    }
}

}  // namespace dralip::wall_effect
