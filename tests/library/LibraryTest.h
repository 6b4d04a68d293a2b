#pragma once

#include "HostedPlugin.h"
#include "ReferenceFigures.h"

#include <mutex>
#include <tuple>
#include <utility>

namespace QLA
{

/** The built library, as given on the command line. */
extern std::string pluginPath;

/** A fresh instance of the built library, and a record of what it tells the host about its parameters. */
class LibraryTest : public testing::Test
{
protected:
    using Notice = std::tuple<int, int, float>; // opcode, parameter, value
    using Notices = std::vector<Notice>;

    LibraryTest()
    {
        plugin.onHostCall = [this] (int opcode, int index, float value)
        {
            const std::scoped_lock lock (mutex);

            if (opcode == audioMasterAutomate || opcode == audioMasterBeginEdit || opcode == audioMasterEndEdit)
                notices.emplace_back (opcode, index, value);
        };
    }

    Notices takeNotices()
    {
        const std::scoped_lock lock (mutex);
        return std::exchange (notices, {});
    }

private:
    std::mutex mutex;
    Notices notices;

protected:
    HostedPlugin plugin { pluginPath };
};

} // namespace QLA
