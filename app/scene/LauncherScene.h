#pragma once

#include "LauncherLayout.h"
#include "String.h"
#include "dPtr.h"
#include "dUIImage.h"

#include <functional>
#include <vector>

class dUIEvent;
class dUIImageButton;
class dUISuperText;

// The widget work of the main dialog, kept apart from the window so that it runs over any
// platform interface: the dialog calls these in its creation, its in-game switch and its size
// handler, and the tests and the expected-frames program replay them over an in-memory back
// buffer. They read and fill the state of LauncherState.h; sizes are the window's.

// ---- Creation -----------------------------------------------------------------------------

// The UI system for a window of w x h, with an empty skin atlas and no loader; its UI takes the
// window's whole size until the first size handling.
void CreateUiSystem(int w, int h);
// Under the main layer: the background ("bk.png") and the hidden nine-slice frame (eight border
// pieces, an empty centre) that fills its parent.
void CreateLauncherLayers();
// Background and frame at the window's origin.
void PlaceLauncherLayers();

// A skin button under parent at (x, y): the hover image when hovered, the normal one at rest,
// pressed and disabled; `listener` hears its events.
dPtr<dUIImageButton> CreateImageButton(dPtr<dUIImage> parent, int x, int y, String normal,
                                       String hover, dPtr<dUIImage::dUIEventFun> listener);
// The eight skin buttons of kSkinButtons into g_buttons, each with a listener of its own.
void CreateSkinButtons(const std::function<dPtr<dUIImage::dUIEventFun>()>& makeListener);

// A label under parent at (x, y) that shows its text without markup.
dPtr<dUISuperText> CreateLabel(dPtr<dUIImage> parent, int x, int y, String text);
// The server label on the frame, with its text before any server is chosen.
void CreateServerLabel();

// ---- Layouts --------------------------------------------------------------------------------

// "双线%d服" with the server number in decimal.
String ServerLabelText(int server);
// The in-game switch's widget part: background hidden, frame shown, the label names the server.
void ShowGameFrame(int server);
// The frame's buttons on a window `windowWidth` wide.
void PlaceFrameButtons(int windowWidth, FrameButtonPlacement placement);
// The UI (main layer and root) for a window of w x h: 40 pixels shorter than the window.
void ResizeUi(int w, int h);
// The minimise button's images after the maximise button restored (true) or maximised (false)
// the window: only its pressed image differs.
void ApplyMinimiseButtonImages(bool restored);

// ---- Input ----------------------------------------------------------------------------------

// The index in g_buttons of the button a click event came from: -1 for any other code
// (presses, releases outside, readiness) and for a sender that is not a skin button.
int FindClickedSkinButton(const dPtr<dUIEvent>& event);
// Every skin button's rectangle, by index: its position relative to its parent and its size.
// Hidden buttons count.
std::vector<ButtonRect> SkinButtonRects();
