#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // The tests write and delete the settings file in the home folder.
    if (std::getenv ("KV3_SANDBOX") == nullptr)
    {
        std::cerr << "usage: tests/sandbox.sh " << argv[0] << '\n';
        return 2;
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
