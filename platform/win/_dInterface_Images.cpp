#include "_dInterface.h"

#include "_dBitmapData.h"

void _dInterface::LoadBitmapByName(dPtr<dObject> bitmap, String name,
                                   dPtr<dLoadFunction> onComplete, dPtr<dLoadFunction> onProgress,
                                   dPtr<dLoadFunction> onError) {
    if (bitmap)
        static_cast<_dBitmapData*>(bitmap.Get())
            ->LoadEmbeddedPng(name, onComplete, onProgress, onError);
}
