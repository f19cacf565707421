#pragma once

// A real platform installed as the global interface for one test, so String, Split and the
// handles run on the services they get in the program.
#include "PlatformFixture.h"
#include "SplitCases.h"

using ServicesTest = PlatformFixture;
