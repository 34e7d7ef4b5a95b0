// Advice lines of the report summary file: repeat the modal analysis with
// another β, re-arrange the building, use the modal analysis for its height,
// build with high ductility, modal forces above the code forces, check the
// seismic base level when the basement walls are stiff in both directions.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/seismic/seismic_report.h"

using common::LangText;

namespace virmon {

namespace {

const char* const WarningMark = " ñ";

// The advice lines go to the file as they stand, leading blanks and all.
void Marked(const std::string& text) { SummaryText(text + WarningMark); }
void Plain(const std::string& text) { SummaryText(text); }

}  // namespace

int StiffBasementStorey(const std::vector<double>& x, const std::vector<double>& y, int top) {
    // The first storey whose wall area is more than five times that of the
    // storey above, per direction; a basement needs both.
    const auto first = [top](const std::vector<double>& a) {
        for (int k = 1; k <= top - 2 && static_cast<std::size_t>(k + 1) < a.size(); ++k)
            if (a[static_cast<std::size_t>(k)] > 5 * a[static_cast<std::size_t>(k + 1)]) return k;
        return 0;
    };
    return std::min(first(x), first(y));
}

namespace {

// The wall-panel areas of the storeys (m2) by the axis family of the panel:
// walls on second-family axes in `x`, the others in `y`.
void PanelAreasByDirection(int storeys, std::vector<double>& x, std::vector<double>& y) {
    x.assign(static_cast<std::size_t>(storeys) + 2, 0.0);
    y.assign(static_cast<std::size_t>(storeys) + 2, 0.0);
    if (!rt::Files.IsOpen(model::PanelFileNo)) return;
    const model::ProjectModel& m = model::Model;
    const long divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 100;
    const long count = static_cast<long>(rt::LOF(model::PanelFileNo) / model::VerticalMemberRecordLength);
    model::VerticalMemberRecord rec;
    for (long w = 1; w <= count; ++w) {
        rt::Get(model::PanelFileNo, w, rec);
        const long p = rec.Get(model::VerticalMemberRecord::PanelLink);
        if (p < 1 || p > decltype(m.BeamTable)::Upper) continue;
        const model::BeamEntry& e = m.BeamTable[p];
        const long s = e.Number / divisor;
        if (s < 0 || s > storeys) continue;
        const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
        const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
        const double area = e.Width * std::hypot(x2 - x1, y2 - y1) / 100;
        (e.LineAxis > 2000 ? x : y)[static_cast<std::size_t>(s)] += area;
    }
}

void StiffBasementAdvice(const SeismicReportInputs& in) {
    if (!(std::min(in.RigidBaseX, in.RigidBaseY) <= 0) || in.StoreyCount == 1) return;
    const int storeys = std::clamp(in.StoreyCount, 0, 100);
    std::vector<double> x, y;
    PanelAreasByDirection(storeys, x, y);
    const int top = in.TopStoreyLimit >= 1 ? std::min(in.TopStoreyLimit, storeys) : storeys;
    const int k = StiffBasementStorey(x, y, top);
    if (k <= 0 || !(in.StoreyLevel[k] > 0)) return;
    for (const std::string& line : StiffBasementWarning(k, in.StoreyLevel[k])) Plain(line);
}

}  // namespace

std::vector<std::string> StiffBasementWarning(int k, float level) {
    return {LangText("UYARI:", "WARNING:") + rt::Str(k) + LangText(" kat her iki yonde bodrum", " story basement walls are"),
            LangText("rijitligine sahip, deprem alt kotu", "in both directions. Check effective"),
            rt::Str(level) + " " + LangText(" m olabilir, kontrol edin.", "  m seismic height ")};
}

void IrregularityAdvice(const SeismicReportInputs& in, double etaBi, double etaKi, double modalX, double modalY,
                        double codeX, double codeY) {
    const int code = in.SeismicCode;
    const float hb = std::min(in.RigidBaseX, in.RigidBaseY);
    const float h = in.StoreyLevel[std::clamp(in.StoreyCount, 0, 100)] - hb;
    if (in.ExistingBuilding != 1) {
        const double c = code == 1 ? 1.5 : 2.0;
        if ((etaBi > 1.2 || etaKi > c) && in.AnalysisKind > 0) {
            if (code == 1 && in.ModalMinimumRatio < 1.0) {
                Marked(LangText("A1,B2,B3 duzensizligi nedeniyle, ", "A1,B2,B3 type irregularities occurred,"));
                Marked(LangText("ß=1 alarak modal analizle cozun ", "repeat modal analysis using ß=1 "));
            } else if (code == 5 && in.ModalMinimumRatio < 0.9) {
                Marked(LangText("A1,B2,B3 duzensizligi nedeniyle, ", "A1,B2,B3 type irregularities occurred,"));
                Marked(LangText("ß=0.9 alarak modal analizle cozun ", "repeat modal analysis using ß=0.9 "));
            }
        }
        if (etaBi > 2) {
            Marked(LangText("A1 duzensizligi <2 olacak sekilde", "Re-arrange building so that "));
            Marked(LangText("yapiyi duzenleyin.", " A1<2 is met. "));
        }
        if (in.AnalysisKind == 0 && code == 5) {
            const bool z = in.A > 0.2f;
            // The advices name the heights they serve: above 60 m with both
            // irregularities, above 25 m with A1, above 75 m in any case.
            if (z && etaBi > 2 && etaKi > 1.5 && h > 60) {
                Marked(LangText("A1 ve B2 duzensizligi nedeniyle, H>60m", "Due to A1 and B2 irregularities, H>60m"));
                Marked(LangText("modal analiz ile hesaplayiniz", "modal analysis is required "));
            } else if (z && etaBi > 2 && h > 25) {
                Marked(LangText("A1 duzensizligi nedeniyle, H>25m", "Due to A1 irregularity, H>25m "));
                Marked(LangText("modal analiz ile hesaplayiniz", "modal analysis is required "));
            } else if (h > 75) {
                Marked(LangText("H>75m modal analiz ile hesaplayiniz", "H>75m modal analysis is required "));
            }
        }
        if (code == 5 && in.A > 0.2f && in.HighDuctility != 1 && in.I >= 1.4f) {
            Plain(LangText("1. ve 2. deprem bolgelerinde,", "In 1. &  2. seismic regions, "));
            Plain(LangText("I=>1.4 nedeniyle yuksek sunek veya", "because I=>1.4, structure shall be"));
            Plain(LangText("karma yapi yapilmalidir", "high ductility or dual structure"));
        }
        if (code == 5 && h > 25 && in.HighDuctility != 1) {
            if (in.A < 0.3f) Plain(LangText("3. ve 4. deprem bolgelerinde,", "In 3. &  4. seismic regions, "));
            Plain(LangText("Hn>25m nedeniyle yuksek sunek veya", "because Hn>25m, high ductility or "));
            Plain(LangText("karma yapi yapilmalidir", "high ductility or dual structure"));
        }
    }
    if (in.AnalysisKind > 0 && modalX > codeX && modalY > codeY)
        Plain(LangText("F(modal analiz) > F(Esdeger deprem)", "F(modal analysis) > F(seismic code)"));
    StiffBasementAdvice(in);
}

}  // namespace virmon
