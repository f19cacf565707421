#include "_dInterface.h"

#include "_dByteArray.h"

#include <cstdint>
#include <cstring>

// Nothing in this program makes a byte array; dByteArray is the handle.

namespace {

_dByteArray& Bytes(const dPtr<dObject>& bytes) {
    return *static_cast<_dByteArray*>(bytes.Get());
}

template <class To, class From> To BitsAs(From bits) {
    static_assert(sizeof(To) == sizeof(From), "same width");
    To value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

dPtr<dObject> _dInterface::CreateByteArray() {
    return MakePtr<_dByteArray>();
}

// ---- Reading ---------------------------------------------------------------------------------

int _dInterface::ReadByte(dPtr<dObject> bytes) {
    return static_cast<int8_t>(Bytes(bytes).ReadUInt8());
}

int _dInterface::ReadUnsignedByte(dPtr<dObject> bytes) {
    return Bytes(bytes).ReadUInt8();
}

int _dInterface::ReadShort(dPtr<dObject> bytes) {
    return static_cast<int16_t>(Bytes(bytes).ReadUInt16());
}

int _dInterface::ReadUnsignedShort(dPtr<dObject> bytes) {
    return Bytes(bytes).ReadUInt16();
}

int _dInterface::ReadInt(dPtr<dObject> bytes) {
    return BitsAs<int32_t>(Bytes(bytes).ReadUInt32());
}

float _dInterface::ReadFloat(dPtr<dObject> bytes) {
    return BitsAs<float>(Bytes(bytes).ReadUInt32());
}

double _dInterface::ReadDouble(dPtr<dObject> bytes) {
    return BitsAs<double>(Bytes(bytes).ReadUInt64());
}

String _dInterface::ReadString(dPtr<dObject> bytes, int count, int flag) {
    _dByteArray& array = Bytes(bytes);
    // A count below 1 is read from the array: a 16-bit length prefix.
    if (count < 1)
        count = array.ReadUInt16();
    if (flag != 0)
        return String("");
    return String(array.ReadText(count));
}

String _dInterface::ReadAllAsString(dPtr<dObject> bytes) {
    Bytes(bytes).SetPosition(0);
    return ReadString(bytes, Bytes(bytes).GetLength(), 0);
}

dPtr<dObject> _dInterface::ReadBytes(dPtr<dObject> bytes, int count) {
    dPtr<_dByteArray> copy = MakePtr<_dByteArray>();
    copy->WriteFrom(Bytes(bytes), count);
    copy->SetPosition(0);
    return copy;
}

// ---- Writing ---------------------------------------------------------------------------------

void _dInterface::WriteByte(dPtr<dObject> bytes, int value) {
    Bytes(bytes).WriteUInt8(static_cast<uint8_t>(value));
}

void _dInterface::WriteShort(dPtr<dObject> bytes, int value) {
    Bytes(bytes).WriteUInt16(static_cast<uint16_t>(value));
}

void _dInterface::WriteInt(dPtr<dObject> bytes, int value) {
    Bytes(bytes).WriteUInt32(static_cast<uint32_t>(value));
}

void _dInterface::WriteUnsignedInt(dPtr<dObject> bytes, int value) {
    Bytes(bytes).WriteUInt32(static_cast<uint32_t>(value));
}

void _dInterface::WriteDouble(dPtr<dObject> bytes, double value) {
    Bytes(bytes).WriteUInt64(BitsAs<uint64_t>(value));
}

// Texts are not written on this platform.
void _dInterface::WriteString(dPtr<dObject>, String, int, int) {}

void _dInterface::WriteBytes(dPtr<dObject> bytes, dPtr<dObject> source, int count) {
    // The handle passes a null source on when it is given none: there is nothing to copy.
    if (source)
        Bytes(bytes).WriteFrom(Bytes(source), count);
}

// ---- Position, length, byte order ------------------------------------------------------------

int _dInterface::GetPosition(dPtr<dObject> bytes) {
    return Bytes(bytes).GetPosition();
}

int _dInterface::GetLength(dPtr<dObject> bytes) {
    return Bytes(bytes).GetLength();
}

int _dInterface::GetBytesAvailable(dPtr<dObject> bytes) {
    return Bytes(bytes).GetBytesAvailable();
}

int _dInterface::GetEndian(dPtr<dObject> bytes) {
    return Bytes(bytes).IsLittleEndian() ? 1 : 0;
}

void _dInterface::SetPosition(dPtr<dObject> bytes, int position) {
    Bytes(bytes).SetPosition(position);
}

void _dInterface::SetEndian(dPtr<dObject> bytes, int endian) {
    Bytes(bytes).SetLittleEndian(endian != 0);
}

// ---- Loading ---------------------------------------------------------------------------------

// Nothing is ever loaded (the name is not used). The load reports its failure whenever someone
// listens for it; an array that has a buffer never reports success, while a new one without an
// error callback completes. Either way before returning.
void _dInterface::LoadBytes(dPtr<dObject> bytes, String, dPtr<dLoadFunction> onComplete,
                            dPtr<dLoadFunction>, dPtr<dLoadFunction> onError) {
    _dByteArray& array = Bytes(bytes);
    const bool hadBuffer = array.HasBuffer();
    array.ForgetContents();
    if (onError)
        onError->OnError(nullptr, 404);
    else if (onComplete && !hadBuffer)
        onComplete->OnComplete(nullptr);
}
