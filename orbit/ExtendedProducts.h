#pragma once
// Products and sums of products of long double constants with doubles,
// rounded to double, in double arithmetic. The web build's long double is
// binary128 emulated in software, tens of times slower than a double
// operation, and the projection runs these for every vertex of a redraw.
//
// Each routine returns exactly the double that the long double expression
// gives once rounded to double, in either build: the exact sum is carried as
// a double and its exact rest (TwoSum; TwoProduct by Dekker's split), the
// error of that and of the long double evaluation is bounded, and where the
// double nearest to the sum is not the same for every real within the bound,
// because a half-way point between two doubles lies that close, the long
// double expression is evaluated after all. With binary128 that happens at
// one sum in about 2^40; with the 80-bit format, where the tests run it
// against the hardware, at about one in a thousand. Sums that are exactly
// on a half-way point, as u + c is at a zero node angle, are decided in
// double where every step before the last is exact.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace stern {

// The double-only way pays where long double is software; the 80-bit format
// of the desktop build is hardware and keeps its own arithmetic.
inline constexpr bool ExtendedInSoftware = LDBL_MANT_DIG > 64;

// A double and its halves of at most 26 significant bits each (Dekker's
// split), whose products are exact in double.
struct SplitDouble {
    double Value = 0.0;
    double High = 0.0;
    double Low = 0.0;
};

inline SplitDouble Split(double value) {
    constexpr double Splitter = 134217729.0;  // 2^27 + 1
    const double scaled = Splitter * value;
    const double high = scaled - (scaled - value);
    return {value, high, value - high};
}

// -value, split: the split of -value is the negated split of value.
inline SplitDouble Negated(const SplitDouble& d) { return {-d.Value, -d.High, -d.Low}; }

// A long double constant, its nearest double (split) and the double nearest
// to the rest: Head + Tail is the constant to within 2^-106 of it, exactly
// in the 80-bit format.
struct ExtendedConstant {
    long double Value = 0.0L;
    SplitDouble Head;
    double Tail = 0.0;
    // Value is 1, -1 or a zero (the cosine and sine of a zero angle): a
    // product with it is the other factor, its negation or a zero, exact in
    // double and in long double alike.
    bool Unit = false;
};

inline ExtendedConstant MakeExtendedConstant(long double value) {
    const double head = static_cast<double>(value);
    return {value, Split(head), static_cast<double>(value - static_cast<long double>(head)),
            value == 0.0L || value == 1.0L || value == -1.0L};
}

namespace exact {

// s + t = a + b exactly, s the double nearest to it (Knuth's TwoSum).
struct Sum {
    double S;
    double T;
};

inline Sum TwoSum(double a, double b) {
    const double s = a + b;
    const double aPart = s - b;
    const double bPart = s - aPart;
    return {s, (a - aPart) + (b - bPart)};
}

// p + e = a b exactly, for products far from overflow and underflow.
inline Sum TwoProduct(const SplitDouble& a, const SplitDouble& b) {
    const double p = a.Value * b.Value;
    const double e = ((a.High * b.High - p) + a.High * b.Low + a.Low * b.High) + a.Low * b.Low;
    return {p, e};
}

// k d as a double and a rest: exact but for the Tail's share, k's rest
// beyond Head + Tail and the rounding of Tail d, together within
// 2^-105 |k d|.
inline Sum Term(const ExtendedConstant& k, const SplitDouble& d) {
    const Sum product = TwoProduct(k.Head, d);
    return {product.S, product.T + k.Tail * d.Value};
}

// Bound on |approximation - exact| plus |long double evaluation - exact|,
// per unit of the sum of the magnitudes of the terms: the long double
// evaluation of up to three products and sums errs by at most
// 6 * 2^-LDBL_MANT_DIG of it, the double-double one by at most 2^-96 (the
// rests of up to five terms, each within 2^-52 of the magnitude, summed in
// double); doubled for the roundings of the check itself.
inline constexpr double ErrorPerMagnitude = 2.0 * (6.0 * LDBL_EPSILON / 2.0 + 0x1p-96);

// The double that every real within `error` of hi + lo rounds to is hi,
// where hi + lo is normalised (hi the double nearest to it): no half-way
// point of doubles lies within. The half gap below |hi| is the smaller of
// the two. Values near the ends of the double range, zeros, infinities and
// NaN are left to the long double evaluation. |lo| is at most 2^46 error
// here, so their sum in double keeps the bound.
inline bool RoundsSurely(double hi, double lo, double error) {
    const double magnitude = std::fabs(hi);
    if (!(magnitude >= 0x1p-900 && magnitude <= 0x1p900)) return false;
    // The double just below |hi|: one less in its bits (no std::bit_cast in
    // the web build's C++ library).
    std::uint64_t bits;
    std::memcpy(&bits, &magnitude, sizeof bits);
    --bits;
    double below;
    std::memcpy(&below, &bits, sizeof below);
    return std::fabs(lo) + error < (magnitude - below) * 0.5;
}

// hi + lo, normalised, is exactly half-way between hi and its neighbour on
// lo's side. Then 2 lo is the distance to that neighbour: hi + 2 lo is the
// neighbour itself, and taking hi away gives back 2 lo exactly (Sterbenz).
// For any smaller |lo|, hi + 2 lo rounds to hi or to the neighbour, a whole
// gap away, and the difference, 0 or that gap, is not 2 lo. Only away from
// the ends of the double range, for hi and for the sum of the magnitudes of
// the parts, so that no step overflows or leaves the normal numbers.
inline bool IsHalfWay(double hi, double lo, double magnitude) {
    if (!(std::fabs(hi) >= 0x1p-900 && magnitude <= 0x1p900)) return false;
    const double twice = 2.0 * lo;
    return lo != 0.0 && (hi + twice) - hi == twice;
}

// The long double expressions, for the few sums the check leaves open. In
// their own file: inlined, the compiler evaluates them before the check, as
// if they were cheap, and every sum pays for the software arithmetic.
double LongDoubleProduct(long double k, double d);
double LongDoubleDot(long double k1, double d1, long double k2, double d2);
double LongDoubleDotPlus(long double k1, double d1, long double k2, double d2, double c);

}  // namespace exact

// double(k d) in double arithmetic.
inline double ProductByDoubles(const ExtendedConstant& k, const SplitDouble& d) {
    const exact::Sum term = exact::Term(k, d);
    const exact::Sum sum = exact::TwoSum(term.S, term.T);
    if (exact::RoundsSurely(sum.S, sum.T, exact::ErrorPerMagnitude * std::fabs(term.S)))
        return sum.S;
    return exact::LongDoubleProduct(k.Value, d.Value);
}

// double(k1 d1 + k2 d2) in double arithmetic.
inline double DotByDoubles(const ExtendedConstant& k1, const SplitDouble& d1,
                           const ExtendedConstant& k2, const SplitDouble& d2) {
    const exact::Sum first = exact::Term(k1, d1), second = exact::Term(k2, d2);
    const exact::Sum heads = exact::TwoSum(first.S, second.S);
    const exact::Sum sum = exact::TwoSum(heads.S, (first.T + second.T) + heads.T);
    const double magnitude = std::fabs(first.S) + std::fabs(second.S);
    if (exact::RoundsSurely(sum.S, sum.T, exact::ErrorPerMagnitude * magnitude)) return sum.S;
    return exact::LongDoubleDot(k1.Value, d1.Value, k2.Value, d2.Value);
}

// double((k1 d1 + k2 d2) + c) in double arithmetic.
inline double DotPlusByDoubles(const ExtendedConstant& k1, const SplitDouble& d1,
                               const ExtendedConstant& k2, const SplitDouble& d2, double c) {
    const exact::Sum first = exact::Term(k1, d1), second = exact::Term(k2, d2);
    const exact::Sum heads = exact::TwoSum(first.S, second.S);
    const exact::Sum withC = exact::TwoSum(heads.S, c);
    const exact::Sum sum = exact::TwoSum(withC.S, ((first.T + second.T) + heads.T) + withC.T);
    const double magnitude = std::fabs(first.S) + std::fabs(second.S) + std::fabs(c);
    if (exact::RoundsSurely(sum.S, sum.T, exact::ErrorPerMagnitude * magnitude)) return sum.S;
    // With a zero node angle, k1 and k2 are 1 and 0, and u + c lands exactly
    // half-way between two doubles at about one vertex in three. With unit
    // constants and k1 d1 + k2 d2 exact in double (heads.T zero), every long
    // double step but the last is exact, and sum.S + sum.T is the exact
    // value; a half-way point has 54 significant bits, so the last step is
    // exact too, and its rounding to double is the double addition's, halves
    // to even, which gave sum.S.
    if (k1.Unit && k2.Unit && heads.T == 0.0 && exact::IsHalfWay(sum.S, sum.T, magnitude))
        return sum.S;
    return exact::LongDoubleDotPlus(k1.Value, d1.Value, k2.Value, d2.Value, c);
}

// double(x - c): with a long double of at least 2 * 53 + 2 bits, rounding
// the difference first to it and then to double gives the double nearest
// to the exact difference (Figueroa), which is the double subtraction.
inline double DifferenceByDoubles(double x, double c) {
    static_assert(LDBL_MANT_DIG >= 2 * DBL_MANT_DIG + 2 || !ExtendedInSoftware);
    if constexpr (LDBL_MANT_DIG >= 2 * DBL_MANT_DIG + 2) {
        return x - c;
    } else {
        return static_cast<double>(static_cast<long double>(x) - static_cast<long double>(c));
    }
}

// The routines of the hot path: the double-only way where long double is
// software, the long double expression where it is hardware.
inline double RoundedProduct(const ExtendedConstant& k, const SplitDouble& d) {
    if constexpr (ExtendedInSoftware) return ProductByDoubles(k, d);
    return static_cast<double>(k.Value * d.Value);
}

inline double RoundedDot(const ExtendedConstant& k1, const SplitDouble& d1,
                         const ExtendedConstant& k2, const SplitDouble& d2) {
    if constexpr (ExtendedInSoftware) return DotByDoubles(k1, d1, k2, d2);
    return static_cast<double>(k1.Value * d1.Value + k2.Value * d2.Value);
}

inline double RoundedDotPlus(const ExtendedConstant& k1, const SplitDouble& d1,
                             const ExtendedConstant& k2, const SplitDouble& d2, double c) {
    if constexpr (ExtendedInSoftware) return DotPlusByDoubles(k1, d1, k2, d2, c);
    return static_cast<double>((k1.Value * d1.Value + k2.Value * d2.Value) + c);
}

inline double RoundedDifference(double x, double c) {
    if constexpr (ExtendedInSoftware) return DifferenceByDoubles(x, c);
    return static_cast<double>(static_cast<long double>(x) - static_cast<long double>(c));
}

}  // namespace stern
