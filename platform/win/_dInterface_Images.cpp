#include "_dInterface.h"

void _dInterface::LoadBitmapByName(dPtr<dObject> bitmap, String name,
                                   dPtr<dLoadFunction> onComplete, dPtr<dLoadFunction> onProgress,
                                   dPtr<dLoadFunction> onError) {
    dInterface::LoadBitmapByName(bitmap, name, onComplete, onProgress, onError);
}
