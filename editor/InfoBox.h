#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <juce_gui_basics/detail/juce_ScopedMessageBoxInterface.h>

#include <memory>

namespace QLA
{

/** The system's message box, open until the user dismisses it or this object goes.

    It is the box behind juce::NativeMessageBox, which on Windows hangs the host if it is closed while still opening.
*/
class InfoBox
{
public:
    explicit InfoBox (const juce::MessageBoxOptions&);
    ~InfoBox();

private:
    const std::shared_ptr<juce::WaitableEvent> ended = std::make_shared<juce::WaitableEvent>();
    const std::unique_ptr<juce::detail::ScopedMessageBoxInterface> box;
};

} // namespace QLA
