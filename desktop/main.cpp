// Stern S2: fit a model Kepler ellipse to the measured orbit of the star S2.

#include "desktop/StartProgram.h"

int main(int, char** argv) { return stern::StartProgram(argv[0]); }
