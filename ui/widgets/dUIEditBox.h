#pragma once

#include "String.h"
#include "dUITileImageT9.h"

#include <climits>

class dUIEvent;
class dUIImageButton;
class dUIMenuComboBox;
class dUIScroll;
class dUISuperText;

// The toolkit's text box: a nine-slice frame showing a rich-text label inside a scroll view,
// optionally with a drop button that opens a list of preset texts. Typing arrives as events of
// the label (the platform's editable text); every typed text passes the input filter (numbers
// only, a value range, digit grouping, single line, a length limit) before the box keeps it.
//
// Sources by concern: dUIEditBox.cpp (parts, text, styles, layout), _Input (typing and the
// filter), _DropList (the drop list).
class dUIEditBox : public dUITileImageT9 {
public:
    class U1; // listener of the label -> OnTextEvent
    class U2; // listener of the drop button -> OnDropButtonEvent
    class U3; // listener of each open drop list -> OnDropListEvent

    // What the filter applies to a typed text (the box's styles and limits).
    struct InputRules {
        bool numberOnly{false};
        bool numberAutoSplit{false};
        bool canEnterLine{false};
        int maxLength{-1}; // characters; -1: no limit
        int minValue{INT_MIN};
        int maxValue{INT_MAX};
    };

    // The parent must belong to a root's tree: the box reads the skin atlas.
    explicit dUIEditBox(dPtr<dUIImage> parent);
    ~dUIEditBox() override;

    // ---- Replaced widget operations, in slot order ----------------------------------------------
    void SetSize(int width, int height) override;
    void Dispose() override;
    String GetDefaultImageList() override;
    void SetText(String text) override;
    String GetText() override;
    void SetEnabled(bool on) override;
    // The tooltip belongs to the label.
    void SetTooltip(String tooltip) override;
    String GetTooltip() override;
    // Only the box's eighteen style names are kept; any other is ignored.
    void SetStyle(String name, bool on) override;
    // "ShowVScroll" and "ShowHScroll" read the scroll view's value.
    bool GetStyle(String name) override;
    void OnLeftDown(int x, int y) override;
    void SetCursorStyle(int style) override;
    int GetCursorStyle() override;
    void SetAlign(int flags, int index) override;
    void SetSpriteOption(int value) override;

    // ---- The box's own operations ---------------------------------------------------------------
    void Layout();
    // Sizes the scroll view's client pane and the label to the text and the visible area.
    void FitText();
    void OnTextEvent(dPtr<dUIEvent> event);
    String FilterInput(String typed);
    void OpenDropList();
    void OnDropButtonEvent(dPtr<dUIEvent> event);
    void OnDropListEvent(dPtr<dUIEvent> event);

    // The filter on its own: `selectionEnd` is where the caret stood after typing, in characters.
    static String ApplyInputRules(String typed, const InputRules& rules, int selectionEnd);

    // ---- Settings -------------------------------------------------------------------------------
    // Items of the drop list: "," between entries, "|" between levels.
    void SetDropItems(String items) { m_dropItems = std::move(items); }
    String GetDropItems() const { return m_dropItems; }
    // A negative height means no limit, as 0 does.
    void SetDropListMaxHeight(int height) { m_dropListMaxHeight = height < 0 ? 0 : height; }
    int GetDropListMaxHeight() const { return m_dropListMaxHeight; }
    // A negative length means no limit.
    void SetMaxLength(int length) { m_maxLength = length < 0 ? -1 : length; }
    int GetMaxLength() const { return m_maxLength; }
    // The range of "NumberOnly" values.
    void SetValueRange(int minValue, int maxValue) {
        m_minValue = minValue;
        m_maxValue = maxValue;
    }
    int GetMinValue() const { return m_minValue; }
    int GetMaxValue() const { return m_maxValue; }

    dPtr<dUISuperText> GetTextWidget() const;
    dPtr<dUIScroll> GetScroll() const;
    dPtr<dUIImageButton> GetDropButton() const;
    // The open drop list, or null.
    dPtr<dUIMenuComboBox> GetDropMenu() const;

private:
    // "AutoSetSize": the box takes the text's size plus the padding.
    void FitToText();
    InputRules CurrentRules();
    // Whether a press may open the drop list: a null item text counts as not empty.
    bool HasDropItems() const;

    dPtr<dUISuperText> m_textWidget;
    dPtr<dUIScroll> m_scroll;
    dPtr<dUIImageButton> m_dropButton;
    String m_dropItems;
    dPtr<dUIMenuComboBox> m_dropMenu;
    int m_dropListMaxHeight{0};
    int m_maxLength{-1};
    int m_maxValue{INT_MAX};
    int m_minValue{INT_MIN};
};

// The edit box whose drop list opened last; emptied when that box is disposed.
extern dPtr<dUIImage> g_currentEditBox;
