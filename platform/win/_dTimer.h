#pragma once

#include "dObject.h"

// A timer started through the platform.
class _dTimer : public dObject {};
