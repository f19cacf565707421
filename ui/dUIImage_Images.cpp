// Images: the image-list grammar and its loading (files, skin atlas parts and groups, colours,
// cuts), applying what was loaded, the bitmap accessors, rotation, direct loads and the list
// splitters that widget classes read their own lists with.
#include "dUIImage.h"

#include "EventRelay.h"
#include "dByteArray.h"
#include "dCompleteCallback.h"
#include "dUIColorTransform.h"
#include "dUIImageBitmapData.h"
#include "dUIImageLoader.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"

#include <climits>
#include <cstdint>
#include <string>

namespace {

// Lists are read byte by byte. The characters they are cut at or lose (a one-character
// delimiter, blanks, line ends) never occur inside another character of valid UTF-8, so this is
// reading them character by character; and bytes that are no UTF-8 neither end the text nor
// hide a delimiter or a blank inside a would-be character.
std::string BytesOf(const String& text) {
    return text.IsNull() ? std::string() : std::string(text.CStr());
}

bool FitsInt(int64_t value) {
    return value >= INT_MIN && value <= INT_MAX;
}

// What an entry's rectangle cuts out of a loaded image of the given size: a grid cell when left
// is -1, else the rectangle when it has an area. False keeps the whole image: a grid without
// columns or rows, a rectangle without area, or a cut too wide or high for 32 bits.
struct Cut {
    int64_t left, top, right, bottom;
};
bool CutOf(const dRect& rect, int64_t imageWidth, int64_t imageHeight, Cut& cut) {
    if (rect.Left() == -1) {
        const int64_t columns = rect.Top(), rows = rect.Right(), index = rect.Bottom();
        if (columns <= 0 || rows <= 0)
            return false;
        const int64_t cellWidth = imageWidth / columns, cellHeight = imageHeight / rows;
        const int64_t column = index % columns, row = index / columns;
        cut = {column * cellWidth, row * cellHeight, (column + 1) * cellWidth,
               (row + 1) * cellHeight};
    } else {
        cut = {rect.Left(), rect.Top(), rect.Right(), rect.Bottom()};
        if (cut.right - cut.left <= 0 || cut.bottom - cut.top <= 0)
            return false;
    }
    return FitsInt(cut.right - cut.left) && FitsInt(cut.bottom - cut.top);
}

// Replaces the image in place by a new bitmap holding only the cut.
void CutInPlace(const dPtr<dUIImageBitmapData>& bitmap, const Cut& cut) {
    const int64_t width = cut.right - cut.left, height = cut.bottom - cut.top;
    const dPtr<dBitmapData> part = MakePtr<dBitmapData>();
    part->Create(int(width > 1 ? width : 1), int(height > 1 ? height : 1), 0);
    // A cell beyond 32-bit coordinates lies outside every image: it stays transparent.
    if (FitsInt(cut.left) && FitsInt(cut.top) && FitsInt(cut.right) && FitsInt(cut.bottom))
        part->Draw(bitmap, 0, 0, int(width), int(height), int(cut.left), int(cut.top),
                   int(cut.right), int(cut.bottom), nullptr);
    bitmap->Assign(part);
}

} // namespace

// ---- Completion objects -------------------------------------------------------------------------

// One entry's image has loaded: cache an atlas part, cut it, count it done.
class dUIImage::U1 : public dInterface::dLoadFunction {
public:
    U1(dPtr<dUIImage> widget, dPtr<dRect> rect, dPtr<dCompleteCallback> counter,
       dPtr<dUIImageBitmapData> bitmap)
        : m_widget(std::move(widget)), m_rect(std::move(rect)), m_counter(std::move(counter)),
          m_bitmap(std::move(bitmap)) {}
    void OnComplete(dPtr<dObject>) override {
        const dPtr<dUIImage> widget = m_widget;
        const dPtr<dCompleteCallback> counter = m_counter;
        const dPtr<dUIImageBitmapData> bitmap = m_bitmap;
        // Cached before the cut: the cached object is the one cut in place below.
        if (bitmap->fromAtlas)
            widget->GetImageSetOrEmpty()->GetBitmapCache()->Set(bitmap->partText, bitmap);
        Cut cut;
        if (m_rect && CutOf(*m_rect, bitmap->GetWidth(), bitmap->GetHeight(), cut))
            CutInPlace(bitmap, cut);
        counter->Done();
    }

private:
    dPtr<dUIImage> m_widget;
    dPtr<dRect> m_rect;
    dPtr<dCompleteCallback> m_counter;
    dPtr<dUIImageBitmapData> m_bitmap;
};

// One entry's image failed (404): a transparent pixel stands in, and the list is still applied.
class dUIImage::U2 : public dInterface::dLoadFunction {
public:
    U2(dPtr<dUIImage> widget, dPtr<dCompleteCallback> counter, dPtr<dUIImageBitmapData> bitmap)
        : m_widget(std::move(widget)), m_counter(std::move(counter)), m_bitmap(std::move(bitmap)) {}
    void OnError(dPtr<dObject>, int) override {
        const dPtr<dCompleteCallback> counter = m_counter;
        m_bitmap->Create(1, 1, 0);
        counter->Done();
    }

private:
    dPtr<dUIImage> m_widget;
    dPtr<dCompleteCallback> m_counter;
    dPtr<dUIImageBitmapData> m_bitmap;
};

// Every entry of a list is done: apply the slots, if the list is still the widget's.
class dUIImage::U13 : public dInterface::dLoadFunction {
public:
    U13(dPtr<dUIImage> widget, String key, dPtr<dVector<dPtr<dUIImageBitmapData>>> slots)
        : m_widget(std::move(widget)), m_key(std::move(key)), m_slots(std::move(slots)) {}
    void OnComplete(dPtr<dObject>) override {
        const dPtr<dUIImage> widget = m_widget;
        widget->ApplyLoadedImages(m_key, m_slots);
    }

private:
    dPtr<dUIImage> m_widget;
    String m_key;
    dPtr<dVector<dPtr<dUIImageBitmapData>>> m_slots;
};

// The direct loads (shared bitmap, bytes).
class dUIImage::U6 : public LoadRelay<dUIImage, &dUIImage::ApplyDirectLoad> {
public:
    using LoadRelay::LoadRelay;
};
class dUIImage::U7 : public LoadRelay<dUIImage, &dUIImage::ApplyDirectLoad> {
public:
    using LoadRelay::LoadRelay;
};

// ---- Image lists --------------------------------------------------------------------------------

dPtr<dUIImageSet> dUIImage::GetImageSetOrEmpty() {
    if (const dPtr<dUIImageRoot> root = GetRoot())
        if (dPtr<dUIImageSet> set = root->GetImageSet())
            return set;
    // Never a shared one: what a rootless widget caches there is dropped with it.
    return MakePtr<dUIImageSet>();
}

String dUIImage::GetImageList() {
    return m_imageList.IsNull() ? String("") : m_imageList;
}

String dUIImage::GetDefaultImageList() {
    return "";
}

String dUIImage::ResolveImageGroup(String list) {
    if (list.IsNull() || list.CStr()[0] != '#')
        return list;
    String group = GetImageSetOrEmpty()->GetGroup(list);
    return group.Equals("") ? list : group;
}

void dUIImage::SetImageList(String list) {
    if (m_disposed || list.IsNull())
        return;
    const dPtr<dUIImage> self(this);
    // Line breaks and tabs are single bytes that never occur inside a UTF-8 character.
    std::string clean;
    for (const char* p = list.CStr(); *p; ++p)
        if (*p != '\n' && *p != '\t' && *p != '\r')
            clean += *p;
    const String cleaned(clean);

    if (cleaned.Equals(m_imageList)) {
        // Nothing to load again; the current bitmap is applied again.
        if (!cleaned.Equals("") && !m_imagesPending)
            ApplyLoadedImages(m_imageList, GetBitmaps());
        return;
    }
    m_imageList = cleaned;
    String spec = ResolveImageGroup(cleaned);
    if (spec.Equals(""))
        spec = GetDefaultImageList();
    m_imagesPending = true;
    SetImage(spec);
}

void dUIImage::ApplyImageList(String list) {
    // The buttons and the drag icon replace SetImageList: this reaches theirs.
    SetImageList(std::move(list));
}

void dUIImage::SetImage(String spec) {
    LoadImageSpec(std::move(spec));
}

String dUIImage::ParseImageEntry(String entry, dPtr<dRect> rect) {
    const dPtr<dVector<String>> fields = SplitBy(std::move(entry), -1, "^", false);
    const String name = fields->At(0);
    int numbers[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4 && k + 1 < fields->Count(); ++k)
        numbers[k] = fields->At(k + 1).ToInt();
    if (rect)
        rect->Set(numbers[0], numbers[1], numbers[2], numbers[3]);
    return name.IsNull() ? String("") : name;
}

void dUIImage::LoadImageSpec(String spec) {
    const dPtr<dUIImage> self(this);
    const dPtr<dVector<String>> entries = SplitBy(std::move(spec), -1, ",", true);
    const int n = entries->Count();
    const dPtr<dVector<dPtr<dUIImageBitmapData>>> slots =
        MakePtr<dVector<dPtr<dUIImageBitmapData>>>();
    for (int i = 0; i < n; ++i)
        slots->Push(nullptr);
    const String key = m_imageList;
    const dPtr<dCompleteCallback> counter = MakePtr<dCompleteCallback>();
    const dPtr<dUIImageSet> atlas = GetImageSetOrEmpty();
    const dPtr<dUIImageRoot> root = GetRoot();
    const dPtr<dUIImageLoader> loader = root ? root->GetLoader() : nullptr;

    for (int i = 0; i < n; ++i) {
        const String entry = entries->At(i);
        dPtr<dRect> rect = MakePtr<dRect>();
        String name = ParseImageEntry(entry, rect);
        const dPtr<dUIImageBitmapData> bitmap = MakePtr<dUIImageBitmapData>();
        bitmap->fromAtlas = false;

        const String group = atlas->GetGroup(name);
        if (group.Equals("")) {
            bitmap->fileName = name;
        } else {
            // An atlas part: the sheet named by its record, cut by the part's rectangle unless
            // the entry gives its own.
            if (entry.IndexOf("^") < 0)
                rect = atlas->GetRect(name);
            bitmap->fromAtlas = true;
            bitmap->partText = entry;
            bitmap->fileName = group;
            name = group;
        }
        bitmap->rect = rect;
        slots->Set(i, bitmap);

        if (name.Equals("color")) {
            bitmap->Create(1, 1, rect->Left());
            continue;
        }
        if (name.Equals("") || name.IndexOf(".") < 0)
            continue;
        if (bitmap->fromAtlas) {
            if (const dPtr<dUIImageBitmapData> cached =
                    atlas->GetBitmapCache()->Find(bitmap->partText)) {
                slots->Set(i, cached);
                continue;
            }
        }
        counter->Add();
        const dPtr<dInterface::dLoadFunction> onComplete = MakePtr<U1>(self, rect, counter, bitmap);
        const dPtr<dInterface::dLoadFunction> onError = MakePtr<U2>(self, counter, bitmap);
        if (loader)
            loader->Load(bitmap, name, onComplete, onError);
        else
            bitmap->Load(name, onComplete, nullptr, onError);
    }
    // Fires at once when every load has completed already (as they do on this platform),
    // otherwise with the last completion: either way once.
    counter->SetTarget(MakePtr<U13>(self, key, slots));
}

void dUIImage::ApplyLoadedImages(String list, dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps) {
    // A list replaced while its images loaded, or a disposed widget, takes nothing.
    if (m_disposed || !list.Equals(m_imageList))
        return;
    const dPtr<dUIImage> self(this);
    m_imagesPending = false;
    m_bitmap = bitmaps ? bitmaps->At(0) : nullptr;
    if (m_colorTransform)
        SetColorTransform(m_colorTransform);
    SetBitmap(m_bitmap);
    if (m_rotation != 0 || m_rotationFlagA || m_rotationFlagB) {
        // The rotated rendering is rebuilt from the new image.
        const int degrees = m_rotation;
        const bool flagA = m_rotationFlagA, flagB = m_rotationFlagB;
        m_rotation = 0;
        m_rotationFlagA = false;
        m_rotationFlagB = false;
        SetRotation(degrees, flagA, flagB);
    }
}

// ---- Bitmap -------------------------------------------------------------------------------------

void dUIImage::CreateBitmap(int width, int height, int colour) {
    // The sprite's own size: no layout, no event.
    dSprite::SetSize(width, height);
    m_bitmap = MakePtr<dUIImageBitmapData>();
    m_bitmap->Create(width, height, colour);
    SetBitmap(m_bitmap);
}

void dUIImage::ReleaseBitmap() {
    SetBitmap(nullptr);
    m_bitmap = nullptr;
}

bool dUIImage::HasBitmap() {
    return bool(m_bitmap);
}

dPtr<dUIImageBitmapData> dUIImage::GetBitmapAt(int) {
    return m_bitmap;
}

dPtr<dVector<dPtr<dUIImageBitmapData>>> dUIImage::GetBitmaps() {
    const dPtr<dVector<dPtr<dUIImageBitmapData>>> bitmaps =
        MakePtr<dVector<dPtr<dUIImageBitmapData>>>();
    bitmaps->Push(m_bitmap);
    return bitmaps;
}

dPtr<dUIImageBitmapData> dUIImage::GetDisplayBitmap() {
    return m_bitmap;
}

int dUIImage::GetBitmapWidth() {
    return m_bitmap ? m_bitmap->GetWidth() : 0;
}

int dUIImage::GetBitmapHeight() {
    return m_bitmap ? m_bitmap->GetHeight() : 0;
}

dPtr<dRect> dUIImage::GetBitmapBounds(int) {
    // This platform gives a bitmap no rectangle: (0, 0, 0, 0) then as without a bitmap.
    const dPtr<dRect> bounds = MakePtr<dRect>();
    if (m_bitmap)
        if (const dPtr<dRect> rect = m_bitmap->GetRect())
            bounds->Set(rect->Left(), rect->Top(), rect->Right(), rect->Bottom());
    return bounds;
}

void dUIImage::DrawBitmap(dPtr<dBitmapData> target, int dl, int dt, int dr, int db, int sl, int st,
                          int sr, int sb, dPtr<dRect> clip) {
    const dPtr<dUIImageBitmapData> bitmap = m_bitmap;
    if (!bitmap || !target)
        return;
    const int width = bitmap->GetWidth(), height = bitmap->GetHeight();
    if (width < 1 || height < 1)
        return;
    if (!m_colorTransform) {
        target->Draw(bitmap, dl, dt, dr, db, sl, st, sr, sb, std::move(clip));
        return;
    }
    // The widget's own bitmap may be shared: the transform works on a copy.
    const dPtr<dBitmapData> copy = MakePtr<dBitmapData>();
    copy->Create(width, height, 0);
    copy->Draw(bitmap, 0, 0, width, height, 0, 0, width, height, nullptr);
    copy->ApplyColorTransform(m_colorTransform->brightness, m_colorTransform->contrast,
                              m_colorTransform->saturation, m_colorTransform->hue);
    target->Draw(copy, dl, dt, dr, db, sl, st, sr, sb, std::move(clip));
}

void dUIImage::CountImageUse(dPtr<dMap<String, int>> counts) {
    if (m_bitmap && counts)
        counts->Set(m_bitmap->fileName, counts->Get(m_bitmap->fileName) + 1);
}

// ---- Direct loads -------------------------------------------------------------------------------

// Both act as if the widget had no bitmap: the current one may be the atlas cache's, shown by
// every widget with that part.

void dUIImage::LoadBitmapFromBytes(dPtr<dByteArray> bytes) {
    const dPtr<dUIImage> self(this);
    const dPtr<dUIImageBitmapData> bitmap = MakePtr<dUIImageBitmapData>();
    m_bitmap = bitmap;
    m_imageList = String();
    SetBitmap(bitmap);
    bitmap->LoadFromBytes(std::move(bytes), MakePtr<U7>(self), nullptr);
}

void dUIImage::LoadBitmapFrom(dPtr<dBitmapData> source) {
    const dPtr<dUIImage> self(this);
    const dPtr<dUIImageBitmapData> bitmap = MakePtr<dUIImageBitmapData>();
    m_bitmap = bitmap;
    m_imageList = String();
    bitmap->Assign(std::move(source));
    SetBitmap(bitmap);
    MakePtr<U6>(self)->OnComplete(nullptr);
}

void dUIImage::ApplyDirectLoad() {
    ApplyLoadedImages(String(), GetBitmaps());
}

// ---- Rotation -----------------------------------------------------------------------------------

void dUIImage::SetRotation(int degrees, bool flagA, bool flagB) {
    int turn = degrees % 360;
    if (turn < 0)
        turn += 360;
    if (turn == m_rotation && flagA == m_rotationFlagA && flagB == m_rotationFlagB)
        return;
    m_rotation = turn;
    m_rotationFlagA = flagA;
    m_rotationFlagB = flagB;
    if (!m_bitmap)
        return;
    if (!m_bitmap->rotated) {
        // A copy of its own, so that a shared bitmap never carries this widget's rotation.
        const dPtr<dUIImageBitmapData> old = m_bitmap;
        const int width = old->GetWidth(), height = old->GetHeight();
        const dPtr<dUIImageBitmapData> copy = MakePtr<dUIImageBitmapData>();
        copy->Create(width, height, 0);
        copy->Draw(old, 0, 0, width, height, 0, 0, width, height, nullptr);
        copy->partText = old->partText;
        copy->fileName = old->fileName;
        copy->rect = old->rect;
        copy->fromAtlas = old->fromAtlas;
        copy->rotated = MakePtr<dUIImageBitmapData>();
        copy->rotated->Create(width, height, 0);
        m_bitmap = copy;
    } else {
        m_bitmap->rotated->Fill(0);
    }
    // This platform draws nothing rotated: a rotated widget shows a transparent bitmap.
    m_bitmap->rotated->DrawRotated(m_bitmap, float(turn) * 3.1415927f / 180.0f, flagA, flagB);
    SetBitmap(m_bitmap->rotated);
}

int dUIImage::GetRotation() {
    return m_rotation;
}

bool dUIImage::GetRotationFlagA() {
    return m_rotationFlagA;
}

bool dUIImage::GetRotationFlagB() {
    return m_rotationFlagB;
}

// ---- Splitting ----------------------------------------------------------------------------------

dPtr<dVector<String>> dUIImage::SplitBy(String text, int maxParts, String delimiter,
                                        bool dropBlanks) {
    const std::string bytes = BytesOf(text);
    const std::string cut = BytesOf(delimiter);
    // Only a delimiter of exactly one character cuts: no character equals any other text.
    const bool cuts = !cut.empty() && g_interface->StringLength(delimiter) == 1;
    const dPtr<dVector<String>> parts = MakePtr<dVector<String>>();
    std::string part;
    for (size_t i = 0; i < bytes.size();) {
        if (cuts && bytes.compare(i, cut.size(), cut) == 0) {
            parts->Push(String(part));
            part.clear();
            i += cut.size();
            continue;
        }
        if (!(dropBlanks && (bytes[i] == ' ' || bytes[i] == '\t')))
            part += bytes[i];
        ++i;
    }
    // The text's end closes the last part, also right after a delimiter.
    parts->Push(String(part));
    if (maxParts == -1)
        return parts;
    const dPtr<dVector<String>> exact = MakePtr<dVector<String>>();
    for (int i = 0; i < maxParts; ++i)
        exact->Push(i < parts->Count() ? parts->At(i) : String(""));
    return exact;
}

dPtr<dVector<String>> dUIImage::SplitByBar(String text) {
    return SplitBy(std::move(text), -1, "|", false);
}

dPtr<dVector<String>> dUIImage::SplitList(String text, int count, bool repeatLast) {
    const dPtr<dVector<String>> entries = MakePtr<dVector<String>>();
    for (int i = 0; i < count; ++i)
        entries->Push("");
    // The null String reads as its text, as in every String operation.
    const std::string input = std::string(text.CStr()) + ",";
    std::string part;
    std::string last;
    int stored = 0;
    for (const char c : input) {
        if (c == ',') {
            // Parts beyond the count are dropped.
            if (stored < count)
                entries->Set(stored++, String(part));
            last = part;
            part.clear();
        } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            part += c;
        }
    }
    if (repeatLast)
        for (int i = stored; i < count; ++i)
            entries->Set(i, String(last));
    return entries;
}
