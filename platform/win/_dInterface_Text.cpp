#include "_dInterface.h"

void _dInterface::DrawBitmapText(dPtr<dObject> bitmap, int a, String text, int b, int c,
                                 dPtr<dBitmapDataFunction> callback, dPtr<dObject> object) {
    dInterface::DrawBitmapText(bitmap, a, text, b, c, callback, object);
}
