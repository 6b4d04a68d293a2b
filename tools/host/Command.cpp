/*
 * Runs a tool's work inside one try block, so bad arguments, a plug-in that fails to load and an
 * unknown program name all end in the same kind of error line and status.
 */
#include "Command.h"

#include <iostream>
#include <stdexcept>

namespace QLA
{

int runCommand (int argc, char** argv, Arguments arguments, const std::function<void (const Arguments&)>& run)
{
    try
    {
        auto usage = std::string ("usage: ") + argv[0] + " PLUGIN";

        for (const auto& option : arguments.options)
            usage += " [" + option.first + " VALUE]";

        // The program's name, the plug-in and pairs of option and value make an even count, so an
        // odd one means that something is missing or left over.
        if (argc % 2 != 0)
            throw std::runtime_error (usage);

        arguments.plugin = argv[1];

        for (int i = 2; i < argc; i += 2)
        {
            // Checked first, because operator[] would add an unknown option to the map.
            if (arguments.options.count (argv[i]) == 0)
                throw std::runtime_error (usage);

            arguments.options[argv[i]] = argv[i + 1];
        }

        run (arguments);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}

void selectProgram (HostedPlugin& plugin, const std::string& name)
{
    std::string known;

    for (int i = 0; i < plugin.effect->numPrograms; ++i)
    {
        const auto candidate = plugin.getText (effGetProgramNameIndexed, i);
        // Complete only when nothing matched, which is when the error needs it.
        known += (i > 0 ? ", " : "") + candidate;

        if (candidate == name)
        {
            // Twice, because the plug-in ignores a host's first request before any audio.
            plugin.dispatch (effSetProgram, 0, i);
            plugin.dispatch (effSetProgram, 0, i);
            return;
        }
    }

    throw std::runtime_error ("no program \"" + name + "\"; there are " + known);
}

} // namespace QLA
