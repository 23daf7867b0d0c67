#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

// The workbench catalogue in least form: one entry per workshop or
// workbench name the session knows, with its title, its workshop, its
// factory, whether the user made it and whether it is transient; and the
// pending request of a transition (the workbench to take at the next entry
// into a workshop). Entries live for the process.
class ExportedByZEMApplicationFrame ZEMWorkbench {
public:
  ZEMWorkbench(const ZEMWorkbench&) = delete;
  ZEMWorkbench& operator=(const ZEMWorkbench&) = delete;

  // The entry of that name, or null.
  static ZEMWorkbench* GetWorkbench(const ZEMString& name);
  // A new entry; null when the name is empty or already known. workshop
  // and factory may be null.
  static ZEMWorkbench* CreateDeployedWorkbench(const ZEMString& name, const ZEMUnicodeString& title,
                                               const ZEMString* workshop, const char* factory);
  static ZEMWorkbench* CreateUserItfWorkbench(const ZEMString& name, const ZEMUnicodeString& title,
                                              const ZEMString* workshop, const char* factory);
  // Forgets every entry, the pending request and the forbidden names read.
  static void RemoveAll();
  // The names of the workbenches the user locked, as "FrameConfig" stores
  // them ("NbForbiddenWkbs", "ForbiddenWorkbenches"); read once.
  static const ZEMListValZEMString& GetForbiddenWkbsInSettings();

  // The pending request; both empty when none.
  static void GetNextWorkbench(ZEMString& workshop, ZEMString& workbench);
  static void SetNextWorkbench(const ZEMString& workshop, const ZEMString& workbench);
  static void ResetNextWorkbench();

  // 0 for a name without entry.
  static unsigned char IsTransient(const ZEMString& name);
  // Nothing for a name without entry.
  static void SetTransient(const ZEMString& name, unsigned char transient);

  const ZEMString& GetName() const { return _name; }
  const ZEMUnicodeString& GetTitle() const { return _title; }
  const ZEMString& GetWorkshopName() const { return _workshop; }
  const ZEMString& GetFactory() const { return _factory; }
  int IsUserWorkbench() const { return _user; }

private:
  ZEMWorkbench(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* workshop, const char* factory,
               int user);
  static ZEMWorkbench* Create(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* workshop,
                              const char* factory, int user);
  friend struct ZEMWorkbenchCatalogue;

  ZEMString _name;
  ZEMUnicodeString _title;
  ZEMString _workshop;
  ZEMString _factory;
  int _user = 0;
  unsigned char _transient = 0;
};
