#pragma once
// The Turkish and English names of the floor and wall types of the load-use
// file: a name written in the other language is turned into the program's
// language through the built-in name table, first as a whole and, failing
// that, word by word.

#include <string>

#include "platform/rt/table.h"

namespace office_export {

struct LoadNamePair {
    std::string Turkish;
    std::string English;
};

struct LoadNameState {
    rt::Table<LoadNamePair, 1, 1000> Table;  // rows 1..LoadNameCount filled
    int LoadNameCount = 0;                   // 0 until the table is filled
};

extern LoadNameState LoadNames;

// Fills rows 1..33 of the table and sets LoadNameCount to 33.
void FillLoadNameTable();

// The name in the program's language (common::Language.EnglishFlag): a
// whole-text match (letter case ignored) returns the table's entry and leaves
// `name` as it was; otherwise a name of two or more words is rebuilt word by
// word (each word followed by one blank) and stored into `name` as well. A
// single word without a match comes back unchanged. A name of more than 21
// words raises error 9 before `name` is changed.
std::string TranslateLoadName(std::string& name);

// The start-up's step after the load-use file is read: when the file's names
// are in the other language, the three names of every floor type and the two
// texts of every wall type are replaced by their translations; a name whose
// lookup fails stays as read.
void TranslateLoadUseNames();

}  // namespace office_export
