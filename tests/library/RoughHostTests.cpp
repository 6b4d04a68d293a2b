/*
 * Drives two instances at once, each with audio on its own thread, while the test's thread changes
 * programs, chunks, parameters and editors. What is checked of the audio is that finite input
 * gives finite output. Before each of the 400 steps, playOn grants both players up to 100 more
 * blocks and waits until audio runs, so that the calls meet a busy plugin. Fixed seeds repeat the
 * choices, but not the timing of the threads.
 */
#include "LibraryTest.h"

#include <atomic>
#include <random>
#include <thread>

using namespace QLA;

namespace
{
/** Plays one instance on a thread of its own, as carelessly as the interface allows. */
class RoughPlayer
{
public:
    // Prepares before the thread starts, since random, blockSize and isDouble belong to that
    // thread from then on. The plugin must outlive the player.
    RoughPlayer (HostedPlugin& pluginToPlay, unsigned seed) : plugin (pluginToPlay), random (seed)
    {
        prepare();
        thread = std::thread ([this] { play(); });
    }

    ~RoughPlayer()
    {
        playing = false;
        thread.join();
    }

    /** Returns once audio is running, which it then does for a limited number of blocks. Without that limit, a slow
        machine would never be done with repainting what the blocks change.
    */
    void playOn()
    {
        const int start = numBlocks;
        // Set before the wait, or a player that had reached its limit would never count on. The
        // wait is for two blocks, because the first may have been under way already.
        lastBlock = start + 100;

        while (numBlocks < start + 2)
            std::this_thread::yield();
    }

private:
    int below (int limit) { return static_cast<int> (random() % limit); }

    void prepare()
    {
        constexpr double rates[] { 8000, 22050, 44100, 48000, 88200, 96000, 192000, 384000, 768000 };
        const auto numChannels = 1 + below (2);

        blockSize = 1 << below (8);
        isDouble = below (2) == 0;
        plugin.dispatch (effMainsChanged, 0, 0);
        EXPECT_TRUE (plugin.setChannels (numChannels, numChannels));
        plugin.prepare (rates[below (std::size (rates))], blockSize,
                        isDouble ? kVstProcessPrecision64 : kVstProcessPrecision32);
    }

    template <typename Sample>
    void playBlock()
    {
        constexpr double levels[] { 0.0, 1.0e-30, 0.1, 1.0, 1000.0 };
        const auto level = levels[below (std::size (levels))];
        // From none up to twice the announced block size, so 0 to 256 for a size of 128. The spare
        // frame below keeps the buffers from being empty when there are none.
        const auto numFrames = below (2 * blockSize + 1);

        Stereo<Sample> audio (numFrames + 1, [&] (int, int) { return level * (below (2001) - 1000) / 1000.0; });
        plugin.process (numFrames, audio.from (0).data());
        EXPECT_TRUE (isFinite (audio.left) && isFinite (audio.right)) << "block " << numBlocks;
    }

    void play()
    {
        for (; playing; std::this_thread::yield())
        {
            // Idles at the limit. The loop's head still yields and looks at playing, so the
            // destructor can join a player that has nothing to do.
            if (numBlocks >= lastBlock)
                continue;

            if (below (40) == 0)
                prepare();

            if (below (10) == 0)
                plugin.dispatch (effSetBypass, 0, below (4) == 0);

            if (below (3) == 0)
                plugin.setParameter (below (numHostParameters), below (3) / 2.0f);

            isDouble ? playBlock<double>() : playBlock<float>();
            ++numBlocks;
        }
    }

    HostedPlugin& plugin;
    std::mt19937 random;
    int blockSize = 0;
    bool isDouble = false;
    std::atomic<int> numBlocks { 0 }, lastBlock { 0 };
    std::atomic<bool> playing { true };
    std::thread thread;
};
} // namespace

TEST (RoughHost, FiniteInputStaysFiniteWhateverElseHappens)
{
    HostedPlugin plugins[] { HostedPlugin (pluginPath), HostedPlugin (pluginPath) };
    // Declared after the plugins, so that the threads are joined before the plugins go.
    RoughPlayer players[] { { plugins[0], 1 }, { plugins[1], 2 } };

    std::mt19937 random (3);
    auto chunk = plugins[0].getChunk();
    bool isOpen[] { false, false };

    for (int step = 0; step < 400; ++step)
    {
        const auto which = random() % 2;
        auto& plugin = plugins[which];
        const auto index = static_cast<int> (random() % numHostParameters);

        for (auto& player : players)
            player.playOn();

        switch (random() % 10)
        {
            case 0:
                // With nine parameters this runs from -1 to 7, one beyond the seven programs at
                // each end.
                plugin.dispatch (effSetProgram, 0, index - 1);
                break;
            case 1:
                chunk = plugin.getChunk();
                break;
            case 2:
                // The chunk may come from either instance.
                plugin.setChunk (chunk);
                break;
            case 3:
                plugin.getText (effGetParamDisplay, index);
                break;
            case 4:
                (isOpen[which] = ! isOpen[which]) ? plugin.openEditor() : plugin.closeEditor();
                break;
            default:
                plugin.setParameter (index, (random() % 101) / 100.0f);
                break;
        }

        if (isOpen[which])
            plugin.runEditor ({});
    }
}
