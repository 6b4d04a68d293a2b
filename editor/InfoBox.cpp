#include "InfoBox.h"

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace QLA
{

InfoBox::InfoBox (const juce::MessageBoxOptions& options)
    : box (juce::detail::ScopedMessageBoxInterface::create (options))
{
    // On Linux the result can arrive after we have gone.
    box->runAsync ([event = ended] (int) { event->signal(); });
}

InfoBox::~InfoBox()
{
    box->close();

#if JUCE_WINDOWS
    // The box has a thread, which deleting it waits for. That thread may have no window to close yet, and it waits in
    // turn for what it sends to the host's window to be answered. If COM fails it, it ends without a result.
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + 10000.0;

    while (! ended->wait (1.0) && juce::Time::getMillisecondCounterHiRes() < deadline)
    {
        MSG message;
        PeekMessage (&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        box->close();
    }
#endif
}

} // namespace QLA
