/*
 * Builds the skin atlas and the widget tree of one window, then answers requests for their parts.
 * The system keeps a reference to both, and callers reach the layers through the root, where index
 * 0 falls through to its GetSelf. Skin text and loader are passed on, not kept here.
 */
#include "dUISystem.h"

#include "dUIImageRoot.h"
#include "dUIImageSet.h"

dUISystem::dUISystem(int width, int height, String skinText, dPtr<dUIImageLoader> loader) {
    // Complete before the root: its constructor already makes widgets that look parts up.
    m_imageSet = MakePtr<dUIImageSet>();
    m_imageSet->Load(std::move(skinText));
    m_root = MakePtr<dUIImageRoot>(dPtr<dUISystem>(this), std::move(loader));
    m_root->SetSize(width, height);
    m_root->SetParentImage(nullptr);
}

dUISystem::~dUISystem() {
    m_imageSet.Release();
    m_root.Release();
}

dPtr<dUIImage> dUISystem::GetLayer(int index) {
    if (index == -1)
        return m_root->GetMaskLayer();
    if (index == -3)
        return m_root->GetTopLayer();
    return m_root->GetSelf();
}

bool dUISystem::SetSize(int layer, int width, int height) {
    if (layer == 0) {
        GetLayer(0)->SetSize(width, height);
        m_root->SetSize(width, height);
    }
    return true;
}

dPtr<dUIImageSet> dUISystem::GetImageSet() {
    return m_imageSet;
}

dPtr<dUIImageRoot> dUISystem::GetRoot() {
    return m_root;
}
