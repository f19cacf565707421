// The toolkit under a hostile skin. The input begins with skin atlas records, each naming one of
// the parts the toolkit reads, with any of a few record texts and a rectangle anywhere in the
// int range. That text becomes the skin of a real dUISystem; every widget class is then made
// with it, through the factory for each type code it builds a class for, and the rest of the
// input sizes, moves, pads, aligns, scrolls, drags and clicks them and their parts with values
// across the whole int range. The fuzz tree makes every sanitizer report fatal: an overflowing
// sum is a crash.
//
// Input: a record count byte, then per record a name byte, a text byte and four numbers; then
// operations, each an opcode byte, a choice of widgets (one, or all of them at once) and its
// arguments (see Targets and Apply).
//
// System and root hold each other by design and are never freed, and a system per input keeps
// what it made: about a quarter of a megabyte for the system, megabytes with its widgets (a first
// version ran out of 2 GB after 446 inputs). So one system serves every input: its atlas is
// emptied and loaded with the input's skin before anything is made, and what the input made is
// disposed when it ends, leaving the root as the system made it. The root's own parts were made
// with an empty skin; the input makes the same classes again the way the root makes them (an
// edit box that sizes itself to its text, a drag icon). Disposal frees what an input made, so the
// leak check stays on; the one system stays reachable through a static.
#include "EmptyRecyclePool.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "PlatformForFuzzing.h"
#include "SystemClock.h"
#include "_dBitmapData.h"
#include "_dSprite.h"
#include "_dTimer.h"
#include "dUIEvent.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUISystem.h"

#include "dUIButtonH3.h"
#include "dUIButtonV3.h"
#include "dUIDragIcon.h"
#include "dUIEditBox.h"
#include "dUIImageButton.h"
#include "dUIListBox.h"
#include "dUIMenuComboBox.h"
#include "dUIScroll.h"
#include "dUITabButton.h"
#include "dUITileImageH3.h"
#include "dUITileImageT9.h"
#include "dUITileImageV3.h"
#include "dUIWaitPannel.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

uint32_t g_clock = 1000;

// An operation on several widgets reads its arguments again from the same place for each
// (Position, Seek).
class Input : public FuzzInput {
public:
    using FuzzInput::FuzzInput;
    // Mostly small values, often the ends of the int range or next to them.
    int Number() {
        switch (Byte() % 8) {
        case 0:
            return INT_MIN;
        case 1:
            return INT_MAX;
        case 2:
            return Int32();
        case 3:
            return INT_MAX - Byte();
        case 4:
            return INT_MIN + Byte();
        default:
            return SignedByte();
        }
    }
    // Two numbers, read in order (the order in which a call's arguments are evaluated is not
    // fixed, and inputs must replay alike in every build).
    struct Pair {
        int a, b;
    };
    Pair Numbers() {
        const int a = Number();
        return {a, Number()};
    }
    template <class T, size_t N> const T& Pick(const T (&items)[N]) { return items[Byte() % N]; }
};

// The platform with a lower pixel cap: a bitmap above 256 x 256 pixels keeps its size but gets
// no pixels, as every bitmap above the platform's own cap does. Sizes and their sums are what this
// target is about; without the lower cap, a few widgets a few thousand pixels wide would take
// gigabytes, and an operation on every part of every widget hundreds of megabytes.
class SmallBitmapPlatform : public _dInterface {
public:
    static constexpr int64_t kMaxPixels = int64_t(1) << 16;

    void CreateSpriteBitmap(dPtr<dObject> sprite, int width, int height) override {
        if (!Oversized(width, height)) {
            _dInterface::CreateSpriteBitmap(sprite, width, height);
            return;
        }
        const dPtr<_dBitmapData> bitmap = MakePtr<_dBitmapData>();
        bitmap->Borrow(nullptr, width, height);
        _dSprite::From(sprite)->SetBitmap(bitmap);
    }
    dPtr<dObject> CreateBitmap(dPtr<dObject> bitmap, int width, int height, int fill) override {
        if (!Oversized(width, height))
            return _dInterface::CreateBitmap(bitmap, width, height, fill);
        const dPtr<_dBitmapData> target =
            bitmap ? dPtr<_dBitmapData>(_dBitmapData::From(bitmap)) : MakePtr<_dBitmapData>();
        target->Borrow(nullptr, width, height);
        return target;
    }

private:
    static bool Oversized(int width, int height) {
        return width > 0 && height > 0 && int64_t{width} * height > kMaxPixels;
    }
};

_dInterface& Platform() {
    return PlatformForFuzzing<SmallBitmapPlatform>();
}

// ---- The skin -----------------------------------------------------------------------------------

// Every part name the toolkit reads from the atlas: its layout values (offsets), its default
// image lists, the groups that replace them, and a colour of the rich-text markup.
std::vector<std::string> PartNames() {
    std::vector<std::string> names = {
        "按钮上的文字坐标和按下后的偏移", // button caption offset
        "编辑框文字偏移",                 // edit box text padding
        "滚动条按钮偏移",                 // scroll thumb offset
        "图标内容偏移",                   // drag icon content offset
        "窗口内容偏移",                   // window content offset
        "窗口标题坐标关闭按钮坐标",       // window title and close button
        "#默认按钮",
        "#默认列表",
        "下拉列表下拉按钮正常",
        "下拉列表下拉按钮发亮",
        "下拉列表下拉按钮按下",
        "下拉列表下拉按钮无效",
        "列表排序上正常",
        "列表排序下正常",
        "横滚动条箭头正常下",
        "关闭按钮正常",
        "关闭按钮发亮",
        "关闭按钮按下",
        "关闭按钮无效",
        "图标底纹1",
        "默认图标",
        "图标等待",
        "colorff0000",
    };
    for (const char* nine : {"按钮正常", "按钮发亮", "按钮按下", "按钮无效", "列表框", "列表移入",
                             "列表选中", "下拉列表", "编辑框", "窗口九宫格", "组框"})
        for (int i = 1; i <= 9; ++i)
            names.push_back(std::string(nine) + std::to_string(i));
    const char* const states[] = {"正常", "发亮", "按下", "无效"};
    for (const char* arrows : {"竖滚动条箭头", "横滚动条箭头"})
        for (const char* end : {"上", "下"})
            for (const char* state : states)
                names.push_back(std::string(arrows) + state + end);
    for (const char* bar : {"竖滚动条", "竖滚动条按钮", "横滚动条", "横滚动条按钮"})
        for (const char* piece : {"上", "中", "下"})
            for (const char* state : states)
                names.push_back(std::string(bar) + state + piece);
    return names;
}

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = PartNames();
    return names;
}

const std::string& PickName(Input& in) {
    return Names()[in.Byte() % Names().size()];
}

// `count` names, "," between them: an image list or a group's text.
std::string PickNames(Input& in, int count) {
    std::string list = PickName(in);
    for (int i = 1; i < count; ++i)
        list += "," + PickName(in);
    return list;
}

// Records of name, text (empty, a missing file, an embedded image, or a group's image list) and
// rectangle.
std::string ReadSkin(Input& in) {
    std::string skin;
    const int records = in.Byte() % 48;
    for (int r = 0; r < records; ++r) {
        skin += PickName(in) + "\n";
        switch (in.Byte() % 4) {
        case 0:
            break;
        case 1:
            skin += "none.png";
            break;
        case 2:
            skin += "btn_03.png";
            break;
        default:
            skin += PickNames(in, 3);
            break;
        }
        skin += "\n";
        for (int i = 0; i < 4; ++i)
            skin += std::to_string(in.Number()) + (i < 3 ? "," : "\n");
    }
    return skin;
}

// ---- The widgets --------------------------------------------------------------------------------

const char* const kStyles[] = {"AutoSetSize",
                               "AutoEnterLine",
                               "CanDrag",
                               "CanEdit",
                               "ShowVScroll",
                               "ShowHScroll",
                               "ShowTitle",
                               "TitleCanDrag",
                               "AlwaysShowVScroll",
                               "AlwaysShowHScroll",
                               "VScrollMirror",
                               "HScrollMirror",
                               "CanMouseWheel",
                               "DownListButton",
                               "ShowSelection",
                               "ShowBackImage",
                               "SelectPerTab",
                               "ShowCloseButton",
                               "CircalMask",
                               "AlwaysPushDown",
                               "AnimateLight",
                               "NoSign",
                               "MultiLine",
                               "CopyDrag",
                               "AlwaysShowCoolImage",
                               "NumberOnly",
                               "NumberAutoSplit"};

const char* const kTexts[] = {"",
                              "abc",
                              "双线12服",
                              "a much longer text that wraps at a narrow width, twice over",
                              "&c00ff0000red&u00000001 link",
                              "line\nbreak"};

// The codes the factory builds a class for.
const int kFactoryCodes[] = {0, 2, 3, 4, 5, 6, 7, 9, 10, 13, 26, 28, 29};

struct State {
    dPtr<dUISystem> system;
    dPtr<dUIImageRoot> root;
    // The root's own parts, made with the system: every input leaves them as they are.
    std::unordered_set<const dUIImage*> rootParts;
    // An icon as the root's shared one was made, to put that one back after a drag.
    dPtr<dUIDragIcon> pristineIcon;
    // What the input made.
    std::vector<dPtr<dUIImage>> widgets;
    // Everything found under those and under the root's layers while the input ran, let go of
    // when it ends; `collected` holds the same for lookups.
    std::vector<dPtr<dUIImage>> made;
    std::unordered_set<const dUIImage*> collected;

    void Start(const std::string& skin) {
        const dPtr<dUIImageSet> atlas = system->GetImageSet();
        atlas->groups = MakePtr<dMap<String, String>>();
        atlas->rects = MakePtr<dMap<String, dPtr<dRect>>>();
        atlas->bitmaps = MakePtr<dMap<String, dPtr<dUIImageBitmapData>>>();
        atlas->Load(skin.c_str());
        g_clock = 1000;
        system->SetSize(0, 800, 600);
        // The first frame of the input measures its step from here.
        root->OnFrame();
    }

    void MakeEveryWidget() {
        const dPtr<dUIImage> main = root->GetSelf();
        for (int code : kFactoryCodes) {
            dPtr<dUIImage> made = root->CreateImage(code, main, false, 0);
            FUZZ_CHECK(made);
            widgets.push_back(made);
        }
        // The classes only their owners make.
        widgets.push_back(MakePtr<dUIScroll>(main));
        widgets.push_back(MakePtr<dUITabControl::dUITabButton>(main));
        widgets.push_back(MakePtr<dUIButtonH3>(main));
        widgets.push_back(MakePtr<dUIButtonV3>(main));
        widgets.push_back(MakePtr<dUITileImageT9>(main));
        widgets.push_back(MakePtr<dUITileImageH3>(main));
        widgets.push_back(MakePtr<dUITileImageV3>(main));
        widgets.push_back(MakePtr<dUIWaitPannel>(main));
        dPtr<dUIMenuComboBox> menu = MakePtr<dUIMenuComboBox>(root->GetModalLayer());
        menu->BuildItems("a,x|y|z,x|w,b|c", ",", "|");
        menu->SetVisible(true);
        widgets.push_back(menu);
        // As the root makes its own: an edit box sizing itself to its text, a drag icon.
        dPtr<dUIEditBox> box = MakePtr<dUIEditBox>(root->GetTopLayer());
        box->SetStyle("AutoSetSize", true);
        widgets.push_back(box);
        dPtr<dUIDragIcon> icon = MakePtr<dUIDragIcon>(root->GetTopLayer());
        icon->SetMouseEnabled(false);
        icon->SetStyle("CanDrag", false);
        widgets.push_back(icon);
    }

    // The widgets an operation applies to, from one byte: from 224 every widget the input made
    // (and each one the menus put on the modal layer: drop lists, sub-menus), from 192 those and
    // all their parts; below, one of them, or one of its parts some levels down when the next
    // byte has its top bit (a list box's cells lie four levels down).
    std::vector<dPtr<dUIImage>> Targets(Input& in) {
        std::vector<dPtr<dUIImage>> candidates = widgets;
        const dVector<dPtr<dUIImage>> modal(*root->GetModalLayer()->GetChildren());
        for (int i = 0; i < modal.Count(); ++i)
            candidates.push_back(modal.At(i));
        const uint8_t choice = in.Byte();
        if (choice >= 224)
            return candidates;
        if (choice >= 192) {
            std::vector<dPtr<dUIImage>> all;
            for (const dPtr<dUIImage>& widget : candidates)
                AddWithParts(widget, all);
            return all;
        }
        dPtr<dUIImage> widget = candidates[choice % candidates.size()];
        const uint8_t depth = in.Byte();
        for (int level = depth & 0x80 ? depth % 8 : 0; level > 0; --level) {
            const dPtr<dVector<dPtr<dUIImage>>> children = widget->GetChildren();
            if (children->Count() == 0)
                break;
            widget = children->At(in.Byte() % children->Count());
        }
        return {widget};
    }

    static void AddWithParts(const dPtr<dUIImage>& widget, std::vector<dPtr<dUIImage>>& all) {
        all.push_back(widget);
        const dVector<dPtr<dUIImage>> children(*widget->GetChildren());
        for (int i = 0; i < children.Count(); ++i)
            AddWithParts(children.At(i), all);
    }

    // One the input made, or one the menus put on the modal layer; not a part of either.
    bool IsWhole(const dPtr<dUIImage>& widget) {
        return std::find(widgets.begin(), widgets.end(), widget) != widgets.end() ||
               widget->GetParentImage() == dPtr<dUIImage>(root->GetModalLayer());
    }

    void Drag(Input& in, dUIImage& widget, bool right) {
        const int x = in.Number(), y = in.Number();
        if (right)
            widget.ProcessRightDown(x, y);
        else
            widget.ProcessLeftDown(x, y);
        for (int moves = in.Byte() % 4; moves >= 0; --moves) {
            const Input::Pair to = in.Numbers();
            widget.ProcessTrackedMove(nullptr, kSpriteMouseMove, to.a, to.b);
        }
        const Input::Pair up = in.Numbers();
        if (right)
            widget.ProcessRightUp(up.a, up.b);
        else
            widget.ProcessLeftUp(up.a, up.b);
    }

    void Scroll(Input& in, dUIImage& widget) {
        if (auto* scroll = dynamic_cast<dUIScroll*>(&widget)) {
            switch (in.Byte() % 4) {
            case 0: {
                const Input::Pair to = in.Numbers();
                scroll->ScrollTo(to.a, to.b);
                break;
            }
            case 1: {
                const Input::Pair at = in.Numbers();
                scroll->ScrollIntoView(at.a, at.b, in.Number());
                break;
            }
            case 2:
                scroll->ScrollToEnd();
                break;
            default:
                scroll->OnWheel(in.Number());
                break;
            }
            return;
        }
        widget.BubbleWheel(in.Number());
        const Input::Pair at = in.Numbers();
        root->RouteWheel(at.a, at.b, in.Number());
    }

    // What only some classes have: columns, lines and handles of list boxes, sub-menus and
    // fitting of menus, drop lists of edit boxes.
    void Special(Input& in, dUIImage& widget) {
        if (auto* list = dynamic_cast<dUIListBox*>(&widget)) {
            const int column = in.Byte() % 5 - 1;
            switch (in.Byte() % 6) {
            case 0:
                list->SetColumnCount(in.Byte() % 5);
                break;
            case 1:
                list->SetColumnWidth(column, in.Number());
                break;
            case 2: {
                dPtr<dUIImage> cell =
                    root->CreateImage(in.Pick(kFactoryCodes), root->GetSelf(), false, 0);
                if (!cell)
                    break;
                const Input::Pair size = in.Numbers();
                cell->SetSize(size.a, size.b);
                cell->SetText(in.Pick(kTexts));
                const int line = in.Byte() % 4 - 1;
                list->SetCellWidget(cell, column, line, in.Byte() & 1);
                break;
            }
            case 3:
                list->OnHandleEvent(MakePtr<dUIEvent>()->Init(0, UIEVENT_BUTTON_DRAG, in.Number(),
                                                              0, "", list->GetResizeHandle(column),
                                                              nullptr));
                break;
            case 4:
                list->SelectLine(in.Byte() % 4 - 1, column);
                break;
            default:
                list->SetColumnSortMode(column, in.Byte() % 3);
                break;
            }
            return;
        }
        if (auto* menu = dynamic_cast<dUIMenuComboBox*>(&widget)) {
            switch (in.Byte() % 3) {
            case 0:
                menu->OpenSubMenu(in.Byte() % 5 - 1);
                break;
            case 1:
                menu->LimitHeight(in.Number());
                break;
            default:
                menu->FitInRoot();
                break;
            }
            return;
        }
        if (auto* box = dynamic_cast<dUIEditBox*>(&widget)) {
            box->SetDropItems(in.Byte() & 1 ? "a,x|y|z,b" : "");
            box->SetDropListMaxHeight(in.Number());
            box->OpenDropList();
        }
    }

    void Run(Input& in) {
        for (int ops = 0; ops < 128 && !in.Empty(); ++ops) {
            const uint8_t op = in.Byte();
            const std::vector<dPtr<dUIImage>> targets = Targets(in);
            // Each target reads the same arguments; the input goes on after the longest read.
            const size_t arguments = in.Position();
            size_t end = arguments;
            // The mouse and the frame step are the window's, not a widget's: once.
            const bool once = op % 16 == 12 || op % 16 == 14;
            for (const dPtr<dUIImage>& widget : targets) {
                in.Seek(arguments);
                Apply(op, in, widget);
                end = std::max(end, in.Position());
                if (once)
                    break;
            }
            in.Seek(end);
            Gather();
        }
    }

    void Apply(uint8_t op, Input& in, const dPtr<dUIImage>& widget) {
        _dInterface& platform = Platform();
        switch (op % 16) {
        case 0: {
            const Input::Pair size = in.Numbers();
            widget->SetSize(size.a, size.b);
            break;
        }
        case 1: {
            const Input::Pair at = in.Numbers();
            widget->SetPosition(at.a, at.b);
            break;
        }
        case 2: {
            const Input::Pair leftTop = in.Numbers();
            const Input::Pair rightBottom = in.Numbers();
            widget->SetPadding(leftTop.a, leftTop.b, rightBottom.a, rightBottom.b);
            break;
        }
        case 3:
            Drag(in, *widget, false);
            break;
        case 4:
            Drag(in, *widget, true);
            break;
        case 5: {
            const Input::Pair delta = in.Numbers();
            widget->OnDrag(delta.a, delta.b);
            break;
        }
        case 6: {
            const char* const style = in.Pick(kStyles);
            widget->SetStyle(style, in.Byte() & 1);
            break;
        }
        case 7:
            widget->SetText(in.Pick(kTexts));
            break;
        case 8:
            Scroll(in, *widget);
            break;
        case 9:
            Special(in, *widget);
            break;
        case 10:
            if (in.Byte() & 1) {
                const int flags = in.Number();
                widget->SetAlign(flags, in.Byte() % 4);
            } else {
                const int flags = in.Number();
                const Input::Pair size = in.Numbers();
                const Input::Pair at = in.Numbers();
                widget->AlignIn(flags, size.a, size.b, at.a, at.b);
            }
            break;
        case 11: {
            const int edge = in.Byte() % 4;
            widget->SetEdgeDistance(edge, in.Number());
            break;
        }
        case 12: {
            static const int kMouseCodes[] = {kSpriteMouseMove, kSpriteMouseLeftDown,
                                              kSpriteMouseLeftUp};
            const int x = in.Number(), y = in.Number();
            platform.DispatchMouse(x, y, in.Pick(kMouseCodes));
            break;
        }
        case 13:
            if (in.Byte() & 1)
                widget->SetImage(PickName(in).c_str());
            else
                widget->SetImageList(PickNames(in, 2).c_str());
            break;
        case 14:
            g_clock += static_cast<uint32_t>(in.Number());
            root->OnFrame();
            break;
        default:
            switch (in.Byte() % 4) {
            case 0: {
                const int w = in.Number();
                system->SetSize(0, w, in.Number());
                break;
            }
            // On whole widgets only: a part that fills its parent or fits it to its children
            // (a scroll view's client pane filling its viewport) sizes itself from what it sizes,
            // without end.
            case 1: {
                const bool on = in.Byte() & 1;
                if (IsWhole(widget))
                    widget->SetFillParent(on);
                break;
            }
            case 2: {
                const bool on = in.Byte() & 1;
                if (IsWhole(widget))
                    widget->SetAutoFitChildren(on);
                break;
            }
            default:
                widget->FitToChildren();
                break;
            }
            break;
        }
    }

    // ---- Between inputs -------------------------------------------------------------------------

    // The widget and everything under it that is not yet in `all`, unless it is one of the
    // root's parts.
    void Collect(const dPtr<dUIImage>& widget, std::vector<dPtr<dUIImage>>& all) {
        if (!widget || rootParts.count(widget.Get()))
            return;
        if (collected.insert(widget.Get()).second)
            all.push_back(widget);
        const dVector<dPtr<dUIImage>> children(*widget->GetChildren());
        for (int i = 0; i < children.Count(); ++i)
            Collect(children.At(i), all);
    }

    // Everything the input made is disposed and the root is as the system left it.
    // Remembers what hangs in the root's layers now, before an operation can dispose it: a
    // disposed widget leaves the tree but may still be held by its parts.
    void Gather() {
        for (const dPtr<dUIImage>& widget : widgets)
            Collect(widget, made);
        for (const dPtr<dUIImage>& layer :
             {root->GetSelf(), root->GetTopLayer(), root->GetMaskLayer(),
              dPtr<dUIImage>(root->GetModalLayer())}) {
            const dVector<dPtr<dUIImage>> children(*layer->GetChildren());
            for (int i = 0; i < children.Count(); ++i)
                Collect(children.At(i), made);
        }
    }

    void End() {
        Gather();
        _dInterface& platform = Platform();
        platform.DispatchMouse(-1, -1, kSpriteMouseLeftUp);
        platform.DispatchMouse(-1, -1, kSpriteMouseMove);
        root->SetPendingCall(nullptr);
        root->ClosePopups(nullptr);
        while (root->GetFrameEvents()->Count() > 0)
            root->GetFrameEvents()->RemoveAt(0);
        while (root->GetFrameLoops()->Count() > 0)
            root->GetFrameLoops()->RemoveAt(0);
        while (root->GetFadingRects()->Count() > 0)
            root->GetFadingRects()->RemoveAt(0);
        g_currentEditBox = nullptr;
        g_tooltipOwner = nullptr;
        // A drag shows the root's shared icon as a copy of the dragged one.
        const dPtr<dUIDragIcon> shared = root->GetDragIcon();
        shared->CopyFrom(pristineIcon);
        shared->Clear();
        shared->SetPosition(pristineIcon->GetX(), pristineIcon->GetY());
        shared->SetVisible(false);

        for (const dPtr<dUIImage>& widget : made)
            if (!widget->IsDisposed())
                widget->Dispose();
        // Pooled parts (list-box cells) are disposed for good too.
        EmptyRecyclePool(*root, [&](const dPtr<dUIImage>& widget) { Collect(widget, made); });
        made.clear();
        widgets.clear();
        collected.clear();
    }
};

State& TheState() {
    static State* state = [] {
        _dInterface& platform = Platform();
        static std::vector<uint32_t> pixels(800 * 600);
        platform.Resize(pixels.data(), 800, 600);
        SetPlatformClockSource([] { return g_clock; });
        State* s = new State();
        s->system = MakePtr<dUISystem>(800, 600, String(""), nullptr);
        s->root = s->system->GetRoot();
        s->pristineIcon = MakePtr<dUIDragIcon>(s->root->GetTopLayer());
        s->pristineIcon->SetMouseEnabled(false);
        s->pristineIcon->SetVisible(false);
        s->pristineIcon->SetStyle("CanDrag", false);
        std::vector<dPtr<dUIImage>> parts;
        s->Collect(s->root, parts);
        for (const dPtr<dUIImage>& part : parts)
            s->rootParts.insert(part.Get());
        s->collected.clear();
        return s;
    }();
    return *state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    State& s = TheState();
    Input in(data, size);
    s.Start(ReadSkin(in));
    s.MakeEveryWidget();
    s.Run(in);
    s.End();
    return 0;
}
