#pragma once

#include "dUIButtonBase.h"

// The text button: nine-slice state images, nine skin parts per state, default caption "按钮".
// Its default skin is the atlas group "#默认按钮" when the atlas has that record, else the 36
// parts "按钮正常1" .. "按钮无效9" (normal, hover, pressed, disabled; nine slices each).
class dUIButton : public dUIButtonBase {
public:
    explicit dUIButton(dPtr<dUIImage> parent);
    ~dUIButton() override = default;

    // 36 names: normal 0-8, hover 9-17, pressed 18-26, disabled 27-35 (a shorter list is filled
    // up with its last name). The list is stored as received, before a group is resolved.
    void SetImageList(String list) override;
    String GetDefaultImageList() override;
    // Four nine-slice images; the default skin is loaded before their listeners exist, so its
    // readiness is not counted.
    void BuildStateImages() override;
};
