// The widget's image-list reading on arbitrary text. Input: a flags byte, a delimiter byte, then
// the text (up to a NUL, as a String holds it).
// - SplitBy and SplitList give exactly the asked number of parts, none holding a dropped
//   character, nor a delimiter unless blanks were dropped; for valid UTF-8 they equal a plain
//   byte model.
// - ParseImageEntry's name holds no "^"; for valid UTF-8 the name and the four numbers are the
//   model's.
// - SetImageList on a rootless widget applies exactly once, one slot per entry: a colour is
//   1 x 1, a name without "." has no image, a file that is not embedded is a transparent pixel.
//   Lists with large rectangles or many files are left out, to keep the runs fast.
#include "EmbeddedFiles.h"
#include "FuzzCheck.h"
#include "PlatformForFuzzing.h"
#include "ValidUtf8.h"
#include "dUIImage.h"
#include "dUIImageBitmapData.h"
#include "dUIImageRoot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// One of a few delimiters: one byte, several bytes, and two that split nothing.
const char* const kDelimiters[] = {",", "|", "^", "\xEF\xBC\x8C" /* fullwidth comma */, "", "ab"};

std::vector<std::string> Texts(const dPtr<dVector<String>>& parts) {
    std::vector<std::string> out;
    for (int i = 0; i < parts->Count(); ++i)
        out.push_back(parts->At(i).CStr());
    return out;
}

bool Holds(const std::string& text, const std::string& piece) {
    return !piece.empty() && text.find(piece) != std::string::npos;
}

bool IsOneCharacter(const std::string& s) {
    return !s.empty() && IsValidUtf8(s) && (s.size() == 1 || (s[0] & 0xC0) == 0xC0) && [&] {
        for (size_t i = 1; i < s.size(); ++i)
            if ((s[i] & 0xC0) != 0x80)
                return false;
        return true;
    }();
}

std::vector<std::string> ModelSplitBy(const std::string& text, int maxParts,
                                      const std::string& delimiter, bool dropBlanks) {
    std::vector<std::string> parts(1);
    const bool splits = IsOneCharacter(delimiter);
    for (size_t i = 0; i < text.size();) {
        if (splits && text.compare(i, delimiter.size(), delimiter) == 0) {
            parts.emplace_back();
            i += delimiter.size();
            continue;
        }
        if (!(dropBlanks && (text[i] == ' ' || text[i] == '\t')))
            parts.back() += text[i];
        ++i;
    }
    if (maxParts != -1)
        parts.resize(size_t(maxParts < 0 ? 0 : maxParts));
    return parts;
}

std::vector<std::string> ModelSplitList(const std::string& text, int count, bool repeatLast) {
    std::vector<std::string> entries(size_t(count > 0 ? count : 0));
    std::string part, last;
    size_t stored = 0;
    for (char c : text + ",") {
        if (c == ',') {
            if (stored < entries.size())
                entries[stored] = part;
            ++stored;
            last = part;
            part.clear();
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            part += c;
        }
    }
    if (repeatLast)
        for (size_t i = stored; i < entries.size(); ++i)
            entries[i] = last;
    return entries;
}

// Keeps what the widget applies.
class Probe : public dUIImage {
public:
    Probe() : dUIImage(nullptr) {}
    void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) override {
        if (list.Equals(m_imageList)) {
            ++applied;
            slots = bitmaps;
        }
        dUIImage::ApplyLoadedImages(std::move(list), std::move(bitmaps));
    }
    bool Pending() const { return m_imagesPending; }
    int applied{0};
    dPtr<dVector<dPtr<dUIImageBitmapData>>> slots;
};

void CheckSplits(Probe& w, const String& text, const std::string& bytes, uint8_t flags,
                 const std::string& delimiter) {
    const int maxParts = int(flags & 7) - 1; // -1 to 6
    const bool dropBlanks = (flags & 8) != 0;
    const std::vector<std::string> parts =
        Texts(w.SplitBy(text, maxParts, String(delimiter), dropBlanks));
    if (maxParts != -1)
        FUZZ_CHECK(int(parts.size()) == maxParts);
    else
        FUZZ_CHECK(!parts.empty());
    for (const std::string& p : parts) {
        // Dropped blanks may join bytes that are no UTF-8 into a delimiter.
        FUZZ_CHECK(!IsOneCharacter(delimiter) || dropBlanks || !Holds(p, delimiter));
        FUZZ_CHECK(!dropBlanks ||
                   (p.find(' ') == std::string::npos && p.find('\t') == std::string::npos));
    }

    const int count = int(flags >> 4 & 7);
    const bool repeatLast = (flags & 0x80) != 0;
    const std::vector<std::string> entries = Texts(w.SplitList(text, count, repeatLast));
    FUZZ_CHECK(int(entries.size()) == count);
    for (const std::string& e : entries)
        FUZZ_CHECK(e.find_first_of(", \t\n\r") == std::string::npos);

    if (IsValidUtf8(bytes)) {
        FUZZ_CHECK(parts == ModelSplitBy(bytes, maxParts, delimiter, dropBlanks));
        FUZZ_CHECK(entries == ModelSplitList(bytes, count, repeatLast));
    }
}

void CheckEntry(Probe& w, const std::string& entry) {
    const dPtr<dRect> rect = MakePtr<dRect>(7, 7, 7, 7);
    const std::string name = w.ParseImageEntry(String(entry), rect).CStr();
    FUZZ_CHECK(name.find('^') == std::string::npos && entry.compare(0, name.size(), name) == 0);
    if (!IsValidUtf8(entry))
        return;
    const std::vector<std::string> fields = ModelSplitBy(entry, -1, "^", false);
    FUZZ_CHECK(name == fields[0]);
    int numbers[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < 4 && k + 1 < fields.size(); ++k)
        numbers[k] = String(fields[k + 1]).ToInt();
    FUZZ_CHECK(rect->Left() == numbers[0] && rect->Top() == numbers[1] &&
               rect->Right() == numbers[2] && rect->Bottom() == numbers[3]);
}

// Large cuts and many decoded files only slow the runs down.
bool WorthLoading(Probe& w, const dPtr<dVector<String>>& entries) {
    int files = 0;
    for (int i = 0; i < entries->Count(); ++i) {
        const dPtr<dRect> r = MakePtr<dRect>();
        const String name = w.ParseImageEntry(entries->At(i), r);
        if (name.IndexOf(".") >= 0)
            ++files;
        const int64_t width = int64_t(r->Right()) - r->Left();
        const int64_t height = int64_t(r->Bottom()) - r->Top();
        if (r->Left() != -1 && width > 0 && height > 0 &&
            (width > 4096 || height > 4096 || width * height > 256 * 256))
            return false;
    }
    return files <= 4;
}

void CheckImageList(const String& text, const std::string& bytes) {
    const dPtr<Probe> w = MakePtr<Probe>();
    std::string cleaned;
    for (char c : bytes)
        if (c != '\n' && c != '\t' && c != '\r')
            cleaned += c;
    const dPtr<dVector<String>> entries = w->SplitBy(String(cleaned), -1, ",", true);
    if (!WorthLoading(*w, entries))
        return;

    w->SetImageList(text);
    FUZZ_CHECK(w->GetImageList().Equals(cleaned.c_str()));
    FUZZ_CHECK(w->applied == 1 && !w->Pending() && w->HasBitmap());
    FUZZ_CHECK(w->slots && w->slots->Count() == entries->Count());
    for (int i = 0; i < entries->Count(); ++i) {
        const dPtr<dUIImageBitmapData> slot = w->slots->At(i);
        FUZZ_CHECK(slot);
        const String name = w->ParseImageEntry(entries->At(i), nullptr);
        const int width = slot->GetWidth(), height = slot->GetHeight();
        if (name.Equals("color")) {
            FUZZ_CHECK(width == 1 && height == 1);
        } else if (name.Equals("") || name.IndexOf(".") < 0) {
            FUZZ_CHECK(width == 0 && height == 0);
        } else {
            uint32_t size = 0;
            if (!FindEmbeddedFile(name.CStr(), &size))
                FUZZ_CHECK(width == 1 && height == 1);
            else
                FUZZ_CHECK(width >= 1 && height >= 1);
        }
    }

    // The same list again applies again without loading anything.
    w->ApplyImageList(text);
    FUZZ_CHECK(w->applied == (cleaned.empty() ? 1 : 2));
    w->Dispose();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlatformForFuzzing();
    if (size < 2)
        return 0;
    const uint8_t flags = data[0];
    const std::string delimiter = kDelimiters[data[1] % (sizeof kDelimiters / sizeof *kDelimiters)];
    const std::string input(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::string bytes = input.substr(0, input.find('\0'));
    const String text(bytes);

    const dPtr<Probe> w = MakePtr<Probe>();
    CheckSplits(*w, text, bytes, flags, delimiter);
    CheckEntry(*w, bytes);
    CheckImageList(text, bytes);
    return 0;
}
