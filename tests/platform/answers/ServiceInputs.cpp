/*
 * Makes the inputs for the number and text services from fixed edge cases and from values drawn at
 * random. The public functions advance the caller's Seeded, so the number and order of draws shape
 * the result: one draw more or less changes what is drawn after it. Number texts have two random
 * sources: RandomNumberText strings together blanks, signs, digits, exponents and tails, well
 * formed or not, while AddHalfways computes exact decimal texts around rounding points through
 * ExactDecimal. Byte strings, wide strings and split inputs are built from tables of short pieces.
 */
#include "ServiceInputs.h"

#include "ExactDecimal.h"

#include <climits>

namespace {

// ---- Number texts ----------------------------------------------------------------------------

// A byte followed by a hexadecimal digit is written in octal ("\2405" is 0xA0, then "5").
const char* const kNumberEdges[] = {
    // A sign without a number, and other texts holding none.
    "-x", "-e5", "--1", "-.", "- 5", "-+1", " -abc", "-", "+", "+x", "+.", "-.e1", ".", "", "e5",
    "x", "-\t1", "-\xE4\xB8\xAD",
    // Zeros and their signs.
    "0", "-0", "+0", "-0.0", "-0e5", "-.0", "-0x", "-0x0", "-0x.p1", "-0e-99999999999999999999",
    "0e99999999999", "-0.000", "00000000000000000000000000000000000001",
    // Hexadecimal.
    "0x", "0X", "0xg", "-0xg", "0x.", "0x.p1", "0xp1", "0x1p", "0x1p+", "0x1p-", "0x1P3", "0x1.8p1",
    "0x.8", "0X1P-3", "0xA", "0xa.8", "0x1p-1074", "0x1p-1075", "0x1p-1076", "0x1.8p-1075",
    "0x1.0000000000001p-1075", "0x1p-149", "0x1p-150", "0x1.000001p-150", "0x1.fffffep127",
    "0x1.ffffffp127", "0x1.fffffefffffffp127", "0x1p128", "0x1p1023", "0x1p1024",
    "0x1.fffffffffffff8p0", "0x1.fffffffffffff7p0", "0x1.fffffffffffff9p0", "0x1.000001p0",
    "0x1.0000010000000001p0", "0x1.00000100p0", "0x1.000003p0", "0xffffffffffffffffffffp0",
    "0x123456789abcdef0123456789abcdefp0", "0x0.0000000000000000000000000001p100",
    "0x1p999999999999999999", "0x1p-999999999999999999", "0x10", "0x1e5", "0x1.8e5p1",
    // Blanks before the number, those of the C locale and others.
    "\t5", "\n5", "\v5", "\f5", "\r5", " 5", " \t\n\v\f\r-7.5", "\2405", "\2055", "\302\2405",
    "\0345", "\0375",
    // Infinity and NaN.
    "inf", "-inf", "+inf", "INF", "iNf", "infinity", "-Infinity", "INFINITY", "infinit",
    "infinityx", "infx", "in", "i", "nan", "-nan", "+nan", "NaN", "nAn", "nan(", "nan()",
    "nan(123)", "nan(0x123)", "nan(abc)", "nan(a_b)", "nan(-1)", "nan(ffffffffffffffff)",
    "nan(0xffffffffffffffff)", "nan(0x7fffff)", "nan(0x400000)", "nan(12345678901234567890)",
    "-nan(1)", "-nan(0x3fffff)", "nan(1", "nanx", "na", "n", "nan(\xE4\xB8\xAD)", "nan( 1)",
    "nan(0)", "-nan()",
    // Exponents.
    "1e", "1e+", "1e-", "1E5", "1e+5", "1e-5", ".e1", "1.e1", "1.5E-3x", "1e0005", "1e+-5", "1ee5",
    "1e5.5", "1d5", "1e 5", "1.", ".5", "5.", "1e-0", "1e00000000000000000000000001",
    // Overflow and underflow, of floats and of doubles.
    "1e38", "3.4028235e38", "3.4028236e38", "3.40282356779733661637539395458142568448e38",
    "3.40282356779733661637539395458142568447e38", "3.4028235677973366e38", "1e39", "-1e39",
    "1e308", "1.7976931348623157e308", "1.7976931348623158e308",
    "1.797693134862315807937289714053e308", "1e309", "1e400", "-1e400", "1e-400", "-1e-400",
    "1e-320", "4.9e-324", "2.4703282292062328e-324", "2.4703282292062327e-324", "1e-45", "1.4e-45",
    "7e-46", "7.006492321624085e-46", "7.0064923216240862e-46", "1.17549435e-38", "1.1754942e-38",
    "1e99999999999999999999", "-1e99999999999999999999", "1e-99999999999999999999",
    // Long digit strings, near and across the rounding points.
    "9007199254740993", "9007199254740993.000000000000000000001", "9007199254740992.99999999999",
    "16777217", "16777217.000000001", "16777216.999999999", "0.1", "0.3", "0.7", "123456.789",
    "1.00000000000000011102230246251565404236316680908203125",
    "1.00000000000000011102230246251565404236316680908203124",
    "1.00000000000000011102230246251565404236316680908203126", "1.00000005960464477539062",
    "1.000000059604644775390625", "1.000000059604644775390626",
    // Integers at the 32-bit limits.
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295", "4294967296",
    "99999999999999999999999999", "-99999999999999999999999999", "-0000000000000000000000000001",
    "+-3", "12abc", "0x1A", "1e3", "  +0042", "2147483647.9", "-2147483648.9",
    // Separators and digits of other scripts.
    "1,5", "1_000", "1 000", "\xD9\xA1", "\xE4\xB8\2551", "\xEF\xBC\x91", "1\xE4\xB8\xAD"};

std::string Repeat(char c, int count) {
    return std::string(static_cast<size_t>(count), c);
}

// Mostly a few digits, sometimes many, now and then hundreds.
int DigitCount(Seeded& random) {
    // Out of 100 rolls, 50 give 0 to 3 digits, 35 give 4 to 12, 12 give 13 to 40 and 3 give 41 to
    // 800. A count of 0 is wanted: it makes numbers with nothing before or after the point.
    const uint32_t roll = random.Below(100);
    if (roll < 50)
        return random.Between(0, 3);
    if (roll < 85)
        return random.Between(4, 12);
    if (roll < 97)
        return random.Between(13, 40);
    return random.Between(41, 800);
}

// The digit table starts with the ten decimal digits, so a bound of 10 stays decimal and 22 adds
// the hexadecimal letters in both cases.
std::string RandomDigits(Seeded& random, int count, bool hex) {
    static const char kHexDigits[] = "0123456789abcdefABCDEF";
    std::string digits;
    for (int i = 0; i < count; ++i)
        digits += kHexDigits[random.Below(hex ? 22 : 10)];
    // Runs of zeros and nines sit next to rounding points.
    if (count > 3 && random.OneIn(4)) {
        // The run goes from a random position to the end but never covers the first digit. With
        // count 6 and a draw of 2 it starts at index 3, so "482915" becomes "482999"; a draw of 5
        // starts it at 6, past the end, and changes nothing.
        const char filler = random.OneIn(2) ? '0' : (hex ? 'f' : '9');
        for (size_t i = 1 + random.Below(static_cast<uint32_t>(count)); i < digits.size(); ++i)
            digits[i] = filler;
    }
    return digits;
}

// `letter` must be lower case, as the other case is computed from it: 'e' - 'a' + 'A' is 'E'.
std::string RandomExponent(Seeded& random, char letter) {
    std::string text(1, random.OneIn(2) ? letter : static_cast<char>(letter - 'a' + 'A'));
    const char* const signs[] = {"", "", "+", "-", "-"};
    text += random.Pick(signs);
    const uint32_t roll = random.Below(20);
    // One roll in 20 leaves the exponent without digits, as in "1e+", and one gives 5 to 25
    // digits, which can exceed any integer type. The rest have 1 to 3 digits, enough to pass the
    // range of a double in either direction.
    const int count = roll == 0 ? 0 : roll == 1 ? random.Between(5, 25) : random.Between(1, 3);
    return text + RandomDigits(random, count, false);
}

// A third of the words are cut to a random prefix, which may still be the whole word. Of the other
// "infinity" texts, half become "inf", the short form that is valid in itself. Each letter is then
// made upper case one time in three.
std::string RandomWord(Seeded& random) {
    const std::string word = random.OneIn(2) ? "infinity" : "nan";
    int length = static_cast<int>(word.size());
    if (random.OneIn(3))
        length = random.Between(1, length);
    else if (length == 8 && random.OneIn(2))
        length = 3;
    std::string text;
    for (int i = 0; i < length; ++i)
        text += random.OneIn(3) ? static_cast<char>(word[i] - 'a' + 'A') : word[i];
    // Tests the word chosen, not the text made of it, so a shortened "na" can get a payload as
    // well. One payload in five lacks its closing parenthesis.
    if (word == "nan" && random.OneIn(3)) {
        const char* const payloads[] = {"",         "0",       "1",    "123",
                                        "0x7f",     "abc",     "ffff", "_",
                                        "0xffffff", "4194303", "-5",   "12345678901234567890"};
        text += "(" + std::string(random.Pick(payloads)) + (random.OneIn(5) ? "" : ")");
    }
    return text;
}

// Builds optional blank, sign, body and tail in that order. Of ten kinds, 0 to 5 are decimal, 6
// and 7 hexadecimal, 8 a word, and 9 has no body, leaving at most a blank, a sign and a tail. The
// result may be empty, and many results are malformed on purpose.
std::string RandomNumberText(Seeded& random) {
    const char* const blanks[] = {" ", "\t", "\n", "\v", "\f", "\r", "\xA0", "  "};
    const char* const signs[] = {"", "", "", "-", "-", "+", "--", "+-", "-+", "- ", "+ "};
    const char* const tails[] = {"x", ".", "e", "5", " 1", ",5", "p1", "\xE4\xB8\xAD", "-", "e+"};
    std::string text;
    if (random.OneIn(5))
        text += random.Pick(blanks);
    text += random.Pick(signs);
    const uint32_t kind = random.Below(10);
    if (kind < 6) {
        if (random.OneIn(6))
            text += Repeat('0', random.Between(1, 30));
        // Both digit counts can be 0, so this branch also yields a lone "." or an exponent with no
        // number before it.
        text += RandomDigits(random, DigitCount(random), false);
        if (!random.OneIn(3))
            text += "." + RandomDigits(random, DigitCount(random), false);
        if (random.OneIn(2))
            text += RandomExponent(random, 'e');
    } else if (kind < 8) {
        text += random.OneIn(2) ? "0x" : "0X";
        text += RandomDigits(random, DigitCount(random), true);
        if (random.OneIn(2))
            text += "." + RandomDigits(random, DigitCount(random), true);
        if (!random.OneIn(3))
            text += RandomExponent(random, 'p');
    } else if (kind < 9) {
        text += RandomWord(random);
    }
    // A tail may end the number or become part of it: "5" after "12" makes 125, while "x" after it
    // leaves text behind the number.
    if (random.OneIn(4))
        text += random.Pick(tails);
    return text;
}

// "1" appended beyond the last digit: just above the value.
std::string JustAbove(const std::string& exact) {
    // ExactDecimal never ends its text with a point, so a text with a point can simply grow by a
    // digit: "0.5" becomes "0.51". An integer gets a point and zeros first, as a bare "1" would
    // multiply it by ten.
    return exact + (exact.find('.') == std::string::npos ? ".000000000000000000001" : "1");
}

// Cut after 20 significant digits (those before the point become zeros): just below the value
// when it had more.
std::string JustBelow(const std::string& exact) {
    std::string cut;
    int significant = 0;
    bool inFraction = false;
    // Leading zeros are copied but not counted. For "1234567890123456789012.5" the first 20 digits
    // are kept, "12" becomes "00" to hold the magnitude, and the point and the 5 are dropped,
    // giving "1234567890123456789000". A text with 20 significant digits or fewer comes back
    // unchanged.
    for (char c : exact) {
        if (c == '.') {
            inFraction = true;
            if (significant < 20)
                cut += c;
        } else if (significant >= 20) {
            if (!inFraction)
                cut += '0';
        } else {
            if (significant > 0 || c != '0')
                ++significant;
            cut += c;
        }
    }
    // back() needs a text that is not empty; ExactDecimal returns at least "0".
    if (cut.back() == '.')
        cut.pop_back();
    return cut;
}

// The halfway point above mantissa x 2^exponent, exactly and a hair either side, and the value
// itself; sometimes negative.
void AddHalfway(Seeded& random, std::vector<std::string>& texts, uint64_t mantissa, int exponent) {
    // The sign goes in front of finished magnitudes, so in a negative group the text from
    // JustAbove is the lower one.
    const std::string sign = random.OneIn(4) ? "-" : "";
    // Half a step above m x 2^e is (2m + 1) x 2^(e-1). For m = 8388608 and e = 1, the float
    // 16777216, that is 16777217 x 2^0, midway to the next float, 16777218. The mantissa must stay
    // below 2^63 so that doubling it does not overflow.
    const std::string half = ExactDecimal(2 * mantissa + 1, exponent - 1);
    texts.push_back(sign + half);
    texts.push_back(sign + JustAbove(half));
    texts.push_back(sign + JustBelow(half));
    texts.push_back(sign + ExactDecimal(mantissa, exponent));
}

// The halfway points of a random value of a binary format with `fractionBits` stored bits and
// the exponent bias `bias`: mostly of moderate size, a few at the ends of the range and
// subnormal.
void AddRandomHalfway(Seeded& random, std::vector<std::string>& texts, int fractionBits, int bias,
                      int moderate) {
    // Random stored fraction bits; the leading 1 of a normal value is added below.
    const uint64_t fraction = random.Next() & ((uint64_t{1} << fractionBits) - 1);
    // The highest exponent field of a finite value: 254 for floats and 2046 for doubles. The field
    // above it stands for infinity and NaN.
    const int largest = 2 * bias;
    // One value in eight comes from the whole range and the others from `moderate` powers of two
    // around 1. `moderate` must not exceed `bias`, or the field could turn negative.
    int field = random.OneIn(8) ? random.Between(0, largest)
                                : random.Between(bias - moderate, bias + moderate);
    if (random.OneIn(20))
        field = random.OneIn(2) ? 0 : largest;
    // Field 0 means subnormal: no implied leading 1, and the exponent of field 1, which for floats
    // is 1 - 127 - 23 = -149. Otherwise the implied bit is set: a float with field 127 and
    // fraction 0 becomes 2^23 x 2^-23 = 1.
    if (field == 0)
        AddHalfway(random, texts, fraction, 1 - bias - fractionBits);
    else
        AddHalfway(random, texts, fraction | (uint64_t{1} << fractionBits),
                   field - bias - fractionBits);
}

void AddHalfways(Seeded& random, std::vector<std::string>& texts, int count) {
    // Those of floats need more digits than a double holds.
    for (int i = 0; i < count; ++i) {
        // The arguments are stored fraction bits, exponent bias and moderate range, first for
        // doubles, then for floats. Each call adds four texts.
        AddRandomHalfway(random, texts, 52, 1023, 80);
        AddRandomHalfway(random, texts, 23, 127, 30);
    }
    // The largest float and double, and the smallest subnormals.
    AddHalfway(random, texts, 0xFFFFFF, 104);
    // Halfway above a largest finite value is where rounding to nearest turns to infinity, so the
    // texts on either side of it should part there.
    AddHalfway(random, texts, (uint64_t{1} << 53) - 1, 971);
    AddHalfway(random, texts, 1, -149);
    AddHalfway(random, texts, 1, -1074);
}

// ---- Float patterns --------------------------------------------------------------------------

uint32_t PatternOfSmallFloat(int numerator, int exponent) {
    // numerator x 2^exponent for 0 < numerator < 2^24, built from the bits.
    int shift = 0;
    // Shifts until bit 23, the implied leading 1, is set. A numerator of 0 would never reach it,
    // and one of 2^24 or more would lose its top bits in the mask below.
    while ((numerator << shift) < 0x800000)
        ++shift;
    const uint32_t mantissa = static_cast<uint32_t>(numerator << shift) & 0x7FFFFF;
    // 150 is the bias 127 plus the 23 fraction bits. For 1 x 2^-7 the shift is 23 and the field -7
    // - 23 + 150 = 120, which is 2^(120-127). The field must come out between 1 and 254, as
    // subnormals are not handled.
    const int field = exponent - shift + 150;
    return (static_cast<uint32_t>(field) << 23) | mantissa;
}

// ---- Text pieces -----------------------------------------------------------------------------

const char* const kUtf8Pieces[] = {"a",
                                   "Z",
                                   "0",
                                   " ",
                                   "\r",
                                   "\n",
                                   "\r\n",
                                   "\r\n ",
                                   "\t",
                                   ",",
                                   "|",
                                   "\xC3\xA9", // é
                                   "\xE4\xB8\xAD",
                                   "\xE6\x96\x87",     // 中 文
                                   "\xF0\x9F\x98\x80", // four bytes
                                   "\x80",
                                   "\xBF",
                                   "\xC3",
                                   "\xE4\xB8",
                                   "\xE4", // stray and cut short
                                   "\xE4\xB8\r\n \xAD",
                                   "\xE4\xB8\r\n\xAD",
                                   "\xE4\xB8\r\xAD",
                                   "\xE4\xB8\rA",
                                   "\xE4\xB8\r",
                                   "\xC0\x80",
                                   "\xED\xA0\xBD",
                                   "\xED\xB8\x80",
                                   "\xEF\xBF\xBF",
                                   "\xC2\x80",
                                   "\xDF\xBF",
                                   "\xF8\x88\x80\x80\x80",
                                   "\xFC\x84\x80\x80\x80\x80",
                                   "\xFE",
                                   "\xFF",
                                   "\303A"};

// The comma stands twice to be drawn twice as often. "|" is half of the delimiter "||", and "\x80"
// is also the last byte of the four-byte character, so partial matches occur.
const char* const kSplitPieces[] = {"a",  "b",   "ab",           ",",        ",",
                                    "||", "|",   "\xE4\xB8\xAD", "\xC3\xA9", "\xF0\x9F\x98\x80",
                                    " ",  "\x80"};

// Holds single bytes, longer sequences and the empty delimiter. Since ", " and "ab" begin with
// other delimiters of the list, a text can match just their first byte.
const char* const kDelimiters[] = {",",         ",", "||", "|",  "\xE4\xB8\xAD",
                                   "\xC3\xA9,", "",  "a",  "ab", "\xF0\x9F\x98\x80",
                                   "\x80",      ", "};

} // namespace

std::vector<std::string> NumberTexts(Seeded& random, int randomCount) {
    std::vector<std::string> texts(std::begin(kNumberEdges), std::end(kNumberEdges));
    // Lengths without an exponent: 10^800 is far above the range of a double, and the next text,
    // 10^-401, far below it.
    texts.push_back("1" + Repeat('0', 800));
    texts.push_back("0." + Repeat('0', 400) + "1");
    texts.push_back(Repeat('9', 800));
    // Here digits and exponent cancel out. The 400 nines alone would overflow a double, but e-400
    // brings the value just short of -1; the next text is 10^-45 x 10^45 = 1.
    texts.push_back("-" + Repeat('9', 400) + "e-400");
    texts.push_back("0." + Repeat('0', 44) + "1e45");
    texts.push_back("0x" + Repeat('f', 300));
    // The 1 is hexadecimal digit 301 after the point, worth 2^-1204, so p1200 makes the value 2^-4
    // = 0.0625.
    texts.push_back("0x0." + Repeat('0', 300) + "1p1200");
    // Five thousand zeros that do not change the value, then five thousand that put the last digit
    // far beyond the precision of a double.
    texts.push_back(Repeat('0', 5000) + "1.5");
    texts.push_back("1." + Repeat('0', 5000) + "1");
    // Draws from the same generator as the loop below, so another count here also changes every
    // random text after it.
    AddHalfways(random, texts, 120);
    for (int i = 0; i < randomCount; ++i)
        texts.push_back(RandomNumberText(random));
    return texts;
}

std::vector<uint32_t> FloatPatterns(Seeded& random, int randomCount) {
    std::vector<uint32_t> patterns = {
        0x00000000, 0x80000000, 0x3F800000, 0xBF800000, 0x3DCCCCCD, 0x7F7FFFFF, 0xFF7FFFFF,
        0x7F7FFFFE, 0x00000001, 0x80000001, 0x007FFFFF, 0x00800000, 0x7F800000, 0xFF800000,
        0x7FC00000, 0xFFC00000, 0x7F800001, 0x7FFFFFFF, 0xFFFFFFFF, 0x7FA00000, 0xFF800001,
        0x4B800001, 0x501502F9, 0x47F1205A, 0x358637BD, 0x358637BE, 0x358637BC,
    };
    // Ties of the sixth decimal: odd multiples of 2^-7, small and with up to six integer digits.
    for (int k = 1; k < 512; k += 2)
        patterns.push_back(PatternOfSmallFloat(k, -7));
    // The value is n + k/128: n = 3 and k = 1 give 385/128 = 3.0078125, whose seventh and last
    // decimal is a 5. The largest numerator, 100000 x 128 + 255 = 12800255, stays below the 2^24
    // that PatternOfSmallFloat requires.
    for (int k = 1; k < 256; k += 2)
        patterns.push_back(PatternOfSmallFloat(random.Between(1, 100000) * 128 + k, -7));
    // Every power of two.
    for (int field = 1; field < 255; ++field)
        patterns.push_back(static_cast<uint32_t>(field) << 23);
    for (int i = 0; i < randomCount; ++i) {
        // Raw bits may be any pattern, infinities and NaNs included.
        const uint32_t bits = random.Bits32();
        if (random.OneIn(2)) {
            patterns.push_back(bits);
        } else {
            // Moderate sizes, where most digits of "%f" are significant.
            const uint32_t field = static_cast<uint32_t>(random.Between(127 - 30, 127 + 40));
            // Keeps sign and fraction and replaces the eight exponent bits, so sizes run from
            // 2^-30 to just under 2^41.
            patterns.push_back((bits & 0x807FFFFF) | (field << 23));
        }
    }
    return patterns;
}

std::vector<int> Integers(Seeded& random, int randomCount) {
    std::vector<int> values = {0, 1, -1, INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX - 1};
    // The counter has 64 bits because the step after 10^9 gives 10^10, which an int cannot hold.
    // Each power and its two neighbours are added with both signs, as the number of decimal digits
    // changes there.
    for (int64_t p = 10; p <= INT_MAX; p *= 10)
        for (int64_t v : {p - 1, p, p + 1})
            values.insert(values.end(), {static_cast<int>(v), static_cast<int>(-v)});
    // One less than a power of 16, from 0xF to 0xFFFFFFF: the values just before the hexadecimal
    // text grows by a digit.
    for (int shift = 4; shift < 32; shift += 4)
        values.push_back(static_cast<int>(uint32_t{1} << shift) - 1);
    for (int i = 0; i < randomCount; ++i) {
        const uint32_t bits = random.Bits32();
        // A third are shifted right by 0 to 31 bits to get shorter numbers; unshifted bits are
        // negative about half the time.
        values.push_back(static_cast<int>(random.OneIn(3) ? bits >> random.Below(32) : bits));
    }
    return values;
}

std::vector<std::string> MultibyteTexts(Seeded& random, int count) {
    // "\200" is the byte 0x80 in octal; in hexadecimal the following "b" would be read as part of
    // the escape.
    std::vector<std::string> texts = {"", "abc", "\xE4\xB8\xAD\xE6\x96\x87", "a\200b"};
    for (int i = 0; i < count; ++i) {
        std::string text;
        // Neighbouring pieces can join: "\xC3" followed by "\x80" makes one whole character of two
        // cut ones. Raw bytes start at 1, because a zero byte would end the text early where it is
        // passed as a C string.
        for (int n = random.Between(1, 8); n > 0; --n) {
            if (random.OneIn(10))
                text += static_cast<char>(random.Between(1, 255));
            else
                text += random.Pick(kUtf8Pieces);
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::u16string> WideTexts(Seeded& random, int count) {
    // 0x7F and 0x80, and 0x7FF and 0x800, lie on either side of the points where UTF-8 needs
    // another byte. 0xD83D and 0xDE00 are surrogate halves: drawn one after the other they form
    // U+1F600, otherwise they may stand unpaired.
    const char16_t units[] = {0x41,   0x7F,   0x80,   0x7FF,  0x800,  0xE9,
                              0x4E2D, 0xD83D, 0xDE00, 0xFFFF, 0xFEFF, 0x0A};
    std::vector<std::u16string> texts = {u"", u"A\u00E9\u4E2D"};
    for (int i = 0; i < count; ++i) {
        std::u16string text;
        for (int n = random.Between(1, 6); n > 0; --n)
            text += random.OneIn(4) ? static_cast<char16_t>(random.Between(1, 0xFFFF))
                                    : random.Pick(units);
        texts.push_back(text);
    }
    return texts;
}

std::vector<SplitInput> SplitInputs(Seeded& random, int count) {
    std::vector<SplitInput> inputs;
    for (int i = 0; i < count; ++i) {
        SplitInput input;
        // Zero pieces are allowed, so some texts are empty. The delimiter is drawn independently
        // of the text and need not occur in it.
        for (int n = random.Between(0, 8); n > 0; --n)
            input.text += random.Pick(kSplitPieces);
        input.delimiter = random.Pick(kDelimiters);
        inputs.push_back(input);
    }
    return inputs;
}
