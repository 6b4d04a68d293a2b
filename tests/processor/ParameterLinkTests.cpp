/*
 * Moves one of two linked controls as a host would and compares the text of what the host hears,
 * in which the linked control's whole gesture precedes the value of the moved one.
 */
#include "HostRecord.h"
#include "KV3FennProcessor.h"

#include <gtest/gtest.h>

using namespace QLA;

namespace
{
class Link : public testing::Test
{
protected:
    /** Returns what the host heard. */
    std::string move (const char* id, float value)
    {
        processor.parameters.getParameter (id)->setValueNotifyingHost (value);
        return host.take();
    }

    KV3FennProcessor processor;
    HostRecord host { processor };
};
} // namespace

TEST_F (Link, MovesTheOtherControlOnlyByWhatChangedWhileItWasEnabled)
{
    EXPECT_EQ (move ("Gain", 0.7f), "Gain=0.7");

    processor.parameterLink->enabled = true;
    // Gain rises by 0.1, so Output falls from its default of 0.611 to 0.511; the earlier move to
    // 0.7 had no effect on it.
    EXPECT_EQ (move ("Gain", 0.8f), "[Output Output=0.511 Output] Gain=0.8");
    EXPECT_EQ (move ("Output", 0.711f), "[Gain Gain=0.6 Gain] Output=0.711");
}

TEST_F (Link, StopsAtTheEndOfTheRangeAndForgetsTheExcess)
{
    move ("Output", 0.05f);
    processor.parameterLink->enabled = true;

    EXPECT_EQ (move ("Gain", 0.6f), "[Output Output=0 Output] Gain=0.6");
    // The way back counts from the 0 where Output stopped: 0 + 0.1 gives 0.1, not the 0.05 it
    // started from.
    EXPECT_EQ (move ("Gain", 0.5f), "[Output Output=0.1 Output] Gain=0.5");
}

TEST_F (Link, CanAlsoFollowOrCopy)
{
    for (const auto& [mode, value] :
         { std::pair { ParameterLink::relative, "0.2" }, { ParameterLink::absolute, "0.7" } })
    {
        move ("Attack", 0.5f);
        move ("Ratio", 0.0f);
        ParameterLink link (processor.parameters, "Attack", "Ratio", mode);
        link.enabled = true;

        EXPECT_EQ (move ("Attack", 0.7f), std::string ("[Ratio Ratio=") + value + " Ratio] Attack=0.7");
    }
}
