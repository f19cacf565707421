/*
 * Supplies the inherited bodies for a platform without maps, byte arrays, timers or a clock.
 * Creators answer null and the other operations ignore the object they are given, so that null can
 * be passed straight back in. Numeric reads and queries answer 0, and writes are dropped.
 */
#include "dInterface.h"

// Default platform maps, byte arrays, timers and clock: none of them exist.

dPtr<dObject> dInterface::CreateMap() {
    return nullptr;
}
void dInterface::MapSet(dPtr<dObject>, dPtr<dObject>, dPtr<dObject>) {}
dPtr<dObject> dInterface::MapGet(dPtr<dObject>, dPtr<dObject>, dPtr<dObject>) {
    return nullptr;
}
dPtr<dObject> dInterface::Reserved7(dPtr<dObject>) {
    return nullptr;
}
// Unlike its neighbours, this hands the second argument back, moving the caller's reference
// through.
dPtr<dObject> dInterface::Reserved8(dPtr<dObject>, dPtr<dObject> object) {
    return object;
}
// Calls the virtual Reserved8, so a platform that overrides only that one changes this operation
// too.
dPtr<dObject> dInterface::Reserved9(dPtr<dObject> map, dPtr<dObject> object) {
    return Reserved8(std::move(map), std::move(object));
}
void dInterface::Reserved10(dPtr<dObject>, dPtr<dObject>) {}
dPtr<dObject> dInterface::Reserved11(dPtr<dObject>, dPtr<dObject>) {
    return nullptr;
}
dPtr<dObject> dInterface::Reserved12(dPtr<dObject>, dPtr<dObject>) {
    return nullptr;
}
int dInterface::GetMapLength(dPtr<dObject>) {
    return 0;
}
void dInterface::Reserved13(dPtr<dObject>) {}

dPtr<dObject> dInterface::CreateByteArray() {
    return nullptr;
}
int dInterface::ReadByte(dPtr<dObject>) {
    return 0;
}
int dInterface::ReadUnsignedByte(dPtr<dObject>) {
    return 0;
}
int dInterface::ReadShort(dPtr<dObject>) {
    return 0;
}
int dInterface::ReadUnsignedShort(dPtr<dObject>) {
    return 0;
}
int dInterface::ReadInt(dPtr<dObject>) {
    return 0;
}
float dInterface::ReadFloat(dPtr<dObject>) {
    return 0.0f;
}
double dInterface::ReadDouble(dPtr<dObject>) {
    return 0.0;
}
String dInterface::ReadString(dPtr<dObject>, int, int) {
    // The braces make the argument an int that cannot convert to a null pointer, as a bare 0
    // could, so no pointer constructor can be chosen.
    return String(int{0});
}
String dInterface::ReadAllAsString(dPtr<dObject>) {
    return String(int{0});
}
dPtr<dObject> dInterface::ReadBytes(dPtr<dObject>, int) {
    return nullptr;
}
void dInterface::WriteByte(dPtr<dObject>, int) {}
void dInterface::WriteShort(dPtr<dObject>, int) {}
void dInterface::WriteInt(dPtr<dObject>, int) {}
void dInterface::WriteUnsignedInt(dPtr<dObject>, int) {}
void dInterface::WriteDouble(dPtr<dObject>, double) {}
void dInterface::WriteString(dPtr<dObject>, String, int, int) {}
void dInterface::WriteBytes(dPtr<dObject>, dPtr<dObject>, int) {}
int dInterface::GetPosition(dPtr<dObject>) {
    return 0;
}
int dInterface::GetLength(dPtr<dObject>) {
    return 0;
}
// A loop that reads while bytes are available ends at once.
int dInterface::GetBytesAvailable(dPtr<dObject>) {
    return 0;
}
int dInterface::GetEndian(dPtr<dObject>) {
    return 0;
}
void dInterface::SetPosition(dPtr<dObject>, int) {}
void dInterface::SetEndian(dPtr<dObject>, int) {}
void dInterface::LoadBytes(dPtr<dObject>, String, dPtr<dLoadFunction>, dPtr<dLoadFunction>,
                           dPtr<dLoadFunction>) {}
void dInterface::Reserved14(dPtr<dObject>) {}
void dInterface::Reserved15(dPtr<dObject>) {}

// The function is released without ever ticking, and the null answer may be given to StopTimer.
dPtr<dObject> dInterface::StartTimer(int, dPtr<dTimerFunction>) {
    return nullptr;
}
void dInterface::StopTimer(dPtr<dObject>) {}
// The clock stands still: the difference of two readings is 0, so a wait for 100 elapsed
// milliseconds would not end.
int dInterface::GetTimer() {
    return 0;
}
