#pragma once

#include "HostedPlugin.h"

#include <map>

// What the host's command-line programs share.

namespace QLA
{

struct Arguments
{
    std::string plugin;

    /** Starts out with the options that the program knows, and their defaults. */
    std::map<std::string, std::string> options;
};

/** Reads `PLUGIN [--option value]...` and calls run. An exception becomes a one-line error and a status of 1. */
int runCommand (int argc, char** argv, Arguments defaults, const std::function<void (const Arguments&)>& run);

/** Selects a factory program by name, or throws. */
void selectProgram (HostedPlugin&, const std::string& name);

} // namespace QLA
