/*
 * Looks a name up by scanning the embedded file table in order, ignoring ASCII case, so the first
 * matching record wins.
 */
#include "EmbeddedFiles.h"

#include <cstddef>

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A record name fills at most its 256 characters; one without a zero byte matches nothing.
bool SameNameIgnoringCase(const char* name, const char (&recordName)[256]) {
    for (size_t i = 0; i < sizeof recordName; ++i) {
        if (AsciiLower(name[i]) != AsciiLower(recordName[i]))
            return false;
        // Both bytes are equal here, so this zero ends both names; a mere prefix, such as "a"
        // against "ab", has already failed above.
        if (name[i] == '\0')
            return true;
    }
    return false;
}

} // namespace

const unsigned char* FindEmbeddedFile(const char* name, uint32_t* size) {
    if (!name)
        return nullptr;
    for (int i = 0; i < g_embeddedFileCount; ++i) {
        const EmbeddedFileRecord& record = g_embeddedFiles[i];
        if (SameNameIgnoringCase(name, record.name)) {
            if (size)
                *size = record.size;
            return record.data;
        }
    }
    return nullptr;
}
