#pragma once
#include "ZEMApplicationFrameExport.h"

class ZEMInteractiveApplication;

// The OLE class factories of the embeddable document types. Until the OLE
// server is built this only keeps the process-wide OLE mode and counts the
// declarations and revocations, which the start-up and its tests read.
class ExportedByZEMApplicationFrame CClassFactory {
public:
  // Registers the factories and sets the OLE mode to 1.
  static void DeclareAllTheOLEClassFactories(ZEMInteractiveApplication* application);
  // Revokes them all; safe when none is registered.
  static void RevokeAllTheOLEClassFactories();

  static int IsOleActivated() { return _oleMode; }
  static int GetDeclaredCount() { return _declared; }
  static int GetRevokedCount() { return _revoked; }
  static void ResetForTests();

private:
  static int _oleMode;
  static int _declared;
  static int _revoked;
  static bool _registered;
};
