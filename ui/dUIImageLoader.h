#pragma once

#include "String.h"
#include "dBitmapData.h"
#include "dInterface.h"
#include "dObject.h"
#include "dPtr.h"

// Optional stand-in for the platform's image loading, kept by the root and used by every widget
// image load under it: load `name` into `bitmap`, then call exactly one of the two objects.
class dUIImageLoader : public dObject {
public:
    virtual void Load(dPtr<dBitmapData> bitmap, String name,
                      dPtr<dInterface::dLoadFunction> onComplete,
                      dPtr<dInterface::dLoadFunction> onError) = 0;
};
