/*
 * Builds the launcher's UI tree and changes it between its two layouts, through global pointers
 * that the creation functions fill and the others rely on. The order is therefore fixed: the UI
 * system, then the layers, then the buttons and the server label on them, and only then the layout
 * calls. Positions come from the LauncherLayout functions, and a click is traced back to its slot
 * by comparing its sender with the stored pointers.
 */
#include "LauncherScene.h"

#include "LauncherState.h"
#include "dUIEvent.h"
#include "dUIGroup.h"
#include "dUIImageBox.h"
#include "dUIImageButton.h"
#include "dUIImageLoader.h"
#include "dUISuperText.h"
#include "dUISystem.h"

#include <string>

namespace {

// The state's pointers each keep one reference for the rest of the process.
template <class T> T* Keep(const dPtr<T>& object) {
    // Without this extra reference the object could go away with the caller's temporary dPtr,
    // leaving the global pointer dangling.
    object->AddRef();
    return object.Get();
}

// Hover takes the second of four places: "btns.png" and "btnson.png" give
// "btns.png,btnson.png,btns.png,btns.png".
String StateImages(const String& normal, const String& hover) {
    return String(std::string(normal.CStr()) + "," + hover.CStr() + "," + normal.CStr() + "," +
                  normal.CStr());
}

} // namespace

// ---- Creation -------------------------------------------------------------------------------

void CreateUiSystem(int w, int h) {
    g_uiSystem = Keep(MakePtr<dUISystem>(w, h, String(""), nullptr));
    g_uiSystem->SetSize(0, w, h);
}

void CreateLauncherLayers() {
    g_background = Keep(MakePtr<dUIImageBox>(g_uiSystem->GetLayer(0)));
    g_background->ApplyImageList("bk.png");

    g_frameGroup = Keep(MakePtr<dUIGroup>(g_uiSystem->GetLayer(0)));
    // The fifth of the nine names is empty, but its comma must stay so that the later images keep
    // their places.
    g_frameGroup->ApplyImageList(
        "bk1.png,bk2.png,bk3.png,bk4.png,,bk6.png,bk7.png,bk8.png,bk9.png");
    g_frameGroup->SetFillParent(true);
    g_frameGroup->SetVisible(false);
}

void PlaceLauncherLayers() {
    g_background->SetPosition(0, 0);
    g_frameGroup->SetPosition(0, 0);
}

dPtr<dUIImageButton> CreateImageButton(dPtr<dUIImage> parent, int x, int y, String normal,
                                       String hover, dPtr<dUIImage::dUIEventFun> listener) {
    dPtr<dUIImageButton> button = MakePtr<dUIImageButton>(std::move(parent));
    button->SetPosition(x, y);
    button->ApplyImageList(StateImages(normal, hover));
    button->SetEventListener(std::move(listener));
    return button;
}

void CreateSkinButtons(const std::function<dPtr<dUIImage::dUIEventFun>()>& makeListener) {
    // makeListener runs once per button, so it decides whether the buttons share a listener.
    for (const SkinButtonSpec& spec : kSkinButtons) {
        dPtr<dUIImage> parent = spec.parent == SkinButtonParent::Background
                                    ? dPtr<dUIImage>(g_background)
                                    : dPtr<dUIImage>(g_frameGroup);
        g_buttons[spec.index] =
            Keep(CreateImageButton(parent, spec.position.x, spec.position.y, spec.normalImage,
                                   spec.hoverImage, makeListener()));
    }
}

dPtr<dUISuperText> CreateLabel(dPtr<dUIImage> parent, int x, int y, String text) {
    dPtr<dUISuperText> label = MakePtr<dUISuperText>(std::move(parent));
    label->SetStyle("NoSign", true);
    label->SetPosition(x, y);
    label->SetTextIfChanged(std::move(text));
    return label;
}

void CreateServerLabel() {
    // This text stands until ShowGameFrame writes the server's number; the frame is hidden until
    // then.
    g_serverLabel = Keep(CreateLabel(g_frameGroup, 80, 0, "不删档1服"));
}

// ---- Layouts ----------------------------------------------------------------------------------

String ServerLabelText(int server) {
    return String("双线" + std::to_string(server) + "服");
}

void ShowGameFrame(int server) {
    g_background->SetVisible(false);
    g_frameGroup->SetVisible(true);
    g_serverLabel->SetTextIfChanged(ServerLabelText(server));
}

// Quit and minimise are not among these positions and keep their places from creation.
void PlaceFrameButtons(int windowWidth, FrameButtonPlacement placement) {
    for (const FrameButtonPosition& at : FrameButtonPositions(windowWidth, placement))
        g_buttons[at.index]->SetPosition(at.position.x, at.position.y);
}

void ResizeUi(int w, int h) {
    // A 1000 x 700 window gets a UI of 1000 x 660.
    const LayoutPoint ui = UiSize(w, h);
    g_uiSystem->SetSize(0, ui.x, ui.y);
}

// The two lists differ only in the third image.
void ApplyMinimiseButtonImages(bool restored) {
    g_buttons[kFrameMinimiseButton]->ApplyImageList(
        restored ? "btnmin.png,btnminon.png,btnminon.png,btnminon.png"
                 : "btnmin.png,btnminon.png,btnmin.png,btnminon.png");
}

// ---- Input ------------------------------------------------------------------------------------

int FindClickedSkinButton(const dPtr<dUIEvent>& event) {
    if (!event || event->code != UIEVENT_BUTTON_CLICK)
        return -1;
    // The null test comes first so that an event without a sender cannot match an empty slot.
    for (int index = 0; index < kButtonSlots; ++index)
        if (g_buttons[index] && event->sender.Get() == g_buttons[index])
            return index;
    return -1;
}

// Listed in slot order, so FindButtonAt prefers the lower slot where two overlap. The coordinates
// match the window's because PlaceLauncherLayers puts both parents at (0, 0).
std::vector<ButtonRect> SkinButtonRects() {
    std::vector<ButtonRect> rects;
    for (int index = 0; index < kButtonSlots; ++index)
        if (dUIImageButton* button = g_buttons[index]) {
            const int x = button->GetX(), y = button->GetY();
            rects.push_back({index, {x, y, x + button->GetWidth(), y + button->GetHeight()}});
        }
    return rects;
}
