// karvesto2inv: the power stage of a two-transistor half-bridge inverter, from the command line.
#include "console/run.h"

int main(int argc, char** argv) { return run(argc, argv); }
