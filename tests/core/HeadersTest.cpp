/*
 * Compiles the core's headers together in one translation unit and checks, with no platform
 * installed, that dRect measures edge differences: 15 - 10 = 5 and 22 - 20 = 2.
 */
#include "GetTimer.h"
#include "Float.h"
#include "Integer.h"
#include "Split.h"
#include "String.h"
#include "TextConversion.h"
#include "dBitmapData.h"
#include "dByteArray.h"
#include "dCompleteCallback.h"
#include "dInterface.h"
#include "dMap.h"
#include "dRect.h"
#include "dSprite.h"
#include "dTextFormat.h"
#include "dTimer.h"
#include "dVector.h"

#include <gtest/gtest.h>

TEST(Headers, RectMeasures) {
    dRect rect(10, 20, 15, 22);
    EXPECT_EQ(rect.Width(), 5);
    EXPECT_EQ(rect.Height(), 2);
}
