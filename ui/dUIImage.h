#pragma once

#include "String.h"
#include "UIConstants.h"
#include "dBitmapData.h"
#include "dInterface.h"
#include "dMap.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"
#include "dSprite.h"
#include "dTimer.h"
#include "dVector.h"

class dByteArray;
class dUIColorTransform;
class dUIEvent;
class dUIImageBitmapData;
class dUIImageRoot;
class dUIImageSet;

// The base of every widget. A widget is itself a sprite handle; on top of the sprite it keeps a
// widget tree of its own, an image list and bitmap, text, styles, attributes, an event listener
// and id, layout options, effect state and the mouse state machine.
//
// The virtual operations are declared in their fixed slot order, which every widget class
// builds on: new operations go after FireEvent, in the deriving class.
//
// Sources by concern: dUIImage_Tree.cpp (construction, children, the root above, disposal),
// _Events (the event record and its delivery), _Input (mouse and key handlers, dispatch, the
// press, drag and hover states), _Images (image lists and their loading, the bitmap, rotation),
// _Text (text, attributes, styles, cursor, tooltips, drawing text), _Layout (position, size,
// filling, fitting, alignment, stacking), _Effects (opacity, colour, hover fade, flashing).
class dUIImage : public dSprite {
public:
    // The listener interface of widgets.
    class dUIEventFun : public dObject {
    public:
        virtual void OnEvent(dPtr<dUIEvent> event) = 0;
    };
    // A call the root runs a few frames later (the delayed tooltip).
    class ShowTooltipFun : public dObject {
    public:
        virtual void Run() = 0;
    };

    // Callback objects; each holds its widget and forwards to one operation (defined in the
    // source of their concern).
    class U1;  // image entry loaded
    class U2;  // image entry failed
    class U4;  // sprite text finished
    class U5;  // bitmap text finished
    class U6;  // bitmap shared from another
    class U7;  // bitmap loaded from bytes
    class U8;  // flash tick
    class U9;  // move handler of a right press
    class U10; // move handler of a left press
    class U11; // key handler
    class U12; // permanent move handler
    class U13; // all image entries done
    class U14; // delayed tooltip
    class U15; // mouse handler

    // Two presses at one point less than this many milliseconds apart make a double click.
    static constexpr int kDoubleClickWindowMs = 400;

    explicit dUIImage(dPtr<dUIImage> parent);
    ~dUIImage() override;

    // ---- Replaced sprite operations -------------------------------------------------------------
    void SetPosition(int x, int y) override;
    int GetGlobalX() override;
    int GetGlobalY() override;
    void SetSize(int width, int height) override;
    void SetVisible(bool show) override;
    bool SetCapture(bool on) override;

    // ---- Tree -----------------------------------------------------------------------------------
    virtual dPtr<dVector<dPtr<dUIImage>>> GetChildren();
    virtual void AddChild(dPtr<dUIImage> child);
    virtual void AddChildAt(dPtr<dUIImage> child, int index);
    virtual bool HasChild(dPtr<dUIImage> widget);
    virtual void AddChildAfter(dPtr<dUIImage> child, dPtr<dUIImage> ref);
    virtual void RemoveChild(dPtr<dUIImage> child);
    virtual void ShowChild(dPtr<dUIImage> child);
    virtual void RestackChild(dPtr<dUIImage> child, bool all);
    virtual void SetChildShown(bool shown, dPtr<dUIImage> child);
    virtual void SetParentImage(dPtr<dUIImage> parent);
    virtual void Dispose();
    virtual void DisposeChildren();
    virtual bool IsDisposed();
    virtual void SetDisposed(bool disposed);
    virtual void ReleaseBitmap();
    virtual void SetDoubleClickEnabled(bool on);
    virtual void SetHoverFade(bool on);
    virtual bool GetHoverFade();
    virtual void SetTreeVisibilityEvents(bool on);
    virtual bool GetTreeVisibilityEvents();
    virtual void SetFillParent(bool on);
    virtual bool GetFillParent();
    virtual void SetAutoFitChildren(bool on);
    virtual bool GetAutoFitChildren();
    virtual dPtr<dUIImage> GetParentImage();
    virtual void SetSpareFlag(bool flag);

    // ---- Images ---------------------------------------------------------------------------------
    virtual String GetImageList();
    virtual String ResolveImageGroup(String list);
    virtual void SetImageList(String list);
    virtual void SetImage(String spec);
    virtual String ParseImageEntry(String entry, dPtr<dRect> rect);
    virtual void LoadImageSpec(String spec);
    virtual String GetDefaultImageList();
    virtual void CreateBitmap(int width, int height, int colour);
    virtual void DrawBitmap(dPtr<dBitmapData> target, int dl, int dt, int dr, int db, int sl,
                            int st, int sr, int sb, dPtr<dRect> clip);
    // The index is ignored here; tile images answer per piece.
    virtual dPtr<dRect> GetBitmapBounds(int index);
    virtual dPtr<dVector<String>> SplitList(String text, int count, bool repeatLast);
    virtual dPtr<dVector<String>> SplitByBar(String text);
    virtual dPtr<dVector<String>> SplitBy(String text, int maxParts, String delimiter,
                                          bool dropBlanks);
    virtual void RenderText(bool onSprite, String text, int a,
                            dPtr<dInterface::dBitmapDataFunction> callback, dPtr<dObject> extra,
                            int c, int d);
    virtual void ApplyImageList(String list);
    virtual void LoadBitmapFromBytes(dPtr<dByteArray> bytes);
    virtual dPtr<dUIImageBitmapData> GetBitmapAt(int index);
    virtual dPtr<dVector<dPtr<dUIImageBitmapData>>> GetBitmaps();
    virtual dPtr<dUIImageBitmapData> GetDisplayBitmap();
    virtual int GetBitmapWidth();
    virtual int GetBitmapHeight();
    virtual void LoadBitmapFrom(dPtr<dBitmapData> source);
    virtual dPtr<dUIImageRoot> GetRoot();
    virtual int GetImageMouseX();
    virtual int GetImageMouseY();

    // ---- Text, attributes, tag ------------------------------------------------------------------
    virtual void SetAttribute(String key, String value);
    virtual String GetAttribute(String key);
    virtual void SetTextKey(String key);
    virtual String GetTextKey();
    virtual void SetTextIfChanged(String text);
    virtual void SetText(String text);
    virtual void SetTag(String tag);
    virtual String GetTag();

    // ---- Flashing, opacity, type ----------------------------------------------------------------
    virtual void StartFlash(int count, int period, int ignoredA, int ignoredB);
    virtual void StartFlashTimer();
    virtual void StopFlashTimer();
    virtual void StopFlash(int ignoredA, int ignoredB);
    virtual bool HasFlashTimer();
    virtual void OnFlashTick(dPtr<dObject> timer, int count);
    virtual void SetAlphaF(float fraction);
    virtual int GetType();
    virtual void SetType(int type);
    virtual String GetText();
    virtual bool HasBitmap();
    virtual bool IsVisibleInTree();
    virtual void ApplyTreeVisibility(dPtr<dUIImage> widget, bool show);
    virtual void NotifyTreeVisibility(bool show);
    virtual void SetRenderEnabled(bool on);

    // ---- Layout and window options --------------------------------------------------------------
    virtual void AlignIn(int flags, int width, int height, int x, int y);
    virtual void SetContentShown(bool shown, bool ignored);
    virtual bool IsContentShown();
    virtual void SetWaiting(bool waiting, bool ignored);
    virtual bool IsWaiting();
    virtual void FitToChildren();
    virtual dPtr<dUIImage> GetSelf();
    virtual void SetEdgeDistance(int edge, int distance);
    virtual void SetRotation(int degrees, bool flagA, bool flagB);
    virtual int GetRotation();
    virtual bool GetRotationFlagA();
    virtual bool GetRotationFlagB();
    virtual void SetAnchor(int horizontal, int vertical);
    virtual int GetAnchorH();
    virtual int GetAnchorV();
    virtual void SetAlpha(int alpha, int ignored);
    virtual int GetAlpha();
    virtual void MoveToFront(dPtr<dUIImage> ref);
    virtual void MoveToBack();

    // ---- Mouse and keys -------------------------------------------------------------------------
    virtual void SetEnabled(bool on);
    virtual bool IsEnabled();
    virtual int DispatchMouse(dPtr<dObject> sprite, int code, int x, int y);
    virtual void SetMouseEnabled(bool on);
    virtual void SetInputResult(int value);
    virtual int DispatchKey(dPtr<dObject> sprite, int code, int key, String text);
    virtual void SetKeyEnabled(bool on);
    virtual bool IsMouseEnabled();
    virtual void SetWheelEnabled(bool on);
    virtual bool GetWheelEnabled();
    virtual void SetTooltip(String tooltip);
    virtual String GetTooltip();
    virtual void SpareHook();
    virtual void SetStyle(String name, bool on);
    virtual bool GetStyle(String name);
    virtual void SetUserData(dPtr<dObject> data);
    virtual dPtr<dObject> GetUserData();
    virtual bool IsMouseOver();
    virtual int ProcessMouseOver(int x, int y);
    virtual int ProcessMouseOut(int x, int y);
    virtual int ProcessMouseMove(int x, int y);
    virtual int ProcessTrackedMove(dPtr<dObject> sprite, int code, int x, int y);
    virtual int BubbleWheel(int delta);
    virtual int ProcessLeftDown(int x, int y);
    virtual int ProcessRightDown(int x, int y);
    virtual void OnPressConsumed();
    virtual int ProcessLeftUp(int x, int y);
    virtual int ProcessRightUp(int x, int y);
    virtual void SetHoverEvents(bool on);
    virtual bool GetHoverEvents();
    virtual void SetRaiseChildrenOnPress(bool on);
    virtual bool GetRaiseChildrenOnPress();
    virtual void SetAutoLayoutChildren(bool on);
    virtual bool GetAutoLayoutChildren();
    virtual void SetTrackMouseAlways(bool on);
    virtual bool GetTrackMouseAlways();
    virtual void OnMouseOver(int x, int y);
    virtual void OnMouseOut(int x, int y);
    virtual void OnLeftDown(int x, int y);
    virtual void OnDoubleClick(int x, int y);
    virtual void OnLeftUp(int x, int y);
    virtual void OnRightDown(int x, int y);
    virtual void OnRightUp(int x, int y);
    virtual void OnWheel(int delta);
    virtual void OnDrag(int dx, int dy);
    virtual void OnRightDrag(int dx, int dy);

    // ---- Loaded images, colour, cursor ----------------------------------------------------------
    virtual void ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps);
    virtual void SetGray(bool on);
    virtual bool IsGray();
    virtual void SetColorTransform(dPtr<dUIColorTransform> transform);
    virtual dPtr<dUIColorTransform> GetColorTransform();
    // Replaces the sprite's setter: only a changed style reaches the sprite.
    void SetCursorStyle(int style) override;
    virtual int GetCursorStyle();
    virtual int Min(int a, int b);
    virtual int Max(int a, int b);

    // ---- Events, alignment, padding -------------------------------------------------------------
    virtual void SetEventId(int id);
    virtual int GetEventId();
    virtual void SetAlign(int flags, int index);
    virtual int GetAlign(int index);
    virtual void SetPadding(int left, int top, int right, int bottom);
    virtual int PadH();
    virtual int PadV();
    virtual int PadLeft();
    virtual int PadTop();
    virtual void SetSpriteOption(int value);
    virtual void SetEventListener(dPtr<dUIEventFun> listener);
    virtual dPtr<dUIEventFun> GetEventListener();
    virtual int GetEffectiveEventId();
    virtual void CountImageUse(dPtr<dMap<String, int>> counts);
    virtual void Fire(int code, int a, int b);
    virtual void FireEvent(int code, int a, int b, String text, dPtr<dObject> extra);

    // ---- Not in the slot table ------------------------------------------------------------------
    // The root's skin atlas, or a new empty one without a root (never a shared one), so a
    // rootless widget resolves every part name as the empty atlas does.
    dPtr<dUIImageSet> GetImageSetOrEmpty();
    bool IsRecyclable() const { return m_recyclable; }
    int GetPoolKey() const { return m_poolKey; }
    void SetRecycling(bool recyclable, int poolKey) {
        m_recyclable = recyclable;
        m_poolKey = poolKey;
    }
    bool IsHovered() const { return m_hovered; }

protected:
    // Fields in the order of the data model; widget classes read and write them directly.
    dPtr<dUIImageBitmapData> m_bitmap;
    String m_imageList;
    dPtr<dUIImage> m_parent;
    int m_rotation{0};
    bool m_rotationFlagA{false};
    bool m_rotationFlagB{false};
    bool m_enabled{true};
    bool m_mouseEnabled{false};
    String m_text{""};
    bool m_hovered{false};
    bool m_leftPressed{false};
    bool m_leftDragged{false};
    int m_dragStartX{0};
    int m_dragStartY{0};
    bool m_rightPressed{false};
    bool m_rightDragged{false};
    int m_rightDragStartX{0};
    int m_rightDragStartY{0};
    int m_type{UITYPE_IMAGE};
    dPtr<dUIEventFun> m_listener;
    dPtr<dMap<String, bool>> m_styles{MakePtr<dMap<String, bool>>()};
    int m_eventId{0};
    int m_align{0};
    String m_tooltip;
    dPtr<dObject> m_userData;
    bool m_spareFlag{false};
    bool m_hoverEvents{false};
    bool m_raiseChildrenOnPress{false};
    bool m_fillParent{false};
    bool m_autoFitChildren{false};
    int m_anchorH{0};
    int m_anchorV{0};
    int m_alpha{255};
    bool m_autoLayoutChildren{false};
    bool m_trackMouseAlways{false};
    dPtr<dTimer> m_flashTimer;
    int m_flashRemaining{0};
    int m_flashPeriod{0};
    int m_flashElapsed{0};
    String m_tag;
    bool m_doubleClickEnabled{false};
    bool m_disposed{false};
    bool m_wheelEnabled{false};
    bool m_gray{false};
    bool m_hoverFade{false};
    bool m_treeVisibilityEvents{false};
    bool m_imagesPending{false};
    dPtr<dUIColorTransform> m_colorTransform;
    bool m_recyclable{false};
    int m_poolKey{0};
    int m_padLeft{0};
    int m_padTop{0};
    int m_padRight{0};
    int m_padBottom{0};
    bool m_contentShown{true};
    bool m_waiting{false};
    int m_lastPressTime{0};
    int m_lastPressX{0};
    int m_lastPressY{0};
    bool m_leftHeld{false};
    bool m_rightHeld{false};
    dPtr<dVector<dPtr<dUIImage>>> m_children{MakePtr<dVector<dPtr<dUIImage>>>()};
    dPtr<dUIImageRoot> m_rootCache;
    dPtr<dMap<String, String>> m_attributes;
    String m_textKey;
    bool m_treeVisibilityWanted{false};
    float m_layoutCarryX{0.0f};
    float m_layoutCarryY{0.0f};
    int m_inputResult{0};
    bool m_pressedInside{false};
    int m_cursorStyle{0};

private:
    // Fires the tooltip's "hide" and clears the tooltip owner (taken out first, so a listener
    // that disposes the widget or shows another tooltip meets a consistent owner).
    void HideTooltip();
    // The delayed call that shows this widget's tooltip (a U14).
    dPtr<ShowTooltipFun> MakeTooltipCall();
    // Whether `widget` is this widget or one of its ancestors: it cannot become a child here.
    bool IsSelfOrAncestor(const dPtr<dUIImage>& widget);
    // The children as they are now, for walks whose steps may change the list.
    dPtr<dVector<dPtr<dUIImage>>> SnapshotChildren();
    // Whether `call` is the delayed tooltip call of this widget.
    bool IsOwnTooltipCall(const dPtr<ShowTooltipFun>& call) const;
    // Disposal: the root's hover-fade entry, a waiting tooltip call and queued one-shot work of
    // this widget hold it for frames that, on a platform without ticks, never come.
    void LetGoOfRoot(const dPtr<dUIImageRoot>& root);
    // What both direct loads end in (U6, U7): the widget's one bitmap is applied.
    void ApplyDirectLoad();

    // FitToChildren is resizing this widget; a call reached from inside that resize does
    // nothing (a fill-parent child at x > 0 would otherwise grow the parent without end).
    bool m_fitting{false};
};

// The widget whose tooltip is shown (empty when none). It outlives every platform a test makes,
// so tests clear it while their platform still lives.
extern dPtr<dUIImage> g_tooltipOwner;
