// The formula sheet of a prestressed precast panel design, line by line.

#include "engineering/design/prestressed_panel_sheet.h"

#include <cmath>
#include <string>
#include <utility>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"

namespace engineering {

namespace {

using common::FormatNum;

// These factors have to equal the ones used to compute the losses, because the sheet divides by
// them to get back to kg/cm². A change on one side only would print figures that disagree with the
// design.
constexpr double kMpa = 0.0980665;
constexpr double kKsi = 0.014219;

// Collects the lines in the order they are added, which is the order of the finished sheet; there
// is no way to insert or reorder, so the call sequence in the functions below is the layout.
class Sheet {
public:
    void Add(std::string text, int style = 0) { lines_.push_back({std::move(text), style}); }
    // Moves the lines out instead of copying them, so it belongs at the very end, once all lines
    // have been added.
    std::vector<PanelSheetLine> Take() { return std::move(lines_); }

private:
    std::vector<PanelSheetLine> lines_;
};

// llround rounds halves away from zero, so 119.5 becomes 120; a cast alone would cut it to 119.
std::string Whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

std::string Designation(const PanelSheetHeading& h, const PanelSheetRules& rules) {
    // The two rules read different heading fields: Sixteenths = 8 gives D8 whatever Size is, while
    // under the other rule Size = 1 gives D4.
    return "D" + (rules.DesignationInSixteenths ? Whole(h.Sixteenths) : std::to_string(h.Size + 3));
}

// A stress check line: the line of its outcome, and where that line ends in
// "=" the limit compared with.
std::string StressCheckLine(const PanelStressCheck& c) {
    // Fetched by the check's own number, not by its place in the sheet, so text and limits stay
    // together wherever the line is written.
    const PanelStressCheckText& t = PanelStressCheckLines(c.Number);
    if (c.Outcome == PanelStressOutcome::Failed) return t.FailureLine;
    const bool first = c.Outcome == PanelStressOutcome::WithinUpper;
    std::string line = first ? t.FirstLine : t.SecondLine;
    // Some texts, such as the first line of check 3, already end in their pass mark and get no
    // limit. The others get the limit that the outcome was decided by: Upper for the first line,
    // Lower for the second.
    if (!line.empty() && line.back() == '=') line += FormatNum(first ? c.Upper : c.Lower, "#####0.0##") + " kg/cm² ò";
    return line;
}

// "value kg/cm² =value ksi" of the loss lines, the first unit as given.
std::string KgKsi(double ksi, const char* unit = " kg/cm² =") {
    // The losses are held in ksi, so the kg/cm² figure is found by dividing: 1.4219 ksi gives 100.
    // The unit argument changes only the label after the first figure, not the figure itself.
    return FormatNum(ksi / kKsi, "####0.0##") + unit + FormatNum(ksi, "####0.0###") + " ksi";
}

// Writes the heading for every trial, then either the reason why there is no design or the
// section, moment and strand values. PanelSheetLines repeats the Usable test to leave out the
// later parts.
void SectionLines(Sheet& out, const PanelSheetHeading& heading, const PanelDesign& d, const PanelSheetRules& rules) {
    const PanelTrial& t = d.Trial;
    const PanelTrialInput& in = t.In;
    // Only grade 2 is written as 270; any other value of Grade is written as 250.
    const bool g270 = d.Grade == 2;
    out.Add(heading.EntryName + "  H=" + FormatNum(in.H, "##0.0") + " cm" + "   B=" + Whole(heading.RibSpacing) + " cm" +
            "     fc=" + FormatNum(in.fc / 10, "##0.0") + " MPa" + (g270 ? "    fpu=270 Grade" : "    fpu=250 Grade"));
    if (!t.Usable) {
        out.Add(common::LangText("Panel kesit, açıklık veya malzeme değerleri sıfır: tasarım yapılamaz ñ",
                                 "Panel section, span or material values are zero: no design ñ"),
                4);
        // Leaving here also keeps the strand quotient further down from dividing by Ff17, which is
        // still zero when the trial was refused before its forces were formed.
        return;
    }
    out.Add("L=" + FormatNum(in.L, "##0.0##") + " m" + "             lnet=" + FormatNum(t.lnet, "##0.0##") + " m" +
            "          a=" + FormatNum(in.a, "##0.0##") + " m");
    out.Add("Gpanel=" + FormatNum(t.Gpanel, "##0.000") + " t/m²" + "    Gbeton=" + FormatNum(t.Gbeton, "##0.000") +
            " t/m²" + "    Gkaplama=" + FormatNum(t.Gkaplama, "##0.000") + " t/m²" +
            "    Q=" + FormatNum(in.Q, "##0.000") + " t/m²");
    out.Add("Ec=" + FormatNum(t.Ec, "########0.0") + " MPa" + "       Eci=" + FormatNum(t.Eci, "########0.0") + " MPa" +
            "      Es=" + FormatNum(in.Es, "########0.") + " kg/cm²");
    out.Add("Ay=" + FormatNum(in.Ay, "########0.0") + " cm²" + "        Iy=" + FormatNum(in.Iy, "#########0.0") +
            " cm4" + "       Ea=" + FormatNum(in.Yalt, "###0.##") + " cm");
    out.Add("Syust=" + FormatNum(t.Syust, "########0.0") + " cm³" + "        Syalt=" + FormatNum(t.Syalt, "######0.0") +
            " cm³" + "    hpas=" + FormatNum(t.hpas, "###0.##") + " cm");
    out.Add("Skalt=" + FormatNum(t.Skalt, "###0.0") + " cm³" + "       Skust=" + FormatNum(t.Skust, "###0.0") + " cm³" +
            "       Ykalt=" + FormatNum(t.Ykalt, "###0.##") + " cm");
    // An empty text is a blank line of the sheet, so it counts as a line for whoever lays out the
    // result.
    out.Add("");
    out.Add("Mzati=" + FormatNum(t.Mzati, "###0.0##") + " tm" + "       Msunme=" + FormatNum(t.Msunme, "###0.0##") +
            " tm" + "        Mmontaj=" + FormatNum(t.Mmontaj, "###0.0##") + " tm" +
            "       Mservis=" + FormatNum(t.Mservis, "###0.0##") + " tm");
    out.Add("Mdes=" + FormatNum(t.Mdes, "###0.0##") + " tm");
    out.Add(Designation(heading, rules) + "     í=" + FormatNum(in.d, "#0.0###") +
            " cm     Aí=" + FormatNum(in.A, "###0.0###") + " cm²" + "  ê=0.65  Verilecek öngerme kuvveti oranı");
    out.Add("ft=1.6·ûfc=" + FormatNum(t.ft, "#0.0##") + " kg/cm² (TS3233-9.12)   ef=Yalt-hpas-í/2=" +
            FormatNum(t.ef, "#0.0#") + " cm    D=H-hpas-í/2=" + FormatNum(t.D, "###0.0#") + " cm");
    out.Add("Ff=[(Mmontaj/Syalt+Mservis/Sk)-ft]/[1/Ay+ef/Sy]=" + FormatNum(t.Ff, "#####0.0##") + " kg/cm²");
    out.Add("");
    out.Add("%65 öngerme ile verilen ilk kuvvet  F01=ê·Aí·fpu=" + FormatNum(t.F01, "####0.0##") + " kg");
    out.Add("Başlangıçta %10 kayıpla öngerme kuvveti  F0i=0.9·F01=" + FormatNum(t.F0i, "#####0.0##") + " kg");
    out.Add("Halattaki kuvvet  Ff17=(1- 0.17)·F01=" + FormatNum(t.Ff17, "#####0.0##") + " kg");
    out.Add("");
    // Shows the bare quotient beside the count adopted. The two can differ by more than rounding
    // because of the minimum: a quotient of 5.3 is followed by n=8.
    out.Add("Gerekli öngerme halat sayısı n=Ff17/Aí=" + FormatNum(t.Ff / t.Ff17, "##0.0#") +
            " >> n=" + std::to_string(t.n));
    out.Add("");
}

// Expects a usable trial and only prints what the loss and stress functions have stored; apart
// from unit changes nothing is computed again, so the sheet cannot drift from the checks.
void LossAndStressLines(Sheet& out, const PanelDesign& d, const PanelSheetRules& rules) {
    const PanelTrial& t = d.Trial;
    const PanelTrialInput& in = t.In;
    const PanelLosses& l = d.Losses;
    const PanelStresses& s = d.Stresses;
    const auto& c = s.Checks;
    out.Add("Öngerme kayıplarının reel hesabı (PCI4.5)", 4);
    out.Add("Ffson=n·Aí·fpu=" + FormatNum(l.Ffson, "####0.0#") + " kg");
    // The concrete moduli are held in MPa and pass through kg/cm² on the way to ksi: 30250 MPa
    // gives about 4386 ksi. Es is already in kg/cm² and needs one factor only.
    out.Add("Eci=" + FormatNum(t.Eci / kMpa * kKsi, "#######0.0#") + " ksi  Ec=" +
            FormatNum(t.Ec / kMpa * kKsi, "######0.0#") + " ksi  Es=" + FormatNum(kKsi * in.Es, "######0.0#") + " ksi");
    out.Add("Elastik kısalma kayıpları", 1);
    out.Add("Ffi=ê·Ffson=" + FormatNum(l.Ffi, "####0.0#") + (rules.ForceInKilograms ? " kg =" : " kg/cm² =") +
            FormatNum(l.Ffi / 453.6, "####0.0#") + " ksi,   Kcir=0.90,  Kes=1");
    out.Add("Fcir=Kcir·[Ffi/Ay+Ffi·ef²/Iy]-Mzati/Iy·ef=" +
            KgKsi(l.fcir, rules.ForceInKilograms ? " kg/cm² =" : " kg ="));
    out.Add("Beton sünme kayıpları", 1);
    out.Add("Fcds=Msunme/Iy·ef=" + KgKsi(l.fcds) + "   Kcr=2");
    out.Add("CR=Kcr·Es/Ec·(fcir-fcds)=" + KgKsi(l.CR));
    out.Add("Beton rötre kayıpları", 1);
    // Built once because the same line is written under both shrinkage and relaxation. Kv is
    // stored in inches, so 2.54 restores the centimetre figure.
    const std::string kv = "Kv=Ay/[2·(B+H)]=" + FormatNum(2.54 * l.Kv, "####0.0##") +
                           " cm =" + FormatNum(l.Kv, "####0.0###") + " inch   RH=%55,  Ksb=1";
    out.Add(kv);
    out.Add("SH=0.0000082·Ksh·Es·(1-0.6·Kv)·(100-RH)=" + KgKsi(l.SH));
    out.Add("Öngerme halatının gevşemesiyle oluşan kayıplar", 1);
    out.Add(kv);
    out.Add("ê=0.65, Cê(ê)=0.53   Kre=5000 psi  j=0.04");
    out.Add("Re[Kre-j·(SH+CR+ES)]·Cê=" + KgKsi(l.RE));
    out.Add("Toplam Öngerme kayıplarının hesabı", 1);
    out.Add("TOK=ES+CR+SH+RE=" + KgKsi(l.TOK));
    out.Add("Toplam kayıp=TOK/(ê·fpu)=" + FormatNum(l.loss, "####0.0##"));
    out.Add("Halattaki kuvvet  Ffl=(1- " + FormatNum(l.loss, "#0.0##") + ")·F01=" + FormatNum(l.Ffl, "#####0.0##") +
            " kg");
    out.Add("");
    out.Add("Gerilme kontrolları", 4);
    out.Add("P0=(1-0.10)·F01=" + FormatNum(l.P0, "#####0.0##") + " kg" +
            "      Lt = 50·í=" + FormatNum(l.lt * 100, "###0.0##") + " cm");
    out.Add("Transferde mesnet gerilmeleri", 1);
    // MzatiMesnet is the one moment among the stresses kept in kg·cm, so it is scaled back to t·m
    // here; the Mlt values below are in t·m already.
    out.Add("Mzati_mesnet=gpanel·B·lt/2·(Lpanel-lt)=" + FormatNum(s.MzatiMesnet / 100000, "#####0.0##") + " tm");
    out.Add("fusto=P0/Ay-P0·ef/Syust=" + FormatNum(s.fusto, "#####0.0##") + " kg/cm²" +
            "       falto=P0/Ay+P0·ef/Syalt=" + FormatNum(s.falto, "#####0.0##") + " kg/cm²");
    out.Add("fust=Mzati_mesnet/Syust=" + FormatNum(s.fust, "#####0.0##") + " kg/cm²" +
            "   falt=Mzati_mesnet/Syalt=" + FormatNum(s.falt, "#####0.0##") + " kg/cm²");
    out.Add("fuston=fusto+fust=" + FormatNum(s.fuston, "#####0.0##") + " kg/cm²" +
            "   falton=falton+falt=" + FormatNum(s.falton, "#####0.0##") + " kg/cm²");
    // The index is the check number less one: c[0] and c[1] are checks 1 and 2, the soffit and top
    // of the support at transfer.
    out.Add(StressCheckLine(c[0]));
    out.Add(StressCheckLine(c[1]));
    out.Add("Serviste mesnet gerilmeleri", 1);
    out.Add("x=Lnet noktasindaki momentler:       Lnet=50·í=" +
            FormatNum(rules.TransferLengthInMetres ? l.lt : 100 * l.lt, "##0.0##") + " cm");
    // The captions follow the load order of Mlt: panel, topping, covering, live. Reordering one
    // without the other would put a moment under the wrong name.
    const char* moments[4] = {" Mzati=", " Mtop=", " Mkap=", " Mhar="};
    for (int j = 0; j < 4; ++j) out.Add(std::string(moments[j]) + FormatNum(s.Mlt[j], "##0.0##") + " tm");
    out.Add("fusts=Ps/Ay-Ps·ef/Syust+(Mzati+Mtop)/Syust+(Mkap+Mhar)/Skust=" + FormatNum(s.fusts, "#####0.0##") +
            " kg/cm²");
    out.Add("falts=Ps/Ay+Ps·ef/Syalt-(Mzati+Mtop)/Syalt-(Mkap+Mhar)/Skalt=" + FormatNum(s.falts, "#####0.0##") +
            " kg/cm²");
    // Checks 3 to 6: the soffit against service and then transfer limits, followed by the top of
    // the panel in the same way.
    for (int k = 2; k <= 5; ++k) out.Add(StressCheckLine(c[k]));
    out.Add("Transferde açıklık gerilmeleri:  (x=Lhes/2 noktasindaki gerilmeler)", 1);
    out.Add("fusta=P0/Ay-P0·ef/Syust+ Mzati(Lhes/2)/Syust=" + FormatNum(s.fusta, "#####0.0##") + " kg/cm²");
    out.Add("falta=P0/Ay+P0·ef/Syust- Mzati(Lhes/2)/Syalt=" + FormatNum(s.falta, "#####0.0##") + " kg/cm²");
    out.Add(StressCheckLine(c[6]));
    out.Add(StressCheckLine(c[7]));
    out.Add("Serviste açıklık gerilmeleri:  (x=Lhes/2 noktasindaki gerilmeler)", 1);
    out.Add("fustss=Ps/Ay-Ps·ef/Syust+ (Mzati+Mtop)/Syust+ (Mkap+Mhar)/Skust=" + FormatNum(s.fustss, "#####0.0##") +
            " kg/cm²");
    out.Add("faltss=Ps/Ay+Ps·ef/Syalt+ (Mzati+Mtop)/Syalt+ (Mkap+Mhar)/Skalt=" + FormatNum(s.faltss, "#####0.0##") +
            " kg/cm²");
    out.Add(StressCheckLine(c[8]));
    out.Add(StressCheckLine(c[9]));
    out.Add("Serviste topping uzerindeki gerilme:  (x=Lhes/2 noktasindaki gerilme)", 1);
    // The rule drops only the line with the value; the outcome of check 11 is written in either
    // case.
    if (rules.ToppingStressLine)
        out.Add("C=btop/bpanel=1     ftopu=C·Mservis/Skust=" + FormatNum(s.ftopu, "#####0.0##") + " kg/cm²");
    out.Add(StressCheckLine(c[10]));
    out.Add("");
}

// rules.Field has to be set by the caller, since it is null by default and every number in the
// shear table is written through it. The other numbers of this part use FormatNum.
void StrengthLines(Sheet& out, const PanelDesign& d, const PanelSheetRules& rules) {
    const PanelSheetField FieldNum = rules.Field;
    const PanelChecks& c = d.Checks;
    out.Add("Kesitin Taşıma gücü (ACI 318)", 4);
    out.Add("ïp=N·Aí/(Bpanel·(hpanel-htop-hpas-í/2)=" + FormatNum(c.rhoP, "#####0.0####"));
    out.Add("Íp=0.28 Düşük relaksasyonlu öngerme çeliği için");
    out.Add("fps=fpu·(1-Íp·ïp·fpu(0.85·fcktop)=" + FormatNum(c.fps, "#####0.0####") + " kg/cm²");
    out.Add("a=N·Aí·fps/(0.85·fcktop·bpanel)=" + FormatNum(c.ac, "#####0.0#") + " cm");
    if (rules.CapacityLine)
        out.Add("âMn = 0.9·fps·N·Aí·(hpanel+ htop-hpas-í/2-a/2)=" + FormatNum(c.PhiMn, "#####0.0#") + " tm");
    // The sign and the closing mark both come from the stored flag and not from comparing the
    // printed figures, so rounding in the text cannot contradict the result of the check.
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
    out.Add("Vcmin=" + FormatNum(c.Vcmin, "#####0.0##") + " kg/cm²   Vcmax=" + FormatNum(c.Vcmax, "#####0.0##") +
            " kg/cm²");
    out.Add("âVc=0.141·ûfck_servis D·bpanel=" + FormatNum(c.PhiVc, "#####0.0##") + " kg/cm²");
    out.Add("âVcimin=0.141·ûfck_servis Dk·bpanel=" + FormatNum(c.PhiVcimin, "#####0.0##") + " kg/cm²");
    out.Add("");
    out.Add("Panelton Moment ve Kesme degerleri", 1);
    // The borders fix the cell widths at 7, four times 6, then 9, 8, 10, 9 and 10 characters. The
    // field widths and padding blanks of the rows add up to the same numbers, so a change to one
    // cell needs the borders and the column titles changed with it.
    out.Add("ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿");
    out.Add("¡   X   ¡ Zati ¡ Top  ¡ Kap. ¡ Har. ¡fpc / fpe¡Mcr / Fd¡âVcw / Vi ¡Mmax /Vci¡  Vx/ Vu  ¡");
    out.Add("ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´");
    // Each section takes two printed lines: position and moments above, shears below. Titles with
    // a slash name the upper value first, as in fpc / fpe.
    for (const PanelShearRow& r : c.Rows) {
        // The first cell is 5 characters for x plus the two of \" M\", which makes 7. Dividing by
        // 100000 and 1000 turns kg·cm into t·m and kg into t.
        out.Add("¡" + FieldNum(r.x, 5, 2) + " M¡" + FieldNum(r.M[0], 6, 3) + "¡" + FieldNum(r.M[1], 6, 3) + "¡" +
                FieldNum(r.M[2], 6, 3) + "¡" + FieldNum(r.M[3], 6, 3) + "¡" + FieldNum(r.fpc, 8, 3) + " ¡" +
                FieldNum(r.Mcr / 100000, 8, 3) + "¡ " + FieldNum(r.PhiVcw / 1000, 8, 3) + " ¡" +
                FieldNum(r.Mmax, 8, 3) + " ¡" + FieldNum(r.Vc / 1000, 8, 3) + "  ¡");
        // The closing cell holds Vu in 8 characters and the two of the pass or fail mark, so the
        // mark stays inside the border.
        out.Add("¡      V¡" + FieldNum(r.V[0], 6, 3) + "¡" + FieldNum(r.V[1], 6, 3) + "¡" + FieldNum(r.V[2], 6, 3) +
                "¡" + FieldNum(r.V[3], 6, 3) + "¡" + FieldNum(r.fpe, 8, 3) + " ¡" + FieldNum(r.fd, 8, 3) + "¡ " +
                FieldNum(r.Vi, 8, 3) + " ¡" + FieldNum(r.PhiVci / 1000, 8, 3) + " ¡" + FieldNum(r.Vu, 8, 3) +
                (r.Passes ? " ò¡" : " ñ¡"));
    }
    out.Add("ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ");
    out.Add("");
    out.Add("Birleşik kesit Yatay kayma tahkiki", 4);
    out.Add("dp=" + FormatNum(c.dp, "##0.0") + " cm   fyd=" + FormatNum(c.fyd, "#####0.0#") + " Mpa");
    out.Add("Vd1=" + FormatNum(c.Vd1, "####0.0##") + " t" + (c.HorizontalShearPasses ? " < " : " > ") +
            " Vr=" + FormatNum(c.Vr / 1000, "#####0.0##") + " t" + (c.HorizontalShearPasses ? " ò" : " ñ"));
    // When the computed steel is under the minimum, the line goes on to name the minimum as the
    // As1 adopted: 2.1 against 3.0 gives the sign < and then As1=3.0. Equal values print > and no
    // replacement.
    const bool below = c.As1 < c.minAsw;
    out.Add("As1=Vd1/fyd=" + FormatNum(c.As1, "##0.0") + " cm²" + (below ? "<" : ">") +
            " minAsw=" + FormatNum(c.minAsw, "##0.0##") + " cm²" +
            (below ? "  ->  As1=" + FormatNum(c.minAsw, "##0.0") + " cm²" : std::string()));
    out.Add("");
    out.Add("Sehim kontrolu (PCI 2.4.1)", 4);
    const PanelDeflections& f = c.Deflection;
    // Single effects come before the sums that use them, so the sheet reads from top to bottom.
    // The size is fixed at 13: with fewer entries the rest would have a null caption, which
    // std::string must not be built from.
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
    for (const auto& [caption, value] : lines) out.Add(std::string(caption) + FormatNum(value, "##0.000#") + " cm");
}

}  // namespace

std::vector<PanelSheetLine> PanelSheetLines(const PanelSheetHeading& heading, const PanelDesign& d,
                                            const PanelSheetRules& rules) {
    Sheet out;
    SectionLines(out, heading, d, rules);
    // The later parts need the strand count, losses and checks of a completed trial; without one
    // the sheet ends after the two lines from SectionLines.
    if (d.Trial.Usable) {
        LossAndStressLines(out, d, rules);
        StrengthLines(out, d, rules);
    }
    return out.Take();
}

}  // namespace engineering
