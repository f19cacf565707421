/*
 * Gives a run of dInterface operations bodies that ignore their arguments, store nothing and call
 * nothing else. Callers get null, zero, false, an empty list or an empty string back, except from
 * two string operations that return the text they were given. As no state is shared, the calls can
 * come in any order and any number of times.
 */
#include "dInterface.h"

// Operations with no role in this system; only their shapes and empty answers are fixed.

void dInterface::Reserved16(int) {}
// Each dPtr parameter is a counted reference that goes when the call is over, so an object with no
// other holder is destroyed then, although the body does nothing.
void dInterface::Reserved17(dPtr<dObject>, String, dPtr<dObject>, dPtr<dObject>) {}
void dInterface::Reserved18(dPtr<dObject>, dPtr<dObject>) {}
// The caller must test the result before using it: dPtr's arrow operator does not check for null.
dPtr<dObject> dInterface::Reserved19() {
    return nullptr;
}
void dInterface::Reserved20(dPtr<dObject>, String, int) {}
int dInterface::Reserved21(dPtr<dObject>, int, int) {
    return 0;
}
void dInterface::Reserved22(dPtr<dObject>, dPtr<dObject>, dPtr<dObject>) {}
void dInterface::Reserved23(dPtr<dObject>, int, dPtr<dObject>) {}

void dInterface::Reserved24(int, int) {}
// The text comes back by value, so the result does not depend on how long the argument lives.
String dInterface::Reserved25(const String& text) {
    return text;
}
String dInterface::Reserved26(const String& text) {
    return text;
}
float dInterface::Reserved27() {
    return 0.0f;
}
float dInterface::Reserved28(float) {
    return 0.0f;
}
float dInterface::Reserved29(float) {
    return 0.0f;
}
float dInterface::Reserved30(float) {
    return 0.0f;
}
float dInterface::Reserved31(float) {
    return 0.0f;
}
float dInterface::Reserved32(float) {
    return 0.0f;
}
float dInterface::Reserved33(float) {
    return 0.0f;
}
float dInterface::Reserved34(float) {
    return 0.0f;
}
float dInterface::Reserved35(float, float) {
    return 0.0f;
}
dPtr<dObject> dInterface::Reserved36() {
    return nullptr;
}
bool dInterface::Reserved37(dPtr<dObject>, String, String, String, String, int) {
    return false;
}
bool dInterface::Reserved38(dPtr<dObject>, String, String) {
    return false;
}
// Both vectors are taken by value, so a named vector is copied element by element before the body
// runs, though the answer does not depend on it.
bool dInterface::Reserved39(dPtr<dObject>, String, dVector<String>, dVector<int>, String) {
    return false;
}
bool dInterface::Reserved40(dPtr<dObject>, String) {
    return false;
}
bool dInterface::Reserved41(dPtr<dObject>, String) {
    return false;
}
int dInterface::Reserved42(dPtr<dObject>) {
    return 0;
}
// The result has a Count() of 0 and no slots allocated, so a loop over it ends at once and At
// gives an empty element for any index.
dVector<String> dInterface::Reserved43(dPtr<dObject>) {
    return dVector<String>();
}
String dInterface::Reserved44(dPtr<dObject>, String, String, String) {
    return String("");
}
dVector<String> dInterface::Reserved45(dPtr<dObject>, dVector<String>, String, String) {
    return dVector<String>();
}
bool dInterface::Reserved46(dPtr<dObject>, String, String, String) {
    return false;
}
bool dInterface::Reserved47(dPtr<dObject>, dVector<String>, dVector<String>, String) {
    return false;
}
String dInterface::Reserved48(dPtr<dObject>) {
    return String("");
}
int dInterface::Reserved49(String, int, int, int, int) {
    return 0;
}
void dInterface::Reserved50(int, int) {}
void dInterface::Reserved51(int) {}
