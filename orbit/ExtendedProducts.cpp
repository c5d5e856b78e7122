/*
 * Evaluates the long double expressions out of line and rounds each to double once, for the sums
 * the double-only check leaves open.
 */
#include "orbit/ExtendedProducts.h"

namespace stern::exact {

double LongDoubleProduct(long double k, double d) { return static_cast<double>(k * d); }

double LongDoubleDot(long double k1, double d1, long double k2, double d2) {
    return static_cast<double>(k1 * d1 + k2 * d2);
}

double LongDoubleDotPlus(long double k1, double d1, long double k2, double d2, double c) {
    return static_cast<double>((k1 * d1 + k2 * d2) + c);
}

}  // namespace stern::exact
