#pragma once
// The bar design cases of whole storeys of columns designed side by side
// ahead of the column walk.
//
// Each column's design is run up to its cases and its inputs there kept,
// then every state the run shares (the column's records, the member work
// values, materials, section, outline, texts and run values) is put back as
// it was, so the walk starts from where it stood. Meanwhile up to eight
// threads design the cases of the columns kept so far, each with section
// and outline states of its own; they read nothing the walk writes. At each
// column's turn the walk designs it as before; when its
// bar design reaches the cases with inputs equal, byte for byte, to those
// kept, it takes their outcome instead of designing them again (waiting a
// short while for a thread still at them; cases no thread has begun, or a
// thread is late with, it designs itself), so every record is written as
// the walk alone writes it. A column whose inputs
// changed meanwhile (forces shared by a linked member) is designed at its
// turn. The run takes the next batch before it walks this one, so that the
// threads have it in hand while the walk goes: its inputs are those before
// this batch's walk, compared at each column's turn like the rest.

#include <cstdint>
#include <functional>
#include <vector>

#include "engineering/design/section_bar_layout.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars_work.h"

namespace virmon {

// Designs ahead the cases of `columns` (column table entries, walk order);
// `designColumn(i)` runs the walk's design of column i, which leaves the
// rest of it once CasesKeptAhead() says so. Until EndCasesAhead the walk's
// bar designs take them.
void DesignCasesAhead(const std::vector<std::int32_t>& columns, const std::function<void(std::int32_t)>& designColumn);
// The same in steps, so that the threads keep a batch in hand: the inputs
// of `columns` are kept (false: none, or a batch taken is not walked yet),
// their cases handed to the threads after those of the batch the walk is at,
// every shared state put back as the walk left it.
bool TakeCasesAhead(const std::vector<std::int32_t>& columns, const std::function<void(std::int32_t)>& designColumn);
// The walk leaves its batch and takes the cases of the batch taken after it
// (if any) until EndWalk.
void WalkCasesAhead();
void EndWalk();
// True while a column designed ahead has reached its cases: its design ends
// there (its states are put back after).
bool CasesKeptAhead();
// True while a column is designed ahead up to its cases. Its design pass's
// own shear step and tie layout are then left out: of what they leave, the
// bar design reads only the records, which it reads again from the files
// after its own shear step has written them as the pass's would (the
// pass's layout values are read only after the cases; its states are put
// back anyway).
bool DesigningAhead();
// Drops the cases designed ahead; the bar designs design their cases again.
// The threads wait, asleep, for the next batch (of this run or the next);
// the batch's storage stays for it.
void EndCasesAhead();
// The first bar layout of rectangular column `member` in the walk with
// `arguments` (ColumnLayoutArgumentsAt): the one a thread laid out after
// the cases the walk took for it, when the thread's arguments, member
// values and options were those, byte for byte; otherwise laid out here.
engineering::BarLayout LayOutColumnBars(std::int32_t member, const ColumnLayoutArguments& arguments);
// Whether two bar designs reach their cases with the same inputs, byte for
// byte (the steel ratio factor a welded-mesh web left too): only then are
// cases designed ahead taken.
bool SameCaseInputs(const member_bars::CaseWork& a, const member_bars::CaseInputs& b);
bool SameCaseInputs(const member_bars::CaseWork& a, const member_bars::CaseWork& b);

}  // namespace virmon
