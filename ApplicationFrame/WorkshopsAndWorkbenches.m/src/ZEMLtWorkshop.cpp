/*
 * Keeps a linked chain of light workshops, built at the first request from "General" followed by
 * the classes that support ZEMIWorkshop. The constructor registers the head of the chain, and each
 * node owns the reference to its successor.
 */
#include "ZEMLtWorkshop.h"

#include "ZEMMetaClass.h"
#include "ZEMMsgCatalog.h"

ZEMImplementClass(ZEMLtWorkshop, Component, ZEMCallbackManager, "ApplicationFrame");

namespace {
ZEMLtWorkshop*& First() {
  static ZEMLtWorkshop* first = nullptr;
  return first;
}
}  // namespace

ZEMLtWorkshop::ZEMLtWorkshop(const ZEMString& name) : _name(name) {
  // The first object made becomes the head, wherever it is created; GetFirstWorkshop then returns
  // it without building a chain.
  if (!First()) First() = this;
}

ZEMLtWorkshop::~ZEMLtWorkshop() {
  if (First() == this) First() = nullptr;
  // Releasing the successor can destroy it in turn, so the release may run down the whole chain.
  if (ZEMLtWorkshop* next = std::exchange(_next, nullptr)) next->Release();
}

ZEMLtWorkshop* ZEMLtWorkshop::GetFirstWorkshop() {
  if (ZEMLtWorkshop* first = First()) return first;
  ZEMListValZEMString names;
  names.Append(ZEMString("General"));
  const ZEMListValZEMString classes = ZEMMetaClass::ListOfSupportedClass("ZEMIWorkshop");
  for (int i = 1; i <= classes.Size(); ++i) names.Append(classes[i]);
  ZEMLtWorkshop* previous = nullptr;
  for (int i = 1; i <= names.Size(); ++i) {
    auto* node = new ZEMLtWorkshop(names[i]);
    if (previous) previous->SetNext(node);
    previous = node;
  }
  return First();
}

void ZEMLtWorkshop::SetNext(ZEMLtWorkshop* next) {
  // Setting the same successor again must not release it, and a node linked to itself would make
  // the chain endless.
  if (next == _next || next == this) return;
  if (_next) _next->Release();
  // Takes over the caller's reference without adding one, as GetFirstWorkshop does with the nodes
  // it creates.
  _next = next;
}

ZEMString ZEMLtWorkshop::GetTitle() const {
  ZEMMsgCatalog* catalog = _name.IsEmpty() ? nullptr : ZEMMsgCatalog::Get(_name.ConvertToChar());
  const std::string key = std::string(_name.ConvertToChar()) + ".Title";
  const ZEMUnicodeString title = catalog ? catalog->BuildMessage(key.c_str()) : ZEMUnicodeString();
  // Without a catalog or a title in it, the name serves as title.
  return title.IsEmpty() ? _name : ZEMString(title.ToUTF8());
}

const char* ZEMLtWorkshop::WorkshopSelected() {
  return ZEMMetaClass::DeclareEvent("ZEMLtWorkshopWorkshopSelectedEvt", nullptr, "ApplicationFrame")->GetName();
}
