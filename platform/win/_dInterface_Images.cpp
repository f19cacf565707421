/*
 * Hands a named PNG load and its three callbacks to the bitmap's platform object; a null bitmap is
 * ignored.
 */
#include "_dInterface.h"

#include "_dBitmapData.h"

void _dInterface::LoadBitmapByName(dPtr<dObject> bitmap, String name,
                                   dPtr<dLoadFunction> onComplete, dPtr<dLoadFunction> onProgress,
                                   dPtr<dLoadFunction> onError) {
    if (bitmap)
        _dBitmapData::From(bitmap)->LoadEmbeddedPng(name, onComplete, onProgress, onError);
}
