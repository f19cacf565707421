#include "_dBitmapData.h"

void _dBitmapData::LoadEmbeddedPng(String, dPtr<dInterface::dLoadFunction>,
                                   dPtr<dInterface::dLoadFunction>,
                                   dPtr<dInterface::dLoadFunction>) {}
