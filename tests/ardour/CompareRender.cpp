// Usage: compare-render PLUGIN DRY WET
// Succeeds if Ardour made of the dry recording what our own host makes of it, sample for sample.

#include "HostedPlugin.h"
#include "Recording.h"
#include "ReferenceFigures.h"

#include <cstdio>

using namespace QLA;

int main (int argc, char** argv)
{
    if (argc != 4)
        return 2;

    const auto dry = readRecording (argv[2]).audio, wet = readRecording (argv[3]).audio;

    HostedPlugin plugin (argv[1]);
    plugin.prepare (48000.0, 512);
    plugin.setControls (smashValues);
    plugin.setParameter (linkParameter, 0.0f);
    const auto expected = plugin.render (dry);

    // The first second is silence, in which the two hosts' different lead-ins die away.
    auto error = 0.0f;

    for (int n = 48000; n < dry.size(); ++n)
        error = std::max (
            { error, std::abs (wet.left.at (n) - expected.left[n]), std::abs (wet.right.at (n) - expected.right[n]) });

    const auto peak = peakOf (wet.left.begin(), wet.left.end());
    std::printf ("Peak %g, largest difference %g\n", peak, error);
    return peak > 0.1 && isFinite (wet.left) && isFinite (wet.right) && error < 1.0e-5f ? 0 : 1;
}
