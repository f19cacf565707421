#include "dUIButton.h"

#include "ImageListText.h"
#include "dUIImageSet.h"
#include "dUITileImageT9.h"

namespace {

const char* const kDefaultGroup = "#默认按钮";

} // namespace

dUIButton::dUIButton(dPtr<dUIImage> parent) : dUIButtonBase(std::move(parent)) {
    const ConstructionHold hold(this);
    Init();
    SetType(UITYPE_BUTTON);
    SetTextIfChanged("按钮");
}

void dUIButton::SetImageList(String list) {
    if (IsDisposed())
        return;
    m_imageList = list;
    m_pendingImages = 4;
    dPtr<dVector<String>> names = SplitList(ResolveOrDefault(std::move(list)), 36, true);
    const dPtr<dUIImage> states[4] = {m_normalImage, m_hoverImage, m_pressedImage, m_disabledImage};
    for (int s = 0; s < 4; ++s)
        states[s]->SetImageList(JoinListEntries(*names, 9 * s, 9));
}

String dUIButton::GetDefaultImageList() {
    dPtr<dUIImageSet> atlas = GetImageSetOrEmpty();
    if (atlas->FindRect(kDefaultGroup, true))
        return atlas->GetGroup(kDefaultGroup);
    dVector<String> names;
    for (const char* state : {"按钮正常", "按钮发亮", "按钮按下", "按钮无效"})
        for (int slice = 1; slice <= 9; ++slice)
            names.Push(String(state).Concat(slice));
    return JoinListEntries(names, 0, names.Count());
}

void dUIButton::BuildStateImages() {
    MakeStateImages<dUITileImageT9>();
    SetImageList("");
}
