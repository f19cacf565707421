#include "_dInterface.h"

#include "_dBitmapData.h"

// Every format argument is ignored: all text is one white line in the embedded face.
void _dInterface::DrawBitmapText(dPtr<dObject> bitmap, int, String text, int, int,
                                 dPtr<dBitmapDataFunction>, dPtr<dObject>) {
    if (bitmap)
        _dBitmapData::From(bitmap)->RasterizeText(text);
}
