/*
 * Works out the horizontal load a building can carry when beam and column moment capacities are
 * balanced, and writes the result to the main window's report list. PlasticCapacities comes first:
 * it takes the storey sums the joint moment run left in JointReport and returns the record that
 * ReportBalancedCapacity prints. The report then fixes the storey design forces and walks the
 * storey rows of each block from the top down, with StoreyCapacityRow solving and printing one row
 * at a time. JointReport, JointMoments and CapacityRun must therefore be filled beforehand.
 * Without a main window the list lines are dropped, but the figures are still stored.
 */
#include "virmon/capacity/balanced_capacity_report.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/capacity/storey_mechanism.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/results/records.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/report/detail_pictures.h"

namespace virmon {

// PlasticCapacities leaves the performance ratios and its last result here, and
// ReportBalancedCapacity counts its runs that pass the opening checks.
BalancedCapacityState BalancedCapacity;

namespace {

using V = model::VerticalMemberRecord;

const char* const Fmt = "#####0.0#";

std::string Rule(int n) { return std::string(static_cast<std::size_t>(n), '\xC4'); }

// "   " lead, six "Ä", then `tee` and a field of each width, closed by `right`.
std::string Framed(const char* lead, const char* tee, const char* right) {
    // The widths are those of the row text in StoreyCapacityRow: a 10-wide number and one blank
    // make 11, and a blank, a 10-wide number and five blanks make 16. Change both together, or the
    // frame no longer meets the columns.
    std::string s = std::string("   ") + lead + Rule(6);
    for (const int w : {11, 16, 11, 11, 16, 11}) s += tee + Rule(w);
    return s + right;
}

void Add(const std::string& line, std::uint8_t colour = 0) {
    if (ZovMain* w = MainWindow()) w->ZovList1.AddItem(line, colour);
}

// A row outside the table gives block 0, which matches none of the blocks counted from 1, so the
// storey tables skip it.
std::int32_t BlockOf(std::int32_t row) {
    return model::DiaphragmBlocks.BlockOf.InRange(row) ? model::DiaphragmBlocks.BlockOf[row] : 0;
}

// Turns a storey row into a vector index and raises the subscript error for a negative or too
// large one, where plain vector indexing would read out of bounds unchecked.
std::size_t Row(std::int32_t r, std::size_t rows) {
    if (r < 0 || static_cast<std::size_t>(r) >= rows) rt::Raise(rt::ErrSubscript);
    return static_cast<std::size_t>(r);
}

std::string F(double v) { return common::FormatNum(v, Fmt); }

// What a storey row's mechanism takes besides the joint run's storey sums:
// the storey rows, their loads and each column's row and top-joint beam sums.
struct RowMechanismTables {
    engineering::StoreyRowBlocks Rows;
    std::vector<float> ForceX, ForceY;
    std::vector<engineering::ColumnTopBeams> Columns;
};

// Gathered afresh from the shared state for each printed row, so it sees the single design forces
// as they stand at that moment. ForceX and ForceY share the row index of Rows.
RowMechanismTables RowMechanismTablesOf() {
    const model::SeismicResultsState& sr = model::SeismicResults;
    RowMechanismTables t;
    t.Rows = engineering::StoreyRowBlocksOf(sr, model::DiaphragmBlocks);
    const std::size_t rows = t.Rows.Level.size();
    for (std::size_t i = 0; i < rows; ++i) {
        t.ForceX.push_back(sr.DesignForceXSingle[static_cast<long>(i)]);
        t.ForceY.push_back(sr.DesignForceYSingle[static_cast<long>(i)]);
    }
    const auto& jb = JointMoments.JointBeamMomentTable;
    // Entry 0 of Columns is skipped. A column whose diaphragm row lies outside the storey rows
    // raises the subscript error in Row.
    for (std::size_t c = 1; c < CapacityRun.Columns.size(); ++c) {
        const V& rec = CapacityRun.Columns[c];
        engineering::ColumnTopBeams column;
        column.Row = static_cast<std::int32_t>(Row(rec.Get(V::DiaphragmRow), rows));
        const std::int32_t J = rec.Get(V::TopJoint);
        for (std::size_t k = 1; k <= 4; ++k) column.Beam[k] = jb[J][k];
        t.Columns.push_back(column);
    }
    return t;
}

void BaseShearLines(std::int32_t mode, std::int32_t reportFlag, const BalancedCapacitySums& s) {
    const CapacityInputs& in = CapacityRun.In;
    const model::SeismicResultsState& sr = model::SeismicResults;
    double SX = 0, SY = 0;
    // Storey forces are summed from the lowest row of the direction up to the top one: with fX = 2
    // and DiaphragmCount 5, rows 2 to 5 count.
    for (std::int32_t k = std::max(s.fX, 0); k <= sr.DiaphragmCount; ++k) SX += sr.DesignForceXSingle[k];
    for (std::int32_t k = std::max(s.fY, 0); k <= sr.DiaphragmCount; ++k) SY += sr.DesignForceYSingle[k];
    // Written only for an existing building under a seismic code of 1 or more with report flag 0.
    // Verdict is called for a code below 1, so one report never holds both.
    if (!(in.ExistingBuildingOption == 1 && in.SeismicCode >= 1) || reportFlag != 0) return;
    const bool nonlinear = mode == 1 && in.NonlinearAssessment == 1;
    const double M = common::NumberText.MomentUnitFactor;
    const std::string& unit = model::Options.ForceUnitText;
    // A zero behaviour factor leaves the factor undefined: it shows "-".
    auto lambda = [&](double loadFactor, double behaviour) {
        // A mode 1 run with the nonlinear option shows a fixed 1.0; otherwise the load factor is
        // divided by the behaviour factor, 6 over 4 giving 1.5.
        if (nonlinear) return common::FormatNum(1.0, "0.0#");
        return behaviour != 0 ? common::FormatNum(loadFactor / behaviour, "0.0#") : std::string("-");
    };
    Add("   Vtx=\xE8.Ao.I.S(t).W=" + common::FormatNum(Capacity.CapacityLoadFactorX * M * SX, "#####0.##") + unit +
        " (\xE8=" + lambda(Capacity.CapacityLoadFactorX, in.BehaviourFactorX) + ")");
    Add("   Vty=\xE8.Ao.I.S(t).W=" + common::FormatNum(Capacity.CapacityLoadFactorY * M * SY, "#####0.##") + unit +
        " (\xE8=" + lambda(Capacity.CapacityLoadFactorY, in.BehaviourFactorY) + ")");
    Add("");
}

void StoreyCapacityTables(std::int32_t mode) {
    const model::SeismicResultsState& sr = model::SeismicResults;
    const float base = model::LowerBasementLevel();
    const std::int32_t blocks = model::DiaphragmBlocks.BlockCount;
    for (std::int32_t b = 1; b <= blocks; ++b) {
        if (blocks >= 2)
            Add("   " + std::to_string(b) +
                common::LangText(". Blok Kat Kapasite kontrolu", ". Building Block Story Capacity Check"));
        Add(common::LangText("          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
                             "          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
        Add("   Ú" + Rule(6) + "Å" + Rule(11) + "Â" + Rule(16) + "Â" + Rule(11) + "Å" + Rule(11) + "Â" + Rule(16) + "Â" +
            Rule(11) + "´");
        Add(common::LangText("   ¡  Kat ¡   Kolon   ¡     Kiriş      ¡ Kapasite  ¡   Kolon   ¡     Kiriş      ¡ Kapasite  ¡",
                             "   ¡Story ¡  Column   ¡      Beam      ¡ Capacity  ¡  Column   ¡      Beam      ¡ Capacity  ¡"));
        Add("   ¡   no ¡    äMc    ¡(Mci È Mbi) äMbi¡    Vr     ¡    äMc    ¡(Mci È Mbi) äMbi¡    Vr     ¡");
        Add(Framed("Ã", "Å", "´"));
        for (std::int32_t f = sr.DiaphragmCount; f >= 1; --f) {
            if (BlockOf(f) != b) continue;
            // The mechanism of a row is solved from its base row q, while f decides where the
            // result is stored and how the line is labelled.
            const std::int32_t q = BaseRowOf(b, f);
            // Rows at or below the lower basement level, with a margin of 0.5, are left out: with
            // the base at -3.0 a row at -2.6 gets no line and one at 0.0 does.
            if (sr.DiaphragmLevel[f] > base + 0.5) StoreyCapacityRow(mode, b, f, q);
        }
        Add(Framed("À", "Á", "Ù"));
        if (blocks >= 2) Add("");
    }
}

void Verdict(const BalancedCapacitySums& s) {
    bool failed = false;
    auto line = [&](const char* lead, double Vt, const char* capacity, double P) {
        // Equality counts as sufficient and prints the less-than sign. One failing direction is
        // enough for the negative closing sentence, since failed keeps its value between the two
        // calls.
        const bool fails = Vt > P;
        failed = failed || fails;
        Add(std::string(lead) + common::FormatNum(Vt, "#####0.##") + (fails ? " > " : " < ") + capacity +
            common::FormatNum(P, "#####0.##") +
            common::LangText(" Yapının en büyük moment kapasite noktasındaki kesme kapasitesi,",
                             " Shear capacity of the structure at the maximum moment capacity point,") +
            (fails ? common::LangText(" yetersizdir. ñ", "Increase. ñ") : common::LangText(" yeterlidir. ò", "sufficient. ò")));
    };
    line("    Vex=", s.VtX, "Vrx=", s.Px);
    line("    Vey=", s.VtY, "Vry=", s.Py);
    Add(failed ? common::LangText("    Yapı her iki doğrultuda lineer performansı sağlamamıştır.  ñ",
                                  "     The structure did not provide linear performance in both directions.  ñ")
               : common::LangText("    Yapı her iki doğrultuda lineer performansı sağlamıştır.  ò",
                                  "     The structure provided linear performance in both directions.  ò"));
    Add("");
    Add("");
    Add(common::LangText("    Yapı lineer performans hesabı, TDY75 deprem yönetmeliğine göre hesaplanmış bir yapının mevcut donatı kapasiteleri",
                         "    Building linear performance calculation is for determining the accuracy of calculations based on the existing "));
    Add(common::LangText("    esas alınarak hesapların doğruluğunun bulunması içindir.",
                         "    reinforcement capacities of a structure calculated according to the TDY75 earthquake regulation."));
    Add("");
    Add("");
    if (ZovMain* w = MainWindow()) {
        // Lines collected in List1 by now are moved behind the verdict, the first one in colour
        // 12. Clearing List1 keeps a later report from adding them again.
        for (std::int32_t i = 0; i < w->List1.ListCount(); ++i)
            w->ZovList1.AddItem(w->List1.List(i), i == 0 ? 12 : 0);
        w->List1.Clear();
    }
}

}  // namespace

// Both directions run through the same lambda: the storey sums at the lowest row, a pair of
// arranged beam sums and the soft storey capacity go to GoverningMechanism, whose column part,
// beam part and capacity fill the record.
BalancedCapacitySums PlasticCapacities(double VtX, double MotX, std::int32_t fX, double VtY, double MotY,
                                       std::int32_t fY) {
    const JointReportState& J = JointReport;
    const std::size_t rows = J.StoreyColumnMoments.size();
    BalancedCapacitySums s;
    s.VtX = VtX, s.MotX = MotX, s.fX = fX, s.VtY = VtY, s.MotY = MotY, s.fY = fY;
    auto side = [&](std::int32_t lowest, std::int32_t k1, const std::vector<float>& soft, double Vt, double Mot,
                    double& Mc, double& Mb) {
        // The bound checked is that of the column moments, and soft is read with the same index,
        // so the soft storey vectors must be at least as long.
        const std::size_t f = Row(lowest, rows);
        const engineering::MechanismSide g =
            engineering::GoverningMechanism(k1, J.StoreyColumnMoments[f], J.ArrangedBeamSums[k1], J.ArrangedBeamSums[k1 + 1],
                                            Vt, Mot, soft[f], engineering::SinglePrecisionMechanismLimit);
        Mc = g.Column;
        Mb = g.Beam;
        return g.Capacity;
    };
    // The arranged beam sums are numbered through both directions: X takes entries 1 and 2, Y
    // takes 3 and 4.
    s.Px = side(fX, 1, J.SoftStoreyCapacityX, VtX, MotX, s.McX, s.MbX);
    s.Py = side(fY, 3, J.SoftStoreyCapacityY, VtY, MotY, s.McY, s.MbY);
    BalancedCapacityState& st = BalancedCapacity;
    // Capacity over demand: 480 against 600 gives 0.8, a case Verdict calls insufficient. With no
    // positive shear the ratio is 1, which avoids a division by zero.
    st.LinearPerformanceRatioX = static_cast<float>(VtX > 0 ? s.Px / VtX : 1.0);
    st.LinearPerformanceRatioY = static_cast<float>(VtY > 0 ? s.Py / VtY : 1.0);
    st.Last = s;
    return s;
}

void ReportBalancedCapacity(std::int32_t mode, std::int32_t reportFlag, const BalancedCapacitySums& s) {
    if (reportFlag == -1 || model::BuildingClass.MasonryClass != 0) return;
    ++BalancedCapacity.SectionRuns;
    const double M = common::NumberText.MomentUnitFactor;
    const double Fu = model::Options.ForceUnitFactor;
    const std::string& mu = model::Options.MomentUnitText;
    const std::string& fu = model::Options.ForceUnitText;
    const JointReportState& J = JointReport;
    Add(common::LangText("   KİRİŞ VE KOLON DENGELENMİŞ MOMENT KAPASİTELERİNE GÖRE YAPI DEPREM LINEER PERFORMANSI",
                         "   EARTHQUAKE LINEAR PERFORMANCE OF BUILDINGS ACCORDING TO BALANCED MOMENT CAPACITIES OF BEAM AND COLUMN"),
        12);
    auto pair = [&](const std::string& label, double x, double y) {
        Add(label + " Mrx=" + F(M * x) + mu + "   Mry=" + F(M * y) + mu);
    };
    pair(common::LangText("   KOLON TABAN KAPASİTE MOMENTLERİ TOPLAMI            :",
                          "   TOTAL COLUMN BASE CAPACITY MOMENT                  :"),
         s.McX, s.McY);
    pair(common::LangText("   KOLONLARA BAĞLI KİRİŞ KAPASİTE MOMENTLERİ TOPLAMI  :",
                          "   TOTAL BEAM CAPACITY MOMENT                         :"),
         J.BeamCapacityTotalX, J.BeamCapacityTotalY);
    pair(common::LangText("   äMc<äMb > Mb=Mc KİRİŞ KAPASİTE MOMENTLERİ TOPLAMI  :",
                          "   äMc<äMb > Mb=Mc ARRANGEMENT BEAM CAPACITY MOMENT   :"),
         s.MbX, s.MbY);
    // The line spells out Vt * (Mc + Mb) / Mot for the reader; 100 * (300 + 500) / 1000 would be
    // 80. The capacity at its end is s.Px as PlasticCapacities stored it, not a fresh product.
    Add(common::LangText("   X YÖNÜ YATAY YÜK PLASTİK KAPASİTESİ   :", "   X DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  :") +
        " Px=" + F(Fu * s.VtX) + " × ( " + F(Fu * s.McX) + " + " + F(Fu * s.MbX) + " ) / " + F(M * s.MotX) + " = " +
        F(Fu * s.Px) + fu);
    Add(common::LangText("   Y YÖNÜ YATAY YÜK PLASTİK KAPASİTESİ   :", "   Y DIRECTION HORIZONTAL LOAD PLASTIC CAPACITY  :") +
        " Py=" + F(Fu * s.VtY) + " × ( " + F(Fu * s.McY) + " + " + F(Fu * s.MbY) + " ) / " + F(M * s.MotY) + " = " +
        F(Fu * s.Py) + fu);
    // The size of the X vector also bounds the Y lookup, so both soft storey vectors need the same
    // length.
    const std::size_t rows = J.SoftStoreyCapacityX.size();
    Add(common::LangText("   ZAYIF KAT YATAY YÜK PLASTİK KAPASİTESİ:", "   SOFT STORY HORIZONTAL LOAD PLASTIC CAPACITY   :") +
        " Px=" + F(Fu * J.SoftStoreyCapacityX[Row(s.fX, rows)]) + fu + ", " +
        "Py=" + F(Fu * J.SoftStoreyCapacityY[Row(s.fY, rows)]) + fu);
    if (mode == 0)
        Add(common::LangText("   Analiz sonuçlarındaki donatılara göre kapasite kontrol",
                             "   Capacity check for Design Results                     "));
    else if (mode == 1)
        Add(common::LangText("   Mevcut donatılara göre kapasite kontrol", "   Capacity check for Existing R/C bars   "));
    else
        Add(common::LangText("   Güçlendirme Projesi: E1: Yeni donatılar, E2-E9: Mevcut donatılara göre kapasite kontrol",
                             "   Retrofit Project: Capacity check for E1: New R/C bars, E2-E9: Existing R/C bars        "));
    Add("");
    if (ZovMain* w = MainWindow()) w->ZovList1.AddItem("", 0, DetailPicture("Picture1", 38), 20);
    for (int i = 0; i < 7; ++i) Add("");
    // The storey loads the rows take from here on.
    model::KeepSingleDesignForces(model::SeismicResults);
    // Without framed beams the report ends here, with the design forces already kept but no storey
    // tables or verdict.
    if (J.FramedBeamCount == 0) return;
    // The base shear lines and the storey rows both read the single design forces, so they have to
    // follow KeepSingleDesignForces.
    BaseShearLines(mode, reportFlag, s);
    StoreyCapacityTables(mode);
    Add(common::LangText("   (Mci È Mbi) >> äMbi Kiriş Plastik Mafsal Kontrolu",
                         "   (Mci È Mbi) >> äMbi Beam Plastic Hinge Check     "));
    Add("");
    if (CapacityRun.In.SeismicCode < 1) Verdict(s);
}

void StoreyCapacityRow(std::int32_t /*mode*/, std::int32_t block, std::int32_t p, std::int32_t q) {
    // The collapse tables must be sized before the capacities are written at index p further down.
    SizeStoreyCollapseTables();
    const CapacityInputs& in = CapacityRun.In;
    const JointReportState& J = JointReport;
    const RowMechanismTables t = RowMechanismTablesOf();
    const engineering::StoreyMechanismInputs inputs{
        .Level = t.Rows.Level, .Block = t.Rows.Block, .ForceX = t.ForceX, .ForceY = t.ForceY,
        .BaseLevelX = in.BasementTopLevelX, .BaseLevelY = in.BasementTopLevelY, .ColumnSums = J.StoreyColumnMoments,
        .SoftX = J.SoftStoreyCapacityX, .SoftY = J.SoftStoreyCapacityY, .Columns = t.Columns};
    const engineering::StoreyMechanism m =
        engineering::StoreyRowMechanism(inputs, block, q, engineering::SinglePrecisionMechanismLimit);
    // The lowest loaded rows index the joint run's storey sums.
    (void)Row(m.FirstX, J.StoreyColumnMoments.size());
    (void)Row(m.FirstY, J.StoreyColumnMoments.size());
    // Stored for each row that gets here, including one whose text shows only dashes.
    StoreyCollapse.StoreyCapacityX[static_cast<std::size_t>(p)] = m.X.Capacity;
    StoreyCollapse.StoreyCapacityY[static_cast<std::size_t>(p)] = m.Y.Capacity;
    const double M = common::NumberText.MomentUnitFactor;
    const double Fu = model::Options.ForceUnitFactor;
    auto text = [&](std::int32_t g, const engineering::MechanismSide& v) {
        // A row below the first loaded row of a direction gets dashes there; the other direction
        // may still show numbers in the same line.
        if (p < g) return std::string("     -     ¡        -       ¡     -     ¡");
        return common::FieldNum(M * v.Column, 10, 2) + " ¡ " + common::FieldNum(M * v.Beam, 10, 2) + "     ¡" +
               common::FieldNum(Fu * v.Capacity, 10, 2) + " ¡";
    };
    Add("   ¡" + common::StoreyRowLabel(p, 6) + "¡" + text(m.FirstX, m.X) + text(m.FirstY, m.Y));
}

}  // namespace virmon
