#include "_dInterface.h"

dPtr<dObject> _dInterface::CreateByteArray() {
    return dInterface::CreateByteArray();
}

int _dInterface::ReadByte(dPtr<dObject> bytes) {
    return dInterface::ReadByte(bytes);
}

int _dInterface::ReadUnsignedByte(dPtr<dObject> bytes) {
    return dInterface::ReadUnsignedByte(bytes);
}

int _dInterface::ReadShort(dPtr<dObject> bytes) {
    return dInterface::ReadShort(bytes);
}

int _dInterface::ReadUnsignedShort(dPtr<dObject> bytes) {
    return dInterface::ReadUnsignedShort(bytes);
}

int _dInterface::ReadInt(dPtr<dObject> bytes) {
    return dInterface::ReadInt(bytes);
}

float _dInterface::ReadFloat(dPtr<dObject> bytes) {
    return dInterface::ReadFloat(bytes);
}

double _dInterface::ReadDouble(dPtr<dObject> bytes) {
    return dInterface::ReadDouble(bytes);
}

String _dInterface::ReadString(dPtr<dObject> bytes, int count, int flag) {
    return dInterface::ReadString(bytes, count, flag);
}

String _dInterface::ReadAllAsString(dPtr<dObject> bytes) {
    return dInterface::ReadAllAsString(bytes);
}

dPtr<dObject> _dInterface::ReadBytes(dPtr<dObject> bytes, int count) {
    return dInterface::ReadBytes(bytes, count);
}

void _dInterface::WriteByte(dPtr<dObject> bytes, int value) {
    dInterface::WriteByte(bytes, value);
}

void _dInterface::WriteShort(dPtr<dObject> bytes, int value) {
    dInterface::WriteShort(bytes, value);
}

void _dInterface::WriteInt(dPtr<dObject> bytes, int value) {
    dInterface::WriteInt(bytes, value);
}

void _dInterface::WriteUnsignedInt(dPtr<dObject> bytes, int value) {
    dInterface::WriteUnsignedInt(bytes, value);
}

void _dInterface::WriteDouble(dPtr<dObject> bytes, double value) {
    dInterface::WriteDouble(bytes, value);
}

void _dInterface::WriteString(dPtr<dObject> bytes, String text, int a, int b) {
    dInterface::WriteString(bytes, text, a, b);
}

void _dInterface::WriteBytes(dPtr<dObject> bytes, dPtr<dObject> source, int count) {
    dInterface::WriteBytes(bytes, source, count);
}

int _dInterface::GetPosition(dPtr<dObject> bytes) {
    return dInterface::GetPosition(bytes);
}

int _dInterface::GetLength(dPtr<dObject> bytes) {
    return dInterface::GetLength(bytes);
}

int _dInterface::GetBytesAvailable(dPtr<dObject> bytes) {
    return dInterface::GetBytesAvailable(bytes);
}

int _dInterface::GetEndian(dPtr<dObject> bytes) {
    return dInterface::GetEndian(bytes);
}

void _dInterface::SetPosition(dPtr<dObject> bytes, int position) {
    dInterface::SetPosition(bytes, position);
}

void _dInterface::SetEndian(dPtr<dObject> bytes, int endian) {
    dInterface::SetEndian(bytes, endian);
}

void _dInterface::LoadBytes(dPtr<dObject> bytes, String name, dPtr<dLoadFunction> onComplete,
                            dPtr<dLoadFunction> onProgress, dPtr<dLoadFunction> onError) {
    dInterface::LoadBytes(bytes, name, onComplete, onProgress, onError);
}
