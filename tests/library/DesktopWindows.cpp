/*
 * Plays the user on Windows with real input events and window messages. The save dialog is the
 * system's own, found by its title, so that title has to match the one the plug-in gives it.
 */
#include "Desktop.h"

#include <windows.h>

#include <cstdlib>

namespace QLA::Desktop
{

namespace fs = std::filesystem;

namespace
{
HWND findSaveDialog()
{
    const auto dialog = FindWindowA (nullptr, "Save Preset...");
    // A dialog that exists but is hidden counts as not open.
    return IsWindowVisible (dialog) ? dialog : nullptr;
}
} // namespace

void movePointer (Point onScreen)
{
    SetCursorPos (onScreen.x, onScreen.y);
    // A move by nothing, so that an input event follows the jump of the cursor.
    mouse_event (MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void setButton (Button button, bool isDown)
{
    if (button == Button::left)
        mouse_event (isDown ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    else
        mouse_event (isDown ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP, 0, 0, 0, 0);
}

bool isSaveDialogOpen()
{
    return findSaveDialog() != nullptr;
}

void answerSaveDialog (const fs::path& file)
{
    // Only the name is typed, so the dialog has to be showing the right folder.
    const auto dialog = findSaveDialog();
    SendMessageW (FindWindowExA (dialog, nullptr, "Edit", nullptr), WM_SETTEXT, 0,
                  reinterpret_cast<LPARAM> (file.filename().c_str()));
    // The text was sent and is in place by now. OK is posted instead, so this returns without
    // waiting for the dialog to finish.
    PostMessageA (dialog, WM_COMMAND, IDOK, 0);
}

fs::path settingsFile()
{
    return fs::path (std::getenv ("USERPROFILE")) / "AppData/Roaming/QuillaneAudio/settings.json";
}

fs::path documentsFolder()
{
    return fs::path (std::getenv ("USERPROFILE")) / "Documents";
}

fs::path openedLog()
{
    return "C:/opened.txt";
}

} // namespace QLA::Desktop
