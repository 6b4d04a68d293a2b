// kv3-render: plays a sound file, or a generated signal, through the plug-in into a WAV file.

#include "Command.h"
#include "Recording.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

using namespace QLA;

namespace
{
constexpr int blockSize = 512;

// Takes both channels together: the peak is the higher of the two, and the RMS divides the summed
// squares by twice the number of frames, which must not be 0. A steady 0.5 on both channels gives
// a mean of 0.25 and a root of 0.5, so both figures print as -6.0 dBFS.
void printLevels (const char* label, const Stereo<float>& audio)
{
    double peak = 0.0, energy = 0.0;

    for (const auto* channel : { &audio.left, &audio.right })
    {
        peak = std::max (peak, peakOf (channel->begin(), channel->end()));

        for (const double sample : *channel)
            energy += sample * sample;
    }

    std::printf ("%-16speak %6.1f dBFS, RMS %6.1f dBFS\n", label, toDecibels (peak),
                 toDecibels (std::sqrt (energy / (2.0 * audio.size()))));
}

/** Compresses the audio in place, without the plug-in's delay, and returns the highest gain-reduction reading. */
float compress (HostedPlugin& plugin, Stereo<float>& audio)
{
    auto strongest = 0.0f;
    const auto latency = plugin.effect->initialDelay;

    // Adds silence to push the delayed end out of the plug-in; as many frames are cut from the
    // front afterwards. With 1000 frames and a latency of 64, blocks of 512, 512 and 40 go
    // through, 64 frames are dropped, and 1000 remain in step with the input.
    for (auto* channel : { &audio.left, &audio.right })
        channel->resize (channel->size() + latency);

    audio.forEachBlock (blockSize,
                        [&] (int numFrames, float** channels)
                        {
                            plugin.process (numFrames, channels);
                            strongest = std::max (strongest, plugin.getParameter (gainReductionParameter));
                        });

    for (auto* channel : { &audio.left, &audio.right })
        channel->erase (channel->begin(), channel->begin() + latency);

    return strongest;
}

void render (const Arguments& arguments)
{
    const auto& inputPath = arguments.options.at ("--in");
    const auto& outputPath = arguments.options.at ("--out");

    // Compares the files themselves, so another spelling of the path or a link is caught too. The
    // error for a file that does not exist is ignored, so a new output passes.
    if (std::error_code ignored; std::filesystem::equivalent (inputPath, outputPath, ignored))
        throw std::runtime_error ("the result would overwrite the input, " + inputPath);

    const auto input = inputPath.empty() ? Recording { 48000, 2, pluckedNotes (48000.0) } : readRecording (inputPath);

    // The second preparation keeps the controls and ends their glide, so the program holds from the first sample.
    HostedPlugin plugin (arguments.plugin);
    plugin.prepare (input.sampleRate, blockSize);
    selectProgram (plugin, arguments.options.at ("--program"));
    plugin.render (Stereo<float> (1));
    plugin.prepare (input.sampleRate, blockSize);

    // The copy carries over the sample rate and channel count, and leaves the input as it was for
    // measuring below.
    auto output = input;
    const auto gainReduction = compress (plugin, output.audio);
    writeRecording (output, outputPath);

    std::printf ("%-16s%s\n", "Program", plugin.getText (effGetProgramName).c_str());
    printLevels ("Input", input.audio);
    printLevels ("Output", output.audio);
    std::printf ("%-16sup to %.2f on the meter (0: under 3 dB, 1: over 17 dB)\n", "Gain reduction", gainReduction);
    std::printf ("%-16s%s\n", "Written to", outputPath.c_str());
}
} // namespace

int main (int argc, char** argv)
{
    // render looks these names up with at(), which throws for a missing key, so both places must
    // agree.
    return runCommand (argc, argv,
                       { {}, { { "--in", "" }, { "--out", "compressed.wav" }, { "--program", "Tighten" } } }, render);
}
