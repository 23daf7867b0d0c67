/*
 * Command that remembers the dialog it was made for and hands it out just while that dialog lives.
 * Once it is gone or marked destroyed, GetDialogParent gives E_FAIL.
 */
#include "ZEMAfrCommandHeaderRep.h"

#include "ZEMDialog.h"

ZEMImplementClass(ZEMAfrCommandHeaderRep, Component, ZEMCommand, "ApplicationFrame");

ZEMAfrCommandHeaderRep::ZEMAfrCommandHeaderRep(const ZEMDialog* parent, const ZEMString& name)
    : ZEMCommand(name), _parent(parent), _parentRef(const_cast<ZEMDialog*>(parent)) {}

ZEMAfrCommandHeaderRep::~ZEMAfrCommandHeaderRep() { _parentRef.Reset(); }

HRESULT ZEMAfrCommandHeaderRep::GetDialogParent(const ZEMDialog** parent) {
  ZEMDialog* alive = _parentRef.Get();
  if (!alive || alive->IsDestroyed()) return E_FAIL;
  if (parent) *parent = alive;
  return 0;
}
