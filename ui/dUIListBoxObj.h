#pragma once

// The list-box cell is declared with its list box; this name is where the factory looks for it.
#include "dUIListBox.h"
