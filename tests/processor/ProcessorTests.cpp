// What cannot be seen through the VST2 interface. The rest is in tests/library.

#include "AllocationCounter.h"
#include "KV3FennDsp.h"
#include "KV3FennProcessor.h"

#include <gtest/gtest.h>

using namespace QLA;

namespace
{
/** The smallest product there can be: two switches and a knob, and a note of what reaches the signal processing. */
class Transfer : public testing::Test, public BaseProcessor
{
protected:
    using Indices = std::vector<int>;

    Transfer()
    {
        dsp = &compressor;
        Transfer::createParameters();
        parameters.state = juce::ValueTree ("OK");
        prepareToPlay (44100.0, 16);
    }

    void createParameters() override
    {
        addSwitchParameter (0, "First");
        addSwitchParameter (1, "Second");
        addFloatParameter (2, "Knob", 0.5f, nullptr, nullptr, false);
    }

    void onParameterUpdated (int index, float) override
    {
        sent.push_back (index);
        // Lets a test act in the middle of a block; an empty function is skipped.
        juce::NullCheckedInvocation::invoke (whileSending);
    }

    Indices sentByNextBlock()
    {
        // A buffer of no frames is enough to have changed parameters sent. Emptying the list on
        // return makes each call report its own block only.
        juce::AudioBuffer<float> buffer (2, 0);
        juce::MidiBuffer midi;
        processBlock (buffer, midi);
        return std::exchange (sent, {});
    }

    KV3FennDsp compressor;
    Indices sent;
    std::function<void()> whileSending;
};
} // namespace

TEST_F (Transfer, SmallMovesAddUpUntilTheyAreWorthSending)
{
    EXPECT_EQ (sentByNextBlock(), Indices {});

    // 0.00006 from the starting value is too little to send. The next step is just as small, but
    // 0.50012 lies 0.00012 from 0.5, so the comparison has to be with the value last sent and not
    // the one last seen.
    parameters.getParameter ("Knob")->setValueNotifyingHost (0.50006f);
    EXPECT_EQ (sentByNextBlock(), Indices {});

    parameters.getParameter ("Knob")->setValueNotifyingHost (0.50012f);
    EXPECT_EQ (sentByNextBlock(), Indices { 2 });
}

TEST_F (Transfer, EverythingIsSentOnceAfterTheSlightestChangeOfRate)
{
    prepareToPlay (44100.0, 16);
    EXPECT_EQ (sentByNextBlock(), Indices {});

    // The next double above 44100 is the smallest rise there is, so rates have to be compared
    // exactly.
    prepareToPlay (std::nextafter (44100.0, 48000.0), 16);
    EXPECT_EQ (sentByNextBlock(), (Indices { 0, 1, 2 }));
    EXPECT_EQ (sentByNextBlock(), Indices {});
}

TEST_F (Transfer, AResendAskedForDuringABlockIsNotLost)
{
    forceParameterSync = true;
    // The second request arrives while the block answers the first. A block that cleared the flag
    // after sending, and not before, would wipe it out.
    whileSending = [this] { forceParameterSync = true; };
    sentByNextBlock();

    whileSending = nullptr;
    EXPECT_EQ (sentByNextBlock(), (Indices { 0, 1, 2 }));
}

TEST_F (Transfer, AProductWithoutAnEditorGetsTheGenericOne)
{
    const std::unique_ptr<juce::AudioProcessorEditor> editor (createEditorIfNeeded());
    EXPECT_NE (dynamic_cast<juce::GenericAudioProcessorEditor*> (editor.get()), nullptr);
    // The processor remembers its active editor, so it has to be told before the unique_ptr
    // deletes it.
    editorBeingDeleted (editor.get());
}

TEST (Processor, ProgramIndicesAreClamped)
{
    KV3FennProcessor processor;
    EXPECT_EQ (processor.getProgramName (-1), "Default");
    EXPECT_EQ (processor.getProgramName (99), "Subtle");

    // Index 10 ends up at 6, the last of seven programs.
    processor.applyProgram (10);
    EXPECT_EQ (processor.getCurrentProgram(), 6);
}

TEST (Processor, BypassBeforeAnyPreparationLeavesTheAudioAlone)
{
    KV3FennProcessor processor;
    juce::AudioBuffer<float> buffer (2, 1);
    juce::MidiBuffer midi;
    buffer.clear();
    buffer.setSample (1, 0, 0.5f);

    processor.processBlockBypassed (buffer, midi);
    EXPECT_EQ (buffer.getSample (1, 0), 0.5f);
}

TEST (Processor, BlocksAllocateNothingAndFlushDenormals)
{
    KV3FennProcessor processor;
    processor.prepareToPlay (48000.0, 64);
    processor.parameters.getParameter ("Power")->setValueNotifyingHost (0.0f);

    // 600 frames are far more than the 64 prepared for, and the last buffer has no channels at
    // all.
    juce::AudioBuffer<double> stereo (2, 64), mono (1, 600), none;
    juce::MidiBuffer midi;
    stereo.clear();
    mono.clear();
    processor.processBlock (stereo, midi);

    processor.prepareToPlay (48000.0, 64); // ends the fade: only the dry signal is left
    stereo.clear();
    // The smallest positive double, which must come out as an exact zero.
    stereo.setSample (0, 0, std::numeric_limits<double>::denorm_min());
    // Changed before the count is taken, so that the measured blocks also have a parameter to
    // send.
    processor.parameters.getParameter ("Attack")->setValueNotifyingHost (0.1f);

    const auto before = allocationsSoFar();

    for (auto* buffer : { &stereo, &mono, &none })
        processor.processBlock (*buffer, midi);

    processor.processBlockBypassed (mono, midi);
    EXPECT_EQ (allocationsSoFar(), before);
    EXPECT_EQ (stereo.getSample (0, 32), 0.0);
}
