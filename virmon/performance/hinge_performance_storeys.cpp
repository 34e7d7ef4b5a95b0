#include "virmon/performance/hinge_performance_storeys.h"

#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/strings.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::LangText;

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

std::string Frame(const char* left, const char* tee, const char* right, int cells, int width) {
    std::string s = left + Rule(6);
    for (int k = 0; k < cells; ++k) s += tee + Rule(width);
    return s + right;
}

std::string Separator16(const char* left, const char* cross, const char* right) {
    std::string s = left + Rule(6);
    for (int k = 0; k < 16; ++k) s += cross + Rule(6);
    return s + right;
}

// The storey and damage captions and the separator of the two 120-character tables.
void DamageHead(ReportLines& out, const HingeStoreyInputs& in) {
    out.AddItem(Frame("\xDA", "\xC2", "\xBF", 4, 27));
    out.AddItem(LangText(
        "¡  KAT ¡           (-X)            ¡           (+X)            ¡           (-Y)            ¡           (+Y)            ¡",
        "¡STORY ¡           (-X)            ¡           (+X)            ¡           (-Y)            ¡           (+Y)            ¡"));
    std::string tr = in.Linear
                         ? "¡   NO ¡  SH  ¡  BH  ¡  IH  ¡  GB  ¡  SH  ¡  BH  ¡  IH  ¡  GB  ¡  SH  ¡  BH  ¡  IH  ¡  GB  ¡  SH  ¡  BH  ¡  IH  ¡  GB  ¡"
                         : "¡   NO ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡  MH  ¡  BH  ¡  IH  ¡  GB  ¡";
    if (!in.Linear && in.SeismicCode2018Flag == 1) tr = rt::Replace(tr, "MH", "SH");
    out.AddItem(LangText(
        tr, "¡   NO ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡  IO  ¡  LS  ¡  CP  ¡  CC  ¡"));
    out.AddItem(Separator16("\xC3", "\xC5", "\xB4"));
}

std::string RowStart(std::int32_t r) { return "\xA1" + common::StoreyRowLabel(r, 6) + "\xA1"; }

// A share as a percentage in a four-character cell. A whole row, 100.0,
// keeps its digits and the point: only the decimal is cut, never the
// number, so the cell shows 100 and not the over-limit marker.
std::string Percent(double share) {
    const std::string t = common::FormatNum(share * 100, "#0.0");
    if (t.size() > 4 && t[3] == '.') return t.substr(0, 4);
    return FieldNum(share * 100, 4, 1);
}

// The "Max." row of a 120-character table.
std::string MaxRow(const std::array<double, 5>& value, const std::array<std::int32_t, 5>& direction) {
    std::string s = "¡ Max. ¡ ";
    for (int d = 1; d <= 4; ++d)
        for (int k = 1; k <= 4; ++k) s += (direction[k] == d ? Percent(value[k]) : std::string(4, ' ')) + " ¡ ";
    return s;
}

std::string CountLine(const std::string& head, int index, std::int32_t rows) {
    std::string s = head;
    for (std::int32_t r = 1; r <= rows; ++r) {
        if (r > 1) s += ",";
        s += std::to_string(HingeReport.BeamDirectionCount[static_cast<std::size_t>(r)][static_cast<std::size_t>(index)]);
    }
    return s;
}

std::int32_t Rows(const HingeStoreyInputs& in) {
    return in.StoreyRowCount < 0 ? 0 : in.StoreyRowCount > HingeReportRows ? HingeReportRows : in.StoreyRowCount;
}

}  // namespace

HingeStoreyInputs HingeStoreyInputsOfProject(bool linear) {
    HingeStoreyInputs in;
    in.StoreyRowCount = model::SeismicResults.DiaphragmCount;
    in.StoreyCount = model::Model.StoreyCount;
    in.SeismicCodeIndex = model::Options.SeismicCodeIndex();
    in.SeismicCode2018Flag = model::Model.SpectrumCodeFlag;
    in.Linear = linear;
    return in;
}

void ReportStoreyBeamDamage(ReportLines& out, const HingeStoreyInputs& in) {
    HingeReportState& s = HingeReport;
    const std::int32_t rows = Rows(in);
    out.AddItem("");
    out.AddItem("");
    out.AddItem(LangText("****** BINA PERFORMANSI ******", "****** BUILDING PERFORMANCE ******"), 12);
    out.AddItem("");
    out.AddItem(LangText("KİRİŞ HASAR YÜZDELERİ", "BEAMS DAMAGE PERCANTAGE"), 4);
    DamageHead(out, in);
    s.BeamDamageRatioMax = {};
    s.BeamDamageRatioDirection = {};
    for (std::int32_t r = rows; r >= 1; --r) {
        const auto row = static_cast<std::size_t>(r);
        std::string line = RowStart(r) + " ";
        for (int d = 1; d <= 4; ++d) {
            double total = 0;
            for (int k = 1; k <= 4; ++k) total += s.BeamDamageCount[static_cast<std::size_t>(k)][row][static_cast<std::size_t>(d)];
            if (total == 0) total = 1;
            for (int k = 1; k <= 4; ++k) {
                const double share = s.BeamDamageCount[static_cast<std::size_t>(k)][row][static_cast<std::size_t>(d)] / total;
                line += Percent(share) + " ¡ ";
                if (share > s.BeamDamageRatioMax[static_cast<std::size_t>(k)]) {
                    s.BeamDamageRatioMax[static_cast<std::size_t>(k)] = share;
                    s.BeamDamageRatioDirection[static_cast<std::size_t>(k)] = d;
                }
            }
        }
        out.AddItem(line);
    }
    out.AddItem(Separator16("\xC3", "\xC5", "\xB4"));
    out.AddItem(MaxRow(s.BeamDamageRatioMax, s.BeamDamageRatioDirection));
    out.AddItem(Separator16("\xC0", "\xC1", "\xD9"));
    out.AddItem(CountLine(LangText("X yönü kiriş sayısı=", "X dir. beams number="), 1, rows));
    out.AddItem(CountLine(LangText("Y yönü kiriş sayısı=", "Y dir. beams number="), 2, rows));
    out.AddItem("");
}

void ReportColumnShearDistribution(ReportLines& out, const HingeStoreyInputs& in) {
    HingeReportState& s = HingeReport;
    const std::int32_t rows = Rows(in);
    out.AddItem(LangText("KOLON KESME KUVVETİ DAĞILIMI", "COLUMN SHEAR FORCE DISTRIBUTION"), 4);
    DamageHead(out, in);
    s.ColumnShearRatioMax = {};
    s.ColumnShearRatioDirection = {};
    s.TopStoreyShearRatioMax = {};
    for (std::int32_t r = rows; r >= 1; --r) {
        const auto& sums = s.VerticalShearSum[static_cast<std::size_t>(r)];
        const bool top = model::SeismicResults.DiaphragmStorey.InRange(r) &&
                         model::SeismicResults.DiaphragmStorey[r] == in.StoreyCount;
        std::string line = RowStart(r) + " ";
        for (int d = 1; d <= 4; ++d) {
            const auto& g = sums[static_cast<std::size_t>(d)];
            double total = g[0];
            if (total == 0) total = 1;
            for (int k = 1; k <= 4; ++k) {
                const auto kk = static_cast<std::size_t>(k);
                const double share = g[kk] / total;
                line += Percent(share) + " ¡ ";
                if (share > s.ColumnShearRatioMax[kk]) {
                    s.ColumnShearRatioMax[kk] = share;
                    s.ColumnShearRatioDirection[kk] = d;
                }
                if (top && k >= 3 && share > s.TopStoreyShearRatioMax[kk]) s.TopStoreyShearRatioMax[kk] = share;
            }
        }
        out.AddItem(line);
    }
    out.AddItem(Separator16("\xC3", "\xC5", "\xB4"));
    out.AddItem(MaxRow(s.ColumnShearRatioMax, s.ColumnShearRatioDirection));
    out.AddItem(Separator16("\xC0", "\xC1", "\xD9"));
    out.AddItem("");

    const bool significant = in.SeismicCodeIndex >= 6;
    if (in.Linear)
        out.AddItem(LangText("ALT VE ÜST KESİTLERİNDE SINIRLI HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                             "JOINTS COLUMN OVER MINIMUM DAMAGE SHEAR FORCE DISTRIBUTION                            "),
                    4);
    else if (significant)
        out.AddItem(LangText("ALT VE ÜST KESİTLERİNDE BELİRGİN HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                             "JOINTS COLUMN OVER SIGNIFICANT DAMAGE SHEAR FORCE DISTRIBUTION"),
                    4);
    else
        out.AddItem(LangText("ALT VE ÜST KESİTLERİNDE MİNİMUM HASAR BÖLGESİNİ AŞAN KOLONLARIN KESME KUVVETİ DAĞILIMI",
                             "JOINTS COLUMN OVER MINIMUM DAMAGE SHEAR FORCE DISTRIBUTION"),
                    4);
    out.AddItem(Frame("\xDA", "\xC2", "\xBF", 4, 19));
    out.AddItem(LangText("¡  KAT ¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡",
                         "¡ STORY¡       (-X)        ¡       (+X)        ¡       (-Y)        ¡       (+Y)        ¡"));
    std::string tr, en;
    if (in.Linear) {
        tr = "¡   NO ¡  SH+BH ¡  IH+GB   ¡  SH+BH ¡  IH+GB   ¡  SH+BH ¡  IH+GB   ¡  SH+BH ¡  IH+GB   ¡";
        en = "¡   NO ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡";
    } else if (significant) {
        tr = "¡   NO ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡  MH+BH ¡  IH+GB   ¡";
        en = "¡   NO ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡  IO+LS ¡  CP+CC   ¡";
    } else {
        tr = "¡   NO ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡   MH   ¡ BH+IH+GB ¡";
        en = "¡   NO ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡   IO   ¡ LS+CP+CC ¡";
    }
    if (!in.Linear && in.SeismicCode2018Flag == 1) tr = rt::Replace(tr, "MH", "SH");
    out.AddItem(LangText(tr, en));
    const auto groupRule = [](const char* left, const char* cross, const char* right) {
        std::string l = left + Rule(6);
        for (int k = 0; k < 4; ++k) l += cross + Rule(8) + cross + Rule(10);
        return l + right;
    };
    out.AddItem(groupRule("\xC3", "\xC5", "\xB4"));
    s.BothEndsShearRatioMax = {};
    s.BothEndsShearRatioDirection = {};
    for (std::int32_t r = rows; r >= 1; --r) {
        const auto& sums = s.VerticalShearSum[static_cast<std::size_t>(r)];
        std::string line = RowStart(r);
        for (int d = 1; d <= 4; ++d) {
            const auto& g = sums[static_cast<std::size_t>(d)];
            double total = g[0];
            if (total == 0) total = 1;
            const double below = g[5] / total, beyond = g[6] / total;
            line += "  " + Percent(below) + "  ¡   " + Percent(beyond) + "   ¡";
            if (below > s.BothEndsShearRatioMax[1]) {
                s.BothEndsShearRatioMax[1] = below;
                s.BothEndsShearRatioDirection[1] = d;
            }
            if (beyond > s.BothEndsShearRatioMax[2]) {
                s.BothEndsShearRatioMax[2] = beyond;
                s.BothEndsShearRatioDirection[2] = d;
            }
        }
        out.AddItem(line);
    }
    out.AddItem(groupRule("\xC3", "\xC5", "\xB4"));
    std::string max = "¡ Max. ¡";
    for (int d = 1; d <= 4; ++d) {
        max += "  " + (s.BothEndsShearRatioDirection[1] == d ? Percent(s.BothEndsShearRatioMax[1]) : std::string(4, ' '));
        max += "  ¡   " + (s.BothEndsShearRatioDirection[2] == d ? Percent(s.BothEndsShearRatioMax[2]) : std::string(4, ' '));
        max += "   ¡";
    }
    out.AddItem(max);
    out.AddItem(groupRule("\xC0", "\xC1", "\xD9"));
    out.AddItem("");
}

}  // namespace virmon
