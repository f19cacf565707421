#pragma once

// The toolkit's shared numbering: event codes (one table for every widget and listener),
// widget type codes (what the root's factory builds and pools) and alignment flags.

// ---- Event codes --------------------------------------------------------------------------------
enum : int {
    UIEVENT_BUTTON_CLICK = 0,
    UIEVENT_BUTTON_RELEASE_OUTSIDE = 1,
    UIEVENT_BUTTON_PRESS = 2,
    UIEVENT_WINDOW_CLOSE = 4,
    UIEVENT_LINE_PRESS = 5,
    UIEVENT_CELL_HOVER = 6,
    UIEVENT_LINE_DOUBLE_CLICK = 7,
    UIEVENT_TITLE_CLICK = 9,
    UIEVENT_ICON_CLICK = 10,
    UIEVENT_ICON_CLICK_EMPTY = 12,
    UIEVENT_ICON_RIGHT_CLICK = 13,
    UIEVENT_ICON_RIGHT_CLICK_EMPTY = 15,
    UIEVENT_ICON_DOUBLE_CLICK = 16,
    UIEVENT_ICON_PRESS = 18,
    UIEVENT_ICON_PRESS_EMPTY = 20,
    UIEVENT_ICON_DRAG_START = 21,
    UIEVENT_ICON_DROP = 22,
    UIEVENT_ICON_DROP_SELF = 23,
    UIEVENT_ENTER = 24,
    UIEVENT_LINK_PRESS = 26,
    UIEVENT_LINK_RELEASE = 27,
    UIEVENT_MOUSE_OVER = 0x20,
    UIEVENT_MOUSE_OUT = 0x21,
    UIEVENT_LEFT_DOWN = 0x22,
    UIEVENT_LEFT_UP = 0x23,
    UIEVENT_DRAG = 0x24,
    UIEVENT_CLICK = 0x25,
    UIEVENT_DOUBLE_CLICK = 0x26,
    UIEVENT_RIGHT_DOWN = 0x27,
    UIEVENT_RIGHT_UP = 0x28,
    UIEVENT_RIGHT_DRAG = 0x29,
    UIEVENT_RIGHT_CLICK = 0x2a,
    UIEVENT_POPUP_CLOSE = 0x2b,
    UIEVENT_BUTTON_DRAG = 0x30,
    UIEVENT_SCROLL = 0x31,
    UIEVENT_TEXT_INPUT = 0x32,
    UIEVENT_KEY_16 = 0x35,
    UIEVENT_TOOLTIP = 0x36,
    UIEVENT_RESIZED = 0x39,
    UIEVENT_IMAGE_READY = 0x3a,
    UIEVENT_KEY_17 = 0x3b,
    UIEVENT_LINE_CLICK = 0x3c,
    UIEVENT_MOUSE_MOVE = 0x3d,
    UIEVENT_DROP_ITEM = 0x3e,
    UIEVENT_DRAG_MOVED = 0x3f,
    UIEVENT_WHEEL = 0x40,
    UIEVENT_DROP_OPEN = 0x41,
    UIEVENT_KEY = 0x43,
    UIEVENT_ANIMATION_CYCLE = 0x44,
    UIEVENT_RAISED = 0x45,
    UIEVENT_LOWERED = 0x46,
    UIEVENT_TREE_VISIBILITY = 0x47,
    UIEVENT_KEY_11 = 0x48,
    UIEVENT_DROP_CANCEL = 0x4b,
};

// ---- Widget type codes --------------------------------------------------------------------------
enum : int {
    UITYPE_IMAGE = 0,
    UITYPE_WINDOW = 2,
    UITYPE_BUTTON = 3,
    UITYPE_IMAGE_BUTTON = 4,
    UITYPE_EDIT_BOX = 5,
    UITYPE_SUPER_TEXT = 6,
    UITYPE_IMAGE_BOX = 7,
    UITYPE_DRAG_ICON = 9,
    UITYPE_LIST_BOX = 10,
    UITYPE_GROUP = 13,
    UITYPE_SCROLL = 19,
    UITYPE_TAB_BUTTON = 20,
    UITYPE_ROOT = 22,
    UITYPE_ANI_IMAGE_BOX = 26,
    UITYPE_MENU_COMBO_BOX = 27,
    UITYPE_LIST_BOX_OBJ = 28,
    UITYPE_UNDERLINE_OBJ = 29,
    UITYPE_WAIT_PANNEL = 30,
};

// ---- Alignment flags ----------------------------------------------------------------------------
// Without a horizontal flag a widget is centred horizontally, likewise vertically; left wins
// over right and top over bottom.
enum : int {
    UIALIGN_LEFT = 1,
    UIALIGN_RIGHT = 2,
    UIALIGN_TOP = 4,
    UIALIGN_BOTTOM = 8,
};

// The root's own event id: widgets below it without an id of their own inherit it, and their
// events never reach the root's listener.
constexpr int UI_ROOT_EVENT_ID = 0x7fffffff;
