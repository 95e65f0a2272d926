/*
 * Passes the command line on and returns the resulting exit status.
 */
#include "vu1_recompiler/quorrel_driver.h"

int main(int argc, char** argv) { return quorrel_main(argc, argv); }
