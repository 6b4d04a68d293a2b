#pragma once

#include <cstdint>
#include <memory>
#include <string>

// All that the host needs of the operating system: see PlatformLinux.cpp and PlatformWindows.cpp.

namespace QLA
{

class SharedLibrary
{
public:
    /** Throws std::runtime_error if the file cannot be loaded. */
    explicit SharedLibrary (const std::string& path);
    ~SharedLibrary();

    SharedLibrary (const SharedLibrary&) = delete;
    SharedLibrary& operator= (const SharedLibrary&) = delete;

    using Function = void (*)();
    Function find (const char* name) const;

private:
    void* const handle;
};

struct Point
{
    int x, y;
};

struct Size
{
    int width, height;

    bool operator== (const Size& other) const { return width == other.width && height == other.height; }
};

/** A window for an editor to sit in. Sizes and positions are those of its inside, in pixels. */
class NativeWindow
{
public:
    /** Throws std::runtime_error without a display. */
    NativeWindow (const std::string& title, Size);
    ~NativeWindow();

    void* getHandle() const;
    Size getSize() const;
    void setSize (Size);
    Point getPositionOnScreen() const;

    /** What the screen shows there, as 0xRRGGBB. */
    std::uint32_t getPixel (Point) const;

    /** Handles this thread's waiting events. False once the user has asked to close the window. */
    bool handleEvents();

private:
    struct State;
    const std::unique_ptr<State> state;
};

} // namespace QLA
