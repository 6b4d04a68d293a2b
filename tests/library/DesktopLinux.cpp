#include "Desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace QLA::Desktop
{

namespace fs = std::filesystem;

namespace
{
fs::path home()
{
    return std::getenv ("HOME");
}

void xdotool (const std::string& arguments)
{
    ASSERT_EQ (std::system (("xdotool " + arguments).c_str()), 0);
}
} // namespace

void movePointer (Point onScreen)
{
    xdotool ("mousemove " + std::to_string (onScreen.x) + " " + std::to_string (onScreen.y));
}

void setButton (Button button, bool isDown)
{
    xdotool (std::string (isDown ? "mousedown" : "mouseup") + (button == Button::left ? " 1" : " 3"));
}

bool isSaveDialogOpen()
{
    // The stand-in holds a lock for as long as it runs.
    return std::system ("flock --nonblock \"$HOME/dialog.lock\" true") != 0;
}

void answerSaveDialog (const fs::path& file)
{
    std::ofstream (home() / "answer.partial") << file.string();
    // The answer appears under its final name only once it is complete, because the stream is
    // already closed by then. A reader waiting for it cannot see half a path.
    fs::rename (home() / "answer.partial", home() / "answer.txt");
}

fs::path settingsFile()
{
    return home() / ".config/QuillaneAudio/settings.json";
}

fs::path documentsFolder()
{
    return home() / "Documents";
}

fs::path openedLog()
{
    return home() / "opened.txt";
}

} // namespace QLA::Desktop
