#pragma once
// The seismic result tables that the start-up passes read: the diaphragm rows
// of the earthquake analysis (".EAR"), their centres and the storey rows.
//
// ReadSeismicResults fills the diaphragm rows, their centres and the storey
// rows from the project's ".EAR"; the storey row numbers and their storeys are
// kept in common::NumberText (SeismicStoreyCount, SeismicRowStorey), as the
// number texts read them. Tests set the tables by hand.
//
// Reset with `SeismicResults = SeismicResultsState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace model {

struct SeismicResultsState {
    // 1 when ".EAR" is missing; every count below is then 0.
    int32_t NoSeismicResults = 0;

    // Diaphragm rows 1..DiaphragmCount (at most 1111).
    int32_t DiaphragmCount = 0;
    int16_t AnalysisStoreyCount = 0;  // the row count of the line after the rows
    rt::Table<double, 0, 1111> DiaphragmLevel;   // m
    rt::Table<int32_t, 0, 1111> DiaphragmLinkA;  // linked rows, 0 none
    rt::Table<int32_t, 0, 1111> DiaphragmLinkB;
    rt::Table<int32_t, 0, 1111> DiaphragmStorey; // storey number 0..99
    rt::Table<double, 0, 1111> CentreX;          // m
    rt::Table<double, 0, 1111> CentreY;

    // Storey rows 1..common::NumberText.SeismicStoreyCount, one per diaphragm
    // row: the diaphragm group (0..250), the level and the storey shears.
    rt::Table<int32_t, 0, 1111> SeismicRowGroup;
    rt::Table<double, 0, 1111> SeismicRowLevel;   // m
    rt::Table<double, 0, 1111> SeismicRowShearX;
    rt::Table<double, 0, 1111> SeismicRowShearY;
    int32_t DiaphragmGroupCount = 0;              // groups 1..count (at most 250)

    // Per diaphragm row the floor area of ".MASS" (its first value), m2; 0
    // where the file has no line for the row.
    rt::Table<float, 0, 1111> StoreyArea;
};

extern SeismicResultsState SeismicResults;

// Reads the project's ".EAR" (base path + ".EAR") into SeismicResults and the
// storey rows of common::NumberText, and the floor areas of ".MASS". A missing file sets NoSeismicResults and
// leaves every count 0; a file that ends early keeps what was read.
void ReadSeismicResults();

}  // namespace model
