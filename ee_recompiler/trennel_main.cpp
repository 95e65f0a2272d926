/*
 * Passes the command line to trennel_main and returns its exit code.
 */
#include "ee_recompiler/trennel_driver.h"

int main(int argc, char** argv) { return trennel_main(argc, argv); }
