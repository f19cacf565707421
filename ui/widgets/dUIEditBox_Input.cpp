#include "dUIEditBox.h"

#include "dInterface.h"
#include "dUIEvent.h"
#include "dUISuperText.h"

#include <cstdint>
#include <vector>

namespace {

// The text's characters, decoded once.
std::vector<String> Characters(const String& text) {
    const int count = g_interface->StringLength(text);
    std::vector<String> characters;
    // A negative count must not reach the cast: as a size_t it would ask for an enormous
    // reservation.
    characters.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        characters.push_back(text.CharAt(i));
    return characters;
}

// The characters whose index `keep` accepts, as one text.
template <class Keep> String KeepCharacters(const std::vector<String>& characters, Keep keep) {
    std::string bytes;
    for (size_t i = 0; i < characters.size(); ++i)
        if (keep(i))
            bytes += characters[i].CStr();
    return String(bytes);
}

bool IsDigit(const String& character) {
    // For an empty string the test stops at c[0]; c[1] is read only behind a digit.
    const char* c = character.CStr();
    return c[0] >= '0' && c[0] <= '9' && c[1] == '\0';
}

// Digits and one leading "-"; a lone "0" gives way to the next accepted character.
std::string KeepNumber(const std::vector<String>& characters) {
    std::string number;
    for (size_t i = 0; i < characters.size(); ++i) {
        // The sign counts only as the very first typed character. Group commas are dropped here
        // like letters, so "1,2345" becomes "12345" and can be grouped afresh.
        const bool accepted = IsDigit(characters[i]) || (i == 0 && characters[i].Equals("-"));
        if (!accepted)
            continue;
        // "007" runs through "0", "0" and "7" and ends as "7". "-05" stays as it is, because "-0"
        // is not equal to "0".
        if (number == "0")
            number.clear();
        number += characters[i].CStr();
    }
    return number;
}

// The value of "-"? digits, saturated far outside the 32-bit range so it compares exactly.
int64_t ReadSaturated(const std::string& number) {
    // Clamping after each digit keeps the next multiplication by ten far inside 64 bits, however
    // long the text is. An empty text and a lone "-" both read as 0.
    constexpr int64_t kLimit = int64_t{1} << 40;
    size_t i = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative)
        i = 1;
    int64_t value = 0;
    for (; i < number.size(); ++i) {
        value = value * 10 + (number[i] - '0');
        if (value > kLimit)
            value = kLimit;
    }
    return negative ? -value : value;
}

// "," after every digit that a positive multiple of three digits follows; a sign stays in front.
std::string GroupDigits(const std::string& number) {
    const bool negative = !number.empty() && number[0] == '-';
    const std::string digits = negative ? number.substr(1) : number;
    const int n = static_cast<int>(digits.size());
    std::string grouped = negative ? "-" : "";
    // k starts so that it hits a multiple of three where a group ends. For "12345" n is 5 and k
    // starts at 1, reaches 3 after the "2" and gives "12,345". For "123" it starts at 3 and
    // reaches 6 only at the last digit, where the comma is held back.
    int k = 3 - n % 3;
    for (int i = 0; i < n; ++i) {
        grouped += digits[static_cast<size_t>(i)];
        ++k;
        if (k % 3 == 0 && i != n - 1)
            grouped += ',';
    }
    return grouped;
}

} // namespace

// ---- The filter ---------------------------------------------------------------------------------

String dUIEditBox::ApplyInputRules(String typed, const InputRules& rules, int selectionEnd) {
    String text = std::move(typed);
    if (rules.numberOnly) {
        std::string number = KeepNumber(Characters(text));
        const int64_t value = ReadSaturated(number);
        if (value > rules.maxValue)
            number = String::FromInt(rules.maxValue).CStr();
        else if (rules.minValue > value)
            number = String::FromInt(rules.minValue).CStr();
        if (rules.numberAutoSplit)
            number = GroupDigits(number);
        text = String(number);
    }

    if (!rules.canEnterLine && text.IndexOf("\n") >= 0) {
        const std::vector<String> characters = Characters(text);
        text = KeepCharacters(characters, [&](size_t i) { return !characters[i].Equals("\n"); });
    }

    if (rules.maxLength != -1) {
        const std::vector<String> characters = Characters(text);
        const int length = static_cast<int>(characters.size());
        if (length > rules.maxLength) {
            // The characters just before the caret are the ones just typed.
            const int excess = length - rules.maxLength;
            const int end = selectionEnd < 0 ? 0 : (selectionEnd > length ? length : selectionEnd);
            const int cut = end > excess ? end : excess;
            const size_t from = static_cast<size_t>(cut - excess), to = static_cast<size_t>(cut);
            text = KeepCharacters(characters, [&](size_t i) { return i < from || i >= to; });
        }
    }
    return text;
}

dUIEditBox::InputRules dUIEditBox::CurrentRules() {
    // The rules are read anew for each input, so a changed limit applies from the next typed text
    // on and leaves the present one alone.
    InputRules rules;
    rules.numberOnly = GetStyle("NumberOnly");
    rules.numberAutoSplit = GetStyle("NumberAutoSplit");
    rules.canEnterLine = GetStyle("CanEnterLine");
    rules.maxLength = m_maxLength;
    rules.minValue = m_minValue;
    rules.maxValue = m_maxValue;
    return rules;
}

String dUIEditBox::FilterInput(String typed) {
    return ApplyInputRules(std::move(typed), CurrentRules(), m_textWidget->GetSelectionEnd());
}

// ---- Events of the label ------------------------------------------------------------------------

void dUIEditBox::OnTextEvent(dPtr<dUIEvent> event) {
    if (!event)
        return;
    // A listener may dispose or retext the box in any of the events below.
    dPtr<dUIEditBox> self(this);
    switch (event->code) {
    case UIEVENT_TEXT_INPUT: {
        const String old = GetText();
        const String filtered = FilterInput(event->text);
        // Both ends are read before SetText, so they still belong to the typed text whatever
        // setting the text does to the selection.
        const int begin = m_textWidget->GetSelectionBegin();
        const int end = m_textWidget->GetSelectionEnd();
        SetText(filtered);
        // The caret stays after the same typed characters when the filter removed or added some.
        const int shift =
            g_interface->StringLength(filtered) - g_interface->StringLength(event->text);
        // Typing a 4 behind "123" gives "1,234": shift is 1 and the caret goes from 4 to 5. A
        // rejected letter behind "12" gives shift -1 and the caret returns to 2.
        m_textWidget->SetSelection(begin + shift, end + shift);
        // The event carries the previous text; the new one is already in place for GetText. Input
        // that the filter turned back into the old text stays silent.
        if (!filtered.Equals(old))
            FireEvent(UIEVENT_TEXT_INPUT, event->a, event->b, old, nullptr);
        if (!IsDisposed())
            FitText();
        return;
    }
    // Swallowed here, while codes without a case of their own are passed on by the default branch.
    case 51:
        return;
    case UIEVENT_KEY:
        if (event->a == 8 && GetStyle("NumberOnly") && GetStyle("NumberAutoSplit")) {
            // Backspace behind a group comma takes the comma with it.
            const int begin = m_textWidget->GetSelectionBegin();
            if (begin >= 1 && GetText().CharAt(begin - 1).Equals(","))
                m_textWidget->SetSelection(begin - 1, m_textWidget->GetSelectionEnd());
        }
        // Enter reaches the listener twice, first as UIEVENT_ENTER and then as the plain key event
        // below, unless the first one disposed the box.
        if (event->a == 13) {
            FireEvent(UIEVENT_ENTER, event->a, event->b, event->text, event->extra);
            if (IsDisposed())
                return;
        }
        FireEvent(event->code, event->a, event->b, event->text, event->extra);
        return;
    default:
        FireEvent(event->code, event->a, event->b, event->text, event->extra);
        return;
    }
}
