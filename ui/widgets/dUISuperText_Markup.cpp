/*
 * Turns a string with inline markup into plain text plus a list of format runs. ParseMarkup walks
 * the characters once: TokenAt recognises the fixed-length tokens, ArgumentAt reads the text some
 * of them take, and MakeInlineObject builds the widgets embedded in the text. One working format
 * collects the changes and is pushed as a run when text or an object ends it. ReadMarkupToken and
 * ReadMarkupArgument offer the same two readers for a single position.
 */
#include "EventRelay.h"
#include "Split.h"
#include "dUIAniImageBox.h"
#include "dUIConfig.h"
#include "dUIEvent.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUISuperText.h"

#include <cstdint>
#include <string>
#include <vector>

// ---- Reading tokens -----------------------------------------------------------------------------
//
// The parser reads a text's characters once, through the platform's character services, and
// scans that array: asking the services for each position would cost a walk of the text each.

namespace {

enum MarkupCode : int {
    kNoToken = 0,
    kColor = 1,
    kLink = 2,
    kObject = 3,
    kSize = 4,
    kStyleB = 5,
    kFont = 6,
    kStyleT = 7,
    kEdgeColor = 8,
    kRunOption = 9,
    kThirdColor = 10,
};

const char* const kIdeographicSpace = "\xE3\x80\x80"; // U+3000, an inline object's placeholder

// Holds one string per character, which may be several bytes long, so positions count characters
// and not bytes.
class MarkupChars {
public:
    explicit MarkupChars(const String& text) {
        // A null String reads as "null", as the services read it.
        const int count = g_interface->StringLength(text);
        m_chars.reserve(count > 0 ? static_cast<size_t>(count) : 0);
        for (int i = 0; i < count; ++i)
            m_chars.emplace_back(text.CharAt(i).CStr());
    }

    int Count() const { return static_cast<int>(m_chars.size()); }
    // "" outside the text.
    const std::string& At(int i) const {
        static const std::string none;
        return i >= 0 && i < Count() ? m_chars[static_cast<size_t>(i)] : none;
    }
    // Matches one-byte characters only, so a multi-byte character can't be taken for part of a
    // token.
    bool Is(int i, char c) const {
        const std::string& ch = At(i);
        return ch.size() == 1 && ch[0] == c;
    }

private:
    std::vector<std::string> m_chars;
};

// Letters are case-sensitive: "&c" followed by eight digits is not a token and stays in the
// visible text.
int LetterCode(const std::string& ch) {
    if (ch.size() != 1)
        return kNoToken;
    switch (ch[0]) {
    case 'C':
        return kColor;
    case 'D':
        return kLink;
    case 'I':
        return kObject;
    case 'S':
        return kSize;
    case 'B':
        return kStyleB;
    case 'F':
        return kFont;
    case 'T':
        return kStyleT;
    case 'E':
        return kEdgeColor;
    case 'G':
        return kRunOption;
    case 'R':
        return kThirdColor;
    default:
        return kNoToken;
    }
}

int HexDigit(const std::string& ch) {
    if (ch.size() != 1)
        return -1;
    const char c = ch[0];
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A token is ten characters: '&', a letter and exactly eight hex digits of either case.
// "&S00000010" gives kSize with value 16. On anything else the result is kNoToken and value is
// left untouched, so callers must test the code first.
int TokenAt(const MarkupChars& chars, int pos, uint32_t& value) {
    // The length test guarantees that the letter and all eight digits lie inside the text.
    if (pos < 0 || chars.Count() - pos < 10 || !chars.Is(pos, '&'))
        return kNoToken;
    const int code = LetterCode(chars.At(pos + 1));
    if (code == kNoToken)
        return kNoToken;
    uint32_t number = 0;
    for (int i = pos + 2; i < pos + 10; ++i) {
        const int digit = HexDigit(chars.At(i));
        if (digit < 0)
            return kNoToken;
        number = number << 4 | static_cast<uint32_t>(digit);
    }
    value = number;
    return code;
}

// These are the tokens that take an argument; each one also ends an unquoted argument before it.
bool EndsArgument(int code) {
    return code == kLink || code == kObject || code == kFont;
}

// Reads the argument starting at pos. A quoted one is returned as it stands, and consumed covers
// both quotes: 'ab' gives 4. An unquoted one runs to the next link, object or font token and
// leaves consumed at 0, so the caller parses the same characters again as visible text. Without
// such a token the argument is empty.
std::string ArgumentAt(const MarkupChars& chars, int pos, int& consumed) {
    consumed = 0;
    if (chars.Is(pos, '\'')) {
        std::string quoted;
        for (int k = pos + 1; k < chars.Count(); ++k) {
            if (chars.Is(k, '\'')) {
                consumed = k - pos + 1;
                return quoted;
            }
            quoted += chars.At(k);
        }
        // No closing quote: the apostrophe belongs to an unquoted argument.
    }
    const int start = pos < 0 ? 0 : pos;
    uint32_t value = 0;
    // Stays -1 when no ending token follows, so the collecting loop below does not run.
    int end = -1;
    for (int k = start; k < chars.Count(); ++k) {
        if (EndsArgument(TokenAt(chars, k, value))) {
            end = k;
            break;
        }
    }
    std::string argument;
    for (int i = start; i < end; ++i) {
        // Other tokens inside the argument are left out: nine characters are skipped here and the
        // tenth by the loop's own step. Line breaks are dropped too, though a quoted argument
        // keeps both.
        if (TokenAt(chars, i, value) != kNoToken) {
            i += 9;
            continue;
        }
        if (!chars.Is(i, '\n'))
            argument += chars.At(i);
    }
    return argument;
}

void StoreFirst(const dPtr<dVector<Integer>>& values, int value) {
    if (values)
        values->Set(0, Integer(value));
}

} // namespace

// The first element of values is written only when a token is found; a null values is allowed.
int ReadMarkupToken(String text, int pos, dPtr<dVector<Integer>> values) {
    uint32_t value = 0;
    const int code = TokenAt(MarkupChars(text), pos, value);
    if (code != kNoToken)
        StoreFirst(values, static_cast<int>(value));
    return code;
}

// The first element of values receives the consumed count even when it is 0, which tells an
// unquoted or missing argument from a quoted one.
String ReadMarkupArgument(String text, int pos, dPtr<dVector<Integer>> values) {
    int consumed = 0;
    String argument(ArgumentAt(MarkupChars(text), pos, consumed));
    StoreFirst(values, consumed);
    return argument;
}

String IntToHexString(int value) {
    return g_interface->IntToString(value, 16);
}

// The image set doubles as a colour table: an entry named "color" plus the value in hex carries
// the replacement colour in its rect's left edge. Without an entry the value stands for itself.
int dUISuperText::LookupColor(int value) {
    const dPtr<dRect> rect =
        GetImageSetOrEmpty()->FindRect(String::Concat("color", IntToHexString(value)), true);
    return rect ? rect->Left() : value;
}

dPtr<dTextFormat> dUISuperText::CloneFormat(dPtr<dTextFormat> format) {
    dPtr<dTextFormat> copy = MakePtr<dTextFormat>();
    copy->CopyFrom(std::move(format));
    return copy;
}

// ---- Inline objects -----------------------------------------------------------------------------

class dUISuperText::U6 : public EventRelay<dUISuperText, &dUISuperText::OnObjectEvent> {
public:
    using EventRelay::EventRelay;
};

namespace {

// Parts "key=value" joined with "|"; a bare value goes under "default", a part with more than
// one "=" is dropped, a later key replaces an earlier one. Split numbers its parts with Integer
// keys, which sort as text ("10" before "2"), so they are read by number, never in map order.
dPtr<dMap<String, String>> ReadDescription(const String& description) {
    dPtr<dMap<String, String>> keys = MakePtr<dMap<String, String>>();
    const dPtr<dMap<Integer, String>> parts = Split(description, "|");
    const int count = parts->Length();
    for (int i = 0; i < count; ++i) {
        // A value can therefore contain neither "|" nor "=": "file=a=b" splits into three and sets
        // nothing.
        const dPtr<dMap<Integer, String>> pair = Split(parts->Get(Integer(i)), "=");
        if (pair->Length() == 1)
            keys->Set("default", pair->Get(Integer(0)));
        else if (pair->Length() == 2)
            keys->Set(pair->Get(Integer(0)), pair->Get(Integer(1)));
    }
    return keys;
}

} // namespace

// Always returns a record, but its object stays null without a root. ParseMarkup still gives such
// a record a placeholder character, with width and height 0.
dPtr<dUISuperText::SpriteData> dUISuperText::MakeInlineObject(const String& description) {
    const dPtr<dUISuperText> self(this);
    const dPtr<dMap<String, String>> keys = ReadDescription(description);
    dPtr<SpriteData> record = MakePtr<SpriteData>();

    // Objects are made only inside a root: the factory and the animated box's frame time
    // belong to it.
    const dPtr<dUIImageRoot> root = GetRoot();
    if (root) {
        if (const dPtr<String> type = keys->Find("type"))
            record->object = root->CreateImage(type->ToInt(), self, false, 0);
        else
            record->object = MakePtr<dUIAniImageBox>(self);
    }
    const dPtr<dUIImage> object = record->object;
    if (const dPtr<String> file = keys->Find("file")) {
        record->file = *file;
        // An object that was not made never reports its image.
        if (object)
            ++m_pendingLoads;
    }
    if (!object)
        return record;

    object->SetEventListener(MakePtr<U6>(self));
    object->SetCursorStyle(GetCursorStyle());
    const dPtr<String> width = keys->Find("width");
    const dPtr<String> height = keys->Find("height");
    // A width or a height alone is ignored.
    if (width && height)
        object->SetSize(width->ToInt(), height->ToInt());
    if (const dPtr<String> tooltip = keys->Find("tooltip")) {
        object->SetTooltip(*tooltip);
        object->SetMouseEnabled(true);
    }
    if (const dPtr<String> text = keys->Find("text"))
        object->SetTextIfChanged(*text);
    if (const dPtr<String> value = keys->Find("default"))
        object->SetUserData(value->Clone());
    return record;
}

// ---- Parsing ------------------------------------------------------------------------------------

dPtr<dUISuperText::ConvertFormatBuffer> dUISuperText::ParseMarkup(String text) {
    const dPtr<dUISuperText> self(this);
    // Must be reset before the loop, since MakeInlineObject counts up from here for each object
    // made with a file.
    m_pendingLoads = 0;
    dPtr<ConvertFormatBuffer> result = MakePtr<ConvertFormatBuffer>();
    const dPtr<dUIConfig> config = GetConfigOrDefault();

    dPtr<dTextFormat> current = MakePtr<dTextFormat>();
    current->fontName = config->fontName;
    current->textColor = config->textColor;
    current->thirdColor = 0;
    current->size = config->fontSize;
    current->edgeColor = config->edgeColor;
    current->runOption = config->runOption;

    // True while characters have been added since the last run was closed; it keeps consecutive
    // tokens from producing empty runs.
    bool textPending = false;
    int runStart = 0;
    // Counts characters of the plain text, not bytes: the three-byte placeholder adds one. Run
    // bounds and charIndex use this count.
    int length = 0;
    std::string plain;
    bool inLink = false;
    String linkText;

    // A run covers first up to but not including end. The pushed format belongs to the result from
    // then on, so work continues on a clone; changing the pushed one would alter finished text.
    auto closeRun = [&] {
        current->first = runStart;
        current->end = length;
        current->link = inLink;
        current->linkText = linkText;
        result->runs->Push(current);
        current = CloneFormat(current);
        runStart = length;
    };

    const MarkupChars chars(text);
    for (int pos = 0; pos < chars.Count(); ++pos) {
        uint32_t value = 0;
        const int code = TokenAt(chars, pos, value);
        if (code == kNoToken) {
            plain += chars.At(pos);
            ++length;
            textPending = true;
            continue;
        }
        // The text before a token must be closed under the old format before the token changes
        // anything.
        if (textPending)
            closeRun();
        // Leaves pos on the token's last character, so an argument starts at pos + 1 and the
        // loop's step moves past the token.
        pos += 9;
        int consumed = 0;
        switch (code) {
        case kColor: {
            // The zero test comes before the mask: value 0 selects the configured colour, while
            // 80000000 masks to 0 and is looked up as such. The top byte is then forced to FF, so
            // 80102030 without a table entry becomes FF102030.
            const uint32_t rgb = value == 0 ? config->textColor : value & 0x00FFFFFFu;
            current->textColor =
                static_cast<uint32_t>(LookupColor(static_cast<int>(rgb))) | 0xFF000000u;
            break;
        }
        case kLink:
            m_wantCharRects = true;
            // Link tokens alternate between opening and closing, and their value is ignored. Only
            // the opening one reads an argument; an unquoted one also remains as the link's
            // visible text.
            if (!inLink)
                linkText = String(ArgumentAt(chars, pos + 1, consumed));
            else
                linkText = String();
            inLink = !inLink;
            pos += consumed;
            break;
        case kObject: {
            m_wantCharRects = true;
            const String description(ArgumentAt(chars, pos + 1, consumed));
            pos += consumed;
            dPtr<SpriteData> record = MakeInlineObject(description);
            // The preceding text run is already closed, so the current count is the index the
            // object's own run will get. For "ab&I00000000'x'c" the runs are 0-2, 2-3 and 3-4, and
            // the record has runIndex 1 and charIndex 2.
            record->runIndex = result->runs->Count();
            record->charIndex = length;
            if (!m_inlineObjects)
                m_inlineObjects = MakePtr<dVector<dPtr<SpriteData>>>();
            // Records are appended; an existing list is not emptied here.
            m_inlineObjects->Push(record);

            plain += kIdeographicSpace;
            ++length;
            const int size = current->size;
            // The object's run has text size 0 and carries the object's dimensions instead. After
            // closeRun, current is the clone, so restoring the values there affects only what
            // follows.
            current->size = 0;
            current->objectWidth = record->object ? record->object->GetWidth() : 0;
            current->objectHeight = record->object ? record->object->GetHeight() : 0;
            closeRun();
            current->size = size;
            current->objectWidth = 0;
            current->objectHeight = 0;
            break;
        }
        case kSize:
            current->size = static_cast<int>(value);
            break;
        case kStyleB:
            // Toggles whatever the token's value is, as does kStyleT.
            current->styleB = !current->styleB;
            break;
        case kFont:
            current->fontName = String(ArgumentAt(chars, pos + 1, consumed));
            pos += consumed;
            break;
        case kStyleT:
            current->styleT = !current->styleT;
            break;
        case kEdgeColor: {
            const uint32_t edge = value == 0xFFFFFFFFu ? config->textColor : value;
            // Unlike the text colour, the looked-up value keeps its own top byte.
            current->edgeColor = static_cast<uint32_t>(LookupColor(static_cast<int>(edge)));
            break;
        }
        case kRunOption:
            current->runOption = static_cast<int>(value);
            break;
        case kThirdColor:
            current->thirdColor = static_cast<uint32_t>(LookupColor(static_cast<int>(value)));
            break;
        default:
            break;
        }
        textPending = false;
    }
    // Tokens after the last character add no run. An editable text without characters still gets
    // one empty run, 0-0, holding the format reached at the end.
    if (textPending || (m_editable && length == 0))
        closeRun();
    result->text = String(plain);
    return result;
}
