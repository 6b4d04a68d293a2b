#pragma once

#include "Platform.h"

#include <filesystem>

// The user's side of the sandbox: see DesktopLinux.cpp and DesktopWindows.cpp.

namespace QLA::Desktop
{

enum class Button
{
    left,
    right
};

/** These reach the editor as real events, through the window system. */
void movePointer (Point onScreen);
void setButton (Button, bool isDown);

bool isSaveDialogOpen();
void answerSaveDialog (const std::filesystem::path&);

std::filesystem::path settingsFile();
std::filesystem::path documentsFolder();

/** Where the stand-ins for the browser and the PDF viewer note what they were given. */
std::filesystem::path openedLog();

} // namespace QLA::Desktop
