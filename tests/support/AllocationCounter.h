#pragma once

namespace QLA
{

/** How often this thread has asked for heap memory, from our code or JUCE's. */
long allocationsSoFar();

} // namespace QLA
