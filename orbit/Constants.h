#pragma once
// Fixed numbers of the model and its drawing.

#include <cfloat>
#include <cstdint>

// Every pixel of the scene depends on extended-precision intermediates; a
// platform whose long double is plain double would draw different pixels.
// The desktop build is the 80-bit extended format. WebAssembly has no such
// format; its long double is IEEE binary128, wider still, and a comparison
// of both builds' scenes shows that the pixels and texts come out the same.
#ifdef __EMSCRIPTEN__
static_assert(LDBL_MANT_DIG >= 64, "long double must hold at least a 64-bit mantissa");
#else
static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended format");
#endif

namespace stern {

// The black hole always sits on this pixel of the drawing area.
inline constexpr std::int32_t FocusX = 542;
inline constexpr std::int32_t FocusY = 493;

// One model unit of length is 60 pixels on screen and 0.0236 arcseconds on the sky.
inline constexpr long double PixelsPerUnit = 60.0L;
inline constexpr long double ArcsecondsPerUnit = 0.0236L;

// Drawing constants, held in extended precision.
inline constexpr long double Pi = 3.14159265358979323846264338327950288L;
inline constexpr long double HalfPi = Pi / 2.0L;
inline constexpr long double TwoPi = 2.0L * Pi;
inline constexpr long double ParameterStep = 0.005L;  // step of the ellipse parameter t

}  // namespace stern
