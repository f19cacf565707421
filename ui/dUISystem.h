#pragma once

#include "String.h"
#include "dObject.h"
#include "dPtr.h"

class dUIImage;
class dUIImageLoader;
class dUIImageRoot;
class dUIImageSet;

// The toolkit's entry object, one per window: builds and owns the skin atlas and the root.
// System and root hold each other; neither is released while the program runs.
class dUISystem : public dObject {
public:
    // The loader may be null (the launcher passes none).
    dUISystem(int width, int height, String skinText, dPtr<dUIImageLoader> loader);
    ~dUISystem() override;

    // -1 the mask layer, -3 the top layer, anything else the main layer.
    dPtr<dUIImage> GetLayer(int index);
    // Only layer 0 resizes (main layer, then root); always true.
    bool SetSize(int layer, int width, int height);
    dPtr<dUIImageSet> GetImageSet();
    dPtr<dUIImageRoot> GetRoot();

private:
    dPtr<dUIImageRoot> m_root;
    dPtr<dUIImageSet> m_imageSet;
};
