#pragma once
// What one column's bar design leaves, for the tests that compare the
// column walk's design taken from the threads with the design made alone.

#include <cstdint>
#include <cstring>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon::test {

struct DesignedColumn {
    model::VerticalMemberRecord column;
    model::VerticalRebarRecord rebar;
    double AsX = 0, AsY = 0;
};

template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

inline bool SameDesign(const DesignedColumn& a, const DesignedColumn& b) {
    return SameBytes(a.column, b.column) && SameBytes(a.rebar, b.rebar) && a.AsX == b.AsX && a.AsY == b.AsY;
}

// The bar design of column table entry `i`, and the records it leaves.
inline DesignedColumn DesignColumnBars(std::int32_t i) {
    DesignedColumn d;
    DesignMemberBars(i, d.AsX, d.AsY);
    d.column = MemberBars.Column;
    d.rebar = MemberBars.Rebar;
    return d;
}

// The first `n` designed columns of rectangular section, in table order.
inline std::vector<std::int32_t> RectangularColumns(std::size_t n) {
    const model::ProjectModel& m = model::Model;
    std::vector<std::int32_t> columns;
    for (std::int32_t i = 1; i <= m.ColumnCount && columns.size() < n; ++i) {
        const model::ColumnEntry& e = m.ColumnTable[i];
        if (e.Number != 0 && e.SizeX > 0 && e.SizeY > 0 && ColumnSectionKindOf(i) == 1 && !IsCircularColumn(i))
            columns.push_back(i);
    }
    return columns;
}

// The ".COL" and bar records of some columns as they stand when read, put
// back between a test's tries.
struct ColumnRecordsAsRead {
    std::vector<std::int32_t> members;
    std::vector<model::VerticalMemberRecord> column;
    std::vector<model::VerticalRebarRecord> rebar;

    explicit ColumnRecordsAsRead(const std::vector<std::int32_t>& of)
        : members(of), column(of.size()), rebar(of.size()) {
        for (std::size_t k = 0; k < members.size(); ++k) {
            rt::Get(model::ColumnFileNo, members[k], column[k]);
            rt::Get(model::VerticalRebarFileNo, members[k], rebar[k]);
        }
    }
    void PutBack() const {
        for (std::size_t k = 0; k < members.size(); ++k) {
            rt::Put(model::ColumnFileNo, members[k], column[k]);
            rt::Put(model::VerticalRebarFileNo, members[k], rebar[k]);
        }
    }
};

}  // namespace virmon::test
