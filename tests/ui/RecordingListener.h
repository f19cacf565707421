#pragma once

#include "String.h"
#include "dUIEvent.h"
#include "dUIImage.h"

#include <functional>
#include <string>
#include <vector>

// A listener that keeps every event it receives, for tests to compare with what they expect.
class RecordingListener : public dUIImage::dUIEventFun {
public:
    struct Record {
        int id;
        int code;
        int a;
        int b;
        std::string text;
        dUIImage* sender;
    };

    void OnEvent(dPtr<dUIEvent> event) override {
        records.push_back(
            {event->id, event->code, event->a, event->b, event->text.CStr(), event->sender.Get()});
        if (onEvent)
            onEvent(event);
    }

    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const Record& r : records)
            codes.push_back(r.code);
        return codes;
    }
    void Clear() { records.clear(); }

    std::vector<Record> records;
    // Runs inside the delivery, after the record is kept (a listener that reacts).
    std::function<void(dPtr<dUIEvent>)> onEvent;
};
