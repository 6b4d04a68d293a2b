/*
 * Runs the tests on the one library path left after GoogleTest has taken its own flags, provided
 * KV3_SANDBOX is set.
 */
#include "LibraryTest.h"

#include <cstdlib>
#include <iostream>

std::string QLA::pluginPath;

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    if (argc != 2 || std::getenv ("KV3_SANDBOX") == nullptr)
    {
        std::cerr << "usage: tests/sandbox.sh " << argv[0] << " PLUGIN\n";
        return 2;
    }

    QLA::pluginPath = argv[1];
    return RUN_ALL_TESTS();
}
