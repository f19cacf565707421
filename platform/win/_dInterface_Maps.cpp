#include "_dInterface.h"

dPtr<dObject> _dInterface::CreateMap() {
    return dInterface::CreateMap();
}

void _dInterface::MapSet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> value) {
    dInterface::MapSet(map, key, value);
}

dPtr<dObject> _dInterface::MapGet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> fallback) {
    return dInterface::MapGet(map, key, fallback);
}

dPtr<dObject> _dInterface::Reserved7(dPtr<dObject> map) {
    return dInterface::Reserved7(map);
}

dPtr<dObject> _dInterface::Reserved8(dPtr<dObject> map, dPtr<dObject> object) {
    return dInterface::Reserved8(map, object);
}

dPtr<dObject> _dInterface::Reserved9(dPtr<dObject> map, dPtr<dObject> object) {
    return dInterface::Reserved9(map, object);
}

void _dInterface::Reserved10(dPtr<dObject> map, dPtr<dObject> object) {
    dInterface::Reserved10(map, object);
}

dPtr<dObject> _dInterface::Reserved11(dPtr<dObject> map, dPtr<dObject> object) {
    return dInterface::Reserved11(map, object);
}

dPtr<dObject> _dInterface::Reserved12(dPtr<dObject> map, dPtr<dObject> object) {
    return dInterface::Reserved12(map, object);
}

int _dInterface::GetMapLength(dPtr<dObject> map) {
    return dInterface::GetMapLength(map);
}

void _dInterface::Reserved13(dPtr<dObject> map) {
    dInterface::Reserved13(map);
}
