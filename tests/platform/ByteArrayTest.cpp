/*
 * Checks dByteArray through its public calls, comparing bytes, position and byte order with
 * literal values. Tests build an array in a known state with Make, act on it, and look at the
 * result with Contents, which puts the position back so that it can still be checked afterwards.
 * Impl reaches the implementation object for what the interface does not show, such as capacity
 * and ownership of the buffer. The last test drops the literals and runs a long random sequence
 * against a plain vector that follows the same rules.
 */
#include "ServicesFixture.h"
#include "_dByteArray.h"

#include "dByteArray.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<int>;

// Contents is built on GetLength, SetPosition and ReadUnsignedByte, so a failure in one of those
// shows up in nearly every test of this fixture.
class ByteArrays : public ServicesTest {
protected:
    // An array holding `bytes`, positioned at `position`.
    dPtr<dByteArray> Make(const Bytes& bytes, int position = 0, bool littleEndian = false) {
        dPtr<dByteArray> array = MakePtr<dByteArray>();
        // The order affects only values of more than one byte, so the single-byte writes below
        // give the same contents either way.
        array->SetEndian(littleEndian ? 1 : 0);
        for (int b : bytes)
            array->WriteByte(b);
        // The writes leave the position at the end, where reads give zero. Moving it back makes
        // the array ready for reading by default.
        array->SetPosition(position);
        return array;
    }

    // Every valid byte; the position is left as it was.
    static Bytes Contents(const dPtr<dByteArray>& array) {
        const int position = array->GetPosition();
        array->SetPosition(0);
        Bytes bytes;
        // The count comes from the length, taken once, and not from the position, so an array
        // whose position gets stuck still ends the loop and fails on its contents.
        for (int i = array->GetLength(); i > 0; --i)
            bytes.push_back(array->ReadUnsignedByte());
        array->SetPosition(position);
        return bytes;
    }

    // The cast is unchecked and relies on the implementation behind a dByteArray being a
    // _dByteArray. The result is a plain reference that keeps nothing alive, so the array must
    // outlive its use.
    static _dByteArray& Impl(const dPtr<dByteArray>& array) {
        return *static_cast<_dByteArray*>(array->GetImpl().Get());
    }
};

// Serves as the success, progress and error callback alike. Counting the calls lets a test tell no
// call, one call and a repeated call apart.
class RecordingLoad : public dInterface::dLoadFunction {
public:
    void OnComplete(dPtr<dObject> loaded) override {
        ++completions;
        lastObject = loaded;
    }
    void OnError(dPtr<dObject> object, int code) override {
        ++errors;
        lastCode = code;
        lastObject = object;
    }
    int completions{0};
    int errors{0};
    // Stays 0 until an error arrives, so it means something only when errors is above 0.
    int lastCode{0};
    dPtr<dObject> lastObject;
};

} // namespace

TEST_F(ByteArrays, ANewArrayIsEmptyAndBigEndian) {
    dPtr<dByteArray> array = MakePtr<dByteArray>();
    EXPECT_EQ(array->GetLength(), 0);
    EXPECT_EQ(array->GetPosition(), 0);
    EXPECT_EQ(array->GetBytesAvailable(), 0);
    EXPECT_EQ(array->GetEndian(), 0);
    // Ownership and having a buffer are separate states: a new array owns its data before any
    // buffer exists, while LoadBytes leaves an array that does not own its data.
    EXPECT_FALSE(Impl(array).HasBuffer());
    EXPECT_TRUE(Impl(array).OwnsData());
}

TEST_F(ByteArrays, NumbersAreWrittenInTheArraysByteOrder) {
    // The writers are lambdas without captures, which convert to plain function pointers and so
    // fit in a table. A byte keeps only its low 8 bits, 0x1FF giving 0xFF, and -2 as a short is
    // 0xFFFE. The double 1.5 has the bits 3FF80000 00000000, so its two non-zero bytes come first
    // in big-endian order and last in little-endian order.
    struct Case {
        const char* what;
        bool littleEndian;
        void (*write)(dByteArray&);
        Bytes bytes;
    } cases[] = {
        {"byte", false, [](dByteArray& a) { a.WriteByte(0x1FF); }, {0xFF}},
        {"short", false, [](dByteArray& a) { a.WriteShort(0x1234); }, {0x12, 0x34}},
        {"short", true, [](dByteArray& a) { a.WriteShort(0x1234); }, {0x34, 0x12}},
        {"short", false, [](dByteArray& a) { a.WriteShort(-2); }, {0xFF, 0xFE}},
        {"int", false, [](dByteArray& a) { a.WriteInt(0x12345678); }, {0x12, 0x34, 0x56, 0x78}},
        {"int", true, [](dByteArray& a) { a.WriteInt(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
        {"uint", false, [](dByteArray& a) { a.WriteUnsignedInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"double",
         false,
         [](dByteArray& a) { a.WriteDouble(1.5); },
         {0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"double", true, [](dByteArray& a) { a.WriteDouble(1.5); }, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F}},
    };
    for (const Case& c : cases) {
        dPtr<dByteArray> array = Make({}, 0, c.littleEndian);
        c.write(*array);
        EXPECT_EQ(Contents(array), c.bytes) << c.what << (c.littleEndian ? " little" : " big");
        // Contents restored the position, so this still sees where the write ended: just past its
        // last byte.
        EXPECT_EQ(array->GetPosition(), static_cast<int>(c.bytes.size())) << c.what;
    }
}

TEST_F(ByteArrays, NumbersAreReadInTheArraysByteOrder) {
    dPtr<dByteArray> big = Make({0x80, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F, 0x80, 0, 0});
    EXPECT_EQ(big->ReadByte(), -128);
    EXPECT_EQ(big->ReadUnsignedShort(), 0xFFFE);
    // Goes back over FF FE, so the same two bytes are read once as unsigned 0xFFFE and once as
    // signed -2. The four FF bytes after them are the int -1, and 3F 80 00 00 is the float 1.0,
    // which uses up all 11 bytes.
    big->SetPosition(1);
    EXPECT_EQ(big->ReadShort(), -2);
    EXPECT_EQ(big->ReadInt(), -1);
    EXPECT_EQ(big->ReadFloat(), 1.0f);
    EXPECT_EQ(big->GetBytesAvailable(), 0);

    // The leading single byte puts the short and the int at odd offsets, so reads must not depend
    // on alignment.
    dPtr<dByteArray> little = Make({0x80, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12}, 0, true);
    EXPECT_EQ(little->ReadUnsignedByte(), 0x80);
    EXPECT_EQ(little->ReadShort(), -2);
    EXPECT_EQ(little->ReadInt(), 0x12345678);
}

TEST_F(ByteArrays, ShortWrittenThenReadBack) {
    dPtr<dByteArray> array = MakePtr<dByteArray>();
    array->WriteShort(0x1234);
    EXPECT_EQ(Contents(array), (Bytes{0x12, 0x34}));
    // Contents left the position at 2, where the write ended, so the read needs this rewind.
    array->SetPosition(0);
    EXPECT_EQ(array->ReadShort(), 0x1234);
    EXPECT_EQ(array->ReadByte(), 0); // at the end
    EXPECT_EQ(array->GetPosition(), 2);
}

TEST_F(ByteArrays, DoublesRoundTripWithTheLowHalfsTopBitSet) {
    // 1 + 2^-21: bits 3FF00000 80000000, a low half that would sign-extend if read as an int.
    uint64_t bits = 0x3FF0000080000000ull;
    double value;
    // Copying the bytes gives the double exactly this bit pattern without breaking the aliasing
    // rules.
    std::memcpy(&value, &bits, sizeof value);
    for (bool littleEndian : {false, true}) {
        dPtr<dByteArray> array = Make({}, 0, littleEndian);
        array->WriteDouble(value);
        array->SetPosition(0);
        // Exact comparison is right here, because a round trip must keep every bit.
        EXPECT_EQ(array->ReadDouble(), value) << littleEndian;
    }
    // The round trip would also pass if writing and reading swapped the halves in the same way.
    // Literal bytes pin the layout for the reader alone.
    dPtr<dByteArray> written = Make({0x3F, 0xF0, 0, 0, 0x80, 0, 0, 0});
    EXPECT_EQ(written->ReadDouble(), value);
}

TEST_F(ByteArrays, ReadsPastTheEndGiveZeroAndStayThere) {
    dPtr<dByteArray> big = Make({0x12});
    // The missing byte counts as zero in its own place: in big-endian order 0x12 is the high byte
    // and gives 0x1200, in little-endian order it is the low byte and gives 0x12. The position
    // moves only over bytes that exist.
    EXPECT_EQ(big->ReadShort(), 0x1200);
    EXPECT_EQ(big->GetPosition(), 1);
    EXPECT_EQ(big->ReadInt(), 0);
    EXPECT_EQ(big->ReadDouble(), 0.0);
    EXPECT_EQ(big->GetPosition(), 1);

    dPtr<dByteArray> little = Make({0x12}, 0, true);
    EXPECT_EQ(little->ReadShort(), 0x12);
}

TEST_F(ByteArrays, PositionStaysWithinTheValidBytes) {
    dPtr<dByteArray> array = Make({1, 2, 3, 4});
    array->SetPosition(-5);
    EXPECT_EQ(array->GetPosition(), 0);
    array->SetPosition(100);
    EXPECT_EQ(array->GetPosition(), 4);
    // A write inside the bytes overwrites them without growing the length.
    array->SetPosition(1);
    array->WriteShort(0x0909);
    EXPECT_EQ(Contents(array), (Bytes{1, 9, 9, 4}));
    // Only the last byte is left here, so the 7 replaces the 4 and the 8 is appended, taking the
    // length from 4 to 5.
    array->SetPosition(3);
    array->WriteShort(0x0708);
    EXPECT_EQ(Contents(array), (Bytes{1, 9, 9, 7, 8}));
    EXPECT_EQ(array->GetBytesAvailable(), 0);
}

TEST_F(ByteArrays, GrowingKeepsTheBytesAndRoomAhead) {
    dPtr<dByteArray> array = MakePtr<dByteArray>();
    Bytes expected;
    // Going past 256 makes the written values wrap, hence the mask on the expected ones, and makes
    // the array grow more than once from empty if it grows in small steps.
    for (int i = 0; i < 300; ++i) {
        array->WriteByte(i);
        expected.push_back(i & 0xFF);
        // Strictly greater: after a write there is always at least one spare byte. This does not
        // hold after LoadBytes, where length and capacity are both 0.
        ASSERT_GT(Impl(array).GetCapacity(), array->GetLength());
    }
    EXPECT_EQ(Contents(array), expected);
}

TEST_F(ByteArrays, ReadStringTakesACountOrALengthPrefix) {
    // A count of 1 or more is the number of bytes to take. Below 1, a two-byte length is read
    // first: 0, 3 means three bytes, ending at position 2 + 3 = 5. Either way the length is cut to
    // the bytes that remain, so a prefix of 9 with two bytes left gives "ab" and position 4. A
    // zero byte shortens the text but not the move, which is why 'a', 0, 'b' ends at 3.
    struct Case {
        Bytes bytes;
        int count;
        int flag;
        const char* text;
        int position;
    } cases[] = {
        {{'a', 'b', 'c'}, 2, 0, "ab", 2},
        {{'a', 'b', 'c'}, 9, 0, "abc", 3}, // only the bytes there are
        {{'a', 'b', 'c'}, 2, 1, "", 0},    // flag set: nothing read
        {{0, 3, 'a', 'b', 'c', 'd'}, 0, 0, "abc", 5},
        {{0, 3, 'a', 'b', 'c', 'd'}, -1, 0, "abc", 5},
        {{0, 3, 'a', 'b', 'c'}, 0, 1, "", 2}, // the prefix is read even so
        {{0, 9, 'a', 'b'}, 0, 0, "ab", 4},
        {{'a', 0, 'b'}, 3, 0, "a", 3}, // a zero byte ends the text
        {{0xE4, 0xB8, 0xAD}, 3, 0, "\xE4\xB8\xAD", 3},
        {{}, 0, 0, "", 0},
    };
    for (const Case& c : cases) {
        dPtr<dByteArray> array = Make(c.bytes);
        const String text = array->ReadString(c.count, c.flag);
        // A read that finds nothing must give an empty string, not a null one, so callers can tell
        // the two apart.
        EXPECT_FALSE(text.IsNull());
        EXPECT_EQ(Text(text), c.text) << c.count << " " << c.flag;
        EXPECT_EQ(array->GetPosition(), c.position) << c.text;
    }
    dPtr<dByteArray> prefixed = Make({0, 2, 'h', 'i'});
    // With no arguments the call takes the length prefix, as with a count below 1 and the flag
    // clear.
    EXPECT_EQ(Text(prefixed->ReadString()), "hi");
}

TEST_F(ByteArrays, ReadAllAsStringStartsOver) {
    // Starting at position 2 shows that the text is taken from the first byte and not from the
    // current position.
    dPtr<dByteArray> array = Make({'a', 'b', 'c'}, 2);
    EXPECT_EQ(Text(array->ReadAllAsString()), "abc");
    EXPECT_EQ(array->GetPosition(), 3);
    EXPECT_EQ(Text(MakePtr<dByteArray>()->ReadAllAsString()), "");
}

TEST_F(ByteArrays, ReadBytesCopiesFromThePositionAndLeavesItThere) {
    // A positive count fixes the length of the copy even when the source runs out: from position 2
    // a count of 5 gives 3, 4 and three zeros.
    struct Case {
        int position;
        int count;
        Bytes copy;
    } cases[] = {
        {1, 2, {2, 3}},          {1, 0, {2, 3, 4}}, // below 1: everything remaining
        {1, -7, {2, 3, 4}},      {4, 0, {}},
        {2, 5, {3, 4, 0, 0, 0}}, // only the bytes there are are copied
        {4, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        // The source is little-endian so that a copy which took over its order would fail the
        // check on GetEndian below.
        dPtr<dByteArray> array = Make({1, 2, 3, 4}, c.position, true);
        dPtr<dByteArray> copy = array->ReadBytes(c.count);
        EXPECT_EQ(Contents(copy), c.copy) << c.position << " " << c.count;
        EXPECT_EQ(copy->GetPosition(), 0);
        EXPECT_EQ(copy->GetEndian(), 0); // a new array's order, not the source's
        EXPECT_EQ(array->GetPosition(), c.position);
    }
}

TEST_F(ByteArrays, WriteBytesCopiesTheSourceFromItsPosition) {
    // As with ReadBytes, a count below 1 means everything from the source's position to its end,
    // and a larger one is kept in full. From position 2 a count of 3 adds 3, 0, 0.
    struct Case {
        int sourcePosition;
        int count;
        Bytes result;
    } cases[] = {
        {0, 0, {9, 1, 2, 3}}, {1, 0, {9, 2, 3}},
        {1, 1, {9, 2}},       {2, 3, {9, 3, 0, 0}}, // zeros for the bytes past the source's end
        {3, 0, {9}},
    };
    for (const Case& c : cases) {
        dPtr<dByteArray> source = Make({1, 2, 3}, c.sourcePosition);
        // The position is at the end, so the copy is appended after the 9 and the target finishes
        // at its new length.
        dPtr<dByteArray> target = Make({9}, 1);
        target->WriteBytes(source, c.count);
        EXPECT_EQ(Contents(target), c.result) << c.sourcePosition << " " << c.count;
        EXPECT_EQ(target->GetPosition(), target->GetLength());
        EXPECT_EQ(source->GetPosition(), c.sourcePosition);
    }

    // Into the middle: overwrites, then extends.
    dPtr<dByteArray> target = Make({5, 6, 7}, 2);
    // The 1 replaces the 7 at position 2, then 2 and 3 are appended, so the length becomes 5.
    target->WriteBytes(Make({1, 2, 3}));
    EXPECT_EQ(Contents(target), (Bytes{5, 6, 1, 2, 3}));

    // No source: nothing to copy.
    target->WriteBytes(nullptr, 4);
    EXPECT_EQ(target->GetLength(), 5);
}

TEST_F(ByteArrays, WriteBytesFromItselfEndsAtItsOwnPosition) {
    // The source's position is restored after the write, and here the source is the target.
    dPtr<dByteArray> array = Make({1, 2, 3}, 1);
    // Four bytes from position 1 are 2, 3 and two zeros past the end. Written back at position 1
    // they leave 1, 2, 3 as they were and add the zeros. The write alone would end at 5.
    array->WriteBytes(array, 4);
    EXPECT_EQ(Contents(array), (Bytes{1, 2, 3, 0, 0}));
    EXPECT_EQ(array->GetPosition(), 1);
}

TEST_F(ByteArrays, CloneCopiesFromThePositionWithTheSameOrder) {
    // Little-endian on purpose: a clone takes over the order, whereas the array made by ReadBytes
    // starts big-endian.
    dPtr<dByteArray> array = Make({1, 2, 3, 4}, 2, true);
    dPtr<dByteArray> clone = array->Clone();
    EXPECT_EQ(Contents(clone), (Bytes{3, 4}));
    EXPECT_EQ(clone->GetPosition(), 0);
    EXPECT_EQ(clone->GetEndian(), 1);
    EXPECT_EQ(array->GetPosition(), 2);
}

TEST_F(ByteArrays, WriteStringWritesNothing) {
    dPtr<dByteArray> array = Make({1});
    array->WriteString(String("abc"));
    array->WriteString(String("abc"), 1, 1);
    // The position is 0, so even one written byte would have replaced the 1.
    EXPECT_EQ(Contents(array), (Bytes{1}));
}

TEST_F(ByteArrays, LoadBytesLoadsNothingAndSaysSoBeforeReturning) {
    // The outcome depends on two things, whether the array had a buffer and whether there is an
    // error callback. With an error callback the failure goes there and success is not reported;
    // without one, only the new array reports completion.
    struct Case {
        const char* what;
        Bytes bytes;
        bool withError;
        int completions;
        int errors;
    } cases[] = {
        {"new array, error callback", {}, true, 0, 1},
        {"new array, no error callback", {}, false, 1, 0},
        {"array with a buffer, error callback", {1, 2}, true, 0, 1},
        // Nothing was loaded: no success to report, and no one to tell of the failure.
        {"array with a buffer, no error callback", {1, 2}, false, 0, 0},
    };
    for (const Case& c : cases) {
        dPtr<dByteArray> array = Make(c.bytes, 1);
        dPtr<RecordingLoad> onLoad = MakePtr<RecordingLoad>();
        dPtr<RecordingLoad> progress = MakePtr<RecordingLoad>();
        // Created in each case, even when it is not passed on, so that its count can be checked as
        // 0.
        dPtr<RecordingLoad> onError = MakePtr<RecordingLoad>();
        array->LoadBytes(String("data.bin"), onLoad, progress, c.withError ? onError : nullptr);
        EXPECT_EQ(onLoad->completions, c.completions) << c.what;
        EXPECT_EQ(onError->errors, c.errors) << c.what;
        if (c.errors)
            EXPECT_EQ(onError->lastCode, 404) << c.what;
        EXPECT_FALSE(onLoad->lastObject || onError->lastObject) << c.what;
        EXPECT_EQ(progress->completions + progress->errors, 0) << c.what;
        // Whatever it held is forgotten.
        EXPECT_EQ(array->GetLength(), 0) << c.what;
        EXPECT_EQ(array->GetPosition(), 0) << c.what;
        EXPECT_FALSE(Impl(array).OwnsData()) << c.what;
        EXPECT_EQ(Impl(array).GetCapacity(), 0) << c.what;
        // An array that had a buffer still reports one, although its capacity is now 0 and it does
        // not own its data. Code that decides whether it may write must not go by HasBuffer alone.
        EXPECT_EQ(Impl(array).HasBuffer(), !c.bytes.empty()) << c.what;
        // And it works on as a new one.
        array->WriteShort(0x0102);
        // The first write after the load has to obtain room again, and the array owns its data
        // once more.
        EXPECT_EQ(Contents(array), (Bytes{1, 2})) << c.what;
        EXPECT_TRUE(Impl(array).OwnsData()) << c.what;
    }
}

// Random operations against a plain model: the array always agrees with it, and under the
// sanitizers no operation reads or writes outside the buffer.
TEST_F(ByteArrays, RandomOperationsMatchAPlainModel) {
    // The fixed seed makes a failing step come back on the next run with the same standard
    // library. The distributions may give other values with another library.
    std::mt19937 random(20240611);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    dPtr<dByteArray> array = MakePtr<dByteArray>();
    Bytes model;
    int position = 0;
    // Models a big-endian read, the order of a new array. Bytes past the end count as zero and do
    // not move the position.
    auto read = [&](int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const int byte = position < static_cast<int>(model.size()) ? model[position++] : 0;
            value = value << 8 | static_cast<uint32_t>(byte);
        }
        return value;
    };
    // Overwrites while inside the bytes and appends from then on, so the position never passes the
    // model's size.
    auto write = [&](const Bytes& bytes) {
        for (int b : bytes) {
            if (position < static_cast<int>(model.size()))
                model[position] = b;
            else
                model.push_back(b);
            ++position;
        }
    };
    for (int step = 0; step < 4000; ++step) {
        switch (pick(0, 7)) {
        case 0: {
            const int value = pick(0, 0xFFFF);
            array->WriteShort(value);
            write({value >> 8, value & 0xFF});
            break;
        }
        case 1: {
            Bytes bytes(static_cast<size_t>(pick(0, 40)));
            for (int& b : bytes)
                b = pick(0, 255);
            const int count = pick(-2, 50);
            dPtr<dByteArray> source = MakePtr<dByteArray>();
            for (int b : bytes)
                source->WriteByte(b);
            // The range reaches past both ends on purpose. The position is then read back, so the
            // model starts from the clamped value.
            source->SetPosition(pick(-3, 45));
            const int from = source->GetPosition();
            // The same rule as in the table tests: below 1 means the remaining bytes, otherwise
            // the full count, filled up with zeros.
            const int n = count < 1 ? static_cast<int>(bytes.size()) - from : count;
            Bytes copied;
            for (int i = 0; i < n; ++i)
                copied.push_back(from + i < static_cast<int>(bytes.size()) ? bytes[from + i] : 0);
            array->WriteBytes(source, count);
            write(copied);
            break;
        }
        case 2: {
            const int target = pick(-10, static_cast<int>(model.size()) + 10);
            array->SetPosition(target);
            position = std::max(0, std::min(target, static_cast<int>(model.size())));
            break;
        }
        case 3:
            // Compared as unsigned, since the model gathers its four bytes in a uint32_t and the
            // array returns a signed int.
            ASSERT_EQ(static_cast<uint32_t>(array->ReadInt()), read(4));
            break;
        case 4:
            ASSERT_EQ(array->ReadUnsignedShort(), static_cast<int>(read(2)));
            break;
        case 5: {
            const int count = pick(-2, 60);
            // The model's position is left alone, because ReadBytes does not move the array's.
            dPtr<dByteArray> copy = array->ReadBytes(count);
            const int n = count < 1 ? static_cast<int>(model.size()) - position : count;
            Bytes expected;
            for (int i = 0; i < n; ++i)
                expected.push_back(position + i < static_cast<int>(model.size())
                                       ? model[static_cast<size_t>(position + i)]
                                       : 0);
            ASSERT_EQ(Contents(copy), expected);
            break;
        }
        case 6: {
            // Starts at 1, as a smaller count would take its length from a prefix in the random
            // bytes, which this model does not follow.
            const int count = pick(1, 60);
            std::string expected;
            const int end = std::min(position + count, static_cast<int>(model.size()));
            for (int i = position; i < end && model[static_cast<size_t>(i)] != 0; ++i)
                expected += static_cast<char>(model[static_cast<size_t>(i)]);
            ASSERT_EQ(Text(array->ReadString(count, 0)), expected);
            // The position moves over the whole count, even where a zero byte ended the text
            // early.
            position = end;
            break;
        }
        case 7:
            // One in 21 of these turns, about 24 in the whole run, so the array has time to grow
            // between resets.
            if (pick(0, 20) == 0) {
                array->LoadBytes(String("x"), nullptr, nullptr, nullptr);
                model.clear();
                position = 0;
            }
            break;
        }
        // Checked after each step, so a difference is reported at the operation that caused it and
        // not at the end.
        ASSERT_EQ(array->GetLength(), static_cast<int>(model.size())) << "step " << step;
        ASSERT_EQ(array->GetPosition(), position) << "step " << step;
        ASSERT_LE(array->GetLength(), Impl(array).GetCapacity()) << "step " << step;
    }
    EXPECT_EQ(Contents(array), model);
}
