#pragma once

#include "String.h"
#include "dMap.h"
#include "dObject.h"
#include "dPtr.h"
#include "dRect.h"
#include "dUIImageBitmapData.h"

#include <utility>

// The skin atlas: skin part names mapped to a record text (the sheet image's file name, or for a
// "#" group an image list) and a rectangle, read from the skin atlas text, plus the cache of the
// atlas parts' bitmaps once the widget image loader has loaded and cut them.
//
// The atlas text is UTF-8, read character by character: CR is ignored wherever it stands, LF
// ends a line, and lines go three at a time into one record: name, record text, rectangle
// ("left,top,right,bottom", right and bottom exclusive). A record cut short by the end of the
// text is dropped.
class dUIImageSet : public dObject {
public:
    dUIImageSet() = default;
    ~dUIImageSet() override = default;

    // Adds the records of `text`; a name seen again replaces its text and rectangle.
    void Load(String text);
    // Decimal numbers, each ended by ",": left, top, right, then bottom for the fourth and every
    // later one. Read like String::ToInt (no digits give 0); anything after the last comma is
    // ignored.
    dPtr<dRect> ParseRect(String text);

    // The stored rectangle itself (shared with the atlas); for a missing name null when
    // nullIfMissing, else a new (0, 0, 0, 0). Never inserts the name.
    dPtr<dRect> FindRect(String name, bool nullIfMissing);
    dPtr<dRect> GetRect(String name) { return FindRect(std::move(name), false); }
    // A copy of the record text, or "" for a missing name (not inserted).
    String GetGroup(String name);

    // Entry text of an atlas part -> its loaded and cut bitmap; filled and read by the widget
    // image loader.
    dPtr<dMap<String, dPtr<dUIImageBitmapData>>> GetBitmapCache() const { return bitmaps; }

    dPtr<dMap<String, String>> groups{MakePtr<dMap<String, String>>()};
    dPtr<dMap<String, dPtr<dRect>>> rects{MakePtr<dMap<String, dPtr<dRect>>>()};
    dPtr<dMap<String, dPtr<dUIImageBitmapData>>> bitmaps{
        MakePtr<dMap<String, dPtr<dUIImageBitmapData>>>()};
};
