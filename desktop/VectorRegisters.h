#pragma once
// Keeps the SSE code of the scene and the readout at full speed after Qt.

namespace stern {

// Some of the libraries Qt calls leave the upper halves of the AVX
// registers in use. Every SSE instruction after that waits on them, which
// made the distance search of the readout three times slower inside the
// window than alone. Clearing them (vzeroupper) before the core's routines
// run costs a cycle; it does nothing where the processor has no AVX.
void ClearUpperVectorRegisters();

}  // namespace stern
