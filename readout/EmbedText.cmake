# Writes a C++ source that holds the file INPUT as one string, so that the
# program carries the measured positions and reads no file at run time.
# Called at build time: cmake -DINPUT=... -DOUTPUT=... -DNAME=... -P EmbedText.cmake
file(READ "${INPUT}" content)
get_filename_component(source_name "${INPUT}" NAME)
if(content MATCHES "\\)table\"")
    message(FATAL_ERROR "${INPUT} contains the raw string's end marker")
endif()
file(WRITE "${OUTPUT}"
"// Generated from assets/${source_name} by readout/EmbedText.cmake; do not edit.
#include \"readout/MeasuredPositionsText.h\"

namespace stern {

std::string_view ${NAME}() {
    return R\"table(${content})table\";
}

}  // namespace stern
")
