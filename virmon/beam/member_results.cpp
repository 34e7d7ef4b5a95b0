#include "virmon/beam/member_results.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "model/geometry/model_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_records.h"
#include "virmon/beam/beam_section_properties.h"
#include "virmon/columns/member_static_pictures.h"
#include "virmon/columns/member_static_results.h"

namespace virmon {

MemberResultsView MemberResultsShown;

namespace {

using B = model::BeamRecord;
using common::FormatNum;
using common::LangText;

struct Stations {
    double Ln = 0, Lcc = 0, a = 0, b = 0, a1 = 0, b1 = 0;
};

Stations StationsOf(std::int32_t beam, const B& r) {
    Stations s;
    const double Lc = BeamAxisLength(beam);
    const double so = r.Get(B::StartSupportOuter), si = r.Get(B::StartSupportInner);
    const double ei = r.Get(B::EndSupportInner), eo = r.Get(B::EndSupportOuter);
    s.Ln = Lc - si - ei;
    s.Lcc = (so + si) / 2 + s.Ln + (eo + ei) / 2;
    s.a = r.Get(B::StartColumn) > 0 ? (so + si) / 2 : 0;
    s.b = r.Get(B::EndColumn) > 0 ? (eo + ei) / 2 : 0;
    const bool points = BeamChecks.PointSupportOption == 1;
    s.a1 = points ? s.a / 3 : s.a;
    s.b1 = points ? s.b / 3 : s.b;
    return s;
}

std::string CaseName(int k) {
    static const char* const names[8] = {"", "1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)",
                                         "5.(Q+Q+o+Q)", "6.(o+Q+Q+o)", "7.(o+o+Q+Q)"};
    if (k <= 7) return names[k];
    const bool nonlinear = BeamChecks.NonlinearAnalysisFlag != 0;
    switch (k) {
        case 8: return LangText("Zemin itkisi", "Soil        ");
        case 9: return nonlinear ? LangText("- X-Deprem", "- X-Seismic") : LangText("X-Deprem+%5", "X-Seismic+%5");
        case 10: return nonlinear ? LangText("+X-Deprem", "+X-Seismic") : LangText("X-Deprem-%5", "X-Seismic-%5");
        case 11: return nonlinear ? LangText("- Y-Deprem", "- Y-Seismic") : LangText("Y-Deprem+%5", "Y-Seismic+%5");
        case 12: return nonlinear ? LangText("+Y-Deprem", "+Y-Seismic") : LangText("Y-Deprem-%5", "Y-Seismic-%5");
        case 13: return LangText("X-Ruzgar", "X-Wind  ");
        case 14: return LangText("Y-Ruzgar", "Y-Wind  ");
        default:
            return LangText("Isi etkisi", "Thermal   ") + " (" + common::StrDot(BeamChecks.ThermalTemperature) + "\xB0" "C)";
    }
}

}  // namespace

MemberResultsTable BeamMemberResultTable(std::int32_t beam) {
    MemberResultsTable t;
    const B r = BeamRecordOf(beam);
    const Stations s = StationsOf(beam, r);
    const std::string letter = common::ElementLetter(beam <= model::Model.BeamCount ? "K" : "M");
    t.Caption = "   " + letter + common::StrDot(model::Model.BeamTable[beam].Number) +
                LangText(" ELEMANI STATIK SONUCLARI", " MEMBER STATIC RESULTS   ");
    t.Headings = {LangText("Kombinasyon", "Combination"), "Mi (0.0)", "Mi'(" + FormatNum(s.a, "##0.0##") + ")",
                  "Mj'(" + FormatNum(s.Lcc - s.b, "##0.0##") + ")", "Mj (" + FormatNum(s.Lcc, "##0.0##") + ")"};
    const double u = common::NumberText.MomentUnitFactor;
    auto cell = [&](double v) { return common::FieldNum(v * u, 12, 3); };
    const bool fea = BeamChecks.FeaResultsFlag != 0;
    for (int k = 1; k <= 15; ++k) {
        const double Mi = r.Get(B::LeftMoment, k), Vi = r.Get(B::LeftShear, k);
        const double Mj = r.Get(B::RightMoment, k), Vj = r.Get(B::RightShear, k);
        if (!fea)
            t.Rows.push_back({CaseName(k), cell(Mi), cell(Mi - Vi * s.a1), cell(Mj - Vj * s.b1), cell(Mj)});
        else
            t.Rows.push_back({CaseName(k), cell(Mi + Vi * s.a1), cell(Mi), cell(Mj), cell(Mj + Vj * s.b1)});
    }
    t.Rows.push_back({"", "", "", "", ""});
    return t;
}

void DrawBeamMemberSection(std::int32_t beam, gui::Picture& p) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const B r = BeamRecordOf(beam);
    const Stations st = StationsOf(beam, r);
    const std::int32_t slab1 = r.Get(B::LeftSlab), slab2 = r.Get(B::RightSlab);
    BeamFlanges f = BeamEffectiveFlanges(beam, e.LineAxis / 1000, st.Ln, slab1, slab2, r.Get(B::EndCondition));
    auto offset = [](std::int32_t slab) {
        return slab >= 1 && model::Model.FloorTable.InRange(slab) ? model::sheetfields::LevelOffsetA(slab) : 0;
    };
    const double F1 = slab1 >= 1 ? e.StartLevel - offset(slab1) : 0;
    const double F2 = slab2 >= 1 ? e.StartLevel - offset(slab2) : 0;
    DrawBeamSectionPicture(beam, f, F1, F2, p);
}

void DrawBeamSectionPicture(std::int32_t beam, BeamFlanges f, double F1, double F2, gui::Picture& p) {
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    double B1 = f.Overhang1, H1 = f.Thickness1, B2 = f.Overhang2, H2 = f.Thickness2;
    const double Bw = e.Width, D = e.Depth;
    if (D <= 0 || Bw + B1 + B2 <= 0) return;
    double s = 90 / D;
    if (200 / (B1 + B2 + Bw) < s) s = 200 / (B1 + B2 + Bw);
    const double X0 = 30 + s * B1, X1 = X0 + s * Bw, X2 = X1 + s * B2;
    const double Yb = 400 + s * D, Yd = Yb + 25;
    // A side without a flange has no box to fill.
    if (B1 > 0 && H1 > 0) p.Line(30, 400 + s * F1, X0, 400 + s * (H1 + F1), gui::QBColor(8), gui::BoxMode::Filled);
    if (B2 > 0 && H2 > 0) p.Line(X1, 400 + s * F2, X2, 400 + s * (H2 + F2), gui::QBColor(8), gui::BoxMode::Filled);
    p.Line(X0, 400, X1, Yb, gui::QBColor(1), gui::BoxMode::Filled);
    const gui::Color red = gui::QBColor(4);
    p.Line(27, Yd, X2 + 3, Yd, red);
    for (double x : {30.0, X0, X1, X2}) p.Line(x, Yd - 5, x, Yd + 3, red);
    p.Line(X2 + 20, 397, X2 + 20, Yb + 3, red);
    p.Line(X2 + 15, 400, X2 + 23, 400, red);
    p.Line(X2 + 15, Yb, X2 + 23, Yb, red);
    auto text = [&](const std::string& t, double x, double y) {
        p.SetCurrentX(x);
        p.SetCurrentY(y);
        p.Print(t);
    };
    std::string N;
    if (B1 > 0) {
        text("B1", 40, Yd - 12);
        if (F1 > 0) {
            text("H1", 40, 400 + s * F1 - 12);
            N = "H1=" + FormatNum(F1, "###0") + "cm  ";
        }
    }
    text("Bw", X0 + 10, Yd - 12);
    if (B2 > 0) {
        text("B2", X1 + 10, Yd - 12);
        if (F2 > 0) {
            text("H2", X2 - 10, 400 + s * F2 - 12);
            N += "H2=" + FormatNum(F2, "###0") + "cm";
        }
    }
    text("D", X2 + 8, 400 + s * D / 2);
    text("Bw=" + FormatNum(Bw, "###0") + "cm   " + "D=" + FormatNum(D, "###0") + "cm", X2 + 30, 410);
    text(N, X2 + 30, 455);
    // The gross section from the beam's lower top, with the window's own
    // flange rules.
    const engineering::WindowSectionProperties g =
        engineering::MemberWindowSection(beam, D, std::min(e.StartLevel, e.EndLevel), f,
                                         DeflectionCheck.Options.RectangularBeamOption, BeamChecks.FeaFloorSwitch);
    B1 = f.Overhang1, H1 = f.Thickness1, B2 = f.Overhang2, H2 = f.Thickness2;
    const double Ac = g.Ac, Ix = g.Ix, Ib = g.Ib;
    text("B1=" + FormatNum(B1, "###0") + "cm   " + "D1=" + FormatNum(H1, "###0") + "cm", X2 + 30, 425);
    text("B2=" + FormatNum(B2, "###0") + "cm   " + "D2=" + FormatNum(H2, "###0") + "cm", X2 + 30, 440);
    text("Ac=" + FormatNum(Ac, "######0.0###") + " cm\xB2", X2 + 200, 410);
    text("Ix=" + FormatNum(Ix, "############0.0###") + " cm4", X2 + 200, 425);
    text("Ib=" + FormatNum(Ib, "############0.0###") + " cm4", X2 + 200, 440);
}

void BeamMemberResults(std::int32_t beam) {
    if (beam < 1 || !model::Model.BeamTable.InRange(beam) || model::Model.BeamTable[beam].V15 != 0) return;
    MemberResultsShown.Table = BeamMemberResultTable(beam);
    MemberResultsShown.Shown = true;
    const MemberResultsTable& t = MemberResultsShown.Table;
    MemberStaticWindow& w = FillMemberStaticWindow({t.Caption, t.Headings, t.Widths, t.Rows});
    // A beam curved in plan shows the curved beam's picture, another the
    // picture the window is loaded with.
    w.Image1.SetPicture(MemberStaticPictureOf(model::Model.BeamTable[beam].V16 != 0 ? MemberStaticPicture::CurvedBeam
                                                                                    : MemberStaticPicture::StraightBeam));
    // The angle box turns column moments only.
    w.Label1.SetVisible(false);
    w.Text1.SetVisible(false);
    w.Surface().Cls();
    DrawBeamMemberSection(beam, w.Surface());
    ShowMemberStaticWindow(w);
}

}  // namespace virmon
