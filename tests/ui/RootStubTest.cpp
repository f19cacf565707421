// TEMPORARY, until the UI root is on main: link stand-ins for the root's operations that the
// widget base calls. The rootless tests never make a root, so none of them may ever run.
#include "dUIConfig.h"
#include "dUIImageLoader.h"
#include "dUIImageRoot.h"
#include "dUIImageSet.h"
#include "dUISystem.h"

#include <cstdlib>

// Complete only for the root's destructor, which no test runs.
class dUIDragIcon : public dObject {};
class dUIEditBox : public dObject {};
class dUIImageBox : public dObject {};
class dUIMenuComboBox : public dObject {};

namespace {
[[noreturn]] void NoRoot() {
    std::abort();
}
} // namespace

dUIImageRoot::~dUIImageRoot() {
    NoRoot();
}
void dUIImageRoot::SetSize(int, int) {
    NoRoot();
}
dPtr<dUIImage> dUIImageRoot::GetSelf() {
    NoRoot();
}
int dUIImageRoot::ProcessMouseMove(int, int) {
    NoRoot();
}
void dUIImageRoot::OnWheel(int) {
    NoRoot();
}
void dUIImageRoot::SpareRootHook() {
    NoRoot();
}
bool dUIImageRoot::SpareRootQuery() {
    NoRoot();
}
void dUIImageRoot::ClosePopups(dPtr<dUIMenuComboBox>) {
    NoRoot();
}
void dUIImageRoot::ForgetWidget(dPtr<dUIImage>) {
    NoRoot();
}
dPtr<dUIImageSet> dUIImageRoot::GetImageSet() {
    NoRoot();
}
int dUIImageRoot::ShowModal(dPtr<dUIMenuComboBox>) {
    NoRoot();
}
void dUIImageRoot::RemovePopup(dPtr<dUIMenuComboBox>) {
    NoRoot();
}
void dUIImageRoot::UpdateModalLayer() {
    NoRoot();
}
dPtr<dUIImageBox> dUIImageRoot::GetModalLayer() {
    NoRoot();
}
dPtr<dUIDragIcon> dUIImageRoot::GetDragIcon() {
    NoRoot();
}
int dUIImageRoot::GetFrameDelta() {
    NoRoot();
}
dPtr<dUIConfig> dUIImageRoot::GetConfig() {
    NoRoot();
}
dPtr<dUIImageLoader> dUIImageRoot::GetLoader() {
    NoRoot();
}
bool dUIImageRoot::IsImageUnderMouse(dPtr<dUIImage>) {
    NoRoot();
}
void dUIImageRoot::Recycle(dPtr<dUIImage>) {
    NoRoot();
}
void dUIImageRoot::RelayEvent(int, int, int, int, String, dPtr<dObject>) {
    NoRoot();
}
void dUIImageRoot::SetPendingCall(dPtr<dUIImage::ShowTooltipFun>) {
    NoRoot();
}
void dUIImageRoot::UpdateHoverFade(dPtr<dUIImage>) {
    NoRoot();
}
