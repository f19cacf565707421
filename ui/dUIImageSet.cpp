#include "dUIImageSet.h"

#include "dInterface.h"

#include <utility>

// Both readers walk their text once through the platform's character services: the length is
// asked once, and CharAt of successive indexes reads the offsets the platform keeps with the
// text after its first walk, so neither reader decodes the text more than once.

void dUIImageSet::Load(String text) {
    text.Append("\n");
    String lines[3] = {String(""), String(""), String("")}; // name, record text, rectangle
    int line = 0;

    const int length = g_interface->StringLength(text);
    for (int i = 0; i < length; ++i) {
        const String character = text.CharAt(i);
        if (character.Equals("\r"))
            continue;
        if (!character.Equals("\n")) {
            lines[line].Append(character);
            continue;
        }
        if (++line < 3)
            continue;
        dPtr<dRect> rect = ParseRect(String::Concat(lines[2], ","));
        groups->Set(lines[0], lines[1]);
        rects->Set(lines[0], std::move(rect));
        for (String& part : lines)
            part = "";
        line = 0;
    }
}

dPtr<dRect> dUIImageSet::ParseRect(String text) {
    int values[4] = {0, 0, 0, 0}; // left, top, right, bottom
    int commas = 0;
    String number("");

    const int length = g_interface->StringLength(text);
    for (int i = 0; i < length; ++i) {
        const String character = text.CharAt(i);
        if (!character.Equals(",")) {
            number.Append(character);
            continue;
        }
        values[commas] = number.ToInt();
        if (commas < 3) // the fourth and every later number go to bottom
            ++commas;
        number = "";
    }
    return MakePtr<dRect>(values[0], values[1], values[2], values[3]);
}

dPtr<dRect> dUIImageSet::FindRect(String name, bool nullIfMissing) {
    dPtr<dRect> rect = rects->Find(std::move(name));
    if (rect || nullIfMissing)
        return rect;
    return MakePtr<dRect>();
}

String dUIImageSet::GetGroup(String name) {
    const dPtr<String> text = groups->Find(std::move(name));
    return text ? *text : String("");
}
