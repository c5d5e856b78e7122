# Writes a C++ source that holds the sky offsets of the data file INPUT as a
# table, so that the program carries the measured positions checked when it
# is built: a line that is neither a comment nor a row of six fields with a
# known telescope stops the build naming it, and a count other than
# MeasuredPositionCount does not compile.
# Called at build time: cmake -DINPUT=... -DOUTPUT=... -P EmbedPositions.cmake
file(STRINGS "${INPUT}" lines)
get_filename_component(source_name "${INPUT}" NAME)
set(number "(-?[0-9]+\\.?[0-9]*)")
set(rows "")
set(line_number 0)
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^ *${number} +${number} +${number} +${number} +${number} +(NTT|GEMINI|VLT|Keck) *$")
        message(FATAL_ERROR "${source_name} line ${line_number} is not a row of six fields with a known telescope: ${line}")
    endif()
    string(APPEND rows "    {${CMAKE_MATCH_2}, ${CMAKE_MATCH_4}},\n")
endforeach()
file(WRITE "${OUTPUT}"
"// Generated from assets/${source_name} by readout/EmbedPositions.cmake; do not edit.
#include \"readout/MeasuredPositions.h\"

#include <iterator>

namespace stern {

namespace {

// Right ascension and declination offsets in mas, in the file's row order.
constexpr SkyOffset Rows[] = {
${rows}};
static_assert(std::size(Rows) == MeasuredPositionCount, \"${source_name} must hold the 96 published epochs\");

}  // namespace

const std::array<SkyOffset, MeasuredPositionCount>& MeasuredSkyOffsets() {
    static constexpr std::array<SkyOffset, MeasuredPositionCount> offsets = [] {
        std::array<SkyOffset, MeasuredPositionCount> all{};
        for (std::size_t k = 0; k < all.size(); ++k) all[k] = Rows[k];
        return all;
    }();
    return offsets;
}

}  // namespace stern
")
