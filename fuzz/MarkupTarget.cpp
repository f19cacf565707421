// Rich-text markup: parse, render with character rectangles, place. Input: one byte of flags
// (1 "AutoEnterLine", 2 "AutoSetSize", 4 editable, 8 "NoSign"), one byte for the label's width
// (8 + value, the wrap width), then the label's text.
//
// Checked: the runs tile the plain text in order; each inline object's placeholder is U+3000
// with a run of its own one character long; the renderer got one rectangle per character; each
// visible link object starts on a link character and ends on one of the same run.
#include "CellTextPlatform.h"
#include "FuzzCheck.h"
#include "PlatformForFuzzing.h"
#include "dUIImageRoot.h"
#include "dUISuperText.h"
#include "dUISuperTextUnderLineObj.h"
#include "dUISystem.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// System and root hold each other and live for the whole process, reachable from here.
dUISystem& System() {
    static dPtr<dUISystem>* system = [] {
        PlatformForFuzzing<CellTextPlatform>();
        return new dPtr<dUISystem>(
            MakePtr<dUISystem>(800, 600, String("colorff0000\nsheet.png\n255,0,0,0"), nullptr));
    }();
    return **system;
}

std::vector<std::string> Characters(const String& text) {
    std::vector<std::string> chars;
    const int count = g_interface->StringLength(text);
    for (int i = 0; i < count; ++i)
        chars.emplace_back(text.CharAt(i).CStr());
    return chars;
}

void Check(const dPtr<dUISuperText>& label) {
    const dPtr<dUISuperText::ConvertFormatBuffer> parsed = label->GetParsed();
    FUZZ_CHECK(parsed && !parsed->text.IsNull());
    const std::vector<std::string> plain = Characters(parsed->text);
    const int length = static_cast<int>(plain.size());

    // Runs tile the plain text; only an empty editable text has an empty run.
    const dPtr<dVector<dPtr<dTextFormat>>> runs = parsed->runs;
    int next = 0;
    for (int i = 0; i < runs->Count(); ++i) {
        const dPtr<dTextFormat> run = runs->At(i);
        FUZZ_CHECK(run && run->first == next);
        FUZZ_CHECK(run->end > run->first || (length == 0 && runs->Count() == 1));
        next = run->end;
    }
    FUZZ_CHECK(next == length);
    FUZZ_CHECK(runs->Count() > 0 || length == 0);

    if (const auto records = label->GetInlineObjects())
        for (int i = 0; i < records->Count(); ++i) {
            const dPtr<dUISuperText::SpriteData> record = records->At(i);
            FUZZ_CHECK(record->charIndex >= 0 && record->charIndex < length);
            FUZZ_CHECK(plain[static_cast<size_t>(record->charIndex)] == "\xE3\x80\x80");
            const dPtr<dTextFormat> run = runs->At(record->runIndex);
            FUZZ_CHECK(run && run->first == record->charIndex &&
                       run->end == record->charIndex + 1 && run->size == 0);
        }

    const dPtr<dVector<dPtr<dRect>>> rects = label->GetCharRects();
    if (label->WantsCharRects())
        FUZZ_CHECK(rects && rects->Count() == length);

    const auto links = label->GetLinkObjects();
    if (!links)
        return;
    const int64_t textX = label->GetTextX();
    const int64_t textY = label->GetTextY();
    for (int k = 0; k < links->Count(); ++k) {
        const auto link = links->At(k);
        if (!link->IsVisible())
            continue;
        FUZZ_CHECK(rects);
        bool found = false;
        for (int r = 0; r < runs->Count() && !found; ++r) {
            const dPtr<dTextFormat> run = runs->At(r);
            if (!run->link)
                continue;
            for (int i = run->first; i < run->end && !found; ++i) {
                const dPtr<dRect> first = rects->At(i);
                if (!first || textX + first->Left() != link->GetX() ||
                    textY + first->Top() != link->GetY())
                    continue;
                for (int j = i; j < run->end && !found; ++j) {
                    const dPtr<dRect> last = rects->At(j);
                    found = last && textX + last->Right() == link->GetX() + link->GetWidth() &&
                            last->Bottom() - last->Top() == link->GetHeight();
                }
            }
        }
        FUZZ_CHECK(found);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    dUISystem& system = System();
    CellTextPlatform& platform = PlatformForFuzzing<CellTextPlatform>();
    const uint8_t flags = data[0];
    const int width = 8 + data[1];
    const String text(std::string(reinterpret_cast<const char*>(data + 2), size - 2));

    dPtr<dUISuperText> label = MakePtr<dUISuperText>(system.GetLayer(0));
    label->SetPadding(2, 3, 0, 0);
    label->SetSize(width, 20);
    label->SetStyle("AutoEnterLine", (flags & 1) != 0);
    label->SetStyle("AutoSetSize", (flags & 2) != 0);
    label->SetStyle("NoSign", (flags & 8) != 0);
    if (flags & 4)
        label->SetEditable(true);
    label->SetText(text);
    Check(label);
    // A second text over the first: objects replaced, link objects reused.
    label->SetText(String(std::string(text.CStr()) + "&D00000000'x'z&D00000000"));
    Check(label);

    // Disposal lets go of the label, its text image, objects and link areas; what stays under
    // the main layer is the pool, which objects' recyclable parts enter.
    label->Dispose();
    const dVector<dPtr<dUIImage>> left(*system.GetLayer(0)->GetChildren());
    for (int i = 0; i < left.Count(); ++i)
        FUZZ_CHECK(left.At(i)->IsDisposed() && !left.At(i)->IsVisible());
    platform.ForgetRenders();
    return 0;
}
