// Small operations of the wall analysis: products, sums and scaling of small
// matrices, the sorts of value and index lists, and the tolerant reading of
// a number text.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "virmon/infill/wall_model.h"

namespace virmon {

namespace {

// Row 0 and column 0 are spare, so a 3 by 2 matrix gets 4 rows of 3 values and is used from index
// 1. A negative size counts as 0.
WallMatrix Zero(int32_t rows, int32_t cols) {
    return WallMatrix(static_cast<std::size_t>(std::max(rows, 0)) + 1,
                      std::vector<double>(static_cast<std::size_t>(std::max(cols, 0)) + 1, 0.0));
}

// The number at the start of a text: an optional sign, digits and at most
// one decimal point; 0 when the text does not start with a number.
double LeadingNumber(const std::string& t) {
    std::size_t i = 0;
    std::string s;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
    bool point = false, digits = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            s += c;
            digits = true;
        } else if (c == '.' && !point) {
            s += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or a point alone is no number: "-" and "." both give 0.
    if (!digits) return 0;
    // std::from_chars accepts a leading minus but no plus, so the plus has to go first.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    // v keeps this 0 when the conversion fails, as it does for a number out of range.
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

// All sorts exchange at once: each position i is compared with every later
// position j and the two are swapped when they are out of order, so equal
// values are never exchanged (but may change places through a third one).
void cDuvar::SortArray_D(std::vector<double>& MyArr, int32_t Ubnd, int32_t Start) {
    // Ubnd is the last position itself, not one past it. With Ubnd at or below Start nothing
    // moves.
    for (int32_t i = Start; i <= Ubnd - 1; ++i)
        for (int32_t j = i + 1; j <= Ubnd; ++j)
            if (MyArr[static_cast<std::size_t>(i)] > MyArr[static_cast<std::size_t>(j)])
                SWAP_D(MyArr[static_cast<std::size_t>(i)], MyArr[static_cast<std::size_t>(j)]);
}

// Orders the indices in MyArr2 by the values they point to and leaves MyArr alone. Values 30, 10,
// 20 with indices 1, 2, 3 give 2, 3, 1. Each index from position 1 to Ubnd must be valid in MyArr.
void cDuvar::Sort2ndArrayA(const std::vector<double>& MyArr, std::vector<int32_t>& MyArr2, int32_t Ubnd) {
    for (int32_t i = 1; i <= Ubnd - 1; ++i)
        for (int32_t j = i + 1; j <= Ubnd; ++j) {
            int32_t& a = MyArr2[static_cast<std::size_t>(i)];
            int32_t& b = MyArr2[static_cast<std::size_t>(j)];
            if (MyArr[static_cast<std::size_t>(a)] > MyArr[static_cast<std::size_t>(b)]) SWAP_L(a, b);
        }
}

void cDuvar::Sort2ndArrayLL(const std::vector<int32_t>& MyArr, std::vector<int32_t>& MyArr2, int32_t Ubnd,
                            int32_t Start) {
    for (int32_t i = Start; i <= Ubnd - 1; ++i)
        for (int32_t j = i + 1; j <= Ubnd; ++j) {
            int32_t& a = MyArr2[static_cast<std::size_t>(i)];
            int32_t& b = MyArr2[static_cast<std::size_t>(j)];
            if (MyArr[static_cast<std::size_t>(b)] < MyArr[static_cast<std::size_t>(a)]) SWAP_L(a, b);
        }
}

// The descending counterpart of Sort2ndArrayLL: values 5, 9, 7 with indices 1, 2, 3 give 2, 3, 1.
void cDuvar::Sort2ndArrayInvLL(const std::vector<int32_t>& MyArr, std::vector<int32_t>& MyArr2, int32_t Ubnd,
                               int32_t Start) {
    for (int32_t i = Start; i <= Ubnd - 1; ++i)
        for (int32_t j = i + 1; j <= Ubnd; ++j) {
            int32_t& a = MyArr2[static_cast<std::size_t>(i)];
            int32_t& b = MyArr2[static_cast<std::size_t>(j)];
            if (MyArr[static_cast<std::size_t>(a)] < MyArr[static_cast<std::size_t>(b)]) SWAP_L(a, b);
        }
}

void cDuvar::MatrisCarp(const WallMatrix& Mat1, const WallMatrix& Mat2, int32_t Mat1Sat, int32_t Mat1Sut,
                        int32_t Mat2Sut, WallMatrix& Son) {
    // Son is replaced before the factors are read, so it must not be the same object as Mat1 or
    // Mat2.
    Son = Zero(Mat1Sat, Mat2Sut);
    for (int32_t i = 1; i <= Mat1Sat; ++i)
        for (int32_t j = 1; j <= Mat1Sut; ++j) {
            const double a = Mat1[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            // A zero in Mat1 adds nothing to the row, so the whole inner loop is skipped; this
            // pays off for matrices with many zeros.
            if (a == 0) continue;
            for (int32_t k = 1; k <= Mat2Sut; ++k)
                Son[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] +=
                    Mat2[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] * a;
        }
}

// Multiplies the transpose of Mat1 by Mat2 without building the transpose. Mat1Sat and Mat1Sut are
// the sizes after transposing: a stored 3 by 2 matrix is passed with Mat1Sat 2 and Mat1Sut 3.
void cDuvar::MatrisCarp2(const WallMatrix& Mat1, const WallMatrix& Mat2, int32_t Mat1Sat, int32_t Mat1Sut,
                         int32_t Mat2Sut, WallMatrix& Son) {
    Son = Zero(Mat1Sat, Mat2Sut);
    for (int32_t i = 1; i <= Mat1Sat; ++i)
        for (int32_t j = 1; j <= Mat1Sut; ++j) {
            const double a = Mat1[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            if (a == 0) continue;
            for (int32_t k = 1; k <= Mat2Sut; ++k)
                Son[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] +=
                    Mat2[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] * a;
        }
}

void cDuvar::MatrisTopla(const WallMatrix& Mat1, const WallMatrix& Mat2, WallMatrix& Sonuc, int32_t Sat, int32_t Sut) {
    Sonuc = Zero(Sat, Sut);
    for (int32_t i = 1; i <= Sat; ++i)
        for (int32_t j = 1; j <= Sut; ++j)
            Sonuc[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                Mat1[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] +
                Mat2[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

// Scales in place, unlike the products and the sum, which write a new matrix.
void cDuvar::MatrisSkalCarp(WallMatrix& Hedef, double Skal, int32_t Sat, int32_t Sut) {
    for (int32_t i = 1; i <= Sat; ++i)
        for (int32_t j = 1; j <= Sut; ++j) Hedef[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] *= Skal;
}

double cDuvar::SayiYap(std::string T) {
    std::string t;
    for (char c : T) {
        if (c == ' ') continue;
        t += c == ',' ? '.' : c == 'e' ? 'E' : c;
    }
    // The sign is read before the zero is put in front, because afterwards the minus is no longer
    // the first character. The zero gives texts such as ".5" or an empty one a leading digit.
    const double sign = !t.empty() && t[0] == '-' ? -1.0 : 1.0;
    t = "0" + t;
    double exponent = 0;
    if (const std::size_t e = t.find('E'); e != std::string::npos) {
        exponent = LeadingNumber(t.substr(e + 1));
        t = t.substr(0, e);
    }
    // The exponent has already been cut off with its own sign, so only minus signs of the mantissa
    // go here.
    t.erase(std::remove(t.begin(), t.end(), '-'), t.end());
    double whole = 0, fraction = 0;
    if (const std::size_t p = t.find('.'); p != std::string::npos) {
        whole = LeadingNumber(t.substr(0, p + 1));
        const std::string digits = t.substr(p + 1);
        // Dividing by the number of digits keeps leading zeros: "1,05" gives the digits "05", so 5
        // / 100 = 0.05 is added to 1.
        fraction = LeadingNumber(digits) / std::pow(10.0, static_cast<double>(digits.size()));
    } else {
        whole = LeadingNumber(t);
    }
    const double r = std::pow(10.0, exponent) * ((whole + fraction) * sign);
    // A huge exponent makes the power infinite, and infinity times zero is not a number; both
    // cases end as 0.
    return std::isfinite(r) ? r : 0.0;
}

}  // namespace virmon
