#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// Audio to play through the plug-in, for the tools and the tests.

namespace QLA
{

template <typename Sample>
struct Stereo
{
    explicit Stereo (int numFrames) : left (numFrames), right (numFrames) {}

    /** Takes both channels from a function of the channel and the frame. */
    template <typename Generator>
    Stereo (int numFrames, Generator generate) : Stereo (numFrames)
    {
        for (int n = 0; n < numFrames; ++n)
        {
            left[n] = static_cast<Sample> (generate (0, n));
            right[n] = static_cast<Sample> (generate (1, n));
        }
    }

    int size() const { return static_cast<int> (left.size()); }
    std::array<Sample*, 2> from (int frame) { return { left.data() + frame, right.data() + frame }; }
    bool operator== (const Stereo& other) const { return left == other.left && right == other.right; }

    /** Calls visit (numFrames, channels) for each block in turn. */
    template <typename Visitor>
    void forEachBlock (int blockSize, Visitor visit)
    {
        for (int start = 0; start < size(); start += blockSize)
            visit (std::min (blockSize, size() - start), from (start).data());
    }

    std::vector<Sample> left, right;
};

inline double sine (double hertz, double seconds)
{
    return std::sin (6.283185307179586 * hertz * seconds);
}

inline double toDecibels (double gain)
{
    return 20.0 * std::log10 (gain);
}

template <typename Iterator>
double peakOf (Iterator first, Iterator last)
{
    auto peak = 0.0;

    for (; first != last; ++first)
        peak = std::max (peak, std::abs (static_cast<double> (*first)));

    return peak;
}

template <typename Sample>
bool isFinite (const std::vector<Sample>& samples, int firstFrame = 0)
{
    return std::all_of (samples.begin() + firstFrame, samples.end(), [] (Sample x) { return std::isfinite (x); });
}

template <typename Sample>
Stereo<Sample> delayed (const Stereo<Sample>& audio, int frames)
{
    return { audio.size(), [&] (int channel, int n)
             { return n < frames ? Sample {} : (channel == 0 ? audio.left : audio.right)[n - frames]; } };
}

/** A loud sawtooth on the left, and a quiet, faster one on the right. */
template <typename Sample = double>
Stereo<Sample> sawtooths (int numFrames)
{
    return { numFrames, [] (int channel, int n)
             { return channel == 0 ? 0.9 * ((n % 100) / 50.0 - 1.0) : 0.25 * ((n % 37) / 18.0 - 1.0); } };
}

/** Plucked notes, two a second, that swell from quiet to loud over four seconds: something for a compressor to do. */
template <typename Sample = float>
Stereo<Sample> pluckedNotes (double sampleRate)
{
    return { static_cast<int> (4.0 * sampleRate), [sampleRate] (int channel, int n)
             {
                 const auto note = static_cast<int> (2.0 * n / sampleRate);
                 const auto age = n / sampleRate - 0.5 * note;
                 const auto hertz = (note % 2 == 0 ? 110.0 : 165.0) + 0.5 * channel;
                 const auto envelope = 0.12 * (note + 1) * std::exp (-6.0 * age) * std::min (1.0, (0.5 - age) * 100.0);
                 return envelope * (0.75 * sine (hertz, age) + 0.25 * sine (5.0 * hertz, age));
             } };
}

} // namespace QLA
