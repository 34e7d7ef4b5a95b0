#include "virmon/memberservices/beam_rebar_limits.h"

#include <utility>

#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/geometry/model_fields.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_edit/bar_area.h"
#include "engineering/capacity/span_support_steel.h"

namespace virmon {

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;

double Area(const K& r, model::BeamBarGroup g) { return BarArea(r.Get(g.Count), r.Get(g.Diameter)); }

bool InBeamTable(std::int32_t j) {
    return j >= 1 && j <= model::Model.BeamTotal && model::Model.BeamTable.InRange(j);
}

// Areas (cm²) laid at the five places.
struct PlaceAreas {
    double span = 0, leftTop = 0, rightTop = 0, leftBottom = 0, rightBottom = 0;
};

// Where the check finds the records: the files, or the records a pass
// holds. A check made apart (side by side with others) touches no shared
// work buffer and notes whether the check on its own would have left the
// beam's record there.
struct RecordSource {
    const HeldBeamRecords* held = nullptr;
    bool* bufferTaken = nullptr;  // a check made apart
    bool Holds(std::int32_t j) const {
        const std::int32_t at = j - held->firstEntry;
        return at >= 0 && static_cast<std::size_t>(at) < held->beams.size() &&
               static_cast<std::size_t>(at) < held->rebars.size();
    }
    // The records of beam j: the held ones themselves, else read into `b` and `k`.
    std::pair<const B*, const K*> Read(std::int32_t j, B& b, K& k) const {
        if (held) {
            const auto at = static_cast<std::size_t>(j - held->firstEntry);
            return {&held->beams[at], &held->rebars[at]};
        }
        rt::Get(model::BeamFileNo, j, b);
        rt::Get(model::BeamRebarFileNo, j, k);
        return {&b, &k};
    }
    engineering::BeamFaceSteps FaceSteps(std::int32_t n, std::int32_t beam, const B& nb, const B& own) const {
        if (bufferTaken) {
            *bufferTaken = true;
            return engineering::BeamFaceStepsOf(n, beam, nb, own);
        }
        return {engineering::BeamDepthOf(n, beam, nb, own), engineering::BeamPairJoint(n, beam, nb, own)};
    }
};

// The share of neighbour `n` at the support it has in common with `beam`.
// `atStart`: the support is the beam's start. Adds to `top` and `bottom`.
void AddNeighbourShare(const RecordSource& source, std::int32_t beam, const B& own, std::int32_t n, bool atStart,
                       double& top, double& bottom) {
    const auto& table = model::Model.BeamTable;
    if (n < 1 || n > model::Model.BeamCount || !table.InRange(n) || table[n].V15 != 0) return;
    if (source.held && !source.Holds(n)) return;
    B nbRead;
    K nkRead;
    const auto [nbp, nkp] = source.Read(n, nbRead, nkRead);
    const B& nb = *nbp;
    const K& nk = *nkp;
    // The end of the neighbour that meets the beam: its right end when its
    // end joint is the beam's joint at that support.
    const bool nearRight = atStart ? nb.Get(B::EndNode) == own.Get(B::StartNode)
                                   : !(nb.Get(B::StartNode) == own.Get(B::EndNode));
    const int bit = nearRight ? 2 : 1;
    const double b = table[beam].Width, bn = table[n].Width;
    const double r = 1.5 * b >= bn ? 1.0 : b / bn;
    const engineering::BeamFaceSteps steps = source.FaceSteps(n, beam, nb, own);
    if (steps.top < 10) {
        top += Area(nk, Bars::Bent) - Area(nk, Bars::SecondBent);
        if ((nk.Get(K::TopContinuation) & bit) != 0) top += Area(nk, Bars::Montage);
        const model::BeamBarGroup g = nearRight ? Bars::RightTop : Bars::LeftTop;
        top += BarArea(common::RoundUp(r * nk.Get(g.Count)), nk.Get(g.Diameter));
    }
    if (steps.bottom < 10) {
        if ((nk.Get(K::BottomContinuation) & bit) != 0) bottom += Area(nk, Bars::Straight);
        const model::BeamBarGroup g = nearRight ? Bars::RightBottom : Bars::LeftBottom;
        bottom += BarArea(common::RoundUp(r * nk.Get(g.Count)), nk.Get(g.Diameter));
    }
}

}  // namespace

namespace {

void CheckLimits(const RecordSource& source, std::int32_t beam, std::int32_t& problems, std::int32_t& overMax,
                 K& loaded) {
    problems = 0;
    overMax = 0;
    if (!InBeamTable(beam)) return;
    if (source.held ? !source.Holds(beam)
                    : !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::BeamRebarFileNo))
        return;
    B ownRead;
    const auto [ownp, kp] = source.Read(beam, ownRead, loaded);
    const B& own = *ownp;
    if (kp != &loaded) loaded = *kp;
    const K& k = loaded;

    // 1: the bars of the beam itself.
    const double bent = Area(k, Bars::Bent) + Area(k, Bars::SecondBent);
    PlaceAreas a;
    a.span = Area(k, Bars::Straight) + bent;
    a.leftTop = Area(k, Bars::Montage) + bent + Area(k, Bars::LeftTop);
    a.rightTop = Area(k, Bars::Montage) + bent + Area(k, Bars::RightTop);
    a.leftBottom = Area(k, Bars::Straight) + Area(k, Bars::LeftBottom);
    a.rightBottom = Area(k, Bars::Straight) + Area(k, Bars::RightBottom);

    // 2, 3: the neighbours' bars over the two supports.
    AddNeighbourShare(source, beam, own, own.Get(B::PreviousSpan), true, a.leftTop, a.leftBottom);
    AddNeighbourShare(source, beam, own, own.Get(B::NextSpan), false, a.rightTop, a.rightBottom);

    // 4: required and largest areas; the span takes the plain depth, each
    // support its depth with the haunch there.
    namespace f = model::sheetfields;
    const double b = f::BeamWidth(beam), h = f::BeamDepth(beam);
    const double cover = model::Options.Value[10][1];
    const double haunch = f::HaunchDepth(beam);
    const double dL = h + (f::HaunchStart(beam) > 0 ? haunch : 0);
    const double dR = h + (f::HaunchEnd(beam) > 0 ? haunch : 0);
    auto check = [&](double provided, model::R32 required, double depth, std::int32_t bit) {
        const double largest = 0.02 * b * (depth - cover);
        const bool over = provided > largest;
        if (static_cast<float>(0.995 * k.Get(required)) > static_cast<float>(provided) || over) problems |= bit;
        if (over) overMax |= bit;
    };
    check(a.span, K::AsSpan, h, LimitSpanBottom);
    check(a.leftTop, K::AsTopLeft, dL, LimitLeftTop);
    check(a.leftBottom, K::AsBottomLeft, dL, LimitLeftBottom);
    check(a.rightTop, K::AsTopRight, dR, LimitRightTop);
    check(a.rightBottom, K::AsBottomRight, dR, LimitRightBottom);

    // 5: a beam that passes everything loses the redesign's flag.
    const std::int16_t marks = loaded.Get(K::DesignWarnings);
    if (problems == 0 && overMax == 0 && (marks & 8) != 0)
        loaded.Set(K::DesignWarnings, static_cast<std::int16_t>(marks & ~8));
}

}  // namespace

void CheckBeamRebarLimits(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax, K& loaded) {
    CheckLimits(RecordSource{}, beam, problems, overMax, loaded);
}

void CheckBeamRebarLimits(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax, K& loaded,
                          const HeldBeamRecords& held) {
    CheckLimits(RecordSource{&held}, beam, problems, overMax, loaded);
}

void CheckBeamRebarLimitsApart(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax, K& loaded,
                               const HeldBeamRecords& held, bool& bufferTaken) {
    bufferTaken = false;
    CheckLimits(RecordSource{&held, &bufferTaken}, beam, problems, overMax, loaded);
}

void CheckBeamRebarLimits(std::int32_t beam, std::int32_t& problems, std::int32_t& overMax) {
    K loaded;
    CheckBeamRebarLimits(beam, problems, overMax, loaded);
}

}  // namespace virmon
