#include "virmon/checks/strong_column_run.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/member_record_holds.h"
#include "platform/gui/application.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "platform/rt/paths.h"
#include "virmon/checks/check_pass_times.h"
#include "virmon/checks/check_values.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/strong_column_ahead.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/commands/command_state.h"
#include "virmon/design/design_services.h"
#include "virmon/report/report_window.h"

namespace virmon {

CheckRunState CheckRuns;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using KR = model::BeamRebarRecord;

constexpr double DegreesPerRadian = 57.2957795130823;
constexpr std::int16_t StrongColumnFlag = 4;

// While the report window is loaded the runs let its events through once per
// member for its progress bar; the main window takes no command meanwhile.
class ProgressGuard {
public:
    ProgressGuard() : window_(OpenReportWindow()), busy_(Commands.Busy) {
        if (window_) {
            Commands.Busy = true;
            window_->PrgBar1.SetValue(0);
        }
    }
    ~ProgressGuard() { Commands.Busy = busy_; }
    // The bar is redrawn and the events run at most every 40 ms (and at the
    // last member): a redraw per member would cost more than the check.
    void Step(std::int32_t i, std::int32_t n) {
        if (!window_) return;
        const auto now = std::chrono::steady_clock::now();
        if (i < n && now - last_ < std::chrono::milliseconds(40)) return;
        last_ = now;
        window_->PrgBar1.SetValue(n > 0 ? static_cast<double>(i) / n : 0.0);
        gui::DoEvents();
    }

private:
    ReportWindow* window_;
    bool busy_;
    std::chrono::steady_clock::time_point last_{};
};

double& Sum(std::vector<double>& v, std::int32_t d) {
    if (d < 0 || static_cast<std::size_t>(d) >= v.size()) throw rt::VbError(9);
    return v[static_cast<std::size_t>(d)];
}

// The plan angle of a wall from the axis of its line member (radians).
double WallAngle(const VM& wall) {
    const std::int32_t link = wall.Get(VM::PanelLink);
    const std::int32_t a = model::Model.BeamTable[link].LineAxis;
    if (a <= 2000) return std::atan(common::Axes.XAxisTable[a - 1000].Coefficient1);
    return -std::atan(common::Axes.YAxisTable[a - 2000].Coefficient1);
}

double ColumnAngle(std::int32_t column) {
    const std::int32_t n = ColumnPositionOf(column);
    if (ColumnSectionKindOf(column) >= 2 || n < 1 || n > 10001) return 0;
    return model::Model.NodeTable[n].Angle / DegreesPerRadian;
}

void MemberShears(const VM& r, double angle, double& vx, double& vy) {
    PlanShears(r.Get(VM::ShearX, 9), r.Get(VM::ShearY, 9), r.Get(VM::ShearX, 11), r.Get(VM::ShearY, 11), angle, vx, vy);
}

// Raises a required capacity, never lowers it; true when raised (the
// record's bytes then differ from those read).
bool Raise(VM& r, model::R32 field, double value) {
    if (!(static_cast<float>(value) > r.Get(field))) return false;
    r.Set(field, static_cast<float>(value));
    return true;
}

void Passes() {
    StrongColumnSums& sums = CheckRuns.Sums;
    const std::int32_t columns = model::Model.ColumnTotal;
    ProgressGuard progress;
    KeptJointIndex index;

    // Walls always carry their shear.
    VM rec;
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        rt::Get(model::PanelFileNo, w, rec);
        double vx = 0, vy = 0;
        MemberShears(rec, WallAngle(rec), vx, vy);
        const std::int32_t d = rec.Get(VM::DiaphragmRow);
        Sum(sums.Vkx, d) += vx;
        Sum(sums.Vsx, d) += vx;
        Sum(sums.Vky, d) += vy;
        Sum(sums.Vsy, d) += vy;
    }
    VM read;
    VR smx;
    VM above;
    KR kmx;
    // The required moments cleared: the record with them cleared differs
    // from the one read where either's bytes are not all zero (a 0.0f's).
    const auto zeroBytes = [](const VM& r, model::R32 field) {
        const std::uint8_t* p = r.data() + field.offset;
        return std::all_of(p, p + sizeof(float), [](std::uint8_t b) { return b == 0; });
    };
    // The top joints the beams ahead are gathered at, as the walk's start
    // reads them (the clearing leaves them). Each record is read before it
    // is written, in place where the file is held.
    std::vector<std::int32_t> topJoints(static_cast<std::size_t>(std::max<std::int32_t>(columns, 0)) + 1, 0);
    std::span<const std::uint8_t> held = rt::HeldRecordBytes(model::ColumnFileNo, VM::Size);
    for (std::int32_t i = 1; i <= columns; ++i) {
        const VM* r = rt::HeldRecordAt<VM>(held, i);
        const bool inPlace = r != nullptr;
        if (!inPlace) {
            rt::Get(model::ColumnFileNo, i, read);
            r = &read;
        }
        topJoints[static_cast<std::size_t>(i)] = r->Get(VM::TopJoint);
        if (zeroBytes(*r, VM::RequiredStrongColumnMomentX) && zeroBytes(*r, VM::RequiredStrongColumnMomentY)) continue;
        rec = *r;
        rec.Set(VM::RequiredStrongColumnMomentX, 0.0f);
        rec.Set(VM::RequiredStrongColumnMomentY, 0.0f);
        rt::Put(model::ColumnFileNo, i, rec);
        // A record written past the held copy's end moves the copy; one
        // written within it is written in place.
        if (!inPlace) held = rt::HeldRecordBytes(model::ColumnFileNo, VM::Size);
    }
    // The beams of the joints read the beam records, which the walk does
    // not write, and the beams' bars, whose strong-column flags alone it
    // writes: worked out ahead meanwhile, each taken at its joint's turn
    // when its bars are still those read.
    StrongJointsAhead beamsAhead(columns, std::move(topJoints));
    // A member's capacities read its own records, which only the joint
    // below it (asking for it as the member above) and its own joint write,
    // each after asking: worked out now, they are those of the joints' turns.
    if (CheckRuns.CapacitiesSideBySide) KeepColumnCapacities(0);
    // Their preparation wrote no record: the beams' bars are those copied.
    beamsAhead.WalkBegins();

    for (std::int32_t i = 1; i <= columns; ++i) {
        progress.Step(i, columns);
        common::SetElementMaterial(model::Model.ColumnTable[i].MaterialNumber);
        JointData.JointTableColumn = 0;
        StrongColumnJoint j;
        j.BeamCount = 0;
        j.Names = false;
        StrongColumnJointCheck(i, 0, j);
        if (!j.Complete) continue;
        const std::int32_t fail = StrongColumnFailBits(j);
        CheckRuns.StrongColumnFail[i] = fail;

        // Each record is written back when it differs from the one read (the
        // file then holds the same bytes as after an unconditional write):
        // when a field set below changed.
        rt::Get(model::ColumnFileNo, i, rec);
        rt::Get(model::VerticalRebarFileNo, i, smx);
        double vx = 0, vy = 0;
        MemberShears(rec, ColumnAngle(i), vx, vy);
        const std::int32_t d = rec.Get(VM::DiaphragmRow);
        Sum(sums.Vkx, d) += vx;
        Sum(sums.Vky, d) += vy;
        if ((fail & 1) == 0) Sum(sums.Vsx, d) += vx;
        if ((fail & 2) == 0) Sum(sums.Vsy, d) += vy;

        const std::int16_t readFlags = smx.Get(VR::CheckFlags);
        std::int16_t flags = static_cast<std::int16_t>(readFlags & ~StrongColumnFlag);
        if (fail > 0) flags = static_cast<std::int16_t>(flags | StrongColumnFlag);
        smx.Set(VR::CheckFlags, flags);

        const std::int32_t up = rec.Get(VM::MemberAbove);
        if (up >= 1) rt::Get(model::ColumnFileNo, up, above);
        bool raised = false, raisedAbove = false;
        auto require = [&](int plus, int minus, model::R32 field) {
            const double M = std::max(1.2 * std::fabs(j.Beams[plus]), 1.2 * std::fabs(j.Beams[minus]));
            const double S = j.Below[plus] + j.Above[plus];
            const double r = S != 0 ? M / S : 1.0;
            raised = Raise(rec, field, j.Below[plus] * r) || raised;
            if (up >= 1) raisedAbove = Raise(above, field, j.Above[plus] * r) || raisedAbove;
        };
        if ((fail & 1) != 0) require(0, 1, VM::RequiredStrongColumnMomentX);
        if ((fail & 2) != 0) require(2, 3, VM::RequiredStrongColumnMomentY);
        if (raised) rt::Put(model::ColumnFileNo, i, rec);
        if (flags != readFlags) rt::Put(model::VerticalRebarFileNo, i, smx);
        if (raisedAbove) rt::Put(model::ColumnFileNo, up, above);

        for (std::int32_t k = 1; k <= static_cast<std::int32_t>(j.BeamCount); ++k) {
            const std::int32_t b = JointData.JointBeams[k];
            // The record as ReadJointBeamRebar gives it, copied only when
            // its flag changes.
            const KR* read = KeptJointBeamRebar(b);
            if (!read) {
                rt::Get(model::BeamRebarFileNo, b, kmx);
                read = &kmx;
            }
            const model::I8 field = JointData.JointBeamEnd[k] == 1 ? KR::RedistributionFlagsLeft : KR::RedistributionFlagsRight;
            const std::uint8_t readFlags = read->Get(field);
            std::uint8_t v = readFlags;
            const std::int32_t dir = JointData.JointBeamDir[k];
            if ((dir == 1 && (fail & 1) != 0) || (dir == 2 && (fail & 2) != 0)) v = static_cast<std::uint8_t>(v | 4);
            else v = static_cast<std::uint8_t>(v & ~4);
            if (v == readFlags) continue;
            if (read != &kmx) kmx = *read;
            kmx.Set(field, v);
            WriteJointBeamRebar(b, kmx);
        }
    }
}

void Evaluate() {
    StrongColumnSums& s = CheckRuns.Sums;
    const auto& seismic = model::SeismicResults;
    // Storeys up to the lower of the two basement levels are left out.
    const double basement = model::LowerBasementLevel();
    CheckRuns.StrongColumnResult = StrongColumnAllPass;
    for (std::int32_t d = 1; d <= s.DiaphragmCount; ++d) {
        const std::size_t i = static_cast<std::size_t>(d);
        if (s.Vsx[i] == 0) s.Vsx[i] = 1;
        if (s.Vsy[i] == 0) s.Vsy[i] = 1;
        if (!(StoreyLevelOf(seismic.DiaphragmStorey[d]) > basement && s.Vkx[i] > 0 && s.Vky[i] > 0)) continue;
        const double ax = s.Vsx[i] / s.Vkx[i], ay = s.Vsy[i] / s.Vky[i];
        if ((ax < 0.999 || ay < 0.999) && CheckRuns.StrongColumnResult == StrongColumnAllPass)
            CheckRuns.StrongColumnResult = StrongColumnStoreysHold;
        if (ax < 0.70 || ay < 0.70) CheckRuns.StrongColumnResult = StrongColumnStoreyFails;
    }
}

}  // namespace

void StrongColumnSums::Reset(std::int32_t count) {
    DiaphragmCount = count < 0 ? 0 : count;
    const std::size_t n = static_cast<std::size_t>(DiaphragmCount) + 1;
    Vsx.assign(n, 0);
    Vkx.assign(n, 0);
    Vsy.assign(n, 0);
    Vky.assign(n, 0);
}

void PlanShears(double v498, double v586, double v506, double v594, double angle, double& vx, double& vy) {
    vx = v498 * std::cos(angle) + v586 * std::sin(angle);
    vy = -v506 * std::sin(angle) + v594 * std::cos(angle);
}

std::int32_t StrongColumnFailBits(const StrongColumnJoint& j) {
    std::int32_t fail = 0;
    if (j.CodeX == 0 && (1.2 * std::fabs(j.Beams[0]) > j.Below[0] + j.Above[0] ||
                         1.2 * std::fabs(j.Beams[1]) > j.Below[1] + j.Above[1]))
        fail |= 1;
    if (j.CodeY == 0 && (1.2 * std::fabs(j.Beams[2]) > j.Below[2] + j.Above[2] ||
                         1.2 * std::fabs(j.Beams[3]) > j.Below[3] + j.Above[3]))
        fail |= 2;
    return fail;
}

void RunStrongColumnCheck() {
    const CheckPassTimer timer(CheckTimes.StrongColumn);
    ++CheckRuns.StrongColumnRuns;
    CheckRuns.Sums.Reset(std::min<std::int32_t>(model::SeismicResults.DiaphragmCount, 1111));
    CheckRuns.StrongColumnFail = decltype(CheckRuns.StrongColumnFail){};
    try {
        // The beams and columns of a joint are read for each of its faces.
        const rt::HeldReads held = model::HoldMemberRecordFiles();
        Passes();
    } catch (const rt::VbError&) {
        // A broken run ends its passes silently; the verdict is that of the
        // sums gathered up to then.
    }
    Evaluate();
}

void StrongColumnStoreyRatios(bool writeBack) {
    StrongColumnSums& s = CheckRuns.Sums;
    const std::int32_t columns = model::Model.ColumnTotal;
    const std::int32_t top = BuildingTopStorey();
    ProgressGuard progress;
    rt::HeldReads held = model::HoldMemberRecordFiles(rt::HeldWrites::Yes);
    VM rec;
    VR smx;
    auto ratio = [&](std::vector<double>& vk, std::vector<double>& vs, std::int32_t d, double& f, bool second) {
        if (d < 0 || static_cast<std::size_t>(d) >= vs.size()) return;
        const std::size_t i = static_cast<std::size_t>(d);
        if (!second) {
            f = vs[i] != 0 ? vk[i] / vs[i] : 1.0;
            return;
        }
        if (vs[i] == 0) vs[i] = 1.0;
        const float r = static_cast<float>(vk[i] / vs[i]);
        if (r > f) f = r;
    };
    for (std::int32_t i = 1; i <= columns; ++i) {
        progress.Step(i, columns);
        rt::Get(model::ColumnFileNo, i, rec);
        rt::Get(model::VerticalRebarFileNo, i, smx);
        const std::int32_t d = rec.Get(VM::DiaphragmRow), k = ColumnStoreyOf(i);
        const double fxOld = rec.Get(VM::StrongColumnCheck1), fyOld = rec.Get(VM::StrongColumnCheck2);
        double fx = fxOld, fy = fyOld;
        if (DesignRuns.ColumnRedesignMark.InRange(i)) DesignRuns.ColumnRedesignMark[i] = 0;
        if (CheckRuns.StrongColumnFail[i] == 0 && k < top) {
            ratio(s.Vkx, s.Vsx, d, fx, false);
            ratio(s.Vky, s.Vsy, d, fy, false);
            const std::int32_t t = rec.Get(VM::SecondDiaphragmRow);
            if (t >= 1) {
                ratio(s.Vkx, s.Vsx, t, fx, true);
                ratio(s.Vky, s.Vsy, t, fy, true);
            }
        }
        if (fx < 1.0) fx = 1.0;
        if (fy < 1.0) fy = 1.0;
        smx.Set(VR::CheckFlags, static_cast<std::int16_t>(smx.Get(VR::CheckFlags) & ~StrongColumnFlag));
        rec.Set(VM::StrongColumnCheck1, static_cast<float>(fx));
        rec.Set(VM::StrongColumnCheck2, static_cast<float>(fy));
        rt::Put(model::ColumnFileNo, i, rec);
        rt::Put(model::VerticalRebarFileNo, i, smx);
        const bool changed = std::fabs(fxOld - static_cast<float>(fx)) > 0.001 ||
                             std::fabs(fyOld - static_cast<float>(fy)) > 0.001 || ColumnSectionKindOf(i) == 3;
        if (changed && DesignRuns.ColumnRedesignMark.InRange(i)) DesignRuns.ColumnRedesignMark[i] = 1;
    }
    if (writeBack) held.Commit();
    CheckRuns.StoreyShearConditionMet = 1;
}

namespace {

// The file open on `number` holds `records` records on the disk.
bool HoldsRecordsOnDisk(int number, std::int32_t records) {
    if (!rt::Files.IsOpen(number)) return false;
    std::error_code e;
    const auto size = std::filesystem::file_size(rt::ToOsPath(rt::Files.Path(number)), e);
    return !e && size >= static_cast<std::uintmax_t>(std::max<std::int32_t>(records, 0)) *
                             static_cast<std::uintmax_t>(rt::Files.RecordLength(number));
}

}  // namespace

bool RunStartStrongColumnCheck() {
    // The check, its storey factors (every column's records) and the columns'
    // second design write the same records: their writes stay in the held
    // copies, which serve every read meanwhile, and each file is written back
    // once, at the second design's end (which tells of a failure as it did)
    // or here. So only where the check and the factors write records that
    // are on the disk already: writing them over needs no room, so that
    // no failure they would have met is left for a later write to meet.
    const std::int32_t columns = model::Model.ColumnTotal;
    const bool heldWrites = CheckRuns.StartWritesHeld && DesignRuns.HoldRecordFiles &&
                            HoldsRecordsOnDisk(model::ColumnFileNo, columns) &&
                            HoldsRecordsOnDisk(model::VerticalRebarFileNo, columns) &&
                            HoldsRecordsOnDisk(model::BeamRebarFileNo, model::Model.BeamTotal);
    rt::HeldReads writes = heldWrites ? model::HoldMemberRecordFiles(rt::HeldWrites::Yes) : rt::HeldReads({});
    RunStrongColumnCheck();
    if (heldWrites && CheckRuns.StrongColumnResult <= 0) {
        // A record of the check that cannot be written fails the check.
        try {
            writes.Commit();
        } catch (const rt::VbError&) {
            CheckRuns.StrongColumnResult = StrongColumnRunError;
        }
    }
    if (CheckRuns.StrongColumnResult <= 0) return false;
    StrongColumnStoreyRatios(!heldWrites);
    model::ResultFiles.StrongColumnFailed = 1;
    if (CheckRuns.StrongColumnResult == 1) {
        DesignRuns.RedesignMask = 4;
        DesignBuilding(1);
    } else {
        writes.Commit();
    }
    return true;
}

void StoreyColumnSums(std::int32_t&) {
    auto& T = CheckRuns.StoreyShearTable;
    const auto& seismic = model::SeismicResults;
    const std::int32_t rows = std::min<std::int32_t>(seismic.DiaphragmCount, 1111);
    for (std::int32_t d = 0; d <= rows; ++d) T[d][1] = T[d][2] = 0;
    VM rec;
    auto add = [&](const VM& r, double angle, const std::string& label) {
        const double c = std::cos(angle), s = std::sin(angle);
        const double vx = ((r.Get(VM::ShearY, 9) * s + r.Get(VM::ShearX, 9) * c) +
                           (r.Get(VM::ShearY, 10) * s + r.Get(VM::ShearX, 10) * c)) / 2;
        const double vy = ((-r.Get(VM::ShearX, 11) * s + r.Get(VM::ShearY, 11) * c) +
                           (-r.Get(VM::ShearX, 12) * s + r.Get(VM::ShearY, 12) * c)) / 2;
        const std::int32_t d = r.Get(VM::DiaphragmRow);
        if (d < 0 || d > 1111) {
            WriteCheckError(label + common::LangText(" : diyafram numarasi tablo disinda, kat kesmesine katilmadi",
                                                     " : diaphragm number outside the table, left out of the storey shears"));
            return;
        }
        T[d][1] += static_cast<float>(vx);
        T[d][2] += static_cast<float>(vy);
    };
    for (std::int32_t i = 1; i <= model::Model.ColumnTotal; ++i) {
        rt::Get(model::ColumnFileNo, i, rec);
        add(rec, ColumnAngle(i), ColumnLabel(i));
    }
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        rt::Get(model::PanelFileNo, w, rec);
        add(rec, WallAngle(rec), BeamLabel(rec.Get(VM::PanelLink)));
    }
    T[0][0] = 1;
    bool negative = false;
    for (std::int32_t d = 1; d <= rows; ++d)
        if (T[d][1] < 0 || T[d][2] < 0) negative = true;
    if (!negative) return;

    // The storey forces passed down to the linked diaphragms by weight.
    T = decltype(CheckRuns.StoreyShearTable){};
    for (std::int32_t d = 1; d <= rows; ++d) {
        T[d][1] = static_cast<float>(seismic.DesignForceX[d]);
        T[d][2] = static_cast<float>(seismic.DesignForceY[d]);
    }
    // A diaphragm's weight is the first value of its seismic row.
    auto weight = [&](std::int32_t e) { return seismic.WeightG[e]; };
    // The diaphragms that name each one as the one above them, in order.
    std::vector<std::vector<std::int32_t>> below(static_cast<std::size_t>(rows) + 1);
    for (std::int32_t j = 1; j <= rows; ++j) {
        const std::int32_t up = seismic.DiaphragmLinkB[j];
        if (up > j && up <= rows) below[static_cast<std::size_t>(up)].push_back(j);
    }
    for (std::int32_t d = rows; d >= 2; --d) {
        std::int32_t receivers[20];
        std::int32_t count = 0;
        bool overflow = false;
        auto take = [&](std::int32_t e) {
            if (count == 20) overflow = true;
            else receivers[count++] = e;
        };
        const std::int32_t a = seismic.DiaphragmLinkA[d];
        if (a >= 1) take(a);
        for (std::int32_t j : below[static_cast<std::size_t>(d)])
            if (j != a) take(j);
        if (overflow) {
            WriteCheckError(common::LangText("Diyafram ", "Diaphragm ") + std::to_string(d) +
                            common::LangText(" : 20 den fazla alt diyafram, kesmesi dagitilmadi",
                                             " : more than 20 receiving diaphragms, its shear not passed on"));
            continue;
        }
        double W = 0;
        for (std::int32_t r = 0; r < count; ++r) W += weight(receivers[r]);
        if (W <= 0) continue;
        for (std::int32_t r = 0; r < count; ++r) {
            const std::int32_t e = receivers[r];
            T[e][1] += static_cast<float>(T[d][1] * weight(e) / W);
            T[e][2] += static_cast<float>(T[d][2] * weight(e) / W);
        }
    }
    T[0][0] = 1;
}

}  // namespace virmon
