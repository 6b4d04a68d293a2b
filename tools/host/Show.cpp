// kv3-show: opens the editor while a generated signal runs through the plug-in. Nothing is heard.

#include "Command.h"

#include <atomic>
#include <thread>

using namespace QLA;
using Clock = std::chrono::steady_clock;

namespace
{
constexpr int sampleRate = 48000, blockSize = 480;
// 480 frames at 48000 Hz last exactly 10 ms. The division is in whole numbers, so values that do
// not divide evenly would set the wrong pace.
constexpr std::chrono::milliseconds blockTime (1000 * blockSize / sampleRate);

void playInRealTime (HostedPlugin& plugin, const std::atomic<bool>& playing)
{
    const auto notes = pluckedNotes (sampleRate);
    auto due = Clock::now();

    while (playing)
    {
        // The plug-in works in place, so each pass needs a fresh copy of the notes.
        auto audio = notes;

        for (int start = 0; playing && start + blockSize <= audio.size(); start += blockSize)
        {
            plugin.process (blockSize, audio.from (start).data());
            // Counts on from the last due time, not from now, so one late block does not put off
            // those after it.
            std::this_thread::sleep_until (due += blockTime);
        }
    }
}

void show (const Arguments& arguments)
{
    HostedPlugin plugin (arguments.plugin);
    plugin.prepare (sampleRate, blockSize);
    selectProgram (plugin, arguments.options.at ("--program"));
    plugin.openEditor();

    std::atomic<bool> playing { true };
    std::thread audioThread (playInRealTime, std::ref (plugin), std::cref (playing));

    while (plugin.runEditor (blockTime))
    {
    }

    // The thread holds references to plugin and playing, so it must end before they are destroyed.
    // It checks the flag before each block, which keeps the wait short.
    playing = false;
    audioThread.join();
}
} // namespace

int main (int argc, char** argv)
{
    return runCommand (argc, argv, { {}, { { "--program", "Tighten" } } }, show);
}
