#include "_dInterface.h"

#include "_dMap.h"

// Nothing in this program makes a platform map: dMap keeps its own entries.

dPtr<dObject> _dInterface::CreateMap() {
    return MakePtr<_dMap>();
}

void _dInterface::MapSet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> value) {
    map.Cast<_dMap>()->Set(std::move(key), std::move(value));
}

dPtr<dObject> _dInterface::MapGet(dPtr<dObject> map, dPtr<dObject> key, dPtr<dObject> fallback) {
    return map.Cast<_dMap>()->Get(key, std::move(fallback));
}

// The map is never asked for its length: this platform answers 0 for every map.
int _dInterface::GetMapLength(dPtr<dObject>) {
    return 0;
}

// ---- Operations without a role -------------------------------------------------------------

dPtr<dObject> _dInterface::Reserved7(dPtr<dObject>) {
    return nullptr;
}

dPtr<dObject> _dInterface::Reserved8(dPtr<dObject>, dPtr<dObject> object) {
    return object;
}

dPtr<dObject> _dInterface::Reserved9(dPtr<dObject>, dPtr<dObject> object) {
    return object;
}

void _dInterface::Reserved10(dPtr<dObject>, dPtr<dObject>) {}

dPtr<dObject> _dInterface::Reserved11(dPtr<dObject>, dPtr<dObject>) {
    return nullptr;
}

dPtr<dObject> _dInterface::Reserved12(dPtr<dObject>, dPtr<dObject>) {
    return nullptr;
}

void _dInterface::Reserved13(dPtr<dObject>) {}
