/*
 * Plays a container's part in cut, paste, link and removal as its script dictates. An operation
 * first raises the scripted error if it is named there, then answers from the script or works on
 * the objects given. Extract wraps objects in a copy holder, and that holder's BoundaryExtract
 * gives them back when passed an empty list. Paste and Link build new objects through NewObject,
 * and share the counter that numbers them.
 */
#include "ZEMContainer.h"

#include <cstring>

#include "ZEMContainerObject.h"

ZEMImplementKindNamedClass(ZEMContainer, _kind);

ZEMContainer::ZEMContainer(const char* kind) : _kind(kind && *kind ? kind : "ZEMContainer") {}

ZEMContainer::~ZEMContainer() = default;

ZEMContainerObject* ZEMContainer::NewObject(const char* name, const char* kind) {
  return new ZEMContainerObject(this, name, kind);
}

// A null operation never raises; names must match exactly, case included.
void ZEMContainer::RaiseIfScripted(const char* operation) const {
  if (operation && script.raises.count(operation)) throw ZEMError(script.errorType, script.errorKey, script.errorText);
}

// The script is read at each query, so changing owner, protection or upgrade changes which
// interfaces are answered from then on.
HRESULT ZEMContainer::QueryInterface(const IID& iid, void** out) {
  if (ZEMAnswerInterfaces<ZEMICutAndPastable, ZEMILinkableObject>(this, iid, out)) return S_OK;
  if (script.owner && ZEMAnswerInterfaces<ZEMIObjectToContainer>(this, iid, out)) return S_OK;
  if (script.protection && ZEMAnswerInterfaces<ZEMIObjectProtection>(this, iid, out)) return S_OK;
  if (script.upgrade && ZEMAnswerInterfaces<ZEMICCPUpgradeCSO>(this, iid, out)) return S_OK;
  return ZEMBaseUnknown::QueryInterface(iid, out);
}

ZEMListPtrZEMFormat ZEMContainer::ListExtractFormats() {
  RaiseIfScripted("ListExtractFormats");
  return script.extractFormats;
}

int ZEMContainer::BoundaryExtract(ZEMListValZEMBaseUnknown_var& out, const ZEMListValZEMBaseUnknown_var& in,
                                  const ZEMFormat*) {
  RaiseIfScripted("BoundaryExtract");
  if (!script.acceptBoundaries) return 0;
  // Adds to out without clearing it. For an empty request, a holder of two objects appends both; a
  // container that keeps nothing appends nothing, yet still returns 1.
  out.Append(in.IsEmpty() && script.keepsContents ? _contents : in);
  return 1;
}

ZEMBaseUnknown* ZEMContainer::Extract(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat*) {
  RaiseIfScripted("Extract");
  auto* holder = new ZEMContainer("ZEMCopyHolder");
  holder->script.keepsContents = 1;
  // The list is copied but its handles lead to the same objects; nothing is duplicated here.
  holder->_contents = objects;
  return holder;
}

ZEMListPtrZEMFormat ZEMContainer::ListPasteFormats() {
  RaiseIfScripted("ListPasteFormats");
  return script.pasteFormats;
}

// The clipboard objects only set how many are made. The counter runs on across calls and is shared
// with Link: pasting two and then linking one gives Pasted1, Pasted2 and Linked3.
ZEMListValZEMBaseUnknown_var ZEMContainer::Paste(const ZEMListValZEMBaseUnknown_var& clipboardObjects,
                                                 const ZEMListValZEMBaseUnknown_var&, const ZEMFormat*) {
  RaiseIfScripted("Paste");
  ZEMListValZEMBaseUnknown_var made;
  for (int i = 1; i <= clipboardObjects.Size(); ++i)
    made.Append(ZEMBaseUnknown_var::Take(NewObject(("Pasted" + std::to_string(++_made)).c_str())));
  if (script.keepsContents) _contents.Append(made);
  return made;
}

ZEMListPtrZEMFormat ZEMContainer::ListLinkFormats() {
  RaiseIfScripted("ListLinkFormats");
  return script.linkFormats;
}

// Unlike Paste, this never adds to the kept contents, even with keepsContents set.
ZEMListValZEMBaseUnknown_var ZEMContainer::Link(const ZEMListValZEMBaseUnknown_var& linkObjects,
                                                const ZEMListValZEMBaseUnknown_var&, const ZEMFormat*) {
  RaiseIfScripted("Link");
  ZEMListValZEMBaseUnknown_var made;
  for (int i = 1; i <= linkObjects.Size(); ++i)
    made.Append(ZEMBaseUnknown_var::Take(NewObject(("Linked" + std::to_string(++_made)).c_str())));
  return made;
}

ZEMListPtrZEMFormat ZEMContainer::ListRemoveFormats() {
  RaiseIfScripted("ListRemoveFormats");
  return script.removeFormats;
}

int ZEMContainer::BoundaryRemove(ZEMListValZEMBaseUnknown_var& toRemove, const ZEMListValZEMBaseUnknown_var& selected,
                                 const ZEMFormat*) {
  RaiseIfScripted("BoundaryRemove");
  if (!script.acceptBoundaries) return 0;
  toRemove.Append(selected);
  return 1;
}

int ZEMContainer::Remove(const ZEMListValZEMBaseUnknown_var& objects, const ZEMFormat*) {
  RaiseIfScripted("Remove");
  // With nothing kept there is nothing to take out, so the removal is reported as complete.
  if (!script.keepsContents) return objects.Size();
  int removed = 0;
  for (const ZEMBaseUnknown_var& object : objects) {
    // Both sides are compared through GetImpl, not by handle; null entries are skipped.
    ZEMBaseUnknown* impl = object ? object->GetImpl() : nullptr;
    for (int i = 1; impl && i <= _contents.Size(); ++i)
      if (_contents[i] && _contents[i]->GetImpl() == impl) {
        // Removal shifts the later positions, so the search stops here. Each object given takes
        // out one entry at most: from A, B, A, a request for A leaves B, A and counts 1.
        _contents.RemovePosition(i);
        ++removed;
        break;
      }
  }
  return removed;
}

ZEMBaseUnknown_var ZEMContainer::GetContainer() {
  RaiseIfScripted("GetContainer");
  return script.owner;
}

HRESULT ZEMContainer::GetProtectionLevel(int& level) {
  RaiseIfScripted("GetProtectionLevel");
  // The level is written even when the scripted result is a failure.
  level = script.protectionLevel;
  return script.protectionResult;
}

// Without an upgrade function the selection comes back unchanged.
ZEMListValZEMBaseUnknown_var ZEMContainer::UpgradeCSO(const ZEMListValZEMBaseUnknown_var& objects) {
  RaiseIfScripted("UpgradeCSO");
  return script.upgrade ? script.upgrade(objects) : objects;
}
