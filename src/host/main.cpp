/*
 * Hands the command line and `SteadyMilliseconds` to `RunHost`, whose result becomes the exit
 * status.
 */
#include "host/host.h"

int main(int argc, char** argv) {
    return lumvaro::RunHost(argc, argv, lumvaro::SteadyMilliseconds);
}
