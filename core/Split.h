#pragma once

#include "Integer.h"
#include "String.h"
#include "dMap.h"
#include "dPtr.h"

// Cuts `text` at every occurrence of `delimiter` into parts numbered 0, 1, 2 ... in text order.
// Consecutive delimiters give empty parts, and the text after the last one is always a part.
// An empty delimiter cuts nothing: the whole text is part 0.
dPtr<dMap<Integer, String>> Split(const String& text, const String& delimiter);
