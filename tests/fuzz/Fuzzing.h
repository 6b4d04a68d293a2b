#pragma once

#include "KV3FennProcessor.h"

#include <cstdlib>

namespace QLA
{

/** A failure ends the run, and libFuzzer keeps the input. */
inline void require (bool condition)
{
    if (! condition)
        std::abort();
}

/** One for the whole run, which JUCE is started for. */
inline KV3FennProcessor& sharedProcessor()
{
    static auto* const instance = (juce::initialiseJuce_GUI(), new KV3FennProcessor());
    return *instance;
}

} // namespace QLA
