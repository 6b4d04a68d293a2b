/*
 * Moves recordings between sound files and memory through libsndfile. Files interleave their
 * channels, while memory keeps left and right apart, so reading splits them and writing joins
 * them.
 */
#include "Recording.h"

#include <sndfile.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace QLA
{

using SoundFile = std::unique_ptr<SNDFILE, decltype (&sf_close)>;

Recording readRecording (const std::string& path)
{
    SF_INFO info {};
    const SoundFile file (sf_open (path.c_str(), SFM_READ, &info), sf_close);

    if (file == nullptr)
        throw std::runtime_error ("cannot read " + path + ": " + sf_strerror (nullptr));

    if (info.channels > 2)
        throw std::runtime_error (path + " is neither mono nor stereo");

    Recording recording { info.samplerate, info.channels, Stereo<float> (0) };
    constexpr int blockSize = 4096;
    std::vector<float> frames (2 * blockSize);

    while (const auto numRead = sf_readf_float (file.get(), frames.data(), blockSize))
    {
        for (int n = 0; n < numRead; ++n)
        {
            // Left is the frame's first sample and right its last: for n = 3, stereo takes 6 and
            // 7, and mono takes 3 twice.
            recording.audio.left.push_back (frames[n * info.channels]);
            recording.audio.right.push_back (frames[(n + 1) * info.channels - 1]);
        }
    }

    // A read of 0 frames ends the loop at the end of the file and on an error alike, so the two
    // are told apart here.
    if (sf_error (file.get()) != SF_ERR_NO_ERROR || recording.audio.size() == 0)
        throw std::runtime_error ("cannot read " + path + ": it is damaged or empty");

    return recording;
}

void writeRecording (const Recording& recording, const std::string& path)
{
    std::vector<float> frames;

    for (int n = 0; n < recording.audio.size(); ++n)
    {
        frames.push_back (recording.audio.left[n]);

        if (recording.numChannels == 2)
            frames.push_back (recording.audio.right[n]);
    }

    // Lies beside the target, so that the rename stays within one file system and can replace an
    // earlier file.
    const auto partial = path + ".partial-" + std::to_string (getpid());
    SF_INFO info { 0, recording.sampleRate, recording.numChannels, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 0 };
    SoundFile file (sf_open (partial.c_str(), SFM_WRITE, &info), sf_close);

    // The steps run in this order and stop at the first failure, so only a fully written and
    // closed file is renamed. release() gives up ownership, so that the file is not closed twice.
    if (file == nullptr || sf_writef_float (file.get(), frames.data(), recording.audio.size()) != recording.audio.size()
        || sf_close (file.release()) != 0 || std::rename (partial.c_str(), path.c_str()) != 0)
    {
        std::remove (partial.c_str());
        throw std::runtime_error ("cannot write " + path);
    }
}

} // namespace QLA
