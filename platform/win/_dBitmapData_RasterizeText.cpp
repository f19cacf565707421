#include "_dBitmapData.h"

void _dBitmapData::RasterizeText(String) {}
