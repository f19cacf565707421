// The menu's item tree. Input: the item separator, the level separator (two different bytes;
// otherwise the defaults "," and "|"), then the menu text.
//
// The separators are ASCII (one character each); others fall back to the defaults.
//
// Checked: at every level there is one sub-menu entry per item; every line of the text is a
// path through the tree (each level's item exists, and has a sub-menu while the line goes on);
// no level has more items than the text has lines.
#include "FuzzCheck.h"
#include "PlatformForFuzzing.h"
#include "dUIMenuComboBox.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The parts of `text` as the widgets' splitting helper cuts them, the one the menu cuts with:
// the checks are about the tree, not about where a text is cut.
std::vector<std::string> Cut(dUIImage& splitter, const std::string& text, char separator) {
    const dPtr<dVector<String>> parts =
        splitter.SplitBy(text.c_str(), -1, std::string(1, separator).c_str(), false);
    std::vector<std::string> cut;
    for (int i = 0; i < parts->Count(); ++i)
        cut.emplace_back(parts->At(i).CStr());
    return cut;
}

void CheckCounts(const dPtr<dUIMenuComboBox>& menu, size_t lines) {
    FUZZ_CHECK(menu->GetItems()->Count() == menu->GetSubMenus()->Count());
    FUZZ_CHECK(static_cast<size_t>(menu->GetItems()->Count()) <= lines);
    for (int i = 0; i < menu->GetSubMenus()->Count(); ++i)
        if (dPtr<dUIMenuComboBox> sub = menu->GetSubMenus()->At(i))
            CheckCounts(sub, lines);
}

void CheckPath(dPtr<dUIMenuComboBox> menu, const std::string& line, char level) {
    const std::vector<std::string> parts = Cut(*menu, line, level);
    for (size_t k = 0; k < parts.size(); ++k) {
        const int index = menu->IndexOfItem(parts[k].c_str());
        FUZZ_CHECK(index >= 0);
        // The rest of the line after this level's separator.
        std::string rest;
        for (size_t j = k + 1; j < parts.size(); ++j)
            rest += (j > k + 1 ? std::string(1, level) : std::string()) + parts[j];
        if (rest.empty())
            return;
        menu = menu->GetSubMenus()->At(index);
        FUZZ_CHECK(menu);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PlatformForFuzzing();
    char item = ',';
    char level = '|';
    if (size >= 2 && data[0] != data[1] && data[0] != 0 && data[1] != 0 && data[0] < 0x80 &&
        data[1] < 0x80) {
        item = static_cast<char>(data[0]);
        level = static_cast<char>(data[1]);
    }
    const std::string text(reinterpret_cast<const char*>(data) + (size >= 2 ? 2 : 0),
                           size >= 2 ? size - 2 : 0);
    // A String ends at its first NUL.
    const std::string cut = text.substr(0, text.find('\0'));

    const dPtr<dUIImage> parent = MakePtr<dUIImage>(nullptr);
    const dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(parent);
    menu->BuildItems(cut.c_str(), std::string(1, item).c_str(), std::string(1, level).c_str());

    const std::vector<std::string> lines = Cut(*menu, cut, item);
    CheckCounts(menu, lines.size());
    for (const std::string& line : lines)
        CheckPath(menu, line, level);

    // The menu and its sub-menus are the parent's children; disposal frees them all.
    parent->Dispose();
    return 0;
}
