// The program's resources as the dialog manager and the string loader read them, checked
// against the shared texts: this also shows that the script was read as UTF-8.
#include "LauncherTexts.h"
#include "ResourceIds.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Handles no message itself, so what the tests see comes from the template and the dialog
// manager's defaults alone.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

// A modeless dialog made from a template in the test executable's own resources. The handle is
// null if creation failed, so a test has to assert it before looking further.
class Template {
public:
    explicit Template(int id) {
        m_window = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), nullptr,
                                      &PlainDialogProc, 0);
    }
    ~Template() { DestroyWindow(m_window); }
    HWND Handle() const { return m_window; }

    // As the dialog manager places a control: position and size converted each on its own.
    RECT DialogUnits(int x, int y, int width, int height) const {
        // MapDialogRect scales left and right by the horizontal unit and top and bottom by the
        // vertical one, so a width can travel in the right field. Rounding makes the order matter:
        // with a horizontal base unit of 7, 14 becomes 25 and 21 becomes 37, ending at 62, while
        // 35 converted in one go gives 61.
        RECT units{x, y, width, height};
        MapDialogRect(m_window, &units);
        return {units.left, units.top, units.left + units.right, units.top + units.bottom};
    }

private:
    HWND m_window{nullptr};
};

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// Walks the siblings in Z order, which in a freshly created dialog is the order of the controls in
// the template. The tests rely on this when they pick children by position.
std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

RECT ClientRectOf(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    // A null source window means screen coordinates. The count of 2 treats the rectangle as two
    // points, so both corners are moved.
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Turns a rectangle into one string, so a single comparison covers four edges and a failure prints
// them.
std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

TEST(LauncherResourcesTest, MainDialogTemplate) {
    Template dialog(IDD_VOSTREL_DIALOG);
    ASSERT_NE(dialog.Handle(), nullptr);
    const LONG style = GetWindowLongW(dialog.Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_POPUP | WS_SYSMENU | WS_VISIBLE), WS_POPUP | WS_SYSMENU | WS_VISIBLE);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so a zero here also rules out a
    // plain border.
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_CHILD), 0);
    EXPECT_EQ(GetWindowLongW(dialog.Handle(), GWL_EXSTYLE) & WS_EX_APPWINDOW, WS_EX_APPWINDOW);
    EXPECT_EQ(TextOf(dialog.Handle()), L"");
    EXPECT_TRUE(Children(dialog.Handle()).empty());

    RECT client{};
    GetClientRect(dialog.Handle(), &client);
    // A template gives the size of the client area, so it is compared with the client rectangle
    // and not with the window's. With the origin at 0, right and bottom are the width and height.
    const RECT expected = dialog.DialogUnits(0, 0, 320, 200);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
}

TEST(LauncherResourcesTest, AboutBoxTemplate) {
    Template about(IDD_ABOUTBOX);
    ASSERT_NE(about.Handle(), nullptr);
    const LONG style = GetWindowLongW(about.Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    EXPECT_EQ(TextOf(about.Handle()), kLauncherAboutCaption);

    const std::vector<HWND> children = Children(about.Handle());
    // Asserted rather than expected, because the next line indexes four entries.
    ASSERT_EQ(children.size(), 4u);
    const HWND icon = children[0], version = children[1], copyright = children[2], ok = children[3];
    // The low bits of a static control's style hold one number for its type, not separate flags,
    // so they are masked out and compared whole.
    EXPECT_EQ(GetWindowLongW(icon, GWL_STYLE) & SS_TYPEMASK, SS_ICON);
    EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0);
    const RECT iconRect = ClientRectOf(icon);
    // Only the corner is compared: an SS_ICON control takes its size from the icon and ignores the
    // one in the template.
    const RECT iconAt = about.DialogUnits(14, 14, 21, 20);
    EXPECT_EQ(iconRect.left, iconAt.left);
    EXPECT_EQ(iconRect.top, iconAt.top);

    EXPECT_EQ(TextOf(version), kLauncherAboutVersion);
    // With SS_NOPREFIX an ampersand in the text is drawn as it stands instead of underlining the
    // next letter.
    EXPECT_NE(GetWindowLongW(version, GWL_STYLE) & SS_NOPREFIX, 0);
    EXPECT_EQ(Text(ClientRectOf(version)), Text(about.DialogUnits(42, 14, 114, 8)));
    EXPECT_EQ(TextOf(copyright), kLauncherAboutCopyright);
    EXPECT_EQ(Text(ClientRectOf(copyright)), Text(about.DialogUnits(42, 26, 114, 8)));

    EXPECT_EQ(TextOf(ok), L"OK");
    EXPECT_EQ(GetDlgCtrlID(ok), IDOK);
    EXPECT_EQ(GetWindowLongW(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(Text(ClientRectOf(ok)), Text(about.DialogUnits(113, 41, 50, 14)));
}

// One control of an extended dialog template, as the compiler wrote it: a live control may
// change its own size (an icon static takes its icon's), so its window cannot show this.
struct TemplateItem {
    uint32_t style;
    int16_t x, y, cx, cy;
    std::wstring className; // a predefined class written as its atom gets its name
    uint16_t titleId;       // a resource id as the title (an icon's); 0 for a text title
};

// A resource's text field: none (0x0000), an id (0xFFFF, id) or a string. Answers the id, or 0
// with the string in `text`.
uint16_t ReadNameOrId(const uint8_t*& at, std::wstring* text = nullptr) {
    uint16_t unit;
    std::memcpy(&unit, at, 2);
    if (unit == 0xFFFF) {
        uint16_t id;
        std::memcpy(&id, at + 2, 2);
        at += 4;
        return id;
    }
    for (at += 2; unit != 0; at += 2) {
        if (text)
            text->push_back(static_cast<wchar_t>(unit));
        std::memcpy(&unit, at, 2);
    }
    return 0;
}

std::wstring PredefinedClassName(uint16_t atom) {
    switch (atom) {
    case 0x0080:
        return L"Button";
    case 0x0082:
        return L"Static";
    default:
        return L"#" + std::to_wstring(atom);
    }
}

std::vector<TemplateItem> ReadExtendedTemplate(int id) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    HRSRC resource =
        FindResourceW(instance, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5)); // RT_DIALOG
    if (!resource)
        return {};
    const auto* base = static_cast<const uint8_t*>(LockResource(LoadResource(instance, resource)));
    uint16_t version, signature, count;
    std::memcpy(&version, base, 2);
    std::memcpy(&signature, base + 2, 2);
    if (version != 1 || signature != 0xFFFF)
        return {};
    uint32_t style;
    std::memcpy(&style, base + 12, 4);
    std::memcpy(&count, base + 16, 2);
    const uint8_t* at = base + 26;
    ReadNameOrId(at); // menu
    ReadNameOrId(at); // class
    ReadNameOrId(at); // caption
    if (style & DS_SETFONT) {
        at += 6; // point size, weight, italic, character set
        ReadNameOrId(at);
    }
    std::vector<TemplateItem> items;
    for (uint16_t i = 0; i < count; ++i) {
        at = base + ((at - base + 3) & ~3); // items start on a DWORD boundary
        TemplateItem item{};
        std::memcpy(&item.style, at + 8, 4);
        std::memcpy(&item.x, at + 12, 2);
        std::memcpy(&item.y, at + 14, 2);
        std::memcpy(&item.cx, at + 16, 2);
        std::memcpy(&item.cy, at + 18, 2);
        at += 24; // help id, extended style, style, rectangle, id
        if (const uint16_t atom = ReadNameOrId(at, &item.className))
            item.className = PredefinedClassName(atom);
        item.titleId = ReadNameOrId(at);
        uint16_t extra;
        std::memcpy(&extra, at, 2);
        at += 2 + extra;
        items.push_back(item);
    }
    return items;
}

TEST(LauncherResourcesTest, AboutBoxTemplateKeepsEveryControlsDialogUnits) {
    const std::vector<TemplateItem> items = ReadExtendedTemplate(IDD_ABOUTBOX);
    ASSERT_EQ(items.size(), 4u);
    struct Expected {
        const wchar_t* className;
        int16_t x, y, cx, cy;
    };
    const Expected expected[] = {{L"Static", 14, 14, 21, 20},
                                 {L"Static", 42, 14, 114, 8},
                                 {L"Static", 42, 26, 114, 8},
                                 {L"Button", 113, 41, 50, 14}};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const TemplateItem& item = items[i];
        EXPECT_EQ(_wcsicmp(item.className.c_str(), expected[i].className), 0);
        EXPECT_EQ(item.x, expected[i].x);
        EXPECT_EQ(item.y, expected[i].y);
        EXPECT_EQ(item.cx, expected[i].cx);
        EXPECT_EQ(item.cy, expected[i].cy);
    }
    EXPECT_EQ(items[0].style & SS_TYPEMASK, UINT(SS_ICON));
    EXPECT_EQ(items[0].titleId, IDR_MAINFRAME);
}

TEST(LauncherResourcesTest, StringsAndIcon) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    wchar_t text[256] = {};
    // LoadStringW returns the number of characters copied, and 0 when the string does not exist.
    ASSERT_GT(LoadStringW(instance, IDS_ABOUTBOX, text, 256), 0);
    EXPECT_EQ(std::wstring(text), kLauncherAboutMenuItem);

    EXPECT_NE(LoadIconW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME)), nullptr);
    for (int size : {16, 32, 48}) {
        SCOPED_TRACE(size);
        // Loaded without LR_SHARED, so the icon belongs to the test and is destroyed at the end of
        // the pass. The one from LoadIconW above is shared and must not be.
        HICON icon = static_cast<HICON>(
            LoadImageW(instance, MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, size, size, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        // GetIconInfo creates copies of both bitmaps, which the caller has to delete.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

} // namespace
