// kv3-time: times a built plug-in from the outside, so that the Linux library and the DLLs can be compared.

#include "Command.h"

#include <cstdio>
#include <stdexcept>

using namespace QLA;
using Clock = std::chrono::steady_clock;

namespace
{
double millisecondsSince (Clock::time_point start)
{
    return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
}

/** Prints nanoseconds a frame: the best of many short runs, as the one that the rest of the machine disturbed least. */
void timeAudio (HostedPlugin& plugin)
{
    const auto input = sawtooths<float> (8192);
    auto best = HUGE_VAL;

    for (int run = 0; run < 200; ++run)
    {
        const auto start = Clock::now();
        plugin.render (input);
        best = std::min (best, millisecondsSince (start));
    }

    std::printf ("%.0f\n", best * 1.0e6 / input.size());
}

/** From the host's request until the middle of the panel is on the screen. */
void timeEditor (HostedPlugin& plugin)
{
    for (const auto* turn : { "first", "second" })
    {
        const auto start = Clock::now();
        plugin.openEditor();

        while (plugin.getWindow().getPixel ({ 484, 62 }) == 0 && plugin.runEditor ({}))
            if (millisecondsSince (start) > 10000.0)
                throw std::runtime_error ("the editor was not painted");

        std::printf ("Opening the editor, %s time: %.0f ms\n", turn, millisecondsSince (start));
        plugin.closeEditor();
    }
}

void measure (const Arguments& arguments)
{
    HostedPlugin plugin (arguments.plugin);
    plugin.prepare (48000.0, 512);
    selectProgram (plugin, "Smash");
    (arguments.options.at ("--of") == "editor" ? timeEditor : timeAudio) (plugin);
}
} // namespace

int main (int argc, char** argv)
{
    return runCommand (argc, argv, { {}, { { "--of", "audio" } } }, measure);
}
