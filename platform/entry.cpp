/*
 * Program entry point: passes the command line to PlimboMain and returns its result.
 */
#include "platform/main.h"

int main(int argc, char** argv) { return PlimboMain(argc, argv); }
