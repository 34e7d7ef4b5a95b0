#include "virmon/design/column_run_ahead.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/cores.h"
#include "platform/rt/filetable.h"
#include "platform/rt/prefetch.h"
#include "model/project/project_model.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_kept.h"
#include "virmon/design/column_run_kept_ahead.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/member_bars_work.h"

namespace virmon {

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;
using member_bars::CaseWork;

// The value a case design never leaves in the zone's centroid, so its
// leaving it unchanged shows.
constexpr std::uint64_t UnwrittenCentroid = 0x7ff8dead0000beefull;
constexpr char UnwrittenText = '\x01';
// How long the walk waits for a thread at a column's cases.
constexpr int LateAfterMicroseconds = 50;

// What the cases write of the work values and of the records is taken in
// pieces: only the pieces that differ from the inputs, which the walk's
// own are (byte for byte) when it takes them.
constexpr std::size_t Piece = 64;
template <typename T>
constexpr std::size_t PiecesOf = (sizeof(T) + Piece - 1) / Piece;
static_assert(PiecesOf<member_bars::Work> <= 32 && PiecesOf<C> <= 32 && PiecesOf<R> <= 32);
static_assert(std::is_trivially_copyable_v<member_bars::Work> && std::is_trivially_copyable_v<C> &&
              std::is_trivially_copyable_v<R>);

// The pieces of `to` that differ from `from`, one bit each, copied to
// `into` in their order; returns the end of what was copied.
template <typename T>
unsigned char* PackWritten(const T& from, const T& to, std::uint32_t& pieces, unsigned char* into) {
    const auto* a = reinterpret_cast<const unsigned char*>(&from);
    const auto* b = reinterpret_cast<const unsigned char*>(&to);
    pieces = 0;
    for (std::size_t k = 0; k < PiecesOf<T>; ++k) {
        const std::size_t at = k * Piece, n = std::min(Piece, sizeof(T) - at);
        if (std::memcmp(a + at, b + at, n) == 0) continue;
        pieces |= std::uint32_t{1} << k;
        std::memcpy(into, b + at, n);
        into += n;
    }
    return into;
}

// The pieces packed by PackWritten into `to`, which holds the bytes of
// `from` there.
template <typename T>
const unsigned char* UnpackWritten(T& to, std::uint32_t pieces, const unsigned char* from) {
    auto* b = reinterpret_cast<unsigned char*>(&to);
    constexpr std::size_t last = sizeof(T) - (PiecesOf<T> - 1) * Piece;  // the last piece's bytes
    for (; pieces != 0; pieces &= pieces - 1) {
        const std::size_t k = static_cast<std::size_t>(std::countr_zero(pieces));
        // Copies of a size known here, made in place.
        if (k + 1 < PiecesOf<T>) {
            std::memcpy(b + k * Piece, from, Piece);
            from += Piece;
        } else {
            std::memcpy(b + k * Piece, from, last);
            from += last;
        }
    }
    return from;
}

// One column's cases: the inputs its design reached them with (made in
// place by the design ahead: its state pointers are the walk's, a thread
// points its copy at states of its own), and what they gave to the member
// and to the shared section, outline and texts.
struct Entry {
    std::int32_t member = 0;
    bool reached = false;   // the design ahead reached the cases
    bool taken = false;     // inputs kept for the threads
    bool designed = false;  // outcome ready
    bool used = false;
    CaseWork in;
    // What the cases wrote of the work values, the bar record and the
    // member record (PackWritten), and the rest of what they write.
    std::uint32_t workPieces = 0, rebarPieces = 0, columnPieces = 0;
    alignas(64) unsigned char written[(PiecesOf<member_bars::Work> + PiecesOf<R> + PiecesOf<C>) * Piece];
    double layoutRatio = 0;
    CaseMarks overRatio;
    double steelRatioFactor = 1;
    bool steelRatioFactorSet = false;
    bool extentsWritten = false;
    std::int32_t sectionBarCount = 0, designFailed = 0;
    double webLength = 0;
    std::vector<engineering::SectionBar> bars;  // 1..BarsWritten
    std::vector<float> zoneX, zoneY;            // 1..ZoneWritten
    double zonePointCount = 0, zoneCentroidX = 0;
    bool centroidWritten = false;
    std::int32_t polygonCount = 0;
    float polygonX[6] = {}, polygonY[6] = {};   // points 1..5
    float extents[6] = {};                      // max X, max Y, min X, min Y, mean X, mean Y
    bool textCleared[4] = {};
    // The column's first bar layout after its cases, laid out by the thread
    // with the arguments and member values its walk is to lay it out with.
    bool laidOut = false;
    ColumnLayoutArguments layoutArguments;
    engineering::BarLayoutMember layoutMember;
    engineering::BarLayout layout;
};

// Section, outline and texts of one case design made side by side.
struct Scratch {
    engineering::MemberSectionState section;
    common::WorkPolygonState polygon;
    RigidZoneTextState texts;
};

enum EntryState : int { Queued, InWork, Done, Walked };

// The columns of one batch, the state of each entry's cases and the
// entries handed to the threads, in the order the walk kept them: the walk
// puts them in, the threads take them out, neither waiting for the other.
// The walk and each thread at one of its entries hold the batch: a thread
// the walk did not wait for writes into the batch it began, whatever batch
// the walk is at.
struct Batch {
    std::vector<Entry> entries;
    std::vector<std::int32_t> entryOf;  // column table entry -> entries index + 1 (0 none)
    std::unique_ptr<std::atomic<int>[]> states;
    std::unique_ptr<std::size_t[]> ready;
    // Written by the walk and by the threads: apart, so that neither side's
    // writes move the other's line. The count the threads read, written by
    // the walk once for several entries, has a line of its own too: the
    // count of the entries put in, written at each, beside it took the line
    // from the threads reading it at every entry.
    alignas(64) std::atomic<std::size_t> handed{0};
    alignas(64) std::size_t kept = 0;  // entries put in by the walk, handed out or not
    std::size_t room = 0;              // entries the state and hand-out arrays hold
    alignas(64) std::atomic<std::size_t> taken{0};
    std::atomic<bool> over{false};  // no more entries taken

    explicit Batch(std::size_t n) : entries(n), states(new std::atomic<int>[n]), ready(new std::size_t[n]), room(n) {
        for (std::size_t k = 0; k < n; ++k) states[k].store(Queued);
    }
    // The batch again for `n` entries, none kept yet. What a thread wrote
    // into an entry is written again before it is read.
    void Renew(std::size_t n) {
        if (n > room) {
            states.reset(new std::atomic<int>[n]);
            ready.reset(new std::size_t[n]);
            room = n;
        }
        // Entries past n stay as they are, for a larger batch after. The
        // entries themselves are made new as the walk keeps each (Keep), so
        // that their lines, beyond the caches, are written once.
        if (entries.size() < n) entries.resize(n);
        for (std::size_t k = 0; k < n; ++k) states[k].store(Queued);
        handed.store(0);
        kept = 0;
        taken.store(0);
        over.store(false);
    }
    // Entry k made new for column i, before the walk keeps its inputs.
    Entry& Keep(std::size_t k, std::int32_t i) {
        Entry& e = entries[k];
        e.member = i;
        e.reached = e.taken = e.designed = e.used = e.laidOut = false;
        return e;
    }
    // The walk's side: at most one hand-out of each entry. The entries put
    // in are handed out a few at a time: the count the threads read at
    // every take is written once for several (each write takes the line
    // from the threads reading it).
    void Put(std::size_t k) { ready[kept++] = k; }
    std::size_t Unhanded() const { return kept - handed.load(std::memory_order_relaxed); }
    void Hand() {
        // Ordered before the walk's look at the threads asleep (Add).
        handed.store(kept);
    }
    // Taken first: what was taken was handed out, so the difference holds.
    std::size_t Waiting() const {
        const std::size_t t = taken.load();
        return handed.load() - t;
    }
    // A thread's side.
    bool Take(std::size_t& k) {
        std::size_t t = taken.load();
        while (!over.load() && t < handed.load()) {
            if (taken.compare_exchange_weak(t, t + 1)) {
                k = ready[t];
                return true;
            }
        }
        return false;
    }
};

// The batch the walk is at, and the one taken ahead of it, which the
// threads go on to once they are through the walk's.
std::shared_ptr<Batch> batch;
std::shared_ptr<Batch> next;
// The batches before, renewed for the next ones when no thread holds them.
// A batch just left is often still held by a thread on its way out (more
// so on a busy machine) when the batch after the next is taken: besides the
// batch walked and the one taken after it, the one just left and one before
// it are kept, from run to run, so that no new batch's storage (megabytes,
// mapped page by page) is made at a run.
std::vector<std::shared_ptr<Batch>> spares;
constexpr std::size_t SparesKept = 4;

// The spares beyond those kept are let go: first those a thread still
// holds (the thread frees one as it lets go of it, and one the threads are
// through with is the next to be renewed), then the oldest. Letting the
// oldest go first freed, on the walk, a batch ready to be renewed, while
// the one held made a new batch at the next take.
void TrimSpares() {
    while (spares.size() > SparesKept) {
        const auto held = std::find_if(spares.begin(), spares.end(),
                                       [](const std::shared_ptr<Batch>& s) { return s.use_count() != 1; });
        spares.erase(held != spares.end() ? held : spares.begin());
    }
}
// Read by the walk at every column and every case design it runs: on a
// line no thread writes (beside a lock the threads took at every entry, a
// read of them waited for the line to come back from a thread's core).
struct alignas(64) WalkState {
    Entry* taking = nullptr;
    // The entry whose cases the walk took last, for the layout after them.
    Entry* takenLast = nullptr;
    bool walking = false;
};
WalkState walkState;
Entry*& taking = walkState.taking;
Entry*& takenLast = walkState.takenLast;
bool& walking = walkState.walking;

// Values compared by their bytes: equal bytes are equal values, so a
// column whose inputs read the same takes outcomes designed from the same.
template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// A field added to the bar choice's member or options is to be compared here.
static_assert(sizeof(engineering::BarLayoutMember) == 216);
static_assert(sizeof(engineering::BarLayoutOptions) == 29 * sizeof(double));

bool SameLayout(const engineering::BarLayoutMember& a, const engineering::BarLayoutMember& b) {
    return SameBytes(a.Diameter, b.Diameter) && a.Count == b.Count && a.From8 == b.From8 &&
           a.ConcreteClass == b.ConcreteClass && a.SteelClass == b.SteelClass &&
           SameBytes(a.RequiredSectionArea, b.RequiredSectionArea) &&
           SameBytes(a.SeismicTensionFlag, b.SeismicTensionFlag) && SameBytes(a.MinAxialForceX, b.MinAxialForceX) &&
           SameBytes(a.MinAxialForceY, b.MinAxialForceY) && SameBytes(a.ConcreteStrength, b.ConcreteStrength) &&
           SameBytes(a.TensionMaterialFactor, b.TensionMaterialFactor) &&
           SameBytes(a.SteelDesignStrength, b.SteelDesignStrength) && a.WallFlag == b.WallFlag &&
           a.OwnMaterial == b.OwnMaterial && SameBytes(a.TieAreaDemand, b.TieAreaDemand) &&
           SameBytes(a.TieDiameter, b.TieDiameter) && a.WithinCriticalHeight == b.WithinCriticalHeight;
}

bool SameOptions(const engineering::BarLayoutOptions& a, const engineering::BarLayoutOptions& b) {
    const double engineering::BarLayoutOptions::*values[] = {
        &engineering::BarLayoutOptions::Cover,
        &engineering::BarLayoutOptions::ColumnMinSteelRatio,
        &engineering::BarLayoutOptions::ColumnMinTensionRatio,
        &engineering::BarLayoutOptions::ColumnMinBarDiameter,
        &engineering::BarLayoutOptions::ColumnMinTieDiameter,
        &engineering::BarLayoutOptions::TieLegSpacingFactor,
        &engineering::BarLayoutOptions::WallAspectLimit,
        &engineering::BarLayoutOptions::ColumnMinRatioHalving,
        &engineering::BarLayoutOptions::WallMinWebRatio,
        &engineering::BarLayoutOptions::WallEndZoneMinLength,
        &engineering::BarLayoutOptions::WallEndZoneFactorB,
        &engineering::BarLayoutOptions::WallEndZoneFactorD,
        &engineering::BarLayoutOptions::WallEndZoneCriticalFactorB,
        &engineering::BarLayoutOptions::WallEndZoneCriticalFactorD,
        &engineering::BarLayoutOptions::MinEndZoneBarDiameter,
        &engineering::BarLayoutOptions::MinWebBarDiameter,
        &engineering::BarLayoutOptions::MinBarClearDistance,
        &engineering::BarLayoutOptions::WallMaxWebSpacing,
        &engineering::BarLayoutOptions::WallEndBarPairOption,
        &engineering::BarLayoutOptions::IntermediateBarSideLimit,
        &engineering::BarLayoutOptions::ConcreteTensionRuleOption,
        &engineering::BarLayoutOptions::AxialLimitOption,
        &engineering::BarLayoutOptions::OwnMaterialMinSteelRatio,
        &engineering::BarLayoutOptions::ExistingDetailingOption,
        &engineering::BarLayoutOptions::ExistingRebarMode,
        &engineering::BarLayoutOptions::ExistingClassFactor,
        &engineering::BarLayoutOptions::RetrofitPanelEndZoneOption,
        &engineering::BarLayoutOptions::WallEndTieOption,
    };
    for (const auto v : values)
        if (!SameBytes(a.*v, b.*v)) return false;
    return a.SeismicCodeIndex == b.SeismicCodeIndex;
}

// A field added to the case inputs is to be compared in SameCaseInputs and,
// when the cases write it, taken in TakeOutcome.
static_assert(sizeof(CaseWork) == 2504);

// The inputs the cases only read.
bool SameReadInputs(const CaseWork& a, const member_bars::CaseInputs& b) {
    return SameBytes(a.Options, b.Options) && std::equal(a.Order + 1, a.Order + 7, b.Order + 1) &&
           a.SteelClass == b.SteelClass && a.DesignMethod == b.DesignMethod && a.DesignCodeIndex == b.DesignCodeIndex &&
           SameBytes(a.Phi3, b.Phi3) && SameBytes(a.ConcreteFactor, b.ConcreteFactor) &&
           SameBytes(a.MeshRatio, b.MeshRatio) && SameLayout(a.Layout, b.Layout) &&
           SameOptions(a.LayoutOptions, b.LayoutOptions);
}

}  // namespace

bool SameCaseInputs(const CaseWork& a, const member_bars::CaseInputs& b) {
    return SameBytes(a.W, b.W) && SameBytes(a.Column, b.Column) && SameBytes(a.Rebar, b.Rebar) &&
           std::equal(a.OverRatio.begin(), a.OverRatio.end(), b.OverRatio.begin()) &&
           SameBytes(a.SteelRatioFactor, b.SteelRatioFactor) && SameReadInputs(a, b);
}

bool SameCaseInputs(const CaseWork& a, const CaseWork& b) { return SameCaseInputs(a, member_bars::CaseInputsOf(b)); }

namespace {

bool SameArguments(const ColumnLayoutArguments& a, const ColumnLayoutArguments& b) {
    return SameBytes(a.b, b.b) && SameBytes(a.h, b.h) && SameBytes(a.A1, b.A1) && SameBytes(a.A2, b.A2) &&
           SameBytes(a.maxSpacing, b.maxSpacing) && a.wallSwitch == b.wallSwitch;
}

// The first bar layout of entry `e`'s column after the cases `cw` designed
// from its inputs: the arguments, member values and options the column's
// walk lays it out with once it has taken those cases (it compares them).
void LayOutAhead(Entry& e, const CaseWork& cw) {
    using Columns = decltype(model::Model.ColumnTable);
    if ((cw.SteelClass >= 6 && cw.SteelClass <= 8) || !Columns::InRange(e.member)) return;
    member_bars::Work w = cw.W;
    R rec = cw.Rebar;
    double A1 = 0, A2 = 0;
    member_bars::CaseAreas(w, rec, cw.LayoutRatio, cw.OverRatio, cw.Options.ColumnMaxSteelRatio, A1, A2);
    const ColumnLayoutArguments a = ColumnLayoutArgumentsAt(model::Model.ColumnTable[e.member], rec.Get(R::LayoutSide),
                                                            StartTieDiameter(), cw.Column, rec, A1, A2);
    // The member values as the walk's layout takes them: the section the
    // layout is made for unless the member design needs less, the tie
    // diameter the record was given and the tie demand the member holds.
    engineering::BarLayoutMember m = cw.Layout;
    if (!(m.RequiredSectionArea > 0)) m.RequiredSectionArea = a.b * a.h;
    m.TieDiameter = rec.Get(R::TieDiameter);
    m.TieAreaDemand = cw.Column.Get(C::TieAreaDemand);
    e.layout = engineering::LayOutSectionBars(a.b, a.h, a.A1, a.A2, a.maxSpacing, a.wallSwitch, 0, 1, m,
                                              e.in.LayoutOptions);
    e.layoutArguments = a;
    e.layoutMember = m;
    e.laidOut = true;
}

// The cases of entry `e` on a thread's scratch state `s`.
void DesignAhead(Entry& e, Scratch* s) {
    e.laidOut = false;
    s->section.ZoneCentroidX = std::bit_cast<double>(UnwrittenCentroid);
    for (std::string* t : {&s->texts.DesignMomentText, &s->texts.MdxFormulaText, &s->texts.MdyFormulaText,
                           &s->texts.FlatSlabNoteText})
        t->assign(1, UnwrittenText);
    CaseWork cw = e.in;
    cw.Section = &s->section;
    cw.Polygon = &s->polygon;
    cw.Texts = &s->texts;
    try {
        member_bars::DesignCases(cw);
    } catch (...) {
        // Designed again at its turn, where the failure is met in order.
        return;
    }
    const engineering::MemberSectionState& sec = s->section;
    e.sectionBarCount = sec.SectionBarCount;
    e.designFailed = sec.DesignFailed;
    e.webLength = sec.WebLength;
    e.bars.assign(&sec.SectionBars[1], &sec.SectionBars[1] + cw.BarsWritten);
    e.zoneX.assign(&sec.ZoneX[1], &sec.ZoneX[1] + cw.ZoneWritten);
    e.zoneY.assign(&sec.ZoneY[1], &sec.ZoneY[1] + cw.ZoneWritten);
    e.zonePointCount = sec.ZonePointCount;
    e.centroidWritten = std::bit_cast<std::uint64_t>(sec.ZoneCentroidX) != UnwrittenCentroid;
    e.zoneCentroidX = sec.ZoneCentroidX;
    const common::WorkPolygonState& p = s->polygon;
    e.polygonCount = p.WorkPolygonCount;
    for (int i = 1; i <= 5; ++i) {
        e.polygonX[i] = p.WorkPolygonX[i];
        e.polygonY[i] = p.WorkPolygonY[i];
    }
    const float extents[6] = {p.PolygonMaxX, p.PolygonMaxY, p.PolygonMinX,
                              p.PolygonMinY, p.PolygonMeanX, p.PolygonMeanY};
    std::copy(extents, extents + 6, e.extents);
    const RigidZoneTextState& t = s->texts;
    e.textCleared[0] = t.DesignMomentText.empty();
    e.textCleared[1] = t.MdxFormulaText.empty();
    e.textCleared[2] = t.MdyFormulaText.empty();
    e.textCleared[3] = t.FlatSlabNoteText.empty();
    // The walk takes of the outcome only what the cases write, never the
    // inputs they only read (should they write one, the walk designs the
    // cases itself).
    unsigned char* at = PackWritten(e.in.W, cw.W, e.workPieces, e.written);
    at = PackWritten(e.in.Rebar, cw.Rebar, e.rebarPieces, at);
    PackWritten(e.in.Column, cw.Column, e.columnPieces, at);
    e.layoutRatio = cw.LayoutRatio;
    e.overRatio = cw.OverRatio;
    e.steelRatioFactor = cw.SteelRatioFactor;
    e.steelRatioFactorSet = cw.SteelRatioFactorSet;
    e.extentsWritten = cw.ExtentsWritten;
    e.designed = SameReadInputs(e.in, member_bars::CaseInputsOf(cw));
    if (!e.designed) return;
    try {
        LayOutAhead(e, cw);
    } catch (...) {
        // Laid out at the walk's turn.
        e.laidOut = false;
    }
}

// The outcome of entry `e` where the member design's own cases would leave
// it, whose inputs (the member in work's) are those the entry's cases were
// designed from: of those the cases write the work values, the bar record,
// the marks and the layout's ratio, and at times the member record.
void TakeOutcome(const Entry& e) {
    const unsigned char* at = UnpackWritten(member_bars::W, e.workPieces, e.written);
    at = UnpackWritten(MemberBars.Rebar, e.rebarPieces, at);
    UnpackWritten(MemberBars.Column, e.columnPieces, at);
    MemberBars.LayoutRatio = e.layoutRatio;
    MemberBars.OverRatio = e.overRatio;
    if (e.steelRatioFactorSet) engineering::SectionDesign.SteelRatioFactor = e.steelRatioFactor;
    engineering::MemberSectionState& sec = engineering::MemberSection;
    sec.SectionBarCount = e.sectionBarCount;
    sec.DesignFailed = e.designFailed;
    sec.WebLength = e.webLength;
    std::copy(e.bars.begin(), e.bars.end(), &sec.SectionBars[1]);
    if (!e.zoneX.empty()) {
        std::copy(e.zoneX.begin(), e.zoneX.end(), &sec.ZoneX[1]);
        std::copy(e.zoneY.begin(), e.zoneY.end(), &sec.ZoneY[1]);
        sec.ZonePointCount = e.zonePointCount;
    }
    if (e.centroidWritten) sec.ZoneCentroidX = e.zoneCentroidX;
    common::WorkPolygonState& p = common::WorkPolygon;
    p.WorkPolygonCount = e.polygonCount;
    for (int i = 1; i <= 5; ++i) {
        p.WorkPolygonX[i] = e.polygonX[i];
        p.WorkPolygonY[i] = e.polygonY[i];
    }
    if (e.extentsWritten) {
        p.PolygonMaxX = e.extents[0];
        p.PolygonMaxY = e.extents[1];
        p.PolygonMinX = e.extents[2];
        p.PolygonMinY = e.extents[3];
        p.PolygonMeanX = e.extents[4];
        p.PolygonMeanY = e.extents[5];
    }
    RigidZoneTextState& texts = RigidZoneTexts;
    std::string* const t[4] = {&texts.DesignMomentText, &texts.MdxFormulaText, &texts.MdyFormulaText,
                               &texts.FlatSlabNoteText};
    for (int k = 0; k < 4; ++k)
        if (e.textCleared[k]) t[k]->clear();
}

class AheadPool;
extern std::unique_ptr<AheadPool> pool;
bool Claimed(std::size_t k);

// Where the design ahead of the column in work makes its case inputs: in
// its entry, or for another member's design it runs in a place not kept.
CaseWork* InputsKept(std::int32_t member) {
    if (!taking) return nullptr;
    // The rest of the design is left (CasesKeptAhead), its states put back.
    taking->reached = true;
    if (member != taking->member) {
        static CaseWork left;
        return &left;
    }
    // Cases that take finite-element part forces read them through the
    // result files: those are designed at their turn.
    taking->taken = !(ColumnFactors.FeaAnalysis && MemberBars.Column.Get(C::FeaPieceCount) > 1);
    return &taking->in;
}

// Ahead of the walk's turn at entry `k` (a batch's entries lie far beyond
// the caches by then, and what a thread wrote is on its core): two entries
// on, the lines of its state, of the counts of what its cases wrote and of
// the rest of their outcome; the next entry's inputs to compare and, once
// its cases are done, what they wrote, its bars, its zone and the values of
// its layout, found from the lines asked for at the turn before. Only a thread's entry that is done is
// read.
void PrefetchAfter(const Batch& b, std::size_t k) {
    const std::size_t n = std::min(b.entries.size(), b.room);
    if (k + 2 < n) {
        const Entry& f = b.entries[k + 2];
        rt::PrefetchLines(&b.states[k + 2], sizeof(b.states[k + 2]), false);
        rt::PrefetchLines(&f.workPieces, 3 * sizeof(f.workPieces), false);
        // The rest of the outcome's values, with the bars' and the zone's
        // places and whether the layout was made (read at the turn before).
        const auto* from = reinterpret_cast<const char*>(&f.layoutRatio);
        rt::PrefetchLines(from, static_cast<std::size_t>(reinterpret_cast<const char*>(&f.laidOut + 1) - from));
        // The layout's own values, with its text's place.
        rt::PrefetchLines(&f.layout, sizeof(f.layout));
    }
    if (k + 1 >= n) return;
    const Entry& e = b.entries[k + 1];
    rt::PrefetchLines(&e.in, sizeof(e.in), false);
    if (b.states[k + 1].load() != Done) return;
    const std::size_t packed =
        static_cast<std::size_t>(std::popcount(e.workPieces) + std::popcount(e.rebarPieces) +
                                 std::popcount(e.columnPieces)) * Piece;
    rt::PrefetchLines(e.written, std::min(packed, sizeof(e.written)), false);
    rt::PrefetchLines(e.bars.data(), e.bars.size() * sizeof(engineering::SectionBar), false);
    rt::PrefetchLines(e.zoneX.data(), e.zoneX.size() * sizeof(float), false);
    rt::PrefetchLines(e.zoneY.data(), e.zoneY.size() * sizeof(float), false);
    if (e.laidOut) {
        const auto* from = reinterpret_cast<const char*>(&e.layoutArguments);
        rt::PrefetchLines(from,
                          static_cast<std::size_t>(reinterpret_cast<const char*>(&e.layoutMember + 1) - from));
        // The layout's text, which the walk copies.
        rt::PrefetchLines(e.layout.Text.data(), e.layout.Text.size() + 1);
    }
}

bool Reached(std::int32_t member, const member_bars::CaseInputs& in) {
    takenLast = nullptr;
    if (!walking || !batch || member < 1 || static_cast<std::size_t>(member) >= batch->entryOf.size() ||
        batch->entryOf[static_cast<std::size_t>(member)] == 0)
        return false;
    const std::size_t k = static_cast<std::size_t>(batch->entryOf[static_cast<std::size_t>(member)] - 1);
    PrefetchAfter(*batch, k);
    Entry& e = batch->entries[k];
    if (e.used || !e.taken) return false;
    e.used = true;
    if (!SameCaseInputs(e.in, in)) return false;
    ++ColumnRunWork.CasesMatchedAhead;
    if (!Claimed(k) || !e.designed) return false;
    TakeOutcome(e);
    ++ColumnRunWork.CasesTakenAhead;
    takenLast = &e;
    return true;
}

// Every state a column's design up to its cases writes, as the walk left
// it: the column's two records, the member work values, the run values,
// the materials in effect, the section's values, the outline, the texts
// and the section design values.
struct SharedStates {
    C column;
    R rebar;
    MemberBarsState bars;
    member_bars::Work work;
    ColumnRunState run;  // its table is not written before the cases
    common::MaterialState materials;
    std::int32_t sectionBarCount = 0, designFailed = 0, criticalHeightRecord = 0;
    double zonePointCount = 0, zoneCentroidX = 0, concreteStrength = 0, steelStrength = 0, webLength = 0,
           requiredArea = 0;
    common::WorkPolygonState polygon;
    RigidZoneTextState texts;
    engineering::SectionDesignState design;
};

void CopyRunValues(const ColumnRunState& from, ColumnRunState& to) {
    to.StrongColumnRedesign = from.StrongColumnRedesign;
    to.PmxRecordCounter = from.PmxRecordCounter;
    to.SeismicMinAxialForceX = from.SeismicMinAxialForceX;
    to.SeismicMinAxialForceY = from.SeismicMinAxialForceY;
    to.SeismicTensionFlag = from.SeismicTensionFlag;
    to.SectionArea = from.SectionArea;
    to.WorkBarDiameter = from.WorkBarDiameter;
    to.ColumnMomentFactor = from.ColumnMomentFactor;
    to.WallWebLength = from.WallWebLength;
    to.ColumnInWork = from.ColumnInWork;
    to.DesignedColumns = from.DesignedColumns;
    to.CasesTakenAhead = from.CasesTakenAhead;
    to.CasesMatchedAhead = from.CasesMatchedAhead;
    to.PairsTaken = from.PairsTaken;
}

// The member's records are kept for each column; the rest once a batch: the
// design of a column ahead starts from the states the one before left put
// back, which are those kept.
void KeepRecords(SharedStates& s, std::int32_t i) {
    rt::Get(model::ColumnFileNo, i, s.column);
    rt::Get(model::VerticalRebarFileNo, i, s.rebar);
}

void KeepStates(SharedStates& s) {
    s.bars = MemberBars;
    s.work = member_bars::W;
    CopyRunValues(ColumnRunWork, s.run);
    s.materials = common::Materials;
    const engineering::MemberSectionState& sec = engineering::MemberSection;
    s.sectionBarCount = sec.SectionBarCount;
    s.designFailed = sec.DesignFailed;
    s.criticalHeightRecord = sec.CriticalHeightRecordNo;
    s.zonePointCount = sec.ZonePointCount;
    s.zoneCentroidX = sec.ZoneCentroidX;
    s.concreteStrength = sec.DesignConcreteStrength;
    s.steelStrength = sec.DesignSteelStrength;
    s.webLength = sec.WebLength;
    s.requiredArea = sec.RequiredSectionArea;
    s.polygon = common::WorkPolygon;
    s.texts = RigidZoneTexts;
    s.design = engineering::SectionDesign;
}

// Whether the design of column i up to its cases leaves the work outline
// alone: of its steps only the shear check of a polygon section and the tie
// layout of a polygonal position lay one out (circular and polygonal
// positions are both left out, whichever divisor a step takes the position
// by); the least-axial pairs and the bar design's steps before the cases
// write none.
bool OutlineLeftAlone(std::int32_t i) {
    if (ColumnSectionKindOf(i) != 1) return false;
    const model::ColumnEntry& e = model::Model.ColumnTable[i];
    const std::int32_t d = ColumnStoreyDivisor();
    const std::int32_t position = e.Number - e.Number / d * d;
    const std::int32_t kind = position >= 1 && position <= 10001 ? model::Model.NodeTable[position].Kind : 0;
    return kind != 2 && kind != 3;
}

// `outline`: the work outline too (4 KB, which most columns leave as they
// found it).
void PutBack(const SharedStates& s, std::int32_t i, bool outline) {
    rt::Put(model::ColumnFileNo, i, s.column);
    rt::Put(model::VerticalRebarFileNo, i, s.rebar);
    MemberBars = s.bars;
    member_bars::W = s.work;
    CopyRunValues(s.run, ColumnRunWork);
    common::Materials = s.materials;
    engineering::MemberSectionState& sec = engineering::MemberSection;
    sec.SectionBarCount = s.sectionBarCount;
    sec.DesignFailed = s.designFailed;
    sec.CriticalHeightRecordNo = s.criticalHeightRecord;
    sec.ZonePointCount = s.zonePointCount;
    sec.ZoneCentroidX = s.zoneCentroidX;
    sec.DesignConcreteStrength = s.concreteStrength;
    sec.DesignSteelStrength = s.steelStrength;
    sec.WebLength = s.webLength;
    sec.RequiredSectionArea = s.requiredArea;
    if (outline) common::WorkPolygon = s.polygon;
    RigidZoneTexts = s.texts;
    engineering::SectionDesign = s.design;
}

// The columns whose inputs are kept, handed to the threads that design
// their cases while the walk keeps the inputs of the next ones and then
// walks the columns. Each entry is designed once: by a thread that claims
// it first, or at its column's turn by the walk, which claims an entry no
// thread has begun. For one a thread is at, the walk waits about as long as
// a thread takes for cases; a thread that takes longer (the machine busy
// with other work) is left to finish for nothing, and the walk designs the
// cases itself.
//
// The walk keeps inputs faster than one thread designs cases, so a thread
// asleep is woken only once a few entries wait, and by the walk only when
// no thread is awake: a thread awake wakes the next (a wake costs the
// thread that makes it a system call and some microseconds). One thread
// out of work waits a little for the next entry before it sleeps. Handing out
// an entry takes no lock a thread may hold (a thread put off by the machine
// would hold the walk up).
class AheadPool {
public:
    // The threads stay, asleep between batches and between runs: starting
    // and ending them at every run cost more than a mid-size run gains.
    AheadPool() {
        const std::size_t count = std::clamp(rt::Cores(), 2u, MaxThreads + 1) - 1;
        for (std::size_t t = 0; t < count; ++t) threads_.emplace_back([this] { Work(); });
    }
    ~AheadPool() {
        closed_.store(true);
        Signal(true);
        for (std::thread& t : threads_) t.join();
    }
    AheadPool(const AheadPool&) = delete;
    AheadPool& operator=(const AheadPool&) = delete;

    // The entries handed out from now on are those of `b` (none: no more);
    // those of the batch before that no thread has taken stay untaken, or
    // with `after`, are taken first (every one of them handed out already).
    void Begin(std::shared_ptr<Batch> b, bool after = false) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (batch_ && !after) batch_->over.store(true);
        before_ = after ? std::move(batch_) : nullptr;
        batch_ = std::move(b);
    }
    // The walk is through with `b`: the threads hold it no longer than
    // they are at one of its entries.
    void Leave(const std::shared_ptr<Batch>& b) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (before_ == b) before_.reset();
    }
    void Add(std::size_t entry) {
        batch_->Put(entry);
        if (batch_->Unhanded() < HandBatch) return;
        batch_->Hand();
        if (asleep_.load() - waking_.load() >= static_cast<int>(threads_.size())) WakeOneFor(*batch_);
    }
    // Every entry is in: the threads asleep take what waits.
    void Flush() {
        if (batch_) batch_->Hand();
        if (asleep_.load() > 0) Signal(true);
    }

private:
    static constexpr unsigned MaxThreads = 8;
    static constexpr std::size_t WakeBatch = 4;
    static constexpr std::size_t HandBatch = 8;
    static constexpr int LingerMicroseconds = 100;

    void Signal(bool all) {
        if (all) waking_.store(asleep_.load());
        signal_.fetch_add(1);
        if (all)
            signal_.notify_all();
        else
            signal_.notify_one();
    }
    // A thread asleep is woken for entries waiting, unless each thread asleep
    // has been woken already: a woken thread is counted asleep until it runs,
    // and waking it again at every entry handed out meanwhile cost the walk a
    // system call a column.
    void WakeOneFor(const Batch& b) {
        if (asleep_.load() > waking_.load() && b.Waiting() >= WakeBatch) {
            waking_.fetch_add(1);
            Signal(false);
        }
    }
    // A thread stops sleeping: one wake less is under way (none below none,
    // and none once no thread sleeps; a wake counted off that was not this
    // thread's only wakes another sooner).
    void Woke() {
        if (asleep_.fetch_sub(1) == 1) {
            waking_.store(0);
            return;
        }
        int w = waking_.load();
        while (w > 0 && !waking_.compare_exchange_weak(w, w - 1)) {
        }
    }

    // While the walk keeps inputs, entries come every few microseconds: one
    // thread out of work at a time waits a little for the next before it
    // sleeps, so that the walk seldom finds every thread asleep (more would
    // take the cores of a busy machine from the walk).
    bool Linger(const Batch& b) {
        if (lingering_.exchange(true)) return false;
        const bool found = WaitForEntry(b);
        lingering_.store(false);
        return found;
    }
    static bool WaitForEntry(const Batch& b) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(LingerMicroseconds);
        while (!b.over.load() && std::chrono::steady_clock::now() < until) {
            if (b.Waiting() > 0) return true;
            std::this_thread::yield();
        }
        return false;
    }

    void Work() {
        // The thread's own section, outline and texts for its case designs.
        const std::unique_ptr<Scratch> scratch = std::make_unique<Scratch>();
        std::shared_ptr<Batch> b;
        for (;;) {
            std::size_t k = 0;
            if (b && b->Take(k)) {
                int state = Queued;
                if (b->states[k].compare_exchange_strong(state, InWork)) {
                    DesignAhead(b->entries[k], scratch.get());
                    b->states[k].store(Done);
                }
                WakeOneFor(*b);
                continue;
            }
            if (b && Linger(*b)) continue;
            // Nothing to take: the batch in work, or sleep until signalled.
            const std::uint32_t seen = signal_.load();
            asleep_.fetch_add(1);
            std::shared_ptr<Batch> current;
            {
                // The batch before first, while entries of it wait.
                const std::lock_guard<std::mutex> lock(mutex_);
                current = before_ && !before_->over.load() && before_->Waiting() > 0 ? before_ : batch_;
            }
            if (closed_.load()) {
                asleep_.fetch_sub(1);
                return;
            }
            if (current != b || (b && !b->over.load() && b->Waiting() > 0)) {
                b = std::move(current);
                Woke();
                continue;
            }
            // Asleep, a thread holds no batch: the walk renews the batch before
            // for the next only when nothing else holds it (held through the
            // sleep, every batch was a new one).
            b.reset();
            current.reset();
            signal_.wait(seen);
            Woke();
        }
    }

    // Apart, each on lines of its own: the lock the threads take as they
    // go to sleep, the batches the walk reads at every entry it puts in,
    // the counts of the threads asleep, and the mark a thread out of work
    // sets each time it waits.
    std::mutex mutex_;  // batch_ and before_, set by the walk once a batch
    alignas(64) std::shared_ptr<Batch> batch_;
    std::shared_ptr<Batch> before_;  // the walk's batch, when batch_ is the one taken after it
    alignas(64) std::atomic<std::uint32_t> signal_{0};
    std::atomic<int> asleep_{0};
    std::atomic<int> waking_{0};  // threads woken that have not run yet
    std::atomic<bool> closed_{false};
    std::vector<std::thread> threads_;
    alignas(64) std::atomic<bool> lingering_{false};  // a thread waits for the next entry
};

std::unique_ptr<AheadPool> pool;

// The walk's claim of entry `k`: true when its cases are designed (the walk
// takes them), false when no thread began them or the thread at them is
// late (the walk designs them itself).
bool Claimed(std::size_t k) {
    if (!pool) return false;
    std::atomic<int>& state = batch->states[k];
    // Done stays: read, the line asked for ahead need not be taken from the
    // threads that write their entries' states beside it (most are done by
    // the walk's turn).
    int s = state.load();
    if (s == Done) return true;
    s = Queued;
    if (state.compare_exchange_strong(s, Walked)) return false;
    if (s == InWork) {
        // Cases take a thread some tens of microseconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(LateAfterMicroseconds);
        while ((s = state.load()) == InWork && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    }
    return s == Done;
}

}  // namespace

bool TakeCasesAhead(const std::vector<std::int32_t>& columns, const std::function<void(std::int32_t)>& designColumn) {
    if (columns.empty() || next) return false;
    std::shared_ptr<Batch> b;
    for (std::shared_ptr<Batch>& s : spares) {
        if (s.use_count() != 1) continue;
        // The threads' last writes into it are seen before it is written.
        std::atomic_thread_fence(std::memory_order_acquire);
        s->Renew(columns.size());
        b = std::move(s);
        ++ColumnRunWork.BatchesRenewed;
        break;
    }
    std::erase(spares, nullptr);
    // A new batch holds as many entries as the largest batch yet, so that
    // renewed for one larger than its own it need not move its entries to
    // more storage (and the system map that storage page by page).
    static std::size_t largest = 0;
    largest = std::max(largest, columns.size());
    if (!b) b = std::make_shared<Batch>(largest);
    const std::int32_t last = *std::max_element(columns.begin(), columns.end());
    b->entryOf.assign(static_cast<std::size_t>(std::max(last, 0)) + 1, 0);
    // The threads design the cases of the columns whose inputs the walk has
    // kept, after those of the batch the walk is at; they read only the
    // entries and the run's constant tables.
    if (!pool) pool = std::make_unique<AheadPool>();
    pool->Begin(b, batch != nullptr);
    // The columns' first shear demands and least-axial pairs, worked out on
    // a thread while the columns are designed up to their cases.
    if (KeptColumnAnswers::Keeping()) StartAnswersAhead(columns);
    // The inputs of each column's cases, every shared state put back after:
    // the walk of the batch before starts from where it stood.
    static SharedStates kept;
    KeepStates(kept);
    member_bars::CasesReached = Reached;
    member_bars::CaseInputsKept = InputsKept;
    const bool walk = walking;
    walking = false;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const std::int32_t i = columns[k];
        Entry& e = b->Keep(k, i);
        if (i < 1 || b->entryOf[static_cast<std::size_t>(i)] != 0) continue;
        b->entryOf[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(k) + 1;
        KeepRecords(kept, i);
        // The next column's lines on their way while this one is designed:
        // its case inputs' place (a batch's entries lie far beyond the
        // caches) and the answers a thread worked out for it.
        if (k + 1 < columns.size()) {
            rt::PrefetchLines(&b->entries[k + 1].in, sizeof(CaseWork), true);
            PrefetchAnswersAhead(columns[k + 1]);
            PrefetchKeptAnswers(columns[k + 1]);
        }
        taking = &e;
        try {
            designColumn(i);
        } catch (...) {
            // A failure the walk meets again at the column's turn.
        }
        taking = nullptr;
        PutBack(kept, i, !OutlineLeftAlone(i));
        if (e.taken) pool->Add(k);
    }
    pool->Flush();
    walking = walk;
    next = std::move(b);
    return true;
}

void WalkCasesAhead() {
    EndWalk();
    if (!next) return;
    batch = std::move(next);
    member_bars::CasesReached = Reached;
    member_bars::CaseInputsKept = InputsKept;
    walking = true;
}

void EndWalk() {
    walking = false;
    takenLast = nullptr;
    if (!batch) return;
    // No thread takes its entries any more; once none holds it, it is renewed.
    batch->over.store(true);
    if (pool) pool->Leave(batch);
    spares.push_back(std::move(batch));
    TrimSpares();
}

void DesignCasesAhead(const std::vector<std::int32_t>& columns, const std::function<void(std::int32_t)>& designColumn) {
    EndCasesAhead();
    if (TakeCasesAhead(columns, designColumn)) WalkCasesAhead();
}

engineering::BarLayout LayOutColumnBars(std::int32_t member, const ColumnLayoutArguments& a) {
    const engineering::BarLayoutMember m = LayoutMemberOfMemberInWork(a.b, a.h);
    const engineering::BarLayoutOptions o = LayoutOptionsOfMemberInWork();
    Entry* e = walking && takenLast && takenLast->member == member ? takenLast : nullptr;
    if (e && e->laidOut && SameArguments(e->layoutArguments, a) && SameLayout(e->layoutMember, m) &&
        SameOptions(e->in.LayoutOptions, o)) {
        ++ColumnRunWork.LayoutsTakenAhead;
        // Taken once: a layout asked for again with the same arguments (a tie
        // diameter the rounds came back to) is laid out here, as the thread
        // laid it out. Copied, not moved: its text was made on the thread,
        // and freed here it went back to the thread's heap, whose free list
        // the thread takes from at every layout (the walk waited for its line).
        e->laidOut = false;
        return e->layout;
    }
    return engineering::LayOutSectionBars(a.b, a.h, a.A1, a.A2, a.maxSpacing, a.wallSwitch, 0, 1, m, o);
}

bool CasesKeptAhead() { return taking != nullptr && taking->reached; }

bool DesigningAhead() { return taking != nullptr; }

void EndCasesAhead() {
    if (pool) pool->Begin(nullptr);
    taking = nullptr;
    EndWalk();
    member_bars::CasesReached = nullptr;
    member_bars::CaseInputsKept = nullptr;
    // Called again before a batch begins: the batches before stay spares.
    if (next) spares.push_back(std::move(next));
    TrimSpares();
}

}  // namespace virmon
