/*
 * Reads the column and storey parts of one record file and tests the slenderness marks; an
 * unreadable record comes back empty, so callers get no marks rather than an error.
 */
#include "model/results/buckling_records.h"

#include <algorithm>

#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

namespace model {

long ColumnRecordCount() {
    try {
        if (!rt::Files.IsOpen(ColumnFileNo)) return 0;
        // Whole records only: 18000 bytes give 20, so storey row 3 is record 23. The column file
        // must be open for that, since a count of 0 would make it record 3.
        return std::clamp<long>(static_cast<long>(rt::LOF(ColumnFileNo) / VerticalMemberRecordLength), 0, 15001);
    } catch (const rt::VbError&) {
        return 0;
    }
}

StoreyBucklingRecord ReadBucklingRecord(long record) {
    StoreyBucklingRecord r;
    if (record < 1 || !rt::Files.IsOpen(BucklingFileNo)) return r;
    try {
        rt::Get(BucklingFileNo, record, r);
    } catch (const rt::VbError&) {
        return StoreyBucklingRecord{};
    }
    return r;
}

long StoreyBucklingRecordNumber(long row) { return ColumnRecordCount() + row; }

StoreyBucklingRecord ReadStoreyBucklingRecord(long row) {
    return row < 1 ? StoreyBucklingRecord{} : ReadBucklingRecord(StoreyBucklingRecordNumber(row));
}

bool ColumnTooSlender(long column, const VerticalRebarRecord& bars) {
    using R = StoreyBucklingRecord;
    if (!rt::Files.IsOpen(BucklingFileNo))
        return bars.Get(VerticalRebarRecord::BetaX) >= 10 || bars.Get(VerticalRebarRecord::BetaY) >= 10;
    const R r = ReadBucklingRecord(column);
    // One marked direction is enough: FlagsX = 2 and FlagsY = 1 combine to 3, and 3 & 1 is not 0.
    return ((r.Get(R::FlagsX) | r.Get(R::FlagsY)) & TooSlenderBit) != 0;
}

bool BeyondSlendernessLimit(const StoreyBucklingRecord& r, bool y) {
    using R = StoreyBucklingRecord;
    return (r.Get(y ? R::FlagsY : R::FlagsX) & BeyondSlendernessLimitBit) != 0;
}

}  // namespace model
