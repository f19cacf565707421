#pragma once

#include "CellTextPlatform.h"
#include "UiSystemFixture.h"

// The system fixture over the cell-text platform: renders answer at once with rectangles,
// sprites keep their text selection.
class CellTextFixture : public BasicUiSystemFixture<CellTextPlatform> {};
