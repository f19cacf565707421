// The widget tree: construction, children and their sprites, moving between parents, the root
// above a widget, and disposal.
#include "dUIImage.h"

#include "dUIColorTransform.h"
#include "dUIImageBitmapData.h"
#include "dUIImageRoot.h"

dPtr<dUIImage> g_tooltipOwner;

dUIImage::dUIImage(dPtr<dUIImage> parent) : m_parent(parent) {
    if (parent)
        parent->AddChild(dPtr<dUIImage>(this));
}

dUIImage::~dUIImage() = default;

// ---- Helpers ------------------------------------------------------------------------------------

bool dUIImage::IsSelfOrAncestor(const dPtr<dUIImage>& widget) {
    for (dUIImage* node = this; node; node = node->m_parent.Get())
        if (node == widget.Get())
            return true;
    return false;
}

dPtr<dVector<dPtr<dUIImage>>> dUIImage::SnapshotChildren() {
    return MakePtr<dVector<dPtr<dUIImage>>>(*m_children);
}

namespace {

int IndexOf(const dVector<dPtr<dUIImage>>& list, const dUIImage* widget) {
    for (int i = 0; i < list.Count(); ++i)
        if (list.At(i).Get() == widget)
            return i;
    return -1;
}

} // namespace

// ---- Children -----------------------------------------------------------------------------------

dPtr<dVector<dPtr<dUIImage>>> dUIImage::GetChildren() {
    return m_children;
}

void dUIImage::AddChild(dPtr<dUIImage> child) {
    AddChildAt(std::move(child), -1);
}

void dUIImage::AddChildAt(dPtr<dUIImage> child, int index) {
    // A widget under itself would make GetRoot, GetGlobalX and Dispose walk a loop.
    if (!child || IsSelfOrAncestor(child))
        return;
    const int at = IndexOf(*m_children, child.Get());
    if (at >= 0)
        m_children->RemoveAt(at);
    child->SetParent(dPtr<dSprite>(this), index);
    if (index >= 0 && index < m_children->Count())
        m_children->Insert(index, child);
    else
        m_children->Push(child);
}

bool dUIImage::HasChild(dPtr<dUIImage> widget) {
    return widget && IndexOf(*m_children, widget.Get()) >= 0;
}

void dUIImage::AddChildAfter(dPtr<dUIImage> child, dPtr<dUIImage> ref) {
    if (!child || child == ref || !HasChild(ref) || IsSelfOrAncestor(child))
        return;
    const int at = IndexOf(*m_children, child.Get());
    if (at >= 0)
        m_children->RemoveAt(at);
    const int position = IndexOf(*m_children, ref.Get()) + 1;
    if (position < m_children->Count())
        m_children->Insert(position, child);
    else
        m_children->Push(child);
    RestackChild(child, true);
}

void dUIImage::RemoveChild(dPtr<dUIImage> child) {
    if (!child)
        return;
    const int at = IndexOf(*m_children, child.Get());
    if (at >= 0)
        m_children->RemoveAt(at);
    child->RemoveFromParent();
}

void dUIImage::ShowChild(dPtr<dUIImage> child) {
    RestackChild(std::move(child), false);
}

void dUIImage::RestackChild(dPtr<dUIImage> child, bool all) {
    // Hidden children are out of the sprite tree, so sprite positions count only visible ones.
    const dPtr<dVector<dPtr<dUIImage>>> children = SnapshotChildren();
    int position = 0;
    for (int i = 0; i < children->Count(); ++i) {
        const dPtr<dUIImage> c = children->At(i);
        if (!c->IsVisible())
            continue;
        if (all || c == child) {
            c->SetParent(dPtr<dSprite>(this), position);
            if (!all)
                return;
        }
        ++position;
    }
}

void dUIImage::SetChildShown(bool shown, dPtr<dUIImage> child) {
    if (shown)
        ShowChild(std::move(child));
    else if (child)
        child->RemoveFromParent();
}

void dUIImage::SetParentImage(dPtr<dUIImage> parent) {
    if (parent == m_parent)
        return;
    if (parent && parent->IsSelfOrAncestor(dPtr<dUIImage>(this)))
        return;
    const dPtr<dUIImage> self(this);
    const bool fill = m_fillParent;
    SetFillParent(false);
    if (const dPtr<dUIImage> old = m_parent)
        old->RemoveChild(self);
    m_parent = parent;
    if (parent)
        parent->AddChild(self);
    SetFillParent(fill);
}

dPtr<dUIImage> dUIImage::GetParentImage() {
    return m_parent;
}

dPtr<dUIImage> dUIImage::GetSelf() {
    return dPtr<dUIImage>(this);
}

// ---- Root ---------------------------------------------------------------------------------------

dPtr<dUIImageRoot> dUIImage::GetRoot() {
    // Never cleared: a widget moved to another tree keeps answering its first root.
    if (m_rootCache)
        return m_rootCache;
    for (dPtr<dUIImage> node = m_parent; node; node = node->m_parent) {
        if (node->GetType() != UITYPE_ROOT)
            continue;
        // The code alone is not enough: only the root's class has the root's operations.
        if (dUIImageRoot* root = dynamic_cast<dUIImageRoot*>(node.Get())) {
            m_rootCache = dPtr<dUIImageRoot>(root);
            return m_rootCache;
        }
    }
    return nullptr;
}

// ---- Disposal -----------------------------------------------------------------------------------

void dUIImage::Dispose() {
    if (m_disposed)
        return;
    const dPtr<dUIImage> self(this);
    m_pressedInside = false;
    const dPtr<dUIImageRoot> root = GetRoot();
    const bool recyclable = m_recyclable && root;

    if (g_tooltipOwner == self) {
        if (m_tooltip.IsNull())
            g_tooltipOwner = nullptr;
        else
            HideTooltip();
        // A listener of the "hide" may have disposed the widget already.
        if (m_disposed)
            return;
    }

    if (recyclable) {
        // Back into the pool with its children, its handlers and its flash state.
        m_leftPressed = false;
        SetCapture(false);
        root->Recycle(self);
        root->ForgetWidget(self);
        m_eventId = 0;
        return;
    }

    SetDisposed(true);
    if (root) {
        root->ForgetWidget(self);
        LetGoOfRoot(root);
    }
    m_eventId = 0;
    // The handlers hold the widget, and a running flash timer would tick a disposed widget.
    SetMouseHandler(nullptr);
    SetMoveHandler(nullptr);
    SetKeyHandler(nullptr);
    SetEventHandler(nullptr);
    StopFlashTimer();
    m_flashRemaining = 0;
    // Each live child once: a child that stays in the list (one already disposed, or one whose
    // own parent is another widget) must not keep the walk going.
    const dPtr<dVector<dPtr<dUIImage>>> children = SnapshotChildren();
    for (int i = 0; i < children->Count(); ++i) {
        const dPtr<dUIImage> child = children->At(i);
        if (!child->IsDisposed())
            child->Dispose();
    }
    if (const dPtr<dUIImage> parent = m_parent)
        parent->RemoveChild(self);
    m_parent = nullptr;
    // An owner may keep this widget in a field, and the widget's listener is often the owner's
    // relay: both links back to the owner go, so the pair does not keep itself alive.
    ForgetParent();
    m_leftPressed = false;
    SetCapture(false);
    ReleaseBitmap();
    SetEventListener(nullptr);
}

void dUIImage::LetGoOfRoot(const dPtr<dUIImageRoot>& root) {
    const dPtr<dUIImage> self(this);
    if (m_hoverFade) {
        m_hoverFade = false;
        root->UpdateHoverFade(self);
    }
    if (IsOwnTooltipCall(root->GetPendingCall()))
        root->SetPendingCall(nullptr);
    root->DropFrameEvents(this);
}

void dUIImage::DisposeChildren() {
    const dPtr<dUIImage> self(this);
    const dPtr<dVector<dPtr<dUIImage>>> children = SnapshotChildren();
    for (int i = 0; i < children->Count(); ++i) {
        const dPtr<dUIImage> child = children->At(i);
        if (!child->IsDisposed())
            child->Dispose();
    }
}

bool dUIImage::IsDisposed() {
    return m_disposed;
}

void dUIImage::SetDisposed(bool disposed) {
    m_disposed = disposed;
    // Image loads still running for the old list find it gone and apply nothing.
    if (disposed)
        m_imageList = String();
}

// ---- Plain fields -------------------------------------------------------------------------------

void dUIImage::SetSpareFlag(bool flag) {
    m_spareFlag = flag;
}

int dUIImage::GetType() {
    return m_type;
}

void dUIImage::SetType(int type) {
    m_type = type;
}

void dUIImage::SetRenderEnabled(bool) {}

void dUIImage::SetContentShown(bool shown, bool) {
    m_contentShown = shown;
}

bool dUIImage::IsContentShown() {
    return m_contentShown;
}

void dUIImage::SetWaiting(bool waiting, bool) {
    m_waiting = waiting;
}

bool dUIImage::IsWaiting() {
    return m_waiting;
}

void dUIImage::SpareHook() {}

void dUIImage::SetUserData(dPtr<dObject> data) {
    m_userData = std::move(data);
}

dPtr<dObject> dUIImage::GetUserData() {
    return m_userData;
}

int dUIImage::Min(int a, int b) {
    return a < b ? a : b;
}

int dUIImage::Max(int a, int b) {
    return a > b ? a : b;
}

void dUIImage::SetSpriteOption(int) {}
