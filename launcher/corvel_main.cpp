/*
 * Passes the arguments unchanged to launcher_main, whose result becomes the exit status.
 */
#include "launcher/launcher.h"

int main(int argc, char** argv) { return launcher_main(argc, argv); }
