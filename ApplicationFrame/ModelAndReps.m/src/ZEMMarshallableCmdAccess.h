#pragma once
#include "ZEMExtension.h"
#include "ZEMMarshallableCorba.h"
#include "ZEMString.h"

class ZEMCmdAccess;
class ZEMCmdContainer;
class ZEMCmdWorkshop;

// How an access node is written into a marshal archive and read back (the
// user's stored menus and toolbars). Every node class's record begins with
// this access record, as its base part; the helpers here serve the records
// of all node classes.
//
// Reading is the user's configuration coming back from a file anyone may
// have edited: each link accepts only the classes it expects (an access
// node; a container for a menu; a workbench for a workshop's first
// workbench), never a back-reference, and a record of another class or one
// that does not read through to its end answers null, which ends the chain
// at that node. Objects read have persistence 0.
class ZEMMarshallableCmdAccess : public ZEMExtension, public ZEMMarshallableCorba {
  ZEMDeclareClass;

public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  int Marshal(int stream, int flag) override;
  ZEMBaseUnknown* Unmarshal(int stream, ZEMBaseUnknown* into, int flag) override;

  // The access items of node; false when the archive refused a reference
  // (the record is then left unfinished).
  static bool WriteAccess(int stream, int flag, ZEMCmdAccess* node);
  static bool ReadAccess(int stream, ZEMCmdAccess* node, int flag);
  // Strings as the records write them: an empty one as " ".
  static void WriteString(int stream, const ZEMString& text);
  // The base part's class name; false (with the messages of an unknown
  // base part) when it is not baseClass.
  static bool ReadBase(int stream, const char* baseClass);

  enum Link { Next, Child, Menu, FirstWorkbench };
  // Reads the reference of a link of holder and sets it. False when the
  // record holding it must answer null (a class the link does not accept).
  static bool ReadLink(int stream, ZEMCmdAccess* holder, Link link);
  // A reference of a class the link does not take: the messages on
  // standard output and the error logged.
  static void ReportUnknownReference(int stream, const char* expected, const ZEMString& name);
  // A new empty node of an access class, or null for another class name.
  static ZEMCmdAccess* Make(const ZEMString& className);
  // The workshop names met by the reads since the last reset; the frame
  // empties them before it reads its stored configuration.
  static void ResetWorkshopGuard();
};
