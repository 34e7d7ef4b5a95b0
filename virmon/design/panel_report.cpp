// The prestressed precast panel design of a floor slab and its formula sheet.

#include "virmon/design/panel_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/rebar_options/option_values.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

PanelReportState PanelReport;

namespace {

using engineering::PanelDesign;
using engineering::PanelStressOutcome;
using F = model::SlabResultRecord;
using D = model::SlabDesignRecord;
using common::FieldNum;
using common::FormatNum;

constexpr double kMpa = 0.0980665;
constexpr double kKsi = 0.014219;

const model::FloorEntry* Slab(std::int32_t slab) {
    using Floors = decltype(model::Model.FloorTable);
    return Floors::InRange(slab) ? &model::Model.FloorTable[slab] : nullptr;
}

// The catalogue and entry of a system code; false outside the tables. An
// entry number 0 stands for the first entry.
bool CatalogueEntry(std::int32_t code, const model::SlabSystemLibrary*& lib, const model::SlabSystemItem*& item) {
    const model::LoadUseState& u = model::LoadUse;
    const std::int32_t c = code / 100;
    std::int32_t e = code - 100 * c;
    if (e == 0 && c >= 1) e = 1;
    if (c < 1 || c > u.SlabSystemCount || c > 20) return false;
    lib = &u.SlabSystemLibraries[c];
    if (e < 1 || e > lib->ItemCount || e > 20) return false;
    item = &lib->Items[e];
    return true;
}

std::int32_t ProjectConcreteClass() {
    const SlabDesignOptions& o = SlabDesign.Options;
    return o.SlabConcreteClass > 0 ? o.SlabConcreteClass : common::Materials.BeamColumnConcreteClass;
}

std::int32_t ProjectSteelClass() {
    const SlabDesignOptions& o = SlabDesign.Options;
    return o.SlabSteelClass > 0 ? o.SlabSteelClass : common::Materials.BeamColumnSteelClass;
}

std::string Whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

std::string StrandName(std::int32_t size) {
    const auto& s = model::BarLibraries.StrandTable[std::clamp(size, 1, 6)];
    return "D" + Whole(s[3]);
}

// A stress check line: the line of its outcome, and where that line ends in
// "=" the limit compared with.
std::string StressCheckLine(const engineering::PanelStressCheck& c) {
    const engineering::PanelStressCheckText& t = engineering::PanelStressCheckLines(c.Number);
    if (c.Outcome == PanelStressOutcome::Failed) return t.FailureLine;
    const bool first = c.Outcome == PanelStressOutcome::WithinUpper;
    std::string line = first ? t.FirstLine : t.SecondLine;
    if (!line.empty() && line.back() == '=')
        line += FormatNum(first ? c.Upper : c.Lower, "#####0.0##") + " kg/cm² ò";
    return line;
}

void WriteSectionLines(ReportLines& out, const PanelSlabInput& input, const PanelDesign& d) {
    const engineering::PanelTrial& t = d.Trial;
    const engineering::PanelTrialInput& in = t.In;
    const bool g270 = d.Grade == 2;
    out.AddItem(input.EntryName + "  H=" + FormatNum(in.H, "##0.0") + " cm" + "   B=" + Whole(input.RibSpacing) +
                    " cm" + "     fc=" + FormatNum(in.fc / 10, "##0.0") + " MPa" +
                    (g270 ? "    fpu=270 Grade" : "    fpu=250 Grade"),
                0);
    if (!t.Usable) {
        out.AddItem(common::LangText("Panel kesit, açıklık veya malzeme değerleri sıfır: tasarım yapılamaz ñ",
                                     "Panel section, span or material values are zero: no design ñ"),
                    4);
        return;
    }
    out.AddItem("L=" + FormatNum(in.L, "##0.0##") + " m" + "             lnet=" + FormatNum(t.lnet, "##0.0##") + " m" +
                    "          a=" + FormatNum(in.a, "##0.0##") + " m",
                0);
    out.AddItem("Gpanel=" + FormatNum(t.Gpanel, "##0.000") + " t/m²" + "    Gbeton=" + FormatNum(t.Gbeton, "##0.000") +
                    " t/m²" + "    Gkaplama=" + FormatNum(t.Gkaplama, "##0.000") + " t/m²" + "    Q=" +
                    FormatNum(in.Q, "##0.000") + " t/m²",
                0);
    out.AddItem("Ec=" + FormatNum(t.Ec, "########0.0") + " MPa" + "       Eci=" + FormatNum(t.Eci, "########0.0") +
                    " MPa" + "      Es=" + FormatNum(in.Es, "########0.") + " kg/cm²",
                0);
    out.AddItem("Ay=" + FormatNum(in.Ay, "########0.0") + " cm²" + "        Iy=" + FormatNum(in.Iy, "#########0.0") +
                    " cm4" + "       Ea=" + FormatNum(in.Yalt, "###0.##") + " cm",
                0);
    out.AddItem("Syust=" + FormatNum(t.Syust, "########0.0") + " cm³" + "        Syalt=" +
                    FormatNum(t.Syalt, "######0.0") + " cm³" + "    hpas=" + FormatNum(t.hpas, "###0.##") + " cm",
                0);
    out.AddItem("Skalt=" + FormatNum(t.Skalt, "###0.0") + " cm³" + "       Skust=" + FormatNum(t.Skust, "###0.0") +
                    " cm³" + "       Ykalt=" + FormatNum(t.Ykalt, "###0.##") + " cm",
                0);
    out.AddItem("", 0);
    out.AddItem("Mzati=" + FormatNum(t.Mzati, "###0.0##") + " tm" + "       Msunme=" + FormatNum(t.Msunme, "###0.0##") +
                    " tm" + "        Mmontaj=" + FormatNum(t.Mmontaj, "###0.0##") + " tm" + "       Mservis=" +
                    FormatNum(t.Mservis, "###0.0##") + " tm",
                0);
    out.AddItem("Mdes=" + FormatNum(t.Mdes, "###0.0##") + " tm", 0);
    out.AddItem(StrandName(std::clamp(d.Size, 1, 6)) + "     í=" + FormatNum(in.d, "#0.0###") + " cm     Aí=" + FormatNum(in.A, "###0.0###") +
                    " cm²" + "  ê=0.65  Verilecek öngerme kuvveti oranı",
                0);
    out.AddItem("ft=1.6·ûfc=" + FormatNum(t.ft, "#0.0##") + " kg/cm² (TS3233-9.12)   ef=Yalt-hpas-í/2=" +
                    FormatNum(t.ef, "#0.0#") + " cm    D=H-hpas-í/2=" + FormatNum(t.D, "###0.0#") + " cm",
                0);
    out.AddItem("Ff=[(Mmontaj/Syalt+Mservis/Sk)-ft]/[1/Ay+ef/Sy]=" + FormatNum(t.Ff, "#####0.0##") + " kg/cm²", 0);
    out.AddItem("", 0);
    out.AddItem("%65 öngerme ile verilen ilk kuvvet  F01=ê·Aí·fpu=" + FormatNum(t.F01, "####0.0##") + " kg", 0);
    out.AddItem("Başlangıçta %10 kayıpla öngerme kuvveti  F0i=0.9·F01=" + FormatNum(t.F0i, "#####0.0##") + " kg", 0);
    out.AddItem("Halattaki kuvvet  Ff17=(1- 0.17)·F01=" + FormatNum(t.Ff17, "#####0.0##") + " kg", 0);
    out.AddItem("", 0);
    out.AddItem("Gerekli öngerme halat sayısı n=Ff17/Aí=" + FormatNum(t.Ff / t.Ff17, "##0.0#") + " >> n=" +
                    std::to_string(t.n),
                0);
    out.AddItem("", 0);
}

// "value kg/cm² =value ksi" of the loss lines.
std::string KgKsi(double ksi) {
    return FormatNum(ksi / kKsi, "####0.0##") + " kg/cm² =" + FormatNum(ksi, "####0.0###") + " ksi";
}

void WriteLossAndStressLines(ReportLines& out, const PanelDesign& d) {
    const engineering::PanelTrial& t = d.Trial;
    const engineering::PanelTrialInput& in = t.In;
    const engineering::PanelLosses& l = d.Losses;
    const engineering::PanelStresses& s = d.Stresses;
    const auto& c = s.Checks;
    out.AddItem("Öngerme kayıplarının reel hesabı (PCI4.5)", 4);
    out.AddItem("Ffson=n·Aí·fpu=" + FormatNum(l.Ffson, "####0.0#") + " kg", 0);
    out.AddItem("Eci=" + FormatNum(t.Eci / kMpa * kKsi, "#######0.0#") + " ksi  Ec=" +
                    FormatNum(t.Ec / kMpa * kKsi, "######0.0#") + " ksi  Es=" + FormatNum(kKsi * in.Es, "######0.0#") +
                    " ksi",
                0);
    out.AddItem("Elastik kısalma kayıpları", 1);
    out.AddItem("Ffi=ê·Ffson=" + FormatNum(l.Ffi, "####0.0#") + " kg =" + FormatNum(l.Ffi / 453.6, "####0.0#") +
                    " ksi,   Kcir=0.90,  Kes=1",
                0);
    out.AddItem("Fcir=Kcir·[Ffi/Ay+Ffi·ef²/Iy]-Mzati/Iy·ef=" + KgKsi(l.fcir), 0);
    out.AddItem("Beton sünme kayıpları", 1);
    out.AddItem("Fcds=Msunme/Iy·ef=" + KgKsi(l.fcds) + "   Kcr=2", 0);
    out.AddItem("CR=Kcr·Es/Ec·(fcir-fcds)=" + KgKsi(l.CR), 0);
    out.AddItem("Beton rötre kayıpları", 1);
    const std::string kv = "Kv=Ay/[2·(B+H)]=" + FormatNum(2.54 * l.Kv, "####0.0##") + " cm =" +
                           FormatNum(l.Kv, "####0.0###") + " inch   RH=%55,  Ksb=1";
    out.AddItem(kv, 0);
    out.AddItem("SH=0.0000082·Ksh·Es·(1-0.6·Kv)·(100-RH)=" + KgKsi(l.SH), 0);
    out.AddItem("Öngerme halatının gevşemesiyle oluşan kayıplar", 1);
    out.AddItem(kv, 0);
    out.AddItem("ê=0.65, Cê(ê)=0.53   Kre=5000 psi  j=0.04", 0);
    out.AddItem("Re[Kre-j·(SH+CR+ES)]·Cê=" + KgKsi(l.RE), 0);
    out.AddItem("Toplam Öngerme kayıplarının hesabı", 1);
    out.AddItem("TOK=ES+CR+SH+RE=" + KgKsi(l.TOK), 0);
    out.AddItem("Toplam kayıp=TOK/(ê·fpu)=" + FormatNum(l.loss, "####0.0##"), 0);
    out.AddItem("Halattaki kuvvet  Ffl=(1- " + FormatNum(l.loss, "#0.0##") + ")·F01=" + FormatNum(l.Ffl, "#####0.0##") +
                    " kg",
                0);
    out.AddItem("", 0);
    out.AddItem("Gerilme kontrolları", 4);
    out.AddItem("P0=(1-0.10)·F01=" + FormatNum(l.P0, "#####0.0##") + " kg" + "      Lt = 50·í=" +
                    FormatNum(l.lt * 100, "###0.0##") + " cm",
                0);
    out.AddItem("Transferde mesnet gerilmeleri", 1);
    out.AddItem("Mzati_mesnet=gpanel·B·lt/2·(Lpanel-lt)=" + FormatNum(s.MzatiMesnet / 100000, "#####0.0##") + " tm", 0);
    out.AddItem("fusto=P0/Ay-P0·ef/Syust=" + FormatNum(s.fusto, "#####0.0##") + " kg/cm²" +
                    "       falto=P0/Ay+P0·ef/Syalt=" + FormatNum(s.falto, "#####0.0##") + " kg/cm²",
                0);
    out.AddItem("fust=Mzati_mesnet/Syust=" + FormatNum(s.fust, "#####0.0##") + " kg/cm²" +
                    "   falt=Mzati_mesnet/Syalt=" + FormatNum(s.falt, "#####0.0##") + " kg/cm²",
                0);
    out.AddItem("fuston=fusto+fust=" + FormatNum(s.fuston, "#####0.0##") + " kg/cm²" +
                    "   falton=falton+falt=" + FormatNum(s.falton, "#####0.0##") + " kg/cm²",
                0);
    out.AddItem(StressCheckLine(c[0]), 0);
    out.AddItem(StressCheckLine(c[1]), 0);
    out.AddItem("Serviste mesnet gerilmeleri", 1);
    out.AddItem("x=Lnet noktasindaki momentler:       Lnet=50·í=" + FormatNum(l.lt, "##0.0##") + " cm", 0);
    const char* moments[4] = {" Mzati=", " Mtop=", " Mkap=", " Mhar="};
    for (int j = 0; j < 4; ++j) out.AddItem(std::string(moments[j]) + FormatNum(s.Mlt[j], "##0.0##") + " tm", 0);
    out.AddItem("fusts=Ps/Ay-Ps·ef/Syust+(Mzati+Mtop)/Syust+(Mkap+Mhar)/Skust=" + FormatNum(s.fusts, "#####0.0##") +
                    " kg/cm²",
                0);
    out.AddItem("falts=Ps/Ay+Ps·ef/Syalt-(Mzati+Mtop)/Syalt-(Mkap+Mhar)/Skalt=" + FormatNum(s.falts, "#####0.0##") +
                    " kg/cm²",
                0);
    for (int k = 2; k <= 5; ++k) out.AddItem(StressCheckLine(c[k]), 0);
    out.AddItem("Transferde açıklık gerilmeleri:  (x=Lhes/2 noktasindaki gerilmeler)", 1);
    out.AddItem("fusta=P0/Ay-P0·ef/Syust+ Mzati(Lhes/2)/Syust=" + FormatNum(s.fusta, "#####0.0##") + " kg/cm²", 0);
    out.AddItem("falta=P0/Ay+P0·ef/Syust- Mzati(Lhes/2)/Syalt=" + FormatNum(s.falta, "#####0.0##") + " kg/cm²", 0);
    out.AddItem(StressCheckLine(c[6]), 0);
    out.AddItem(StressCheckLine(c[7]), 0);
    out.AddItem("Serviste açıklık gerilmeleri:  (x=Lhes/2 noktasindaki gerilmeler)", 1);
    out.AddItem("fustss=Ps/Ay-Ps·ef/Syust+ (Mzati+Mtop)/Syust+ (Mkap+Mhar)/Skust=" + FormatNum(s.fustss, "#####0.0##") +
                    " kg/cm²",
                0);
    out.AddItem("faltss=Ps/Ay+Ps·ef/Syalt+ (Mzati+Mtop)/Syalt+ (Mkap+Mhar)/Skalt=" + FormatNum(s.faltss, "#####0.0##") +
                    " kg/cm²",
                0);
    out.AddItem(StressCheckLine(c[8]), 0);
    out.AddItem(StressCheckLine(c[9]), 0);
    out.AddItem("Serviste topping uzerindeki gerilme:  (x=Lhes/2 noktasindaki gerilme)", 1);
    out.AddItem(StressCheckLine(c[10]), 0);
    out.AddItem("", 0);
}

void WriteStrengthLines(ReportLines& out, const PanelDesign& d) {
    const engineering::PanelChecks& c = d.Checks;
    out.AddItem("Kesitin Taşıma gücü (ACI 318)", 4);
    out.AddItem("ïp=N·Aí/(Bpanel·(hpanel-htop-hpas-í/2)=" + FormatNum(c.rhoP, "#####0.0####"), 0);
    out.AddItem("Íp=0.28 Düşük relaksasyonlu öngerme çeliği için", 0);
    out.AddItem("fps=fpu·(1-Íp·ïp·fpu(0.85·fcktop)=" + FormatNum(c.fps, "#####0.0####") + " kg/cm²", 0);
    out.AddItem("a=N·Aí·fps/(0.85·fcktop·bpanel)=" + FormatNum(c.ac, "#####0.0#") + " cm", 0);
    out.AddItem("Mu=" + FormatNum(c.Mu, "#####0.0##") + (c.StrengthPasses ? " < âMn=" : " > âMn=") +
                    FormatNum(c.PhiMn, "#####0.0##") + (c.StrengthPasses ? " tm ò" : " tm ñ"),
                0);
    out.AddItem("", 0);
    out.AddItem("Çatlamış Moment Kontrolu (ACI 318)", 4);
    out.AddItem("Mcr=Ik/Ykalt·(Ps/Ay+Ps·ef/Syalt+0.62276·ûfckservis=" + FormatNum(c.Mcr, "#####0.0##") + " tm", 0);
    out.AddItem(c.DuctilityPasses ? "1.2·Mcr < âMn Süneklilik koşulu sağlanmaktadır. ò"
                                  : "1.2·Mcr > âMn Çatlamış kesit moment değeri, sınırı aşıyor. ñ",
                0);
    out.AddItem("", 0);
    out.AddItem("Kesme kuvveti Kontrolu (ACI 318)", 4);
    out.AddItem("âc=0.85  dk=" + FormatNum(c.dk, "#####0.0##") + " cm   Lsol=" + FormatNum(c.Lsol, "#####0.0##") + " cm",
                0);
    out.AddItem("Vcmin=" + FormatNum(c.Vcmin, "#####0.0##") + " kg/cm²   Vcmax=" + FormatNum(c.Vcmax, "#####0.0##") +
                    " kg/cm²",
                0);
    out.AddItem("âVc=0.141·ûfck_servis D·bpanel=" + FormatNum(c.PhiVc, "#####0.0##") + " kg/cm²", 0);
    out.AddItem("âVcimin=0.141·ûfck_servis Dk·bpanel=" + FormatNum(c.PhiVcimin, "#####0.0##") + " kg/cm²", 0);
    out.AddItem("", 0);
    out.AddItem("Panelton Moment ve Kesme degerleri", 1);
    out.AddItem("ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿", 0);
    out.AddItem("¡   X   ¡ Zati ¡ Top  ¡ Kap. ¡ Har. ¡fpc / fpe¡Mcr / Fd¡âVcw / Vi ¡Mmax /Vci¡  Vx/ Vu  ¡", 0);
    out.AddItem("ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´", 0);
    for (const engineering::PanelShearRow& r : c.Rows) {
        out.AddItem("¡" + FieldNum(r.x, 5, 2) + " M¡" + FieldNum(r.M[0], 6, 3) + "¡" + FieldNum(r.M[1], 6, 3) + "¡" +
                        FieldNum(r.M[2], 6, 3) + "¡" + FieldNum(r.M[3], 6, 3) + "¡" + FieldNum(r.fpc, 8, 3) + " ¡" +
                        FieldNum(r.Mcr / 100000, 8, 3) + "¡ " + FieldNum(r.PhiVcw / 1000, 8, 3) + " ¡" +
                        FieldNum(r.Mmax, 8, 3) + " ¡" + FieldNum(r.Vc / 1000, 8, 3) + "  ¡",
                    0);
        out.AddItem("¡      V¡" + FieldNum(r.V[0], 6, 3) + "¡" + FieldNum(r.V[1], 6, 3) + "¡" + FieldNum(r.V[2], 6, 3) +
                        "¡" + FieldNum(r.V[3], 6, 3) + "¡" + FieldNum(r.fpe, 8, 3) + " ¡" + FieldNum(r.fd, 8, 3) + "¡ " +
                        FieldNum(r.Vi, 8, 3) + " ¡" + FieldNum(r.PhiVci / 1000, 8, 3) + " ¡" + FieldNum(r.Vu, 8, 3) +
                        (r.Passes ? " ò¡" : " ñ¡"),
                    0);
    }
    out.AddItem("ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ", 0);
    out.AddItem("", 0);
    out.AddItem("Birleşik kesit Yatay kayma tahkiki", 4);
    out.AddItem("dp=" + FormatNum(c.dp, "##0.0") + " cm   fyd=" + FormatNum(c.fyd, "#####0.0#") + " Mpa", 0);
    out.AddItem("Vd1=" + FormatNum(c.Vd1, "####0.0##") + " t" + (c.HorizontalShearPasses ? " < " : " > ") + " Vr=" +
                    FormatNum(c.Vr / 1000, "#####0.0##") + " t" + (c.HorizontalShearPasses ? " ò" : " ñ"),
                0);
    const bool below = c.As1 < c.minAsw;
    out.AddItem("As1=Vd1/fyd=" + FormatNum(c.As1, "##0.0") + " cm²" + (below ? "<" : ">") + " minAsw=" +
                    FormatNum(c.minAsw, "##0.0##") + " cm²" +
                    (below ? "  ->  As1=" + FormatNum(c.minAsw, "##0.0") + " cm²" : std::string()),
                0);
    out.AddItem("", 0);
    out.AddItem("Sehim kontrolu (PCI 2.4.1)", 4);
    const engineering::PanelDeflections& f = c.Deflection;
    const std::pair<const char*, double> lines[13] = {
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
    for (const auto& [caption, value] : lines) out.AddItem(std::string(caption) + FormatNum(value, "##0.000#") + " cm", 0);
}

}  // namespace

bool IsPrestressedPanelSlab(std::int32_t slab) {
    const model::FloorEntry* e = Slab(slab);
    if (e == nullptr || e->V25 != 2) return false;
    const model::LoadUseState& u = model::LoadUse;
    const std::int32_t c = e->V30 / 100;
    return c >= 1 && c <= u.SlabSystemCount && c <= 20 && u.SlabSystemLibraries[c].Kind == 1;
}

std::int32_t FirstStrandSize() {
    const std::int32_t k = RebarOptionValues.StrandIndex;
    if (k <= 0) return 3;
    return std::min<std::int32_t>(k, 5);
}

PanelSlabInput PanelInputOfSlab(std::int32_t slab, std::int32_t mode) {
    PanelSlabInput p;
    p.FirstSize = FirstStrandSize();
    p.EntryName = std::string(15, ' ');
    const model::FloorEntry* e = Slab(slab);
    if (e == nullptr) return p;
    engineering::PanelTrialInput& in = p.Trial;

    const model::SlabSystemLibrary* lib = nullptr;
    const model::SlabSystemItem* item = nullptr;
    p.Found = CatalogueEntry(e->V30, lib, item);
    if (p.Found) {
        p.EntryName = (item->Name + std::string(15, ' ')).substr(0, 15);
        in.PanelWeight = item->Weight;
        in.Ay = item->Long48;
        in.Iy = item->Long52;
        in.Yalt = item->Real56;
    }
    in.H = mode == 2 ? (item != nullptr ? item->Int42 : 0) : e->V2;
    in.htop = e->V13 - 100 * (e->V13 / 100);
    p.RibSpacing = e->V8;
    in.B = e->V8 / 100.0;
    in.G = e->V3;
    in.Q = e->V4;

    // Spans, support widths and the clear width from the slab's record.
    F r;
    if (rt::Files.IsOpen(model::SlabResultFileNo) && slab >= 1 &&
        slab <= rt::LOF(model::SlabResultFileNo) / static_cast<long long>(F::Size))
        rt::Get(model::SlabResultFileNo, slab, r);
    PanelSpanOfRecord(r, e->V5, in);

    // Materials: the panels' concrete class, the project's slab classes.
    const auto& m = common::Materials;
    const std::int32_t panelClass =
        SlabDesign.Options.PanelConcreteClass > 0 ? SlabDesign.Options.PanelConcreteClass : ProjectConcreteClass();
    in.fc = m.ConcreteClassStrength[std::clamp(panelClass, 0, 20)];
    const std::int32_t steel = ProjectSteelClass();
    in.Es = model::Options.Value[35][3] > 0 && model::Options.Value[35][4] > 0 && steel == 5 ? 550000 : 2000000;
    in.GammaG = BeamDesign.Options.FirstCombinationDeadFactor;
    in.GammaQ = BeamDesign.Options.FirstCombinationLiveFactor;
    in.ProjectSteelStrength = common::SteelStrength(steel);
    in.ProjectConcreteStrength = common::ConcreteStrength(ProjectConcreteClass());
    in.SteelFactor = m.SteelMaterialFactor;
    in.ConcreteFactor = m.ConcreteMaterialFactor;
    if (!p.Found) in.Ay = in.Iy = in.Yalt = 0;  // nothing to design: the trial fails
    return p;
}

void PanelStrands(engineering::PanelStrand (&strands)[6]) {
    for (int k = 1; k <= 6; ++k) {
        const auto& s = model::BarLibraries.StrandTable[k];
        strands[k - 1] = {s[0], s[1], s[2]};
    }
}

void WritePanelReport(ReportLines& out, const PanelSlabInput& input, const PanelDesign& design) {
    WriteSectionLines(out, input, design);
    if (design.Trial.Usable) {
        WriteLossAndStressLines(out, design);
        WriteStrengthLines(out, design);
    }
    out.AddItem("", 0);
}

std::string PanelDesignSummary(const PanelDesign& design) {
    if (design.Size < 1 || design.Size > 6)
        return common::LangText("!!!!   KESIT YETERSIZ   !!!!", "!!!!   INCREASE SIZE    !!!!");
    const auto& s = model::BarLibraries.StrandTable[design.Size];
    return " " + std::to_string(design.Trial.n) + " adet  D" + Whole(s[3]) + "   (" + Whole(s[4]) + "/" + Whole(s[5]) +
           "')" + (engineering::PanelStrandGrade(design.Size) == 1 ? "  Grade250" : "  Grade270");
}

void PaneltonPrestressReport(std::int32_t slab, std::int32_t mode) {
    ZovMain* w = mode == 0 ? MainWindow() : nullptr;
    if (w != nullptr) {
        w->ZovList1.SetCaption(common::LangText("PANELTON ÖNGERİLME HESABI", "PANELTON PRESTRESS DESIGN"));
        w->ZovList1.SetFontSize(9);
        w->ZovList1.Clear();
        MainEvents.ReportListHeld = 1;
    }
    const PanelSlabInput input = PanelInputOfSlab(slab, mode);
    engineering::PanelStrand strands[6];
    PanelStrands(strands);
    const PanelDesign design = engineering::DesignPanelStrands(input.Trial, input.FirstSize, strands);
    PanelReport.StrandGrade = design.Grade > 0 ? design.Grade : PanelReport.StrandGrade;

    // The slab's own record only: a slab without one gets none written.
    if (mode == 1 && rt::Files.IsOpen(model::SlabDesignFileNo) && slab >= 1 &&
        slab <= rt::LOF(model::SlabDesignFileNo) / static_cast<long long>(D::Size)) {
        D d;
        rt::Get(model::SlabDesignFileNo, slab, d);
        d.Set(D::StrandSize, static_cast<std::int16_t>(design.Size));
        d.Set(D::StrandCount, static_cast<std::int16_t>(std::clamp(design.Trial.n, 0, 32767)));
        d.Set(D::PanelFinalDeflection, static_cast<float>(design.Checks.Deflection.Final * 10));
        d.Set(D::PanelDeflectionLimit, engineering::PanelDeflectionLimitField(design.Trial.lnet));
        rt::Put(model::SlabDesignFileNo, slab, d);
    }
    if (mode == 2) PanelReport.Summary = PanelDesignSummary(design);
    if (w != nullptr) {
        ZovListLines list(w->ZovList1);
        WritePanelReport(list, input, design);
        list.Finish();
    }
}

void ShowPanelReport(std::int32_t slab) {
    ZovMain* w = MainWindow();
    if (w != nullptr) {
        w->ZovList1.Move(w->SCR.Left() + 2, 470, 660, w->SCR.Top() + w->SCR.Height() - 470 - 2);
        w->ZovList1.SetVisible(true);
    }
    PaneltonPrestressReport(slab, 0);
}

}  // namespace virmon
