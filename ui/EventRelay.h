#pragma once

#include "dInterface.h"
#include "dUIEvent.h"
#include "dUIImage.h"
#include "dUIImageRoot.h"

#include <type_traits>
#include <utility>

// The callback objects of the widgets (their listeners, input handlers, timer ticks and
// completions, named U1, U2, ... in each class) are relays: each holds its widget and hands the
// callback to one of the widget's operations. There is one template per callback interface; a
// named callback class derives from one and takes its constructor:
//
//     class dUIScroll::U3 : public EventRelay<dUIScroll, &dUIScroll::OnPartEvent> {
//     public:
//         using EventRelay::EventRelay;
//     };
//
// A callback object with fields of its own beside the widget stays a class of its own.

// What every relay shares: the widget, and the call that holds it while the handler runs (the
// handler may let go of the relay, and so of the widget, before it returns). The handler takes
// the callback's arguments, or none when the widget does not need them.
template <class Widget, auto Handler, class Callback> class WidgetRelay : public Callback {
public:
    explicit WidgetRelay(dPtr<Widget> widget) : m_widget(std::move(widget)) {}

protected:
    template <class... Args> auto Forward(Args&&... args) {
        const dPtr<Widget> widget = m_widget;
        if constexpr (std::is_invocable_v<decltype(Handler), Widget*, Args...>)
            return (widget.Get()->*Handler)(std::forward<Args>(args)...);
        else
            return (widget.Get()->*Handler)();
    }
    const Widget* Target() const { return m_widget.Get(); }

private:
    dPtr<Widget> m_widget;
};

// A widget's event listener: Handler(event).
template <class Widget, auto Handler>
class EventRelay : public WidgetRelay<Widget, Handler, dUIImage::dUIEventFun> {
public:
    using WidgetRelay<Widget, Handler, dUIImage::dUIEventFun>::WidgetRelay;
    void OnEvent(dPtr<dUIEvent> event) override { this->Forward(std::move(event)); }
};

// Work for the root's frame step: Handler(). It names its widget, so that disposing the widget
// takes queued one-shot work out of the queue.
template <class Widget, auto Handler>
class FrameRelay : public WidgetRelay<Widget, Handler, dUIImageRoot::FrameEventFun> {
public:
    using WidgetRelay<Widget, Handler, dUIImageRoot::FrameEventFun>::WidgetRelay;
    void Run() override { this->Forward(); }
    const dUIImage* GetWidget() const override { return this->Target(); }
};

// A sprite's mouse or move handler: Handler(sprite, code, x, y), whose answer it returns.
template <class Widget, auto Handler>
class SpriteMouseRelay : public WidgetRelay<Widget, Handler, dInterface::dSpriteFunction> {
public:
    using WidgetRelay<Widget, Handler, dInterface::dSpriteFunction>::WidgetRelay;
    int OnMouse(dPtr<dObject> sprite, int code, int x, int y) override {
        return this->Forward(std::move(sprite), code, x, y);
    }
};

// A sprite's key handler: Handler(sprite, code, key, text), whose answer it returns.
template <class Widget, auto Handler>
class SpriteKeyRelay : public WidgetRelay<Widget, Handler, dInterface::dSpriteFunction> {
public:
    using WidgetRelay<Widget, Handler, dInterface::dSpriteFunction>::WidgetRelay;
    int OnKey(dPtr<dObject> sprite, int code, int key, String text) override {
        return this->Forward(std::move(sprite), code, key, std::move(text));
    }
};

// A timer's function: Handler(timer, count) or Handler() on every tick.
template <class Widget, auto Handler>
class TimerRelay : public WidgetRelay<Widget, Handler, dInterface::dTimerFunction> {
public:
    using WidgetRelay<Widget, Handler, dInterface::dTimerFunction>::WidgetRelay;
    void OnTimer(dPtr<dObject> timer, int count) override {
        this->Forward(std::move(timer), count);
    }
};

// A load's completion: Handler(loaded) or Handler(); progress and errors are not heard.
template <class Widget, auto Handler>
class LoadRelay : public WidgetRelay<Widget, Handler, dInterface::dLoadFunction> {
public:
    using WidgetRelay<Widget, Handler, dInterface::dLoadFunction>::WidgetRelay;
    void OnComplete(dPtr<dObject> loaded) override { this->Forward(std::move(loaded)); }
};

// A finished bitmap: Handler(a, b).
template <class Widget, auto Handler>
class BitmapDataRelay : public WidgetRelay<Widget, Handler, dInterface::dBitmapDataFunction> {
public:
    using WidgetRelay<Widget, Handler, dInterface::dBitmapDataFunction>::WidgetRelay;
    void OnBitmapData(dPtr<dObject> a, dPtr<dObject> b) override {
        this->Forward(std::move(a), std::move(b));
    }
};
