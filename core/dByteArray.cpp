/*
 * Forwards calls on a byte array handle to the platform through g_interface, passing m_impl first
 * to say which buffer is meant. The handle keeps no bytes, position or byte order itself, so
 * handles that hold the same m_impl see each other's writes and position changes. ReadBytes and
 * Clone make new handles: the first swaps in a platform object it was given, the second writes
 * into a fresh one.
 */
#include "dByteArray.h"

#include <cassert>

dByteArray::dByteArray() {
    assert(g_interface && "the platform must be installed before any byte array is made");
    // The default CreateByteArray answers null, so m_impl can be null from here on; the methods
    // pass it to the platform unchecked.
    m_impl = g_interface->CreateByteArray();
}

dByteArray::~dByteArray() = default;

// ---- Reading ----------------------------------------------------------------------------------

int dByteArray::ReadByte() {
    return g_interface->ReadByte(m_impl);
}
int dByteArray::ReadUnsignedByte() {
    return g_interface->ReadUnsignedByte(m_impl);
}
int dByteArray::ReadShort() {
    return g_interface->ReadShort(m_impl);
}
int dByteArray::ReadUnsignedShort() {
    return g_interface->ReadUnsignedShort(m_impl);
}
int dByteArray::ReadInt() {
    return g_interface->ReadInt(m_impl);
}
float dByteArray::ReadFloat() {
    return g_interface->ReadFloat(m_impl);
}
double dByteArray::ReadDouble() {
    return g_interface->ReadDouble(m_impl);
}

// Goes through the virtual two-argument overload, so a subclass that overrides that one changes
// both forms.
String dByteArray::ReadString() {
    return ReadString(0, 0);
}

String dByteArray::ReadString(int count, int flag) {
    return g_interface->ReadString(m_impl, count, flag);
}

String dByteArray::ReadAllAsString() {
    return g_interface->ReadAllAsString(m_impl);
}

dPtr<dByteArray> dByteArray::ReadBytes() {
    return ReadBytes(0);
}

dPtr<dByteArray> dByteArray::ReadBytes(int count) {
    dPtr<dByteArray> bytes = MakePtr<dByteArray>();
    // The constructor has already obtained a platform byte array; SetImpl drops the handle's
    // reference to it in favour of the one just read. A null answer from the platform still yields
    // a handle, with a null GetImpl().
    bytes->SetImpl(g_interface->ReadBytes(m_impl, count));
    return bytes;
}

// ---- Writing ----------------------------------------------------------------------------------

void dByteArray::WriteByte(int value) {
    g_interface->WriteByte(m_impl, value);
}
void dByteArray::WriteShort(int value) {
    g_interface->WriteShort(m_impl, value);
}
void dByteArray::WriteInt(int value) {
    g_interface->WriteInt(m_impl, value);
}
void dByteArray::WriteUnsignedInt(int value) {
    g_interface->WriteUnsignedInt(m_impl, value);
}
void dByteArray::WriteDouble(double value) {
    g_interface->WriteDouble(m_impl, value);
}

void dByteArray::WriteString(String text) {
    WriteString(std::move(text), 0, 0);
}

void dByteArray::WriteString(String text, int a, int b) {
    g_interface->WriteString(m_impl, std::move(text), a, b);
}

void dByteArray::WriteBytes(dPtr<dByteArray> source) {
    WriteBytes(std::move(source), 0);
}

void dByteArray::WriteBytes(dPtr<dByteArray> source, int count) {
    // A null source reaches the platform as a null object instead of being dereferenced here.
    g_interface->WriteBytes(m_impl, source ? source->GetImpl() : nullptr, count);
}

// ---- Position, length, byte order ---------------------------------------------------------

int dByteArray::GetLength() {
    return g_interface->GetLength(m_impl);
}
int dByteArray::GetBytesAvailable() {
    return g_interface->GetBytesAvailable(m_impl);
}
int dByteArray::GetPosition() {
    return g_interface->GetPosition(m_impl);
}
void dByteArray::SetPosition(int position) {
    g_interface->SetPosition(m_impl, position);
}
int dByteArray::GetEndian() {
    return g_interface->GetEndian(m_impl);
}
void dByteArray::SetEndian(int endian) {
    g_interface->SetEndian(m_impl, endian);
}

// ---- Loading and copying ----------------------------------------------------------------------

void dByteArray::LoadBytes(String name, dPtr<dInterface::dLoadFunction> onComplete,
                           dPtr<dInterface::dLoadFunction> onProgress,
                           dPtr<dInterface::dLoadFunction> onError) {
    g_interface->LoadBytes(m_impl, std::move(name), std::move(onComplete), std::move(onProgress),
                           std::move(onError));
}

// The one-argument WriteBytes passes count 0, which takes everything from the current position:
// with length 10 and position 4, the copy gets 6 bytes. Byte order is a setting apart from the
// bytes, so it is carried over separately. The position is reset last, after the write, so that
// reading starts at the copy's first byte.
dPtr<dByteArray> dByteArray::Clone() {
    // This array is handed on as a reference; unheld, that reference's release would delete it.
    assert(RefCount() > 0 && "hold the byte array in a dPtr before cloning it");
    dPtr<dByteArray> copy = MakePtr<dByteArray>();
    copy->SetEndian(GetEndian());
    copy->WriteBytes(dPtr<dByteArray>(this));
    copy->SetPosition(0);
    return copy;
}

void dByteArray::Reserved14() {
    g_interface->Reserved14(m_impl);
}
void dByteArray::Reserved15() {
    g_interface->Reserved15(m_impl);
}
