// karvesto2inv-sweep: the power stage of a half-bridge inverter for a whole grid of designs.
#include "sweep/run.h"

int main(int argc, char** argv) { return run_sweep(argc, argv); }
