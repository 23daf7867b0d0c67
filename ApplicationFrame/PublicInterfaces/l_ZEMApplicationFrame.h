#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdWorkshop.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"

class ZEMCmdContainer;
class ZEMFrmContext;

// The single frame object, which is also the global workshop "Global". It
// owns the editing context and the menu bar container, knows the current
// workshop and the name of the access tree under construction, which the
// headers declared meanwhile take as their origin.
class ExportedByZEMApplicationFrame l_ZEMApplicationFrame : public ZEMCmdWorkshop {
public:
  // The first frame made becomes the process's frame.
  l_ZEMApplicationFrame();
  ~l_ZEMApplicationFrame() override;

  // The frame, or null before it exists.
  static l_ZEMApplicationFrame* GetFrame();
  // The menu bar container (the frame's menu), or null.
  static ZEMCmdContainer* GetFrameMenu();

  // "Global" from construction on, a workshop's name while its tree is
  // built, "undef" after such a build.
  const ZEMString& GetAccessUnderConstruction() const { return _accessUnderConstruction; }
  void SetAccessUnderConstruction(const ZEMString& name) { _accessUnderConstruction = name; }

  // The workshop of the last workshop switch, or null.
  ZEMCmdWorkshop* GetCurrentWorkshop() const { return _currentWorkshop.Get(); }
  // The editing context carries a workshop switch out through here.
  void SetCurrentWorkshopFromContext(ZEMCmdWorkshop* workshop, int mode);

  // Frame-wide switch that asks LoadWorkbenches to declare again the headers
  // of workbenches already loaded.
  static unsigned char GetLoadAllWorkbenches();
  static void SetLoadAllWorkbenches(unsigned char value);

  // The aliases of access names. UpdateTables enters the alias of an access
  // name that neither table knows: the resource "<name>.Access" of the
  // catalogue named after the access under construction followed by
  // "Alias". 0 when found, E_FAIL (out unchanged) otherwise.
  HRESULT UpdateTables(const ZEMString& name);
  // The alias of an access name.
  HRESULT GetAliasId(const ZEMString& name, ZEMString& out) const;
  // The access name an alias stands for.
  HRESULT GetNameId(const ZEMString& alias, ZEMString& out) const;

  // The workshop that ReloadWorkshop is rebuilding, else null.
  ZEMCmdWorkshop* GetWorkshopBeingReloaded() const { return _workshopBeingReloaded.Get(); }
  void SetWorkshopBeingReloaded(ZEMCmdWorkshop* workshop) { _workshopBeingReloaded = workshop; }
  // The add-in whose headers and toolbars are being loaded, else null.
  ZEMBaseUnknown* GetAddinBeingLoaded() const { return _addinBeingLoaded.Get(); }
  void SetAddinBeingLoaded(ZEMBaseUnknown* addin) { _addinBeingLoaded = addin; }

  // Raised when a container is shown or hidden; SavePreferences stores the
  // trees only when it is up, and lowers it.
  static int TlbVisHasChanged;

private:
  ZEMFrmContext* _context = nullptr;
  ZEMWeakRef<ZEMCmdWorkshop> _currentWorkshop;
  ZEMString _accessUnderConstruction;
  ZEMWeakRef<ZEMCmdWorkshop> _workshopBeingReloaded;
  ZEMSysWeakRef _addinBeingLoaded;
  // Access name -> aliases, alias -> access names, in the order entered.
  std::unordered_map<std::string, std::vector<std::string>> _aliasesOfName;
  std::unordered_map<std::string, std::vector<std::string>> _namesOfAlias;
};
