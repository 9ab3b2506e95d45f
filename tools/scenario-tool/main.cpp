/*
 * Passes the arguments and standard streams to RunScenarioTool, returning its result as exit
 * status.
 */
#include "CommandLine.h"

#include <cstdio>

int main(int argc, char** argv)
{
    return RunScenarioTool(argc, argv, stdout, stderr);
}
