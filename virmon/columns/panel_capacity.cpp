#include "virmon/columns/panel_capacity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "engineering/design/anchor_rod_capacity.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/outline_clipping.h"
#include "engineering/walls/panel_moment_search.h"
#include "model/project/project_model.h"

namespace virmon {

// The bearing stress of the given class and the current steel, through the
// anchor rod computation the printed retrofit check shares.
void PanelRodForce(double diameter, double& force, double& length, std::int32_t concreteClass) {
    const int cls = std::clamp<int>(concreteClass, 0, 20);
    const double fc = 0.8 * common::Materials.ConcreteClassStrength[cls];
    const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
    const engineering::AnchorRodCapacity r = engineering::AnchorRodCapacityOf(diameter, fc, fy);
    force = r.Capacity;
    length = r.Length;
}

namespace {

using BarTerms = engineering::PanelBarTerm;

// What the search reads, fixed for one call.
struct MomentSearch {
    int code = 0;
    bool ultimate = false;
    double e0 = 0, r = 0, h = 0, fcd = 0, fyd = 0;
    const float* px = nullptr;
    const float* py = nullptr;
    std::size_t points = 0;
};

struct MomentAnswer {
    double moment = 0.1;
    bool stressesWritten = false;  // the bar stresses of the last step, when a step reached them
    std::vector<float> stresses;
};

// The neutral-axis search, leaving each bar's stress of its last step in the
// bar table.
double SearchMoment(const MomentSearch& in, const std::vector<BarTerms>& terms, double axial, bool& stressesWritten) {
    auto& section = engineering::MemberSection;
    engineering::PanelMomentSearchInputs search;
    search.Edge = in.e0, search.Sign = in.code == 1 || in.code == 3 ? 1 : -1, search.Reference = in.r, search.Depth = in.h;
    search.Fcd = in.fcd, search.Fyd = in.fyd, search.Ultimate = in.ultimate;
    stressesWritten = false;
    // The clip keeps the side of the cut towards the compression edge.
    return engineering::PanelMomentSearch(
        search, axial, terms,
        [&](double line, double& ac, double& c) { engineering::ClippedSectionArea(in.code, line, in.px, in.py, in.points, ac, c); },
        [&](std::size_t i, double sigma) {
            section.SectionBars[static_cast<int>(i) + 1].Stress = static_cast<float>(sigma);
            stressesWritten = true;
        });
}

// The bytes of an inputs' key that lead it: the code, the design method,
// the axial force and the section's scalars, and the outline's point count
// (see InputsOf).
constexpr std::size_t KeyHeadBytes = sizeof(int) + 1 + 6 * sizeof(double) + sizeof(std::uint64_t);

// Hashes a key by its head alone: the calls differ there nearly always (the
// axial force leads), and the whole key, a kilobyte and more with its
// outline and bars, is compared where the heads meet.
struct KeyHeadHash {
    std::size_t operator()(const std::string& key) const noexcept {
        return std::hash<std::string_view>{}(std::string_view(key.data(), std::min(key.size(), KeyHeadBytes)));
    }
};

// The answers kept on this thread while a PanelCapacitiesKept lives, by
// their inputs' bytes.
struct KeptCapacities {
    std::int32_t depth = 0;
    std::int64_t taken = 0;
    std::unordered_map<std::string, MomentAnswer, KeyHeadHash> answers;
    std::string key;  // the inputs of the call in hand
};
thread_local KeptCapacities Kept;

// Beyond this many answers a run searches without keeping more.
constexpr std::size_t MostKeptAnswers = 16384;

// The inputs' bytes into `key` (its storage reused from call to call).
void InputsOf(const MomentSearch& in, const std::vector<BarTerms>& terms, double axial, std::string& key) {
    static_assert(sizeof(BarTerms) == 2 * sizeof(double), "bar terms without padding");
    const std::uint8_t ultimate = in.ultimate ? 1 : 0;
    const std::uint64_t points = in.points, bars = terms.size();
    const double values[] = {axial, in.e0, in.r, in.h, in.fcd, in.fyd};
    static_assert(KeyHeadBytes == sizeof in.code + sizeof ultimate + sizeof values + sizeof points, "the key's head");
    const std::size_t outline = sizeof(float) * in.points, barBytes = sizeof(BarTerms) * terms.size();
    key.resize(sizeof in.code + sizeof ultimate + sizeof values + 2 * sizeof points + 2 * outline + barBytes);
    char* to = key.data();
    const auto put = [&](const void* from, std::size_t n) {
        if (n > 0) std::memcpy(to, from, n);
        to += n;
    };
    put(&in.code, sizeof in.code);
    put(&ultimate, sizeof ultimate);
    put(values, sizeof values);
    put(&points, sizeof points);
    put(in.px, outline);
    put(in.py, outline);
    put(&bars, sizeof bars);
    put(terms.data(), barBytes);
}

}  // namespace

PanelCapacitiesKept::PanelCapacitiesKept() {
    if (Kept.depth++ == 0) Kept.taken = 0;
}

PanelCapacitiesKept::~PanelCapacitiesKept() {
    if (--Kept.depth == 0) Kept.answers.clear();
}

std::int64_t PanelCapacitiesKept::Taken() { return Kept.taken; }

double PanelMomentCapacity(double axial, int direction, double refX, double refY) {
    const common::WorkPolygonState& w = common::WorkPolygon;
    const bool ultimate = common::Materials.DesignMethod == 1;
    double fcd = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    double fyd = common::SteelStrength(common::Materials.CurrentSteelClass);
    if (direction > 0) {
        const float mf = common::MaterialFactor(3);
        if (mf != 0) fcd /= mf;
        if (ultimate && common::Materials.CurrentSteelFactor != 0) fyd /= common::Materials.CurrentSteelFactor;
    }
    const int code = std::abs(direction);
    if (code < 1 || code > 4) return 0.1;
    const bool alongX = code <= 2;
    MomentSearch in;
    in.code = code;
    in.ultimate = ultimate;
    in.fcd = fcd;
    in.fyd = fyd;
    in.e0 = code == 1 ? w.PolygonMaxX : code == 2 ? w.PolygonMinX : code == 3 ? w.PolygonMaxY : w.PolygonMinY;
    in.r = alongX ? refX : refY;
    in.h = alongX ? w.PolygonMaxX - w.PolygonMinX : w.PolygonMaxY - w.PolygonMinY;
    const double s = code == 1 || code == 3 ? 1 : -1;
    auto& section = engineering::MemberSection;
    // The search cuts the same outline at every step: the cut's area and
    // centroid are summed from the work polygon in place.
    if (w.WorkPolygonCount < 3) return 0.1;
    in.px = &w.WorkPolygonX[1];
    in.py = &w.WorkPolygonY[1];
    in.points = static_cast<std::size_t>(w.WorkPolygonCount);
    const int bars = std::min(section.SectionBarCount, engineering::MaxSectionBars);
    std::vector<BarTerms> terms(static_cast<std::size_t>(std::max(bars, 0)));
    for (int i = 1; i <= bars; ++i) {
        const engineering::SectionBar& b = section.SectionBars[i];
        terms[static_cast<std::size_t>(i - 1)] = {b.Diameter * b.Diameter / 127.38, ((alongX ? b.X : b.Y) - in.r) * s};
    }
    bool written = false;
    if (Kept.depth == 0) return SearchMoment(in, terms, axial, written);

    std::string& key = Kept.key;
    InputsOf(in, terms, axial, key);
    if (const auto found = Kept.answers.find(key); found != Kept.answers.end()) {
        const MomentAnswer& a = found->second;
        if (a.stressesWritten)
            for (std::size_t i = 0; i < a.stresses.size(); ++i) section.SectionBars[static_cast<int>(i) + 1].Stress = a.stresses[i];
        ++Kept.taken;
        return a.moment;
    }
    const double moment = SearchMoment(in, terms, axial, written);
    MomentAnswer a;
    a.moment = moment;
    a.stressesWritten = written;
    if (Kept.answers.size() < MostKeptAnswers) {
        if (written) {
            a.stresses.resize(terms.size());
            for (std::size_t i = 0; i < terms.size(); ++i) a.stresses[i] = section.SectionBars[static_cast<int>(i) + 1].Stress;
        }
        Kept.answers.emplace(key, std::move(a));
    }
    return moment;
}

}  // namespace virmon
