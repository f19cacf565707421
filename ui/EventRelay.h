#pragma once

#include "dUIEvent.h"
#include "dUIImage.h"

// A listener that holds its widget and hands every event to one of the widget's operations:
// the shape of the widgets' named listener classes (dUIEditBox::U1 and the like).
template <class Widget, void (Widget::*Handler)(dPtr<dUIEvent>)>
class EventRelay : public dUIImage::dUIEventFun {
public:
    explicit EventRelay(dPtr<Widget> widget) : m_widget(std::move(widget)) {}
    void OnEvent(dPtr<dUIEvent> event) override {
        // Held across the call: the handler may let go of this listener and so of the widget.
        dPtr<Widget> widget = m_widget;
        (widget.Get()->*Handler)(std::move(event));
    }

private:
    dPtr<Widget> m_widget;
};
