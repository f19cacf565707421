#pragma once

#include "String.h"
#include "dBitmapData.h"
#include "dUIImageLoader.h"

#include <vector>

// An image loader that keeps every load until the test finishes it, through the platform, so a
// test sees a widget between asking for an image and receiving it.
class HeldImageLoader : public dUIImageLoader {
public:
    struct Request {
        dPtr<dBitmapData> bitmap;
        String name;
        dPtr<dInterface::dLoadFunction> onComplete;
        dPtr<dInterface::dLoadFunction> onError;
    };

    void Load(dPtr<dBitmapData> bitmap, String name, dPtr<dInterface::dLoadFunction> onComplete,
              dPtr<dInterface::dLoadFunction> onError) override {
        held.push_back(
            {std::move(bitmap), std::move(name), std::move(onComplete), std::move(onError)});
    }

    // Finishes the loads held now, in order; loads they start are held in turn.
    void FinishAll() {
        std::vector<Request> loads;
        loads.swap(held);
        for (Request& load : loads)
            load.bitmap->Load(load.name, load.onComplete, nullptr, load.onError);
    }

    std::vector<Request> held;
};
