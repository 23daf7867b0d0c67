/*
 * Keeps process-wide flags and counts for declaring and revoking the OLE class factories; it
 * creates no factory itself, and a revocation counts only after a declaration.
 */
#include "CClassFactory.h"

int CClassFactory::_oleMode = 0;
int CClassFactory::_declared = 0;
int CClassFactory::_revoked = 0;
bool CClassFactory::_registered = false;

void CClassFactory::DeclareAllTheOLEClassFactories(ZEMInteractiveApplication*) {
  ++_declared;
  _registered = true;
  _oleMode = 1;
}

void CClassFactory::RevokeAllTheOLEClassFactories() {
  if (!_registered) return;
  _registered = false;
  ++_revoked;
}

void CClassFactory::ResetForTests() {
  _oleMode = 0;
  _declared = 0;
  _revoked = 0;
  _registered = false;
}
