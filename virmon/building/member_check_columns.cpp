// The member check's pass over the columns and shear walls of the column
// table: section, axial load ratio, joint shear, shear safety, punching,
// seismic load transfer, strong column and the record's ninth flag.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/design_option_flags.h"
#include "platform/rt/filetable.h"
#include "virmon/building/building_services.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/building/member_check.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/columns/live_load_factor.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

namespace {

using model::Model;
using common::Materials;
using C = model::VerticalMemberRecord;
using S = model::VerticalRebarRecord;

struct ColumnFlags {
    std::int32_t sec = 0, axial = 0, joint = 0, shear = 0, punch = 0, transfer = 0, strong = 0, ninth = 0;
    std::int32_t Sum() const { return sec + axial + joint + shear + punch + transfer + strong + ninth; }
};

bool FileHolds(int fileNumber, std::int32_t record, int length) {
    return record >= 1 && rt::Files.IsOpen(fileNumber) &&
           rt::LOF(fileNumber) >= static_cast<long long>(record) * length;
}

// The existing bars of the member fall short of its designed bars: by area
// or by the moment capacity of the existing section.
std::int32_t ExistingBarsShort(std::int32_t i, const S& designed, const MemberCheckValues& v) {
    std::int32_t e = 0;
    model::WorkBuffers.Rebar[1] = designed;
    int kind = 1;
    model::UseExistingRebar(kind, i, 1);
    const S& existing = model::WorkBuffers.Rebar[1];
    const double count1 = existing.Get(S::MainBarCount), dia1 = existing.Get(S::MainBarDiameter);
    if (count1 > 0 && dia1 > 0 && v.CheckExistingArea * v.ExistingBarsOption == 1) {
        // A mesh row's wire counts to the nearest millimetre here.
        const double E = BarOrMeshArea(count1, dia1, true) + BarOrMeshArea(existing.Get(S::WebBarCount), existing.Get(S::WebBarCode), true);
        const double D = BarOrMeshArea(designed.Get(S::MainBarCount), designed.Get(S::MainBarDiameter), true) +
                         BarOrMeshArea(designed.Get(S::WebBarCount), designed.Get(S::WebBarCode), true);
        if (0.99 * D > E) e = 1;
    }
    if (v.CheckExistingCapacity * v.ExistingBarsOption == 1) {
        double rx = 0, ry = 0;
        ColumnCapacitiesXY(i, rx, ry);
        bool enough = true;
        for (const auto* table : {&ColumnCapacities.ColumnCapacityTableX, &ColumnCapacities.ColumnCapacityTableY}) {
            int critical = 1;
            double largest = 0;
            for (int p = 1; p <= 3; ++p) {
                const double capacity = (*table)[p][2], moment = (*table)[p][3];
                const double ratio = capacity > 0 ? std::abs(moment / capacity) : 10;
                if (ratio > largest) {
                    largest = ratio;
                    critical = p;
                }
            }
            if (!(std::abs((*table)[critical][2]) >= (*table)[critical][3])) enough = false;
        }
        if (!enough) e = 1;
    }
    return e;
}

// The section area (cm²) of column i of section kind `kind`.
double SectionArea(std::int32_t i, std::int32_t kind) {
    const model::ColumnEntry& e = Model.ColumnTable[i];
    if (kind == 1) return static_cast<double>(e.SizeX) * e.SizeY;
    if (kind == 2) return e.SizeX * 3.14 * e.SizeX / 4;
    const std::int32_t entry = i - Model.ColumnCount;
    using Polygons = decltype(Model.PolygonColumnTable);
    common::LoadElementPolygon(Polygons::InRange(entry) ? Model.PolygonColumnTable[entry].OutlineTag : 0);
    const common::WorkPolygonState& w = common::WorkPolygon;
    double sum = 0;
    for (std::int32_t j = 1; j < w.WorkPolygonCount; ++j)
        sum += (static_cast<double>(w.WorkPolygonX[j]) * w.WorkPolygonY[j + 1] -
                static_cast<double>(w.WorkPolygonX[j + 1]) * w.WorkPolygonY[j]) /
               2;
    return std::abs(sum);
}

// The records a judgement made apart reads besides the column's own: the
// wall and storey buckling records as the walk would find them.
struct ApartRecords {
    long long panelLength = -1, bucklingLength = -1;  // -1: not open
    const RecordRows<C>* panels = nullptr;
    const RecordRows<model::StoreyBucklingRecord>* buckling = nullptr;
    static bool Holds(long long length, std::int32_t record, int recordLength) {
        return record >= 1 && length >= 0 && length >= static_cast<long long>(record) * recordLength;
    }
};

ColumnMaterialValues CurrentColumnMaterial() {
    ColumnMaterialValues m;
    m.Strength = common::ConcreteStrength(Materials.CurrentConcreteClass);
    m.DesignStrength = m.Strength / common::MaterialFactor(3);
    m.ClassStrength = Materials.ConcreteClassStrength[Materials.CurrentConcreteClass];
    m.SteelClass = Materials.CurrentSteelClass;
    return m;
}

// Judges column i (its records `col` and `rec`) with the material values
// `mat` of its material set; its status goes through `status` as it is made.
// Made apart (`apart` given) it reads nothing but the records held for it
// and touches no shared state, and gives false for a column the walk must
// judge.
bool JudgeColumn(const MemberCheckValues& v, std::int32_t i, const C& col, S rec, std::int32_t existingShort,
                 const ColumnMaterialValues& mat, const ApartRecords* apart, std::int16_t& status, ColumnFinding& out) {
    const model::ProjectModel& m = Model;
    const model::ColumnEntry& e = m.ColumnTable[i];
    const std::int32_t divisor = v.ColumnDivisor > 0 ? v.ColumnDivisor : 100;
    ColumnFlags g;
    // 1: storey and position, the records.
    const std::int32_t storey = e.Number / divisor;
    const std::int32_t position = e.Number - storey * divisor;
    const std::int16_t wallRecord = col.Get(C::PanelLink);
    const std::int32_t wallDirections = i <= 15001 ? model::PreparedMembers.Columns[i].WallDirection : 0;
    // 2: the existing bars (judged by the walk before the material is set).
    if (apart && e.MaterialNumber > 0 && v.ExistingBarMode == 1) return false;
    // 3: the material.
    const float L = mat.Strength;
    status = 0;
    const double fcd = mat.DesignStrength;
    // 4: the demands (strictly above the strength).
    if (!(v.RetrofitProject == 1 && e.MaterialNumber > 0)) {
        const float demands[4] = {rec.Get(S::CaseConcreteValueX(1)), rec.Get(S::CaseConcreteValueX(2)),
                                  rec.Get(S::CaseConcreteValueY(1)), rec.Get(S::CaseConcreteValueY(2))};
        for (float d : demands)
            if (d > L) g.sec = 1;
    }
    g.sec |= existingShort;
    // 5: the flags of the record.
    const std::int32_t f = rec.Get(S::CheckFlags);
    if (model::PanelEndCountOf(i) < 2 && (f & 1) != 0) g.punch = 1;
    g.joint = (f & 2) != 0;
    g.shear = (f & 8) != 0;
    g.strong = (f & 4) != 0;
    g.transfer = (f & 128) != 0;
    // Under the retrofit joint options the joint failure is the tens digit
    // of the column's performance mark (the start-up's mark of its record's
    // check code; after a linear assessment it keeps the units digit only):
    // 10 or more marks a column whose beam connection needs retrofitting.
    // The flag is 0 or 1, so that it stays in its own bit of the status.
    if (v.RetrofitProject == 1 && v.RetrofitJointOption == 1 && v.JointCodeOption == 1)
        g.joint = Model.ColumnTable[i].PerformanceMark / 10 >= 1 ? 1 : 0;
    // 6: the section area (a polygon's outline is loaded into the shared work polygon).
    const std::int32_t kind = ColumnSectionKindOf(i);
    if (apart && kind == 3) return false;
    const double area = SectionArea(i, kind);
    // 7: the axial load ratio.
    const double n = LiveLoadReductionFactor(col, 2);
    const double N1 = col.Get(C::AxialForce, 1), N2 = col.Get(C::AxialForce, 2);
    const double Nd1 = v.LoadFactorG * N1 + v.LoadFactorQ * n * N2;
    double Ne = 0;
    for (int k = 9; k <= 12; ++k) Ne = std::max(Ne, std::abs(static_cast<double>(col.Get(C::AxialForce, k))));
    double Nd2 = N1 + n * N2 + Ne;
    if (v.VerticalSeismicMode == 1) Nd2 += 2.0 / 3.0 * v.SpectralSds * N1 * 0.3;
    if (v.VerticalSeismicMode == 2) Nd2 += 0.3 * col.Get(C::AxialForce, 20);
    double lambda = 0.5;
    if (v.SeismicCodeIndex == 6 || v.SeismicCodeIndex == 8) lambda = col.Get(C::WallDirection) > 0 ? 0.35 : 0.40;
    double R = Nd1 / 0.6;
    if (v.AxialCheckOption > 0 && Nd2 / lambda > R) R = Nd2 / lambda;
    const float capacity = static_cast<float>(area * mat.ClassStrength / 1000);
    if (R > capacity && mat.SteelClass < 6 && wallRecord == 0) g.axial = 1;
    if (wallRecord > 0) {
        g.axial = 0;
        g.joint = 0;
        if (wallDirections == 0) g.shear = 0;
    }
    // 8: the reinforcement ratio and the critical height of a wall (a
    // record corrected here is written by the walk).
    if (kind == 1 && v.RetrofitProject == 0) {
        const double sizeX = e.SizeX, sizeY = e.SizeY;
        const double shortSide = std::min(sizeX, sizeY), longSide = sizeX <= sizeY ? sizeY : sizeX;
        const std::int32_t criticalFlag = col.Get(C::CriticalHeightMark);
        double rhoW = 0;
        if (wallDirections > 0) {
            double z = std::max({v.WallZoneMinimum, shortSide * v.WallZoneThicknessFactor, longSide * v.WallZoneLengthFactor});
            if (criticalFlag != 0)
                z = std::max({z, shortSide * v.WallZoneThicknessFactorHcr, longSide * v.WallZoneLengthFactorHcr});
            if (z > 0 && shortSide > 0) rhoW = BarArea(rec.Get(S::MainBarCount), rec.Get(S::MainBarDiameter)) / z / shortSide;
        } else if (v.TieSpacingCheck == 1 && wallRecord == 0) {
            if (!(shortSide / 2 >= rec.Get(S::TieSpacing) && shortSide / 3 >= rec.Get(S::TieSpacingConfined))) {
                g.sec = 1;
                status = 1;
            }
        }
        const double rho = area > 0 ? (2 * BarOrMeshArea(rec.Get(S::MainBarCount), rec.Get(S::MainBarDiameter)) +
                                       2 * BarOrMeshArea(rec.Get(S::WebBarCount), rec.Get(S::WebBarCode))) /
                                          area
                                    : 0;
        const bool byZone = wallDirections > 0 && model::WallsJudgedByEndZoneRatio(v.ColumnOptionBits);
        const double r = byZone ? rhoW : rho;
        if (r > v.MaxReinforcementRatio) {
            if (apart) return false;
            const double h = (storey >= 0 && storey <= 99 ? m.StoreyTable[storey].Level : 0.0f) - v.SeismicBaseLevel;
            const bool mayRaise = byZone && criticalFlag == 0;
            model::WallCriticalHeightRecord hcr;
            // A record past the end of a short file reads as zeros.
            const bool hcrOpen = position >= 1 && rt::Files.IsOpen(model::WallCriticalHeightFileNo);
            if (hcrOpen) rt::Get(model::WallCriticalHeightFileNo, position, hcr);
            if (mayRaise && v.CriticalHeightFileOpen == 1 && hcrOpen &&
                h >= hcr.Get(model::WallCriticalHeightRecord::CriticalHeight)) {
                hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, static_cast<float>(h));
                rt::Put(model::WallCriticalHeightFileNo, position, hcr);
            } else {
                g.sec = 1;
                status = 1;
                rec.Set(S::CaseConcreteValueX(2), L);
                rec.Set(S::CaseConcreteValueY(2), L);
            }
            rt::Put(model::VerticalRebarFileNo, i, rec);
        } else if ((rec.Get(S::CaseConcreteValueX(2)) > fcd || rec.Get(S::CaseConcreteValueY(2)) > fcd) &&
                   !model::WallsJudgedByEndZoneRatio(v.ColumnOptionBits) && rhoW > v.MaxReinforcementRatio) {
            if (apart) return false;
            rec.Set(S::CaseConcreteValueX(2), static_cast<float>(fcd));
            rec.Set(S::CaseConcreteValueY(2), static_cast<float>(fcd));
            rt::Put(model::VerticalRebarFileNo, i, rec);
        }
    }
    // 9: the confinement of the column's end zones.
    if (model::RectangularConfinementRules(v.ConfinementOption) && kind == 1 && v.RetrofitProject == 0 && wallDirections == 0) {
        const double c = std::max(v.ConcreteCover - 1.5, 1.0);
        const std::int32_t legs = rec.Get(S::TieLegCode);
        std::int32_t lx = legs, ly = legs;
        if (rec.Get(S::TiePattern) != 3) {
            lx = legs / 10;
            ly = legs % 10;
            if (rec.Get(S::LayoutSide) == 2 || e.SizeX < e.SizeY) std::swap(lx, ly);
        }
        const double d = rec.Get(S::TieDiameter);
        const double nx = 2.0 * lx + rec.Get(S::ExtraLegsX) + 2, ny = 2.0 * ly + rec.Get(S::ExtraLegsY) + 2;
        const double Ax = nx * 0.00785 * d * d, Ay = ny * 0.00785 * d * d;
        const double s = rec.Get(S::TieSpacingConfined), ratio = col.Get(C::TieAreaDemand);
        const double Qx = (e.SizeY - 2 * c) * s * ratio, Qy = (e.SizeX - 2 * c) * s * ratio;
        if (Qx > Ax || Qy > Ay) g.shear = 1;
    }
    // 10: buckling.
    const bool bucklingHeld = apart ? ApartRecords::Holds(apart->bucklingLength, i, 150) : FileHolds(model::BucklingFileNo, i, 150);
    if (v.BucklingRecordsPresent != 0 && bucklingHeld) {
        model::StoreyBucklingRecord pde;
        if (apart)
            pde = (*apart->buckling)[static_cast<std::size_t>(i)];
        else
            rt::Get(model::BucklingFileNo, i, pde);
        if ((pde.Get(model::StoreyBucklingRecord::FlagsX) & 1) != 0 || (pde.Get(model::StoreyBucklingRecord::FlagsY) & 1) != 0)
            g.sec = 1;
    } else if (v.BucklingRecordsPresent == 0 && (rec.Get(S::BetaX) >= 10 || rec.Get(S::BetaY) >= 10)) {
        g.sec = 1;
    }
    // 11: the ninth flag.
    if (v.ConfinementOption > 0 && (f & 256) != 0) g.ninth = 1;
    // 12: a wall of steel is not judged here.
    const bool wallHeld = apart ? ApartRecords::Holds(apart->panelLength, wallRecord, model::VerticalMemberRecordLength)
                                : FileHolds(model::PanelFileNo, wallRecord, model::VerticalMemberRecordLength);
    if (wallRecord > 0 && wallHeld) {
        C swl;
        if (apart)
            swl = (*apart->panels)[static_cast<std::size_t>(wallRecord)];
        else
            rt::Get(model::PanelFileNo, wallRecord, swl);
        const std::int32_t beam = swl.Get(C::PanelLink);
        using Beams = decltype(m.BeamTable);
        // The material class of the panel's beam row (row 0 the project's own E1).
        const std::int32_t material = Beams::InRange(beam) ? m.BeamTable[beam].MaterialNumber : -1;
        if (material >= 0 && material <= 10 && Materials.MaterialTable[material].SteelClass == 6) g = ColumnFlags{};
    }
    // 13: the entry and the status.
    out.Insufficient = g.Sum() >= 1;
    if (out.Insufficient) {
        out.Flags = static_cast<std::int16_t>(g.sec + 2 * g.axial + 4 * g.joint + 8 * g.shear + 32 * g.punch +
                                              64 * g.transfer + 128 * g.strong + 256 * g.ninth);
        status = static_cast<std::int16_t>(2 * g.joint + g.punch + 4 * g.strong + 8 * g.shear + 16 * g.sec +
                                           32 * g.axial + 64 * g.transfer + 128 * g.shear + 256 * g.ninth);
    }
    out.Status = status;
    out.Material = mat;
    out.Judged = true;
    return true;
}

// Columns judged apart in runs of this many.
constexpr std::int32_t ColumnRun = 64;

}  // namespace

ColumnPass::ColumnPass(const MemberCheckValues& v, bool sideBySide) : v_(v) {
    const model::ProjectModel& m = Model;
    open_ = rt::Files.IsOpen(model::ColumnFileNo) && rt::Files.IsOpen(model::VerticalRebarFileNo);
    if (!open_) return;
    // Read in place: the pass writes a column's design record only after
    // taking its copy, and writes no record it reads later.
    columns_.emplace(model::ColumnFileNo, m.ColumnTotal);
    rebars_.emplace(model::VerticalRebarFileNo, m.ColumnTotal);
    found_.assign(static_cast<std::size_t>(m.ColumnTotal > 0 ? m.ColumnTotal : 0) + 1, ColumnFinding{});
    apart_ = sideBySide && m.ColumnTotal > 0;
    if (!apart_) return;
    const auto lengthOf = [](int file) { return rt::Files.IsOpen(file) ? rt::LOF(file) : -1LL; };
    panelLength_ = lengthOf(model::PanelFileNo);
    bucklingLength_ = lengthOf(model::BucklingFileNo);
    if (panelLength_ >= model::VerticalMemberRecordLength)
        panels_.emplace(model::PanelFileNo, static_cast<std::int32_t>(panelLength_ / model::VerticalMemberRecordLength));
    if (v.BucklingRecordsPresent != 0 && bucklingLength_ >= 150)
        buckling_.emplace(model::BucklingFileNo, static_cast<std::int32_t>(std::min<long long>(bucklingLength_ / 150, m.ColumnTotal)));
    // The values each material number gives once set, as the walk finds
    // them (none where setting it fails); the material state is left as it was.
    const common::MaterialState kept = Materials;
    for (std::size_t mi = 0; mi < materials_.size(); ++mi) {
        try {
            common::SetElementMaterial(static_cast<double>(mi));
            materials_[mi] = CurrentColumnMaterial();
        } catch (...) {
            materials_[mi].reset();
        }
    }
    Materials = kept;
}

std::size_t ColumnPass::Runs() const {
    return apart_ ? static_cast<std::size_t>((Model.ColumnTotal + ColumnRun - 1) / ColumnRun) : 0;
}

void ColumnPass::JudgeRun(std::size_t run) {
    const model::ProjectModel& m = Model;
    const ApartRecords held{panelLength_, bucklingLength_, panels_ ? &*panels_ : nullptr, buckling_ ? &*buckling_ : nullptr};
    const std::int32_t first = static_cast<std::int32_t>(run) * ColumnRun + 1;
    const std::int32_t last = std::min(m.ColumnTotal, first + ColumnRun - 1);
    for (std::int32_t i = first; i <= last; ++i) {
        ColumnFinding& r = found_[static_cast<std::size_t>(i)];
        const std::size_t material = static_cast<std::size_t>(m.ColumnTable[i].MaterialNumber);
        if (material >= materials_.size() || !materials_[material]) continue;
        try {
            std::int16_t status = 0;
            if (!JudgeColumn(v_, i, (*columns_)[static_cast<std::size_t>(i)], (*rebars_)[static_cast<std::size_t>(i)], 0,
                             *materials_[material], &held, status, r))
                r = ColumnFinding{};
        } catch (...) {
            r = ColumnFinding{};
        }
    }
}

void ColumnPass::Walk() {
    model::ProjectModel& m = Model;
    BuildingChecks.ColumnsJudgedApart = 0;
    if (!open_) return;
    // Findings made apart count only where the files they read stand as they were.
    if (apart_ && (rt::Files.IsOpen(model::PanelFileNo) ? rt::LOF(model::PanelFileNo) : -1LL) != panelLength_)
        std::fill(found_.begin(), found_.end(), ColumnFinding{});
    if (apart_ && (rt::Files.IsOpen(model::BucklingFileNo) ? rt::LOF(model::BucklingFileNo) : -1LL) != bucklingLength_)
        std::fill(found_.begin(), found_.end(), ColumnFinding{});
    for (std::int32_t i = 1; i <= m.ColumnTotal; ++i) {
        model::ColumnEntry& e = m.ColumnTable[i];
        ColumnFinding& r = found_[static_cast<std::size_t>(i)];
        const C& col = (*columns_)[static_cast<std::size_t>(i)];
        const S& rec = (*rebars_)[static_cast<std::size_t>(i)];
        // 2: the existing bars.
        std::int32_t existingShort = 0;
        if (e.MaterialNumber > 0 && v_.ExistingBarMode == 1) existingShort = ExistingBarsShort(i, rec, v_);
        // 3: the material.
        common::SetElementMaterial(e.MaterialNumber);
        const ColumnMaterialValues mat = CurrentColumnMaterial();
        std::int16_t& status = BuildingChecks.ColumnStatus[i];
        if (r.Judged && !(r.Material == mat)) r = ColumnFinding{};
        if (r.Judged) {
            ++BuildingChecks.ColumnsJudgedApart;
            status = r.Status;
        } else {
            JudgeColumn(v_, i, col, rec, existingShort, mat, nullptr, status, r);
        }
        if (r.Insufficient) AddInsufficientEntry(e.Number + 3000000, r.Flags);
    }
}

void CheckColumnSections(const MemberCheckValues& v) {
    ColumnPass pass(v, false);
    pass.Walk();
}

}  // namespace virmon
