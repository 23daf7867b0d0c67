/*
 * Keeps an ordered list of primitives with their attributes and one reference for each entry:
 * adding takes it; removing, replacing or clearing gives it back. Destroy empties the list before
 * the base gives up its own reference, and the destructor clears what is still there.
 */
#include "ZEM3DCustomRep.h"

#include <algorithm>

ZEMImplementClass(ZEM3DCustomRep, Component, ZEM3DRep, Visualization);

ZEM3DCustomRep::ZEM3DCustomRep() = default;

ZEM3DCustomRep::~ZEM3DCustomRep() { Clear(); }

ZEMGraphicPrimitive* ZEM3DCustomRep::GetGP(int index) const {
  if (index < 0 || index >= GetGPCount()) return nullptr;
  return _gps[static_cast<std::size_t>(index)].gp;
}

const ZEMGraphicAttributeSet* ZEM3DCustomRep::GetGPAttributes(int index) const {
  if (index < 0 || index >= GetGPCount()) return nullptr;
  return &_gps[static_cast<std::size_t>(index)].attributes;
}

void ZEM3DCustomRep::AddGP(ZEMGraphicPrimitive* gp, const ZEMGraphicAttributeSet& attributes) {
  if (!gp) return;
  // Adding a primitive again also leaves the attributes of its existing entry as they were.
  for (const Entry& entry : _gps)
    if (entry.gp == gp) return;
  gp->AddRef();
  _gps.push_back({gp, attributes});
}

void ZEM3DCustomRep::RemoveGP(ZEMGraphicPrimitive* gp) {
  auto it = std::find_if(_gps.begin(), _gps.end(), [gp](const Entry& entry) { return entry.gp == gp; });
  if (!gp || it == _gps.end()) return;
  _gps.erase(it);
  gp->Release();
}

void ZEM3DCustomRep::Modify(ZEMGraphicPrimitive* old, ZEMGraphicPrimitive* replacement,
                            const ZEMGraphicAttributeSet& attributes) {
  // Replacing a primitive by itself changes nothing, so new attributes given with it are not taken
  // over.
  if (old == replacement && old) return;
  auto it = std::find_if(_gps.begin(), _gps.end(), [old](const Entry& entry) { return entry.gp == old; });
  if (!old || it == _gps.end()) {
    AddGP(replacement, attributes);
    return;
  }
  if (!replacement) {
    RemoveGP(old);
    return;
  }
  // The new reference is taken first, and the entry already points to the replacement when Release
  // may destroy old.
  replacement->AddRef();
  *it = {replacement, attributes};
  old->Release();
}

void ZEM3DCustomRep::Clear() {
  std::vector<Entry> gps;
  // The list is emptied before the releases, so code run by one of them cannot reach a released
  // primitive through it.
  gps.swap(_gps);
  for (Entry& entry : gps) entry.gp->Release();
}

void ZEM3DCustomRep::Destroy() {
  Clear();
  ZEM3DRep::Destroy();
}
