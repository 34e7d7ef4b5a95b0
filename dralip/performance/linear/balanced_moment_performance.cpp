#include "dralip/performance/linear/balanced_moment_performance.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_level_height.h"
#include "dralip/performance/linear/joint_moment_check.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/member_capacity_balance.h"
#include "dralip/performance/linear/storey_row_mechanism.h"
#include "engineering/capacity/storey_mechanism.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

BalancedMomentResults BalancedMoments;

namespace {

using V = model::VerticalMemberRecord;
using B = model::BeamRecord;
using CAP = model::ColumnCapacityRecord;
using common::LangText;

bool InJoints(std::int32_t j) { return j >= 0 && j <= MaxJoints; }


std::int32_t ColumnMaterial(std::int32_t c) {
    return model::Model.ColumnTable.InRange(c) ? model::Model.ColumnTable[c].MaterialNumber : 0;
}
std::int32_t BeamMaterial(std::int32_t b) {
    return model::Model.BeamTable.InRange(b) ? model::Model.BeamTable[b].MaterialNumber : 0;
}

// The storey rows of the seismic results.
struct StoreyRows {
    std::int32_t Count = 0;
    double Level(std::int32_t i) const { return model::SeismicResults.DiaphragmLevel[i]; }
    double ForceX(std::int32_t i) const { return model::SeismicResults.DesignForceX[i]; }
    double ForceY(std::int32_t i) const { return model::SeismicResults.DesignForceY[i]; }
    static std::int32_t Block(std::int32_t i) {
        return model::DiaphragmBlocks.BlockOf.InRange(i) ? model::DiaphragmBlocks.BlockOf[i] : 0;
    }
};

// The run's building totals.
struct BuildingTotals {
    double SumFx = 0, SumFhx = 0, SumFy = 0, SumFhy = 0;
    std::int32_t FirstX = 0, FirstY = 0;
    std::array<double, 5> T{}, Bk{};
    double McX = 0, McY = 0, BX = 0, BY = 0, Px = 0, Py = 0;
};

void TextLine(const std::string& text, int bold = 0, double size = 8) {
    Engine.LineY += 3;
    PrintLine(seismic::Converted(text), Engine.LineX, Engine.LineY, size, bold);
}

void TableLine(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(seismic::Converted(text), x, Engine.LineY, 8, 0);
}

std::string Runs(const char* lead, const char* joint, const char* end) {
    std::string s = std::string("   ") + lead + std::string(6, '\xC4');
    for (const int w : {11, 16, 11, 11, 16, 11}) s += joint + std::string(static_cast<std::size_t>(w), '\xC4');
    return s + end;
}

void HeadLines() {
    TableLine(LangText("          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
                       "          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
    std::string top = "   \xDA" + std::string(6, '\xC4');
    const char* joints[] = {"\xC5", "\xC2", "\xC2", "\xC5", "\xC2", "\xC2"};
    const int widths[] = {11, 16, 11, 11, 16, 11};
    for (int i = 0; i < 6; ++i) top += joints[i] + std::string(static_cast<std::size_t>(widths[i]), '\xC4');
    TableLine(top + "\xB4");
    TableLine(LangText("   ¡  Kat ¡   Kolon   ¡     Kiriş      ¡ Kapasite  ¡   Kolon   ¡     Kiriş      ¡ Kapasite  ¡",
                       "   ¡Story ¡  Column   ¡      Beam      ¡ Capacity  ¡  Column   ¡      Beam      ¡ Capacity  ¡"));
    TableLine("   ¡   no ¡    äMc    ¡(Mci È Mbi) äMbi¡    Vr     ¡    äMc    ¡(Mci È Mbi) äMbi¡    Vr     ¡");
    TableLine(Runs("\xC3", "\xC5", "\xB4"));
}

class Chapter {
public:
    Chapter(std::int32_t mode, std::int32_t hideVt) : mode_(mode), hideVt_(hideVt) {}
    void Run();

private:
    void ReadRecords();
    void ColumnPass();
    void WallPass();
    void BeamPass();
    void JointLines();
    void Heading();
    void StoreyTables();
    void StoreyRow(std::int32_t block, std::int32_t a, std::int32_t base);
    void ClosingChecks();
    std::array<float, 5>& ColumnSum(std::int32_t row) { return R().StoreyColumnCapacitySum[static_cast<std::size_t>(row)]; }
    static BalancedMomentResults& R() { return BalancedMoments; }
    bool Row(std::int32_t r) const { return r >= 0 && r <= rows_.Count; }

    std::int32_t mode_, hideVt_;
    StoreyRows rows_;
    BuildingTotals t_;
    std::int32_t joints_ = 0;
    std::vector<V> columns_, walls_;
    std::vector<B> beams_;
    StoreyMechanismTables mechanism_;
};

void Chapter::ReadRecords() {
    const model::ProjectModel& m = model::Model;
    const auto raise = [&](std::int32_t j) {
        if (InJoints(j)) joints_ = std::max(joints_, j);
    };
    columns_.assign(static_cast<std::size_t>(std::max(m.ColumnTotal, 0)) + 1, V{});
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        V& r = columns_[static_cast<std::size_t>(c)];
        rt::Get(model::ColumnFileNo, c, r);
        raise(r.Get(V::TopJoint));
        raise(r.Get(V::BottomJoint));
    }
    beams_.assign(static_cast<std::size_t>(std::max(m.BeamTotal, 0)) + 1, B{});
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        B& r = beams_[static_cast<std::size_t>(b)];
        rt::Get(model::BeamFileNo, b, r);
        raise(r.Get(B::StartNode));
        raise(r.Get(B::EndNode));
    }
    const std::int32_t walls = std::min<std::int32_t>(model::ResultFiles.PanelRecordCount,
                                                      static_cast<std::int32_t>(LinearCapacity.WallCapacityTable.size()) - 1);
    walls_.assign(static_cast<std::size_t>(std::max(walls, 0)) + 1, V{});
    for (std::int32_t w = 1; w <= walls; ++w) {
        V& r = walls_[static_cast<std::size_t>(w)];
        rt::Get(model::PanelFileNo, w, r);
        raise(r.Get(V::TopJoint));
        raise(r.Get(V::BottomJoint));
    }
}

void Chapter::ColumnPass() {
    const model::ProjectModel& m = model::Model;
    JointSums& J = *LinearCapacity.Joints;
    const double n = model::StrengtheningDesign(m) == 1 ? m.PackedFactor1 : 1.0;
    const bool curves = rt::Files.IsOpen(model::ColumnCapacityFileNo);
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1;
    for (std::size_t c = 1; c < columns_.size() && c < LinearCapacity.ColumnCapacityTable.size(); ++c) {
        const V& r = columns_[c];
        const std::int32_t number = m.ColumnTable.InRange(static_cast<long>(c)) ? m.ColumnTable[static_cast<long>(c)].Number : 0;
        const std::int32_t p = number - number / divisor * divisor;
        const std::int32_t material = ColumnMaterial(static_cast<std::int32_t>(c));
        common::SetElementMaterial(material);
        const double H = ColumnLevelHeight(static_cast<std::int32_t>(c));
        const bool turned = m.NodeTable.InRange(p) && m.NodeTable[p].Kind == 1;
        const double theta = turned ? m.NodeTable[p].Angle / 57.295 : 0.0;
        const double cx = std::fabs(std::cos(theta)), cy = std::fabs(std::sin(theta));
        const std::int32_t top = r.Get(V::TopJoint), bottom = r.Get(V::BottomJoint);
        if (InJoints(top) && J.Column[top][0] == 0) J.Column[top][0] = static_cast<float>(number);
        const double n0 = n * r.Get(V::AxialForce, 2) + r.Get(V::AxialForce, 1);
        CAP curve;
        if (curves) rt::Get(model::ColumnCapacityFileNo, static_cast<long long>(c), curve);
        const std::int32_t row = r.Get(V::DiaphragmRow);
        for (int k = 1; k <= 4; ++k) {
            const double N = n0 + LinearCapacity.ColumnCapacityTable[c].AxialIncrement[static_cast<std::size_t>(k)];
            bool outside = false;
            const double m1 = InterpolateCurve10(curve, 1, N, outside);
            const double m2 = InterpolateCurve10(curve, 2, N, outside);
            const float mc = static_cast<float>(k <= 2 ? m1 * cx + m2 * cy : m1 * cy + m2 * cx);
            if (Row(row)) {
                ColumnSum(row)[static_cast<std::size_t>(k)] += mc;
                if (material > 0) R().StoreyOwnMaterialCapacitySum[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] += mc;
                if (k == 1) R().StoreyShearCapacityX[static_cast<std::size_t>(row)] += static_cast<float>(2 * mc / H);
                if (k == 3) R().StoreyShearCapacityY[static_cast<std::size_t>(row)] += static_cast<float>(2 * mc / H);
            }
            if (InJoints(top)) J.Column[top][static_cast<std::size_t>(k)] += mc;
            if (bottom >= 1 && InJoints(bottom)) J.Column[bottom][static_cast<std::size_t>(k)] += mc;
        }
    }
}

void Chapter::WallPass() {
    JointSums& J = *LinearCapacity.Joints;
    for (std::size_t w = 1; w < walls_.size(); ++w) {
        const V& r = walls_[w];
        const std::int32_t b = r.Get(V::PanelLink);
        const B panel = b >= 1 && static_cast<std::size_t>(b) < beams_.size() ? beams_[static_cast<std::size_t>(b)] : B{};
        const std::int32_t material = BeamMaterial(b);
        common::SetElementMaterial(material);
        const std::int32_t ci = panel.Get(B::StartColumn), cj = panel.Get(B::EndColumn);
        const double L = (ColumnLevelHeight(ci) + ColumnLevelHeight(cj)) / 2;
        const std::int32_t a1 = static_cast<std::int32_t>(std::nearbyint(r.Get(V::WallFirstJoint)));
        const std::int32_t a2 = static_cast<std::int32_t>(std::nearbyint(r.Get(V::WallSecondJoint)));
        const std::int32_t row = r.Get(V::DiaphragmRow);
        for (int k = 1; k <= 4; ++k) {
            const float g = LinearCapacity.WallCapacityTable[w].WallMoment[static_cast<std::size_t>(k)];
            const auto give = [&](std::int32_t j) {
                if (j > 0 && InJoints(j)) J.Column[j][static_cast<std::size_t>(k)] += g / 2;
            };
            const auto end = [&](std::int32_t column, std::int32_t beamJoint, std::int32_t wallJoint) {
                if (material == ColumnMaterial(column)) {
                    give(beamJoint);
                    give(wallJoint);
                } else {
                    give(a1);
                    give(a2);
                }
            };
            end(ci, panel.Get(B::StartNode), r.Get(V::TopJoint));
            end(cj, panel.Get(B::EndNode), r.Get(V::BottomJoint));
            if (!Row(row)) continue;
            ColumnSum(row)[static_cast<std::size_t>(k)] += g;
            if (material > 0) R().StoreyOwnMaterialCapacitySum[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] += g;
            if (k == 1) R().StoreyShearCapacityX[static_cast<std::size_t>(row)] += static_cast<float>(2 * g / L);
            if (k == 3) R().StoreyShearCapacityY[static_cast<std::size_t>(row)] += static_cast<float>(2 * g / L);
        }
    }
}

void Chapter::BeamPass() {
    const model::ProjectModel& m = model::Model;
    JointSums& J = *LinearCapacity.Joints;
    const float basement = model::LowerBasementLevel();
    const std::int32_t beams = static_cast<std::int32_t>(std::min(beams_.size(), LinearCapacity.BeamCapacityTable.size())) - 1;
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1;
    std::int32_t b = 1;
    while (b <= beams) {
        const B& head = beams_[static_cast<std::size_t>(b)];
        if (head.Get(B::PanelRecord) > 0) {
            ++b;
            continue;
        }
        const BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)];
        const std::int32_t number = m.BeamTable.InRange(b) ? m.BeamTable[b].Number : 0;
        const std::int32_t s = std::clamp(number / divisor, 0, 99);
        const std::int32_t ci = head.Get(B::StartColumn), ji = head.Get(B::StartNode);
        // The chain's last record; a scan that never moves back.
        const std::int32_t e = std::clamp<std::int32_t>(row.ChainEnd, b, beams);
        const B& last = beams_[static_cast<std::size_t>(e)];
        const std::int32_t cj = last.Get(B::EndColumn), jj = last.Get(B::EndNode);
        if (ci > 0 && cj > 0) ++R().ConnectedBeamChainCount;
        const std::int32_t material = BeamMaterial(b);
        common::SetElementMaterial(material);
        const float tally = material == 0 ? 100.0f : 1.0f;
        const float level = m.StoreyTable[s].Level;
        if (level > basement + 0.5f) {
            int fi = 0, fj = 0;
            for (int k = 1; k <= 4; ++k) {
                const std::size_t kk = static_cast<std::size_t>(k);
                if (ji > 0 && ci > 0 && InJoints(ji)) {
                    J.Beam[ji][0] += tally;
                    fi = 1;
                    J.Beam[ji][kk] += row.EndMomentI[kk];
                }
                if (jj > 0 && cj > 0 && InJoints(jj)) {
                    J.Beam[jj][0] += tally;
                    fj = 1;
                    J.Beam[jj][kk] += row.EndMomentJ[kk];
                }
            }
            for (int k = 1; k <= 4; ++k) {
                const std::size_t kk = static_cast<std::size_t>(k);
                const double ends = row.EndMomentI[kk] * fi + row.EndMomentJ[kk] * fj;
                if (k <= 2 && level > m.SeismicLoadLevel + 0.5f) t_.T[kk] += row.DirectionShareX * ends;
                if (k >= 3 && level > m.Setting7_6 + 0.5f) t_.T[kk] += row.DirectionShareY * ends;
            }
        }
        b = e + 1;
    }
    R().BeamTotalX = t_.T[2] < t_.T[1] ? t_.T[2] : t_.T[1];
    R().BeamTotalY = t_.T[4] < t_.T[3] ? t_.T[4] : t_.T[3];
}

void Chapter::JointLines() {
    const model::ProjectModel& m = model::Model;
    const JointSums& J = *LinearCapacity.Joints;
    const double u = common::NumberText.MomentUnitFactor;
    R().JointLines.clear();
    for (std::int32_t j = 1; j <= joints_; ++j)
        if (J.Column[j][0] > 0) ++R().ColumnJointCount;
    if (R().ColumnJointCount == 0) return;
    for (std::int32_t j = 1; j <= joints_; ++j) {
        for (std::size_t k = 1; k <= 4; ++k) t_.Bk[k] += J.Beam[j][k];
        if (J.Column[j][0] <= 0) continue;
        std::string label = seismic::MemberLabel(static_cast<long>(J.Column[j][0]), m.ColumnDivisor) + "   ";
        std::string line = "\xA1" + common::ElementLetter("S") + label.substr(0, 5) + "\xA1";
        for (std::size_t k = 1; k <= 4; ++k) {
            const float mc = J.Column[j][k], mb = J.Beam[j][k], mb0 = J.Beam[j][k + 4];
            line += FieldNum(u * mc, 8, 2) + (mc >= mb0 ? " >" : " <") + FieldNum(u * mb0, 7, 2) + "\xA1" + FieldNum(u * mb, 6, 2) + "\xA1";
        }
        R().JointLines.push_back(line);
    }
    std::string summary(18, ' ');
    for (std::size_t k = 1; k <= 4; ++k) summary += (k > 1 ? std::string(11, ' ') : std::string()) + "\xE4Mb=" + FieldNum(u * t_.Bk[k], 10, 2);
    R().JointLines.push_back(summary);
}

void Chapter::Heading() {
    const double u = common::NumberText.MomentUnitFactor, f = model::Options.ForceUnitFactor;
    const std::string& mu = model::Options.MomentUnitText;
    const std::string& fu = model::Options.ForceUnitText;
    const auto F = [](double v) { return common::FormatNum(v, "#####0.0#"); };
    WriteTextLine("");
    Engine.LineY += 5;
    if (Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - (3.0 * rows_.Count + 60)) PrintPageHeader(1);
    PrintLine(seismic::Converted(LangText("   KİRİŞ VE KOLON DENGELENMİŞ MOMENT KAPASİTELERİNE GÖRE YAPI DEPREM LINEER PERFORMANSI",
                                          "   EARTHQUAKE LINEAR PERFORMANCE OF BUILDINGS ACCORDING TO BALANCED MOMENT CAPACITIES OF BEAM AND COLUMN") +
                                (mode_ == 0 ? "  (E1)" : "  (E1-E9)")),
              Engine.LineX, Engine.LineY, 10, 1);
    const auto pair = [&](const std::string& label, double x, double y) { TextLine(label + " Mrx=" + F(u * x) + mu + "   Mry=" + F(u * y) + mu); };
    pair(LangText("   KOLON TABAN KAPASİTE MOMENTLERİ TOPLAMI            :", "   TOTAL COLUMN BASE CAPACITY MOMENT                  :"), t_.McX, t_.McY);
    pair(LangText("   KOLONLARA BAĞLI KİRİŞ KAPASİTE MOMENTLERİ TOPLAMI  :", "   TOTAL BEAM CAPACITY MOMENT                         :"),
         R().BeamTotalX, R().BeamTotalY);
    pair(LangText("   äMc<äMb > Mb=Mc KİRİŞ KAPASİTE MOMENTLERİ TOPLAMI  :", "   äMc<äMb > Mb=Mc ARRANGEMENT BEAM CAPACITY MOMENT   :"), t_.BX, t_.BY);
    TextLine(LangText("   X YÖNÜ YATAY YÜK PLASTİK KAPASİTESİ   :", "   X DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  :") + " Px=" + F(f * t_.SumFx) + " × ( " +
             F(f * t_.McX) + " + " + F(f * t_.BX) + " ) / " + F(u * t_.SumFhx) + " = " + F(f * t_.Px) + fu);
    TextLine(LangText("   Y YÖNÜ YATAY YÜK PLASTİK KAPASİTESİ   :", "   Y DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  :") + " Py=" + F(f * t_.SumFy) + " × ( " +
             F(f * t_.McY) + " + " + F(f * t_.BY) + " ) / " + F(u * t_.SumFhy) + " = " + F(f * t_.Py) + fu);
    TextLine(LangText("   ZAYIF KAT YATAY YÜK PLASTİK KAPASİTESİ:", "   SOFT STORY HORIZONTAL LOAD PLASTIC CAPACITY   :") + " Px=" +
             F(f * R().StoreyShearCapacityX[static_cast<std::size_t>(t_.FirstX)]) + fu + ", " + "Py=" +
             F(f * R().StoreyShearCapacityY[static_cast<std::size_t>(t_.FirstY)]) + fu);
    if (mode_ == 0)
        TextLine(LangText("   Analiz sonuçlarındaki donatılara göre kapasite kontrol", "   Capacity check for Design Results"));
    else if (mode_ == 1)
        TextLine(LangText("   Mevcut donatılara göre kapasite kontrol", "   Capacity check for Existing R/C bars"));
    else
        TextLine(LangText("   Güçlendirme Projesi: E1: Yeni donatılar, E2-E9: Mevcut donatılara göre kapasite kontrol",
                          "   Retrofit Project: Capacity check for E1: New R/C bars, E2-E9: Existing R/C bars"));
}

void Chapter::StoreyRow(std::int32_t block, std::int32_t a, std::int32_t base) {
    const engineering::StoreyMechanism row = PrintedStoreyRowMechanism(mechanism_, block, base);
    const engineering::MechanismSide &gx = row.X, &gy = row.Y;
    const double PX = gx.Capacity, PY = gy.Capacity;
    R().StoreyShearResultX[static_cast<std::size_t>(a)] = PX;
    R().StoreyShearResultY[static_cast<std::size_t>(a)] = PY;
    const double u = common::NumberText.MomentUnitFactor, f = model::Options.ForceUnitFactor;
    TableLine("   \xA1" + common::StoreyRowLabel(a, 6) + "\xA1" + FieldNum(u * gx.Column, 10, 2) + " \xA1 " + FieldNum(u * gx.Beam, 10, 2) + "     \xA1" +
              FieldNum(f * PX, 10, 2) + " \xA1" + FieldNum(u * gy.Column, 10, 2) + " \xA1 " + FieldNum(u * gy.Beam, 10, 2) + "     \xA1" +
              FieldNum(f * PY, 10, 2) + " \xA1");
}

void Chapter::StoreyTables() {
    const model::SeismicResultsState& s = model::SeismicResults;
    const std::int32_t blocks = model::DiaphragmBlocks.BlockCount;
    const float basement = model::LowerBasementLevel();
    const std::int32_t analysisRows = std::clamp<std::int32_t>(s.AnalysisStoreyCount > 0 ? s.AnalysisStoreyCount : rows_.Count, 0, rows_.Count);
    mechanism_ = StoreyMechanismTablesOf(columns_);
    WriteTextLine("");
    Engine.LineY += 3;
    for (std::int32_t block = 1; block <= blocks; ++block) {
        if (seismic::PastPageBottom(rows_.Count + 30.0)) PrintPageHeader(1);
        if (blocks > 1) TableLine("   " + std::to_string(block) + LangText(". Blok Kat Kapasite kontrolu", ". Building Block Story Capacity Check"));
        HeadLines();
        for (std::int32_t a = rows_.Count; a >= 1; --a) {
            if (StoreyRows::Block(a) == block) {
                std::int32_t base = s.DiaphragmLinkA[a];
                for (std::int32_t l = 1; l <= analysisRows; ++l)
                    if (s.DiaphragmLinkB[l] == a && StoreyRows::Block(l) == block && l > base) base = l;
                if (rows_.Level(a) > basement + 0.5f) StoreyRow(block, a, base);
            }
            if (a > 1 && seismic::PastPageBottom(15)) {
                TableLine(Runs("\xC0", "\xC1", "\xD9"));
                PrintPageHeader(1);
                HeadLines();
            }
        }
        TableLine(Runs("\xC0", "\xC1", "\xD9"));
        if (blocks > 1) {
            WriteTextLine("");
            Engine.LineY += 3;
        }
    }
}

void Chapter::ClosingChecks() {
    const auto F = [](double v) { return common::FormatNum(v, "#####0.##"); };
    bool failed = false;
    const auto check = [&](const char* lead, double V, const char* capacity, double P) {
        const bool fails = V > P;
        failed = failed || fails;
        TextLine(lead + F(V) + (fails ? " > " : " < ") + capacity + F(P) +
                 LangText(" Yapının en büyük moment kapasite noktasındaki kesme kapasitesi,", " Shear capacity of the structure at the maximum moment capacity point,") +
                 (fails ? LangText(" yetersizdir. ñ", "Increase. ñ") : LangText(" yeterlidir. ò", "sufficient. ò")));
    };
    check("    Vex=", t_.SumFx, "Vrx=", t_.Px);
    check("    Vey=", t_.SumFy, "Vry=", t_.Py);
    Engine.LineY += 4;
    PrintLine(seismic::Converted(failed ? LangText("    Yapı her iki doğrultuda lineer performansı sağlamamıştır.  ñ",
                                                   "     The structure did not provide linear performance in both directions.  ñ")
                                        : LangText("    Yapı her iki doğrultuda lineer performansı sağlamıştır.  ò",
                                                   "     The structure provided linear performance in both directions.  ò")),
              Engine.LineX, Engine.LineY, 8, 1);
    Engine.LineY += 3;
    TextLine(LangText("    Yapı lineer performans hesabı, TDY75 deprem yönetmeliğine göre hesaplanmış bir yapının mevcut donatı",
                      "    Building linear performance calculation is for determining the accuracy of calculations based on the existing "));
    TextLine(LangText("    kapasiteleri esas alınarak hesapların doğruluğunun bulunması içindir.",
                      "    reinforcement capacities of a structure calculated according to the TDY75 earthquake regulation."));
    WriteTextLine("");
    Engine.LineY += 5;
    PrintJointMomentCapacity();
}

void Chapter::Run() {
    const model::ProjectModel& m = model::Model;
    if (mode_ == 1 && model::ExistingRebarSurveyInForce() == 0) return;
    rows_.Count = std::clamp<std::int32_t>(model::SeismicResults.DiaphragmCount, 0, model::MaxDiaphragmRows);
    BalancedMoments = BalancedMomentResults{};
    BalancedMomentResults& r = R();
    const std::size_t n = static_cast<std::size_t>(rows_.Count) + 1;
    r.StoreyColumnCapacitySum.assign(n, {});
    r.StoreyOwnMaterialCapacitySum.assign(n, {});
    for (auto* v : {&r.StoreyShearCapacityX, &r.StoreyShearCapacityY, &r.StoreyForceX, &r.StoreyForceY}) v->assign(n, 0.0f);
    r.StoreyShearResultX.assign(n, 0.0);
    r.StoreyShearResultY.assign(n, 0.0);
    ReadRecords();
    JointSums& J = *LinearCapacity.Joints;
    for (std::int32_t j = 1; j <= joints_; ++j)
        for (std::size_t k = 0; k <= 4; ++k) J.Column[j][k] = J.Beam[j][k] = 0;

    t_.FirstX = t_.FirstY = rows_.Count;
    for (std::int32_t i = 1; i <= rows_.Count; ++i) {
        const double h = rows_.Level(i);
        if (h > m.SeismicLoadLevel + 0.5f) {
            t_.SumFx += rows_.ForceX(i);
            t_.SumFhx += (h - m.SeismicLoadLevel) * rows_.ForceX(i);
            t_.FirstX = std::min(t_.FirstX, i);
        }
        if (h > m.Setting7_6 + 0.5f) {
            t_.SumFy += rows_.ForceY(i);
            t_.SumFhy += (h - m.Setting7_6) * rows_.ForceY(i);
            t_.FirstY = std::min(t_.FirstY, i);
        }
    }
    if (t_.SumFhx == 0 || t_.SumFhy == 0) return;
    ColumnPass();
    WallPass();
    BeamPass();
    JointLines();

    const std::size_t fx = static_cast<std::size_t>(t_.FirstX), fy = static_cast<std::size_t>(t_.FirstY);
    const engineering::MechanismSide gx = engineering::GoverningMechanism(
        1, ColumnSum(t_.FirstX), t_.Bk[1], t_.Bk[2], t_.SumFx, t_.SumFhx, r.StoreyShearCapacityX[fx], engineering::SinglePrecisionMechanismLimit);
    const engineering::MechanismSide gy = engineering::GoverningMechanism(
        3, ColumnSum(t_.FirstY), t_.Bk[3], t_.Bk[4], t_.SumFy, t_.SumFhy, r.StoreyShearCapacityY[fy], engineering::SinglePrecisionMechanismLimit);
    t_.McX = gx.Column, t_.BX = gx.Beam, t_.McY = gy.Column, t_.BY = gy.Beam;
    t_.Px = gx.Capacity, t_.Py = gy.Capacity;
    r.Px = t_.Px, r.Py = t_.Py;
    if (model::BuildingClass.MasonryClass == 2) return;

    r.Printed = true;
    Heading();
    double WX = 0, WY = 0;
    for (std::int32_t i = 1; i <= rows_.Count; ++i) {
        r.StoreyForceX[static_cast<std::size_t>(i)] = static_cast<float>(rows_.ForceX(i));
        r.StoreyForceY[static_cast<std::size_t>(i)] = static_cast<float>(rows_.ForceY(i));
    }
    for (std::int32_t i = t_.FirstX; i <= rows_.Count; ++i) WX += r.StoreyForceX[static_cast<std::size_t>(i)];
    for (std::int32_t i = t_.FirstY; i <= rows_.Count; ++i) WY += r.StoreyForceY[static_cast<std::size_t>(i)];
    if (r.ConnectedBeamChainCount == 0) return;

    const std::int32_t code = model::Options.SeismicCodeIndex();
    if (code > 0 && model::RetrofitProject(m) == 1 && hideVt_ == 0) {
        const double u = common::NumberText.MomentUnitFactor;
        const bool nonlinear = m.Nonlinear == 1;
        // A behaviour factor of 0 leaves the factor undefined: it shows "-".
        const auto lambda = [&](float factor, double behaviour) {
            if (nonlinear) return common::FormatNum(1.0, "0.##");
            return behaviour != 0 ? common::FormatNum(factor / behaviour, "0.##") : std::string("-");
        };
        const MemberCapacityRun& run = CapacityRunValues;
        const double ry = m.BehaviourFactorY != 0 ? m.BehaviourFactorY : m.BehaviourFactorX;
        TextLine("   Vtx=\xE8.Ao.I.S(t).W=" + common::FormatNum(run.SeismicFactorX * u * WX, "#####0.##") + model::Options.ForceUnitText + " (\xE8=" +
                 lambda(run.SeismicFactorX, m.BehaviourFactorX) + ")");
        TextLine("   Vty=\xE8.Ao.I.S(t).W=" + common::FormatNum(run.SeismicFactorY * u * WY, "#####0.##") + model::Options.ForceUnitText + " (\xE8=" +
                 lambda(run.SeismicFactorY, ry) + ")");
    }
    StoreyTables();
    if (seismic::PastPageBottom(10)) PrintPageHeader(1);
    TextLine(LangText("   (Mci È Mbi) >> äMbi Kiriş Plastik Mafsal Kontrolu", "   (Mci È Mbi) >> äMbi Beam Plastic Hinge Check     "));
    WriteTextLine("");
    Engine.LineY += 3;
    if (code <= 0) ClosingChecks();
}

}  // namespace

void PrintBalancedMomentPerformance(std::int32_t mode, std::int32_t hideVt) { Chapter(mode, hideVt).Run(); }

void RegisterBalancedMomentChapter() {
    RegisterChapter("BuildingMomentCapacityPerformance", [](double mode) { PrintBalancedMomentPerformance(static_cast<std::int32_t>(mode), 0); });
}

}  // namespace dralip::linear
