#pragma once

#include "Signals.h"

#include <string>

namespace QLA
{

struct Recording
{
    int sampleRate, numChannels;
    Stereo<float> audio; // a mono recording has the same in both channels
};

/** Reads any mono or stereo file that libsndfile knows, or throws. */
Recording readRecording (const std::string& path);

/** Writes a floating-point WAV file, or throws and leaves an earlier file of that name as it was. */
void writeRecording (const Recording&, const std::string& path);

} // namespace QLA
