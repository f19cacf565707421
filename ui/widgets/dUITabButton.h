#pragma once

#include "dUIImage.h"

// The toolkit has no tab control of its own; its tab button is named under it.
namespace dUITabControl {

// The tab of a tab control: it stands for another widget (its content) and passes its text,
// size, style, flashing and cursor on to it. Without content, size and cursor apply to the tab
// alone, the text reads empty and the other forwards do nothing.
class dUITabButton : public dUIImage {
public:
    explicit dUITabButton(dPtr<dUIImage> parent);
    ~dUITabButton() override;

    // The content gets the size, then the tab.
    void SetSize(int width, int height) override;
    // The content takes the text; the tab then takes the content's size.
    void SetTextIfChanged(String text) override;
    void StartFlash(int count, int period, int ignoredA, int ignoredB) override;
    void StopFlash(int ignoredA, int ignoredB) override;
    String GetText() override;
    // The style lives on the content; the tab stores none.
    void SetStyle(String name, bool on) override;
    void SetCursorStyle(int style) override;

    // Attaches the widget the tab stands for. Refused (the content stays as it was) for the tab
    // itself and for a tab whose chain of contents leads back here: every forward would then
    // call itself without end.
    void SetContent(dPtr<dUIImage> content);
    dPtr<dUIImage> GetContent() const { return m_content; }

private:
    dPtr<dUIImage> m_content;
};

} // namespace dUITabControl
