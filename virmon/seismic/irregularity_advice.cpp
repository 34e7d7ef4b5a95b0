// Advice lines of the report summary file: repeat the modal analysis with
// another β, re-arrange the building, use the modal analysis for its height,
// build with high ductility, modal forces above the code forces.

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "virmon/seismic/seismic_report.h"

using common::LangText;

namespace virmon {

namespace {

const char* const WarningMark = " ñ";

void Marked(const std::string& text) { SummaryLine(text + WarningMark); }
void Plain(const std::string& text) { SummaryLine(text); }

}  // namespace

void IrregularityAdvice(const SeismicReportInputs& in, double etaBi, double etaKi, double modalX, double modalY,
                        double codeX, double codeY) {
    const int code = in.SeismicCode;
    const float hb = std::min(in.RigidBaseX, in.RigidBaseY);
    const float h = in.StoreyLevel[std::clamp(in.StoreyCount, 0, 100)] - hb;
    if (in.Retrofit != 1) {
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
}

}  // namespace virmon
