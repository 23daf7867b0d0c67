#pragma once
#include "ZEMApplicationFrameExport.h"
#include "ZEMCallbackManager.h"
#include "ZEMList.h"
#include "ZEMString.h"
#include "ZEMUnicodeString.h"

class ZEMWorkbench;
using ZEMListPtrZEMWorkbench = ZEMListPtrT<ZEMWorkbench>;

// The workbench catalogue: every workshop and workbench a user can pick.
// Two levels: a chain of workshop entries, each owning the chain of its
// workbench entries. Built once, on the first request, from the classes the
// dictionary lists for "ZEMIWorkshop" and "ZEMI<workshop>Configuration", the
// multi-workshop workbenches, the user workbenches stored in "FrameConfig"
// and the deployed workbenches of the frame's manager. Texts and icons are
// read from the catalogues named after each entry on first use.
//
// Also kept here: the favourites, the user workbenches' settings, the locked
// workbenches, and the next-workbench request of a transition.
class ExportedByZEMApplicationFrame ZEMWorkbench : public ZEMCallbackManager {
  ZEMDeclareClass;

public:
  enum IconType {
    NormalPnl = 0,
    PressedPnl,
    FocusPnl,
    NormalCtx,
    PressedCtx,
    FocusCtx,
    NormalRep,
    PressedRep,
    FocusRep
  };

  ZEMWorkbench(const ZEMWorkbench&) = delete;
  ZEMWorkbench& operator=(const ZEMWorkbench&) = delete;

  // ---- the catalogue
  // The head of the catalogue, built on the first call; null when empty.
  static ZEMWorkbench* GetFirstWorkbench();
  // The entry of that name on either level, or null.
  static ZEMWorkbench* GetWorkbench(const ZEMString& name);
  // The first selectable workbench with that title, or null.
  static ZEMWorkbench* GetWorkbenchFromTitle(const ZEMUnicodeString& title);
  // The selectable workbenches, the preferred ones first.
  static const ZEMListPtrZEMWorkbench& GetWorkbenches();
  // 1 when "ZEMWorkbenchTransient" or the entry's own resources say
  // "TRUE", "true" or "True" for "<name>.Transient".
  static int IsTransient(const char* name);
  // Titles of the locked workbenches, and their names as stored.
  static ZEMListValZEMUnicodeString& GetCurrentListOfForbiddenWkbs();
  static ZEMListValZEMString& GetForbiddenWkbsInSettings();

  // ---- favourites, user and locked workbenches
  // The favourites; the flag is not consulted.
  static const ZEMListPtrZEMWorkbench& GetFavWorkbenches(unsigned char flag = 1);
  static void SetFavWorkbenches(const ZEMListPtrZEMWorkbench& favourites);
  // The name of the event sent on the head when the favourites change.
  static const char* FavWorkbenchesUpdate();
  // The workbench the customisation dialogs make (not the exported free
  // function of the same name, which makes the command container).
  static int CreateUserWorkbench(const ZEMString& name, const ZEMUnicodeString& title);
  // 0; -1 when it was made but the favourites were full. father and
  // factory may be null.
  static int CreateUserItfWorkbench(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* father,
                                    const char* factory);
  static int CreateDeployedWorkbench(const ZEMString& name, const ZEMUnicodeString& title, const ZEMString* father,
                                     const char* factory);
  static void DestroyUserWorkbench(const ZEMString& name);
  static void SetCurrentListOfForbiddenWkbs(const ZEMListValZEMUnicodeString& titles);
  static void WriteForbiddenWkbsInSettings();

  // ---- transitions
  // From the current workshop and workbench to the workbench of that name.
  static void DoTransition(const ZEMString& workbench);
  static void SetNextWorkbench(const ZEMString& workshop, const ZEMString& workbench);
  static void GetNextWorkbench(ZEMString& workshop, ZEMString& workbench);
  static void ResetNextWorkbench();

  // ---- markets, for the start menu
  // Each is built on its first request, owned by the class and never null.
  // The market identifiers in menu order: 29, and "Development" thirtieth in
  // a development stage.
  static ZEMListValZEMString* GetMarketList();
  // One title per market: "<market>.Title" of the messages "ApplicationFrame",
  // else the identifier; "Development" for the thirtieth.
  static ZEMListValZEMUnicodeString* GetMarketTitleList();
  // One icon name per market ("<market>.Icon" of the resources
  // "ApplicationFrame"; empty for "Development"); the empty list when those
  // resources are missing.
  static ZEMListValZEMString* GetMarketIconList();
  // One list per market, GetMarketAndWorkbenchesSize() of them, in market
  // order: workbench names and subcategory entries (the subcategory marker
  // and its name), by position. In a development stage the thirtieth holds
  // the workbenches without a category.
  static ZEMListValZEMString** GetMarketAndWorkbenches();
  static int GetMarketAndWorkbenchesSize();
  // A new list, the caller's, of the selectable workbenches of that
  // subcategory by position; empty for a name no workbench uses.
  static void GetWorkbenchesForSubmarket(const ZEMString& subcategory, ZEMListValZEMString*& list);
  // Frees the market structures (the library does it when unloaded).
  void CleanStaticList();

  // Forgets the catalogue, the markets and everything read from the settings
  // (tests; the settings being reset does it too).
  static void ResetForTests();

  // ---- an entry
  const ZEMString& GetName() const { return _name; }
  const ZEMUnicodeString& GetTitle();
  const ZEMUnicodeString& GetHelp();
  const ZEMUnicodeString& GetShortHelp();
  const ZEMUnicodeString& GetLongHelp();
  // Outside 1 to 8: the ".Icon.NormalPnl" icon.
  const ZEMString& GetIconName(int type);
  const ZEMString& GetAccelerator();
  const ZEMString& GetSubcategory();
  ZEMString GetPosition();
  ZEMString GetFactoryId() const { return _factory; }
  const ZEMString& GetFW() const { return _framework; }
  const ZEMListValZEMString* GetListOfWorkshops() const { return _workshops; }
  void SetListOfWorkshops(const ZEMListValZEMString* workshops);
  int IsUser() const { return _user; }
  void SetAsUser() { _user = 1; }
  int IsTransient() const { return _transient; }
  void SetTransient(unsigned char transient) { _transient = transient ? 1 : 0; }
  ZEMWorkbench* GetNext() const { return _next; }
  ZEMWorkbench* GetFather() const { return _father; }
  ZEMWorkbench* GetChild() const { return _child; }
  // Sends the favourites update; writes nothing.
  void SetTitle(const ZEMUnicodeString& title);
  // With a nonzero store, also sends the update and writes the favourites.
  void SetAccelerator(const ZEMString& accelerator, int store);

private:
  friend struct ZEMWorkbenchCatalogue;
  ZEMWorkbench(const ZEMString& name, const char* framework, const ZEMString& factory);
  ~ZEMWorkbench() override;

  const ZEMString& GetCategory();
  void SetNext(ZEMWorkbench* next) { _next = next; }
  void SetFather(ZEMWorkbench* father) { _father = father; }
  void SetChild(ZEMWorkbench* child) { _child = child; }
  unsigned int GetNameHash();
  void ReadResources();
  static void ReadFavSetting();
  static void WriteFavSetting();
  static void GetWorkbenchesForMarket(const ZEMString& market, ZEMListValZEMString*& list);
  // Replaces the list by a new one sorted by position keys.
  static void SortWorkbenchesList(ZEMListValZEMString*& list);
  static void FreeMarketLists();

  static ZEMListValZEMString* _marketList;
  static ZEMListValZEMUnicodeString* _marketTitleList;
  static ZEMListValZEMString* _marketIconList;
  static ZEMListValZEMString** _marketAndWorkbenchesList;
  static int _marketAndWorkbenchListSize;

  ZEMWorkbench* _next = nullptr;
  ZEMWorkbench* _child = nullptr;
  ZEMWorkbench* _father = nullptr;
  int _resourcesLoaded = 0;
  ZEMString _icons[9];
  ZEMString _name;
  ZEMUnicodeString _title;
  ZEMString _accelerator{""};
  ZEMUnicodeString _help;
  ZEMUnicodeString _longHelp;
  ZEMUnicodeString _shortHelp;
  unsigned char _user = 0;
  unsigned char _transient = 0;
  ZEMString _position{""};
  unsigned int _nameHash = 0;
  bool _hashComputed = false;
  ZEMString _framework;
  ZEMString _category{""};
  ZEMString _subcategory{""};
  ZEMListValZEMString* _workshops = nullptr;
  ZEMString _factory{""};
};
