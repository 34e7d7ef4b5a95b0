// The building-wide fields of the risk form: plan size, examined storey,
// seismic zone, slab system, materials of the vertical members, soil class,
// periods, storey count, vertical-member irregularity, overhang and total
// mass; and the overhanging slab area of one storey.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/print_paths.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/risk/overhang_slab_area.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace office_export {

namespace {

constexpr int LastExtent = 1111;
constexpr float NoExtent = 1000;  // a spread of this size or more: nothing was seen

// Smallest and largest x and y of the points seen per storey index.
struct Extents {
    std::array<float, LastExtent + 1> MinX, MaxX, MinY, MaxY;
    Extents() {
        MinX.fill(NoExtent);
        MinY.fill(NoExtent);
        MaxX.fill(-NoExtent);
        MaxY.fill(-NoExtent);
    }
    void Take(std::int32_t s, float x, float y) {
        if (s < 0 || s > LastExtent) return;
        const auto i = static_cast<std::size_t>(s);
        MinX[i] = std::min(MinX[i], x);
        MaxX[i] = std::max(MaxX[i], x);
        MinY[i] = std::min(MinY[i], y);
        MaxY[i] = std::max(MaxY[i], y);
    }
    bool Empty(std::int32_t s) const {
        const auto i = static_cast<std::size_t>(s);
        return std::fabs(MaxX[i] - MinX[i]) >= NoExtent || std::fabs(MaxY[i] - MinY[i]) >= NoExtent;
    }
    // The spread of storey s; 0 for a storey without members.
    float SpreadX(std::int32_t s) const { return Empty(s) ? 0 : std::fabs(MaxX[static_cast<std::size_t>(s)] - MinX[static_cast<std::size_t>(s)]); }
    float SpreadY(std::int32_t s) const { return Empty(s) ? 0 : std::fabs(MaxY[static_cast<std::size_t>(s)] - MinY[static_cast<std::size_t>(s)]); }
};

// Whether the column is narrower than the column it is linked to, or, when
// that does not mark it, stands on a beam.
bool IrregularColumn(const model::ProjectModel& m, std::int32_t i, const model::VerticalMemberRecord& r) {
    const std::int32_t kind = dralip::ColumnSectionKind(i);
    const std::int32_t linked = r.Get(model::VerticalMemberRecord::LinkedMember);
    if (kind < 3 && linked > 0 && linked <= m.ColumnTotal) {
        const model::ColumnEntry& c = m.ColumnTable[i];
        const model::ColumnEntry& l = m.ColumnTable[linked];
        if (c.SizeX < l.SizeX || (kind == 1 && c.SizeY < l.SizeY)) return true;
    }
    return r.Get(model::VerticalMemberRecord::OverBeamSupport) > 1;
}

std::string ZoneText(float a0) {
    const char* zone = a0 < 0.2f ? "IV" : a0 < 0.3f ? "III" : a0 < 0.4f ? "II" : "I";
    return std::string(zone) + common::LangText(". bölge", ". zone ");
}

std::string SoilText(std::int32_t code, std::int32_t soil, float tb) {
    if (code >= 6) return std::string("Z") + static_cast<char>(64 + soil);
    return tb > 0.8f ? "Z4" : tb > 0.5f ? "Z3" : tb > 0.35f ? "Z2" : "Z1";
}

// Fields 7 and 8: the concrete strengths and steel classes of the materials
// in use, each text once, in the order of the material indices.
void MaterialFields(const std::array<int, 21>& used, std::int32_t code) {
    bool first = true;
    for (int k = 1; k <= 20; ++k) {
        if (used[static_cast<std::size_t>(k)] == 0) continue;
        common::SetElementMaterial(k);
        if (first) RiskFormFields[7] = RiskFormFields[8] = "";
        const std::string separator = first ? "" : ", ";
        first = false;
        const common::MaterialState& mat = common::Materials;
        const std::string concrete = common::FormatNum(mat.ConcreteClassStrength[mat.CurrentConcreteClass] / 10.0, "###0.0#");
        if (RiskFormFields[7].find(concrete) == std::string::npos) RiskFormFields[7] += separator + concrete;
        const float fy = common::SteelStrength(mat.CurrentSteelClass);
        const std::string steel = code >= 6 ? "S" + common::FormatNum(fy / 10.0, "0") : fy > 3000 ? "BÇIII" : "BÇI";
        if (RiskFormFields[8].find(steel) == std::string::npos) RiskFormFields[8] += separator + steel;
    }
}

}  // namespace

void SlabZoneData(int& storey) {
    const int s = storey;
    const model::ProjectModel& m = model::Model;
    const std::int32_t code = dralip::SeismicCodeIndex();
    Extents ext;
    std::array<int, 21> used{};

    // 1. Beams and panels.
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        const model::BeamEntry& e = m.BeamTable[b];
        const std::int32_t bs = model::MemberStorey(e.Number, m.BeamDivisor);
        ext.Take(bs, common::AxisCrossX(e.LineAxis, e.StartAxis), common::AxisCrossY(e.LineAxis, e.StartAxis));
        ext.Take(bs, common::AxisCrossX(e.LineAxis, e.EndAxis), common::AxisCrossY(e.LineAxis, e.EndAxis));
        if (e.V15 != 0 && e.MaterialNumber >= 1 && e.MaterialNumber <= 20) ++used[e.MaterialNumber];
    }
    // 2. Slabs: corners a1×b1, a2×b1, a2×b2, a1×b2; ribbed or solid.
    int ribbed = 0, solid = 0;
    for (std::int32_t g = 1; g <= m.FloorCount; ++g) {
        const model::FloorEntry& f = m.FloorTable[g];
        const std::int32_t gs = model::MemberStorey(f.Number, m.SlabDivisor);
        for (const auto& [a, b] : {std::pair{f.V9, f.V11}, std::pair{f.V10, f.V11}, std::pair{f.V10, f.V12}, std::pair{f.V9, f.V12}})
            ext.Take(gs, common::AxisCrossX(a, b), common::AxisCrossY(a, b));
        if (f.V7 >= 1 && f.V8 >= 1)
            ++ribbed;
        else
            ++solid;
    }
    // 3. Columns at their positions; storey 1 also on index 0; the first
    // irregular column in table order.
    std::string irregular;
    const bool columnsOpen = rt::Files.IsOpen(model::ColumnFileNo);
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        const model::ColumnEntry& c = m.ColumnTable[i];
        const std::int32_t cs = model::MemberStorey(c.Number, m.ColumnDivisor);
        const std::int32_t n = model::MemberInStorey(c.Number, m.ColumnDivisor);
        if (n >= 1 && n <= 10001) {
            const model::NodeEntry& p = m.NodeTable[n];
            const float x = common::AxisCrossX(p.XAxisId, p.YAxisId), y = common::AxisCrossY(p.XAxisId, p.YAxisId);
            ext.Take(cs, x, y);
            if (cs == 1) ext.Take(0, x, y);
        }
        if (c.MaterialNumber >= 1 && c.MaterialNumber <= 20) ++used[c.MaterialNumber];
        if (!irregular.empty() || !columnsOpen) continue;
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, i, r);
        if (IrregularColumn(m, i, r)) irregular = "S" + dralip::column_wall::MemberLabel(c.Number, m.ColumnDivisor);
    }

    // 4. Plan size of storey s, or the largest spreads over the storeys.
    const bool inRange = s >= 0 && s <= LastExtent;
    float lx = inRange ? ext.SpreadX(s) : 0, ly = inRange ? ext.SpreadY(s) : 0;
    if (!(lx > 0) || !(ly > 0)) {
        lx = ly = 0;
        for (std::int32_t k = 1; k <= std::min<std::int32_t>(m.StoreyCount, LastExtent); ++k) {
            lx = std::max(lx, ext.SpreadX(k));
            ly = std::max(ly, ext.SpreadY(k));
        }
        if (lx == 0) lx = 1;
        if (ly == 0) ly = 1;
    }
    RiskFormFields[2] = common::FormatNum(lx, "####0.0#") + " x " + common::FormatNum(ly, "####0.0#");

    // 5. The examined storey, with its short name (the second line of the
    // storey in the project text) when that is longer than 3 letters.
    RiskFormFields[22] = std::to_string(s) + ". kat";
    if (s >= 0 && s <= 99) {
        const std::string& name = m.StoreyTable[s].Name;
        if (rt::RTrim(name).size() > 3) RiskFormFields[22] += "-\r" + name;
    }
    // 6., 7. Seismic zone and slab system.
    RiskFormFields[3] = ZoneText(m.ZoneCoefficient);
    RiskFormFields[21] = solid > ribbed ? common::LangText("Plak", "Slab") : common::LangText("Asmolen", "Ribbed ");
    // 8. Materials, unless the building is masonry.
    if (model::BuildingClass.MasonryClass != 2) MaterialFields(used, code);
    // 9. Soil class.
    RiskFormFields[12] = SoilText(code, m.Setting11_6Units, static_cast<float>(m.SpectrumPeriodB));
    // 10. Periods of the period file, when there is one.
    const std::string periods = model::PeriodFilePath(model::Paths.ProjectBasePath, model::ResultFiles.FeaResultsFlag == 1.0f);
    model::PeriodFileData tp;
    if (!periods.empty() && rt::FileLen(periods) > 0 && model::ReadPeriodFile(periods, tp))
        RiskFormFields[17] = "Tx=" + common::FormatNum(tp.Tx, "##0.00") + "   Ty=" + common::FormatNum(tp.Ty, "##0.00");
    // 11., 12. Storey count and vertical-member irregularity.
    RiskFormFields[25] = std::to_string(m.StoreyCount);
    RiskFormFields[10] = irregular.empty() ? common::LangText("Yok", "No ") : common::LangText("Var", "Yes") + common::Blanks(6) + irregular;
    // 13. Overhang: a storey reaching more than 0.9 m beyond the one below
    // (storey 1 beyond its columns); storeys without members compare with none.
    bool overhang = false;
    for (std::int32_t i = 1; i <= std::min<std::int32_t>(m.StoreyCount, LastExtent); ++i) {
        if (ext.Empty(i) || ext.Empty(i - 1)) continue;
        const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(i - 1);
        if (ext.MinX[a] < ext.MinX[b] - 0.9f || ext.MaxX[a] > ext.MaxX[b] + 0.9f || ext.MinY[a] < ext.MinY[b] - 0.9f ||
            ext.MaxY[a] > ext.MaxY[b] + 0.9f)
            overhang = true;
    }
    RiskFormFields[23] = overhang ? common::LangText("Var", "Yes") : common::LangText("Yok", "No ");
    // 14. Total seismic mass of the storey entries, each entry's live load
    // by the participation factor of its own storey.
    const model::SeismicResultsState& sr = model::SeismicResults;
    float mass = 0;
    for (std::int32_t j = 1; j <= std::min<std::int32_t>(sr.DiaphragmCount, model::MaxDiaphragmRows); ++j)
        mass = static_cast<float>(mass + sr.WeightG[j] + model::StoreyLiveLoadFactor(sr.DiaphragmStorey[j]) * sr.WeightQ[j]);
    RiskFormFields[44] = common::FormatNum(mass, "#####0.0##");
}

void OverhangSlabArea(int storey, float& area) {
    area = 0;
    area = engineering::OverhangSlabArea(storey);
}

}  // namespace office_export
