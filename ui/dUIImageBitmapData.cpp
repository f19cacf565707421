#include "dUIImageBitmapData.h"

// Out of line so the class has one home; the fields go in reverse order (rotated, rect, the two
// texts), then the platform bitmap.
dUIImageBitmapData::~dUIImageBitmapData() = default;
