/*
 * Opens one FreeType face on first use and hands the same pointer to every later caller until
 * other font bytes are set.
 */
#include "TextFace.h"

#include "EmbeddedFiles.h"

namespace {

// Process-wide and unguarded: text is drawn on the UI thread only.
FT_Library g_library = nullptr;
FT_Face g_face = nullptr;
bool g_opened = false;
const unsigned char* g_fontData = nullptr;
uint32_t g_fontSize = 0;

} // namespace

FT_Face TextFace::Get() {
    if (!g_opened) {
        // Set before the attempt, so a font that fails to open is not tried again until
        // UseFontBytes resets the flag.
        g_opened = true;
        if (!g_library && FT_Init_FreeType(&g_library) != 0)
            g_library = nullptr;
        const unsigned char* data = g_fontData ? g_fontData : g_embeddedFont;
        const uint32_t size = g_fontData ? g_fontSize : g_embeddedFontSize;
        if (!g_library || FT_New_Memory_Face(g_library, data, FT_Long(size), 0, &g_face) != 0)
            g_face = nullptr;
    }
    return g_face;
}

void TextFace::UseFontBytes(const unsigned char* data, uint32_t size) {
    // Pointers from an earlier Get are dead after this; the library stays open for the next face.
    if (g_face)
        FT_Done_Face(g_face);
    g_face = nullptr;
    g_opened = false;
    g_fontData = data;
    g_fontSize = size;
}
