/*
 * Checks that the byte array handle passes its calls to the platform with the right defaults, and
 * how it builds new arrays from old ones. The fake holds no bytes, so the tests compare logged
 * calls, object names and reference counts, never contents.
 */
#include "FakePlatform.h"

#include "dByteArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ByteArrayTest : public ::testing::Test {
protected:
    FakePlatform platform;
    PlatformScope scope{platform};
};

} // namespace

TEST_F(ByteArrayTest, ShortFormsForwardTheirDefaults) {
    dPtr<dByteArray> bytes = MakePtr<dByteArray>();  // a1
    dPtr<dByteArray> source = MakePtr<dByteArray>(); // a2
    dPtr<dInterface::dLoadFunction> load = MakePtr<dInterface::dLoadFunction>();
    // A null source is still forwarded here, as "WriteBytes(a1, null, 3)", so a missing array
    // reaches the platform instead of being dropped by the handle.
    ExpectForwarded(
        platform,
        {
            {[&] { EXPECT_EQ(bytes->ReadByte(), -7); }, "ReadByte(a1)"},
            {[&] { EXPECT_STREQ(bytes->ReadString().CStr(), "text"); }, "ReadString(a1, 0, 0)"},
            {[&] { bytes->ReadString(4, 1); }, "ReadString(a1, 4, 1)"},
            {[&] { bytes->WriteString(String("w")); }, "WriteString(a1, 'w', 0, 0)"},
            {[&] { bytes->WriteString(String("w"), 1, 2); }, "WriteString(a1, 'w', 1, 2)"},
            {[&] { bytes->WriteBytes(source); }, "WriteBytes(a1, a2, 0)"},
            {[&] { bytes->WriteBytes(source, 3); }, "WriteBytes(a1, a2, 3)"},
            {[&] { bytes->WriteBytes(nullptr, 3); }, "WriteBytes(a1, null, 3)"},
            {[&] { bytes->SetPosition(9); }, "SetPosition(a1, 9)"},
            {[&] { bytes->LoadBytes(String("data"), load, nullptr, load); },
             "LoadBytes(a1, 'data', obj, null, obj)"},
            {[&] { bytes->Reserved14(); }, "Reserved14(a1)"},
        },
        {source.Get(), load.Get()});
}

TEST_F(ByteArrayTest, ReadBytesWrapsThePlatformsNewArray) {
    dPtr<dByteArray> bytes = MakePtr<dByteArray>(); // a1
    dPtr<dByteArray> all = bytes->ReadBytes();      // made as a2, then given a3
    EXPECT_EQ(platform.LastCall(), "ReadBytes(a1, 0)");
    // One serial number runs through all the fake's objects, so a3 proves that the wrapper took
    // the array returned by the platform in place of its first one, a2.
    EXPECT_EQ(FakePlatform::Name(all->GetImpl()), "a3");
    EXPECT_EQ(all->RefCount(), 1);
    bytes->ReadBytes(5);
    EXPECT_EQ(platform.LastCall(), "ReadBytes(a1, 5)");
}

TEST_F(ByteArrayTest, CloneCopiesOrderAndBytesAndRewinds) {
    dPtr<dByteArray> bytes = MakePtr<dByteArray>(); // a1
    bytes->SetEndian(1);
    // Drops the SetEndian entry for a1, leaving just what Clone does.
    platform.log.clear();
    dPtr<dByteArray> clone = bytes->Clone(); // a2
    // The rewind has to come last, after the write. Reading the source's byte order leaves no
    // entry, because the fake does not log GetEndian.
    EXPECT_EQ(platform.log, (std::vector<std::string>{"SetEndian(a2, 1)", "WriteBytes(a2, a1, 0)",
                                                      "SetPosition(a2, 0)"}));
    EXPECT_EQ(clone->GetEndian(), 1);
    EXPECT_EQ(bytes->RefCount(), 1);
    EXPECT_EQ(clone->RefCount(), 1);
}
