/*
 * Calls the platform's number and text services on repeatable inputs and writes every call as one
 * tab-separated line. WriteServiceAnswers runs the groups in turn; each seeds its own generator
 * with kSeed XOR a number of its own, takes inputs from ServiceInputs or makes them itself, and
 * hands input and answer to the shared AnswerWriter. Quoted, Hex and Units turn bytes, bit
 * patterns and UTF-16 units into printable ASCII, so a tab or line break in the data cannot split
 * a line.
 */
#include "ServiceAnswers.h"

#include "FloatBits.h"
#include "ServiceInputs.h"
#include "SplitCases.h"
#include "String.h"
#include "TextConversion.h"

#include <memory>
#include <string>

namespace {

// Each group of inputs draws from a generator of its own, so a change to one group leaves the
// inputs of the others as they were.
constexpr uint64_t kSeed = 0x5EED15;

const char kHexDigits[] = "0123456789abcdef";

// Fills the text from the right, one nibble a step, so short values keep leading zeros and nibbles
// beyond `digits` are dropped: Hex(0x1F, 4) gives "001f".
std::string Hex(uint32_t value, int digits) {
    std::string text(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<size_t>(i)] = kHexDigits[value & 15];
    return text;
}

// Printable ASCII as it is, every other byte (and the quote and backslash) escaped.
std::string Quoted(const std::string& bytes) {
    std::string text = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            text += std::string("\\") + c;
        else if (byte >= 0x20 && byte < 0x7F)
            text += c;
        else
            text += "\\x" + Hex(byte, 2);
    }
    return text + "\"";
}

// A null String is written without quotes, so it differs both from an empty one and from one
// holding the text "<null>".
std::string Quoted(const String& text) {
    return text.IsNull() ? "<null>" : Quoted(std::string(text.CStr()));
}

std::string Units(const char16_t* units, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += (i == 0 ? "" : " ") + Hex(units[i], 4);
    return text.empty() ? "(none)" : text;
}

// Keeps a reference to the stream, which must outlive the writer. Line escapes nothing itself:
// text from the data has to pass through Quoted or Units first.
class AnswerWriter {
public:
    explicit AnswerWriter(std::ostream& out) : m_out(out) {}
    void Line(const char* service, const std::string& input, const std::string& answer) {
        m_out << service << '\t' << input << '\t' << answer << '\n';
    }

private:
    std::ostream& m_out;
};

void WriteNumberReading(dInterface& platform, AnswerWriter& out) {
    Seeded random(kSeed ^ 1);
    const String null;
    out.Line("StringToInt", Quoted(null), std::to_string(platform.StringToInt(null)));
    // Floats are written as their bits, so that 0 and -0, or two NaNs with different payloads,
    // count as different answers.
    out.Line("StringToFloat", Quoted(null), Hex(BitsOf(platform.StringToFloat(null)), 8));
    for (const std::string& text : NumberTexts(random, 3000)) {
        const String string(text);
        out.Line("StringToInt", Quoted(text), std::to_string(platform.StringToInt(string)));
        out.Line("StringToFloat", Quoted(text), Hex(BitsOf(platform.StringToFloat(string)), 8));
    }
}

void WriteNumberTexts(dInterface& platform, AnswerWriter& out) {
    Seeded random(kSeed ^ 2);
    for (uint32_t bits : FloatPatterns(random, 1500))
        out.Line("FloatToString", Hex(bits, 8),
                 Quoted(platform.FloatToString(FloatFromBits(bits))));
    const int otherRadixes[] = {0, 2, 8, 36, -10, -16, 17};
    int n = 0;
    for (int value : Integers(random, 1000)) {
        out.Line("IntToString/10", std::to_string(value), Quoted(platform.IntToString(value, 10)));
        out.Line("IntToString/16", std::to_string(value), Quoted(platform.IntToString(value, 16)));
        // Every tenth value also gets a radix from the list, drawn only then; the integers
        // themselves were all drawn before the loop began.
        if (++n % 10 == 0) {
            const int radix = random.Pick(otherRadixes);
            out.Line("IntToString", std::to_string(value) + " radix " + std::to_string(radix),
                     Quoted(platform.IntToString(value, radix)));
        }
    }
}

void WriteCharacters(dInterface& platform, AnswerWriter& out) {
    Seeded random(kSeed ^ 3);
    for (int code = 0; code < 256; ++code)
        out.Line("FromCharCode", std::to_string(code) + " 0",
                 Quoted(platform.StringFromCharCode(code, 0)));
    const int flags[] = {0, 0, 1, -1, 2, 0x100};
    for (int i = 0; i < 200; ++i) {
        // The random shift spreads the codes over all bit lengths instead of leaving nearly all of
        // them huge; a shift of 0 can also give a negative code.
        const int code = static_cast<int>(random.Bits32() >> random.Below(32));
        const int flag = random.Pick(flags);
        out.Line("FromCharCode", std::to_string(code) + " " + std::to_string(flag),
                 Quoted(platform.StringFromCharCode(code, flag)));
    }
}

void WriteUtf(dInterface& platform, AnswerWriter& out) {
    Seeded random(kSeed ^ 4);
    for (const std::string& text : MultibyteTexts(random, 1000)) {
        std::unique_ptr<char16_t[]> units;
        int byteCount = 0;
        // The byte count is taken as two bytes a unit with a closing unit included, which is left
        // out of the listing: 6 bytes give 6 / 2 - 1 = 2 units.
        const std::string decoded =
            Utf8ToUtf16Buffer(text.c_str(), units, byteCount)
                ? Units(units.get(), static_cast<size_t>(byteCount / 2 - 1)) + " (" +
                      std::to_string(byteCount) + " bytes)"
                : "fails";
        out.Line("Utf8ToUtf16", Quoted(text), decoded);
        const String string(text);
        const int length = platform.StringLength(string);
        out.Line("StringLength", Quoted(text), std::to_string(length));
        // Reaches one step outside the text on both sides: for length 3 the index runs from -1 to
        // 4, so the answers at invalid positions are compared too.
        const int index = random.Between(-1, length + 1);
        const std::string at = Quoted(text) + " " + std::to_string(index);
        out.Line("StringCharAt", at, Quoted(platform.StringCharAt(string, index)));
        out.Line("StringCharCodeAt", at,
                 std::to_string(platform.StringCharCodeAt(string, index, 0)));
    }
    for (const std::u16string& text : WideTexts(random, 500))
        out.Line("Utf16ToUtf8", Units(text.c_str(), text.size()), Quoted(Utf16ToUtf8(text)));
    // The order of map keys rests on the runtime's strcmp.
    const std::vector<std::string> keys = MultibyteTexts(random, 300);
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // Each key meets its successor and its own first half, a prefix that may end inside a
        // multibyte character.
        for (const std::string& other : {keys[i + 1], keys[i].substr(0, keys[i].size() / 2)}) {
            const String a(keys[i]), b(other);
            // Asked in both directions: an empty answer means that neither key sorts before the
            // other.
            out.Line("LessThan", Quoted(keys[i]) + " " + Quoted(other),
                     std::string(a.LessThan(b) ? "<" : "") + (b.LessThan(a) ? ">" : ""));
        }
    }
}

void WriteSplits(AnswerWriter& out) {
    Seeded random(kSeed ^ 5);
    std::vector<SplitInput> inputs;
    for (const SplitCase& c : SplitCases())
        inputs.push_back({c.text, c.delimiter});
    for (const SplitInput& input : SplitInputs(random, 600))
        inputs.push_back(input);
    for (const SplitInput& input : inputs) {
        std::string parts;
        // Parts are quoted before they are joined, so no parts at all (an empty answer) differs
        // from one empty part (a pair of quotes).
        for (const std::string& part : Parts(Split(String(input.text), String(input.delimiter))))
            parts += (parts.empty() ? "" : " ") + Quoted(part);
        out.Line("Split", Quoted(input.text) + " by " + Quoted(input.delimiter), parts);
    }
}

} // namespace

void WriteServiceAnswers(dInterface& platform, std::ostream& out) {
    // The order of these calls is the order of the lines in the file. Moving a group moves its
    // lines but, as the generators are separate, leaves its inputs alone.
    AnswerWriter writer(out);
    WriteNumberReading(platform, writer);
    WriteNumberTexts(platform, writer);
    WriteCharacters(platform, writer);
    WriteUtf(platform, writer);
    WriteSplits(writer);
}
