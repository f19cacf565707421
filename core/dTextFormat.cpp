/*
 * Copies one text format onto another field by field, leaving the target's reference count alone;
 * a null source changes nothing.
 */
#include "dTextFormat.h"

void dTextFormat::CopyFrom(dPtr<dTextFormat> other) {
    if (!other)
        return;
    // A field added to the class must be added here too.
    first = other->first;
    end = other->end;
    fontName.Assign(other->fontName);
    linkText.Assign(other->linkText);
    textColor = other->textColor;
    thirdColor = other->thirdColor;
    size = other->size;
    edgeColor = other->edgeColor;
    runOption = other->runOption;
    reserved = other->reserved;
    styleB = other->styleB;
    styleT = other->styleT;
    link = other->link;
    objectWidth = other->objectWidth;
    objectHeight = other->objectHeight;
}
