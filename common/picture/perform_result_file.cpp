/*
 * Loads a whole binary result file into memory and turns it into tables through a cursor that
 * remembers its first failure. Parsing goes from the head to the status block and then, if the
 * file has one, to the drift block, both reached by offsets stored in the head. Because a failed
 * read yields zeros and the failure sticks, the parser can read several values in a row and test
 * once before it relies on them. Results are built in a local object and moved to the caller at
 * the very end, so an early return leaves the caller's tables as they were.
 */
#include "common/picture/perform_result_file.h"

#include <cstring>
#include <utility>

#include "common/helpers/lang_text.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"

namespace common {

namespace {

// A cursor over the file's bytes: every read checks the end, and a failed
// read leaves the cursor failed for good.
class Bytes {
public:
    // The cursor keeps a reference to the bytes, so the vector must outlive it.
    explicit Bytes(const std::vector<std::uint8_t>& b) : b_(b) {}
    bool Ok() const { return ok_; }
    std::size_t Left() const { return ok_ && at_ <= b_.size() ? b_.size() - at_ : 0; }
    // An offset equal to the size is accepted, and the next read then fails. A valid offset does
    // not clear an earlier failure, so jumping never hides a bad read.
    void At(std::int64_t offset) {
        if (offset < 0 || static_cast<std::uint64_t>(offset) > b_.size()) ok_ = false;
        else at_ = static_cast<std::size_t>(offset);
    }
    void Skip(std::uint64_t n) {
        if (!ok_ || n > Left()) ok_ = false;
        else at_ += static_cast<std::size_t>(n);
    }
    template <typename T>
    T Get() {
        // A failed read returns zero and does not move the cursor. The memcpy is needed because
        // values in the file need not be aligned for T.
        T v{};
        if (!ok_ || sizeof(T) > Left()) {
            ok_ = false;
            return v;
        }
        std::memcpy(&v, b_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return v;
    }
    std::string Text() {
        const std::int32_t n = Get<std::int32_t>();
        if (!ok_ || n <= 0) return {};
        if (static_cast<std::uint64_t>(n) > Left()) {
            ok_ = false;
            return {};
        }
        std::string s(reinterpret_cast<const char*>(b_.data() + at_), static_cast<std::size_t>(n));
        at_ += static_cast<std::size_t>(n);
        return s;
    }
    // A count whose entries take at least `entrySize` bytes each: a negative
    // count, or one the rest of the file cannot hold, fails.
    std::int32_t Count(std::size_t entrySize) {
        const std::int32_t n = Get<std::int32_t>();
        if (!ok_) return 0;
        // The product is formed in 64 bits so that a huge count cannot wrap. With 1000 bytes left
        // and 56-byte entries, 17 passes (952) and 18 fails (1008).
        if (n < 0 || static_cast<std::uint64_t>(n) * entrySize > Left()) {
            ok_ = false;
            return 0;
        }
        return n;
    }

private:
    const std::vector<std::uint8_t>& b_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// Reads field by field because the struct has padding that the file lacks. The fields add up to 4
// + 2 + 8 x 4 + 4 x 4 + 2 = 56 bytes, which must stay equal to PerformMemberRecordSize, since the
// size checks and the skipping of records rely on it.
PerformanceMemberRecord MemberRecord(Bytes& in) {
    PerformanceMemberRecord r;
    r.Identification = in.Get<std::int32_t>();
    r.DamageLevel1 = in.Get<std::uint8_t>();
    r.DamageLevel2 = in.Get<std::uint8_t>();
    for (float* f : {&r.MinSteelStrain1, &r.MaxSteelStrain1, &r.MinConcreteStrain1, &r.MaxConcreteStrain1,
                     &r.MinSteelStrain2, &r.MaxSteelStrain2, &r.MinConcreteStrain2, &r.MaxConcreteStrain2})
        *f = in.Get<float>();
    for (float& f : r.Reserved) f = in.Get<float>();
    r.ShearRatio1 = in.Get<std::uint8_t>();
    r.ShearRatio2 = in.Get<std::uint8_t>();
    return r;
}

// Four zone groups of 16 bytes, then 4 and 1, make the 69 bytes of StoreyDamageRecordSize.
StoreyDamageRecord DamageRecord(Bytes& in) {
    StoreyDamageRecord r;
    for (StoreyZoneGroup& g : r.Zones) {
        g.Columns = in.Get<std::int32_t>();
        g.Beams = in.Get<std::int32_t>();
        g.ColumnShear = in.Get<float>();
        g.ColumnShearShare = in.Get<float>();
    }
    r.Reserved = in.Get<std::int32_t>();
    r.DamageLevel = in.Get<std::uint8_t>();
    return r;
}

// The smallest a storey drift record can be in the file: two empty texts,
// two steps and six singles.
constexpr std::size_t MinDriftRecordSize = 4 + 4 + 4 + 4 + 6 * 4;

// The two texts give this record a variable length, so callers can check only its minimum size in
// advance.
StoreyDriftRecord DriftRecord(Bytes& in) {
    StoreyDriftRecord r;
    r.MemberX = in.Text();
    r.MemberY = in.Text();
    r.StepX = in.Get<std::int32_t>();
    r.StepY = in.Get<std::int32_t>();
    for (float* f : {&r.TopX, &r.BottomX, &r.DriftX, &r.TopY, &r.BottomY, &r.DriftY}) *f = in.Get<float>();
    return r;
}

// An empty file gives an empty vector, which the parser then reports as corrupt when it tries to
// move to offset 4.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    const int n = rt::FreeFile();
    rt::Open(n, path, rt::OpenMode::Binary);
    const long long len = rt::LOF(n);
    std::vector<std::uint8_t> b(static_cast<std::size_t>(len > 0 ? len : 0));
    if (!b.empty()) rt::Files.Get(n, 1, b);
    rt::Close(n);
    return b;
}

}  // namespace

PerformSettingValues ReadPerformSettings(std::string_view app) {
    PerformSettingValues v;
    v.LastPerf = rt::GetSetting(app, "Perform", "LastPerf");
    v.LastCrC = rt::GetSetting(app, "Perform", "LastCrC");
    v.ErrTr = rt::GetSetting(app, "Perform", "ErrTr");
    v.ErrEN = rt::GetSetting(app, "Perform", "ErrEN");
    return v;
}

std::string LangTextSubst(std::string_view turkish, std::string_view english, std::string_view value) {
    const std::string text = LangText(turkish, english);
    if (value.empty()) return text;
    return rt::Replace(text, "$", value);
}

std::string ReadPerformResultFile(const std::string& path, const PerformSettingValues& settings, PerformResults& out,
                                  std::string& errTr, std::string& errEn, bool& failed) {
    failed = false;
    if (path.empty())
        return LangText("Melvora performans sonucu dosyası bulunamadı", "Can not find Melvora performance result file");
    if (!rt::FileExists(path)) return LangTextSubst("$ dosyası bulunamadı", "Can not find $", path);
    const std::string corrupt = LangTextSubst("$ dosyası bozuk", "$ file corrupt", path);
    const std::vector<std::uint8_t> bytes = FileBytes(path);
    Bytes in(bytes);
    in.At(4);
    const std::int32_t version = in.Get<std::int32_t>();
    if (!in.Ok()) return corrupt;
    if (version != PerformFileVersion)
        return LangTextSubst("Dosya sürümü $ uygun değil", "File version $ is not appropriate", std::to_string(version));
    const std::uint8_t mark = in.Get<std::uint8_t>();
    if (!in.Ok() || mark != 1) return corrupt;
    const std::int32_t offsetA = in.Get<std::int32_t>();
    const std::string runId = in.Text();
    const std::int32_t offsetB = in.Get<std::int32_t>();
    // The run identifier and both offsets are not tested on their own: had one of those reads
    // failed, the cursor would still be failed at the check after the status byte.
    in.At(offsetA);
    const std::uint8_t status = in.Get<std::uint8_t>();
    if (!in.Ok()) return corrupt;
    if (status == 1) {
        failed = true;
        // The settings hold the texts of one run only, so they are used just when the identifiers
        // match; otherwise the caller's error texts stay untouched. The message is empty in both
        // cases, and `failed` alone tells this outcome from success.
        if (runId == settings.LastCrC) {
            errTr = settings.ErrTr;
            errEn = settings.ErrEN;
        }
        return {};
    }
    PerformResults r;
    const std::int32_t levels = in.Count(2 * StoreyDamageRecordSize);
    const std::int32_t columns = in.Count(PerformMemberRecordSize);
    const std::int32_t beams = in.Count(PerformMemberRecordSize);
    const std::int32_t further = in.Count(PerformMemberRecordSize);
    if (!in.Ok()) return corrupt;
    // Each count was checked only by itself, so their sum is checked before any table is
    // allocated. With 1000 bytes left, three counts of 10 records pass singly (560 bytes each) but
    // need 1680 together. The extra 4 are the bytes skipped ahead of the storey damage.
    if ((static_cast<std::uint64_t>(columns) + beams + further) * PerformMemberRecordSize +
            static_cast<std::uint64_t>(levels) * 2 * StoreyDamageRecordSize + 4 >
        in.Left())
        return corrupt;
    r.Columns.resize(static_cast<std::size_t>(columns) + 1);
    for (std::int32_t i = 1; i <= columns; ++i) r.Columns[static_cast<std::size_t>(i)] = MemberRecord(in);
    r.Beams.resize(static_cast<std::size_t>(beams) + 1);
    for (std::int32_t i = 1; i <= beams; ++i) r.Beams[static_cast<std::size_t>(i)] = MemberRecord(in);
    // The further records are not kept, but they must be passed over to reach the storey damage.
    in.Skip(static_cast<std::uint64_t>(further) * PerformMemberRecordSize);
    in.Skip(4);
    r.StoreyDamage.resize(static_cast<std::size_t>(levels));
    for (auto& level : r.StoreyDamage) {
        level[0] = DamageRecord(in);
        level[1] = DamageRecord(in);
    }
    if (!in.Ok()) return corrupt;
    if (offsetB > 0) {
        in.At(offsetB);
        // The least one analysis can take: an empty name, its storeys, two reserved values and the
        // flag. With 5 levels that is 4 + 5 x 40 + 8 + 1 = 213 bytes.
        const std::size_t analysisSize = 4 + static_cast<std::size_t>(levels) * MinDriftRecordSize + 8 + 1;
        const std::int32_t analyses = in.Count(analysisSize);
        if (!in.Ok()) return corrupt;
        r.Drifts.resize(static_cast<std::size_t>(analyses) + 1);
        for (std::int32_t a = 1; a <= analyses && in.Ok(); ++a) {
            DriftAnalysisRecord& d = r.Drifts[static_cast<std::size_t>(a)];
            d.Name = in.Text();
            // The earlier count check assumed empty names and member texts. Longer ones use up
            // space, so the rest is checked again before the storeys are allocated.
            if (static_cast<std::uint64_t>(levels) * MinDriftRecordSize > in.Left()) return corrupt;
            d.Storeys.resize(static_cast<std::size_t>(levels));
            for (StoreyDriftRecord& s : d.Storeys) s = DriftRecord(in);
            d.Reserved[0] = in.Get<std::int32_t>();
            d.Reserved[1] = in.Get<std::int32_t>();
            d.Exceeded = in.Get<std::uint8_t>() != 0;
        }
        // This reference must not be used after the resize below, which may move the entries.
        DriftExceedanceRecord& top = r.Exceedances[0];
        top.Name = "Analiz Max";
        top.X = in.Get<double>();
        top.Y = in.Get<double>();
        const std::int32_t listed = in.Count(4 + 16);
        if (!in.Ok()) return corrupt;
        r.Exceedances.resize(static_cast<std::size_t>(listed) + 1);
        for (std::int32_t k = 1; k <= listed && in.Ok(); ++k) {
            DriftExceedanceRecord& e = r.Exceedances[static_cast<std::size_t>(k)];
            e.Name = in.Text();
            e.X = in.Get<double>();
            e.Y = in.Get<double>();
        }
        r.UnfinishedAnalysis = in.Text();
        if (!in.Ok()) return corrupt;
    }
    out = std::move(r);
    return {};
}

// The path is filled in before the file is looked for, so the caller sees it on failure too. A
// file that marks a failed analysis gives false without a message box, leaving the caller to show
// the error texts.
bool ReadPerformResults(std::string& path, PerformResults& out, std::string& errTr, std::string& errEn,
                        std::string_view settingsApp) {
    const PerformSettingValues settings = ReadPerformSettings(settingsApp);
    if (path.empty()) path = settings.LastPerf;
    bool failed = false;
    const std::string message = ReadPerformResultFile(path, settings, out, errTr, errEn, failed);
    if (!message.empty()) gui::MsgBox(message, gui::vbCritical);
    return message.empty() && !failed;
}

}  // namespace common
