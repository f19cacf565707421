// The skin atlas reader on arbitrary bytes. Input: the atlas text.
// For any bytes the two name maps hold the same names, every rectangle exists, and lookups of
// absent names insert nothing. For valid UTF-8 (the text ends at a NUL) the maps equal a plain
// model: LF splits lines, CR is dropped, lines go three at a time into a record, the last
// record of a name wins, and the rectangle line's numbers, each ended by a comma, go to left,
// top, right and then bottom.
#include "FuzzCheck.h"
#include "PlatformForFuzzing.h"
#include "ValidUtf8.h"
#include "dUIImageSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct ModelRecord {
    std::string text;
    std::array<int, 4> rect{};
};

std::map<std::string, ModelRecord> Model(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        if (c != '\r')
            text += c;
    }
    text += '\n';
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    std::map<std::string, ModelRecord> model;
    for (size_t r = 0; r + 3 <= lines.size(); r += 3) {
        ModelRecord record{lines[r + 1], {0, 0, 0, 0}};
        const std::string rect = lines[r + 2] + ",";
        size_t numberStart = 0;
        size_t field = 0;
        for (size_t i = 0; i < rect.size(); ++i) {
            if (rect[i] != ',')
                continue;
            record.rect[std::min<size_t>(field, 3)] =
                String(rect.substr(numberStart, i - numberStart)).ToInt();
            ++field;
            numberStart = i + 1;
        }
        model[lines[r]] = record;
    }
    return model;
}

// A lookup of a name the atlas lacks answers empty and leaves both maps as they were.
void CheckAbsent(dUIImageSet& atlas, const String& name) {
    const int groups = atlas.groups->Length();
    const int rects = atlas.rects->Length();
    const dPtr<dRect> rect = atlas.GetRect(name);
    FUZZ_CHECK(rect && rect->Left() == 0 && rect->Top() == 0 && rect->Right() == 0 &&
               rect->Bottom() == 0);
    FUZZ_CHECK(!atlas.FindRect(name, true));
    FUZZ_CHECK(atlas.GetGroup(name).Equals(""));
    FUZZ_CHECK(atlas.groups->Length() == groups && atlas.rects->Length() == rects);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlatformForFuzzing();
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto atlas = MakePtr<dUIImageSet>();
    atlas->Load(String(input));

    FUZZ_CHECK(atlas->groups->Length() == atlas->rects->Length());
    FUZZ_CHECK(atlas->bitmaps->Length() == 0);
    std::vector<std::string> names;
    for (const auto& [name, text] : *atlas->groups) {
        const dPtr<dRect> rect = atlas->rects->Find(name);
        FUZZ_CHECK(rect && atlas->FindRect(name, true) == rect && atlas->GetRect(name) == rect);
        FUZZ_CHECK(atlas->GetGroup(name).Equals(text));
        names.push_back(name.CStr());
    }

    const std::string text = input.substr(0, input.find('\0'));
    if (IsValidUtf8(text)) {
        const std::map<std::string, ModelRecord> model = Model(text);
        FUZZ_CHECK(size_t(atlas->groups->Length()) == model.size());
        for (const auto& [name, record] : model) {
            FUZZ_CHECK(atlas->GetGroup(String(name)).Equals(record.text.c_str()));
            const dPtr<dRect> rect = atlas->FindRect(String(name), true);
            FUZZ_CHECK(rect && rect->Left() == record.rect[0] && rect->Top() == record.rect[1] &&
                       rect->Right() == record.rect[2] && rect->Bottom() == record.rect[3]);
        }
    }

    // Names next to the stored ones that are not stored themselves.
    for (const std::string& name : names) {
        for (const std::string& probe : {name + "\x01", name.substr(0, name.size() / 2)}) {
            if (std::find(names.begin(), names.end(), probe) == names.end())
                CheckAbsent(*atlas, String(probe));
        }
    }
    if (std::find(names.begin(), names.end(), std::string()) == names.end())
        CheckAbsent(*atlas, String(""));
    return 0;
}
