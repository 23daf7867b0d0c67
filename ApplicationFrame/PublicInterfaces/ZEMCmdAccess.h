#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "ZEMApplicationFrameExport.h"
#include "ZEMEventSubscriber.h"
#include "ZEMResult.h"
#include "ZEMString.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMCmdRep;
class ZEMCmdWorkbench;
class ZEMDialog;
class ZEMNotification;
class ZEMVisDialog;

// A node of the command access tree: menu bars, menus, toolbars, contextual
// menus and their items. Every change of its links, title, icon and mnemonic
// is announced on the node's own callback manager, with no notification and
// the node (as ZEMCmdAccess*, seen as void*) as sender.
//
// Ownership of the tree, one rule for every link:
// - Three links own what they point to: a node's next sibling, a
//   container's first child and a container's menu. Each holds one
//   reference on its target, and a node is the target of at most one owning
//   link (GetOwner names the node that holds it).
// - Setting a link (SetNext, SetChild, SetMenu) takes over the caller's
//   reference on the new target and hands the reference it held on the old
//   target back to the caller, who links that node elsewhere or releases it.
//   Setting the target a link already holds changes nothing. Refused with
//   E_INVALIDARG, the caller keeping its reference: a target that another
//   link already holds, the node itself, and any node that the node lies
//   under (no cycles).
// - Editing operations keep the rule: AddChild and Merge take over the whole
//   chain they are given; whatever RemoveChild, AddChild, Merge,
//   FilterPersistence or SaveClone takes out of the tree is first cut from
//   its own next sibling, so that releasing it never takes a node that is
//   still linked, and nothing is left without an owner.
// - Releasing a node releases what its links hold, one node at a time: no
//   recursion, however long or deep the tree.
// The parent and the representation are not owned: they are weak
// references, null once their object is gone. The element that shows the
// node in a 3D viewer (GetVisRep) is the node's own and goes with it.
class ExportedByZEMApplicationFrame ZEMCmdAccess : public ZEMEventSubscriber {
  ZEMDeclareClass;

public:
  // How a node is stored: User (the user's configuration, the only class
  // stored), Declared (built by code at every start), Dynamic (removed
  // before storing).
  enum Persistence : std::int32_t { User = 0, Declared = 1, Dynamic = 2 };
  enum LocalMode : std::int32_t { Workshop = 0, Configuration = 1 };
  // FlatDump: 1 names and classes, 2 names and addresses, both on the
  // "FRAME" trace channel; 3 on standard output.
  enum DumpMode : std::int32_t { Trace = 1, TraceAddresses = 2, Print = 3 };

  // The name is translated through the frame's name table; the name as given
  // stays the original name.
  ZEMCmdAccess(const ZEMString& name, Persistence persistence, int local = 0);
  ~ZEMCmdAccess() override;
  ZEMCmdAccess& operator=(const ZEMCmdAccess&) = delete;

  // Event names.
  static const char* SetNextEvent();
  static const char* UnsetNextEvent();
  static const char* UnsetChildEvent();
  static const char* SetTitleEvent();
  static const char* SetIconEvent();
  static const char* SetMnemonicEvent();
  static const char* DeleteEvent();
  static const char* EditEvent();

  // Links (see the ownership rule above).
  ZEMCmdAccess* GetNext() const { return _next; }
  HRESULT SetNext(ZEMCmdAccess* next);
  // The first following sibling named otherwise: a same-named sibling right
  // behind a node is hidden behind it.
  ZEMCmdAccess* GetNextVisible() const;
  ZEMCmdAccess* GetParent() const { return _parent.Get(); }
  void SetParent(ZEMCmdAccess* parent);
  virtual ZEMCmdAccess* GetChild() const { return nullptr; }
  // The node whose owning link holds this one, null for a free node.
  ZEMCmdAccess* GetOwner() const { return _owner; }

  // Names.
  const ZEMString& GetName() const { return _name; }
  // No translation.
  void SetName(const ZEMString& name, int userChange);
  const ZEMString& GetOriginalName() const { return _originalName; }
  // The frame's alias of the name, else the name.
  ZEMString GetAliasName() const;
  const ZEMString& GetCustomerName() const { return _customerName.IsNull() ? _name : _customerName; }
  void SetCustomerName(const ZEMString& name);
  void UnsetCustomerName(int);
  const ZEMString& GetType() const { return _type; }
  virtual void SetType(const ZEMString&) {}

  // Texts. Without a title of its own the node searches the catalogues once
  // and answers its name when they have nothing.
  int HasTitle() const { return _hasTitle; }
  virtual ZEMUnicodeString GetTitle();
  virtual void SetTitle(const ZEMUnicodeString& title, int userChange);
  void UnsetTitle(int notify, int userChange);
  // Null when there is none.
  virtual ZEMString GetIconName();
  virtual void SetIconName(const ZEMString& name, int userChange);
  void UnsetIconName(int notify, int userChange);
  // u'\0' for none.
  char16_t GetMnemonic();
  void SetMnemonic(char16_t mnemonic, int userChange);
  void UnsetMnemonic(int notify, int userChange);

  // The sibling name before which a merge inserts the node, translated like
  // names; null when none.
  const ZEMString& GetAnchorName() const { return _anchorName; }
  const ZEMString& GetOriginalAnchorName() const { return _originalAnchorName; }
  void SetAnchorName(const ZEMString& anchor);

  // Classification.
  // The persistence; for a placeholder workbench, that of the workbench
  // loaded for it.
  Persistence GetPersistence() const;
  void SetPersistence(Persistence persistence) { _persistence = persistence; }
  int IsLocal() const { return _local; }
  int IsLocal(LocalMode mode) const;
  // On this node, its following siblings and everything below them.
  void MakeLocal();
  void MakeLocal(LocalMode mode);
  // Spreads the add-in name over this node, its following siblings and
  // everything below them; only this node is marked first.
  virtual void SetAddin(const ZEMString& addin, int first);
  // 1 and the name when the node has an add-in, else 0.
  virtual int GetAddin(ZEMString& out) const;
  virtual int IsAddin() const { return _firstOfAddin; }
  // The node as a workbench, without a cast asked of every node walked.
  virtual const ZEMCmdWorkbench* AsWorkbench() const { return nullptr; }

  // Representations: made and destroyed for the node by its kind.
  virtual ZEMCmdRep* CreateMenuRep(ZEMDialog*) { return nullptr; }
  virtual void DestroyMenuRep() {}
  virtual ZEMCmdRep* CreateToolbarRep(ZEMDialog*) { return nullptr; }
  virtual void DestroyToolbarRep() {}
  virtual ZEMCmdRep* CreateCtxMenuRep(ZEMDialog*) { return nullptr; }
  virtual void DestroyCtxMenuRep() {}
  virtual void SetRep(ZEMCmdRep* rep);
  virtual ZEMCmdRep* GetRep();
  // The element inside a 3D viewer that shows the node (containers and
  // starters make one), null when none.
  virtual ZEMVisDialog* CreateToolbarVisRep(ZEMVisDialog*) { return nullptr; }
  virtual void DestroyToolbarVisRep() {}
  ZEMVisDialog* GetVisRep() const { return _visRep.Get(); }

  // A new node of the same kind, with the following chain cloned behind it
  // unless onlyThis; into, when given, is the copy a kind already made.
  virtual ZEMCmdAccess* Clone(int onlyThis, ZEMCmdAccess* into);
  // Turns a built node into a user node, keeping a clone of the built one
  // right behind it.
  virtual void SaveClone();
  // Every starter below and after this node makes sure its header exists.
  virtual void CreateHeaders();
  // Removes from the chain after this node the nodes of persistence p
  // (keep 0) or of any other persistence (keep non-zero); containers filter
  // their children down depth levels (-1 the whole tree).
  virtual void FilterPersistence(Persistence p, int keep, int depth);
  virtual void ParentChanged() {}
  virtual void EditingContextChanged() {}

  // The node, its following siblings unless onlyThis, and what is below.
  virtual void FlatDump(DumpMode mode, int onlyThis) const;

  // Source text: the declaration calls that make this node and, unless
  // noNext, its following siblings (a same-named one right behind skipped),
  // each with everything below it. *variable is the node's variable, made
  // when null; the caller frees it (std::free). Texts are written as C
  // string literals; a name that is no plain identifier is quoted too.
  virtual void SaveAsSource(std::FILE* out, char** variable, int noNext);
  // The prefix followed by the class's own counter (from 1, never reset);
  // the caller frees it (std::free).
  virtual char* GenerateVariableName(const char* prefix);
  // FlatDump of a node that may be null (an internal check then).
  static void FlatDump(const ZEMCmdAccess* current, DumpMode mode, int onlyThis);

  // On the node's callback manager when it has one.
  void DispatchCallbacks(const char* event, ZEMNotification* notification, void* data);

protected:
  // The reader of stored trees makes empty nodes.
  friend class ZEMMarshallableCmdAccess;
  // An unnamed node: "Unknown".
  explicit ZEMCmdAccess(Persistence persistence);
  // The copy of Clone: no links, no representation.
  ZEMCmdAccess(ZEMCmdAccess& source);

  // Sends event with this node as sender.
  void Announce(const char* event);
  // "name<Class> " and the like: brackets telling persistence and locality.
  ZEMString DumpName(DumpMode mode) const;
  // Source text hooks: the declaration line (when *variable is null), the
  // lines after the node's part, and the node that writes (a lazy
  // workbench's loaded one).
  virtual void SourceDeclaration(std::FILE* out, char** variable);
  virtual void SourceCompletion(std::FILE*, const char*) {}
  virtual ZEMCmdAccess* SourceNode() { return this; }
  // The body of a C string literal holding text; a name as it stands when
  // it is a plain identifier, else as a quoted literal; prefix followed by
  // the counter once increased (malloc'd).
  static std::string SourceText(std::string_view text);
  static std::string SourceName(const ZEMString& name);
  static char* NumberedVariable(const char* prefix, int& counter);

  // The owning links that a kind adds besides next (a container: its first
  // child and its menu).
  virtual void GetOwnedLinks(ZEMCmdAccess*& first, ZEMCmdAccess*& second) const {
    first = second = nullptr;
  }
  // One node's part of CreateHeaders, called on each node of the walk.
  virtual void CreateOwnHeader() {}
  // One node's part of FilterPersistence besides its next siblings (a
  // container: its children).
  virtual void FilterOwnChildren(Persistence, int, int) {}

  // The workbench loaded for a placeholder node, else null.
  static ZEMCmdWorkbench* GetLoadedWorkbench(const ZEMCmdAccess* node);
  // Sends the delete event, once per node.
  void AnnounceDeletion();

  void SetVisRep(ZEMVisDialog* rep);
  void SetTypeField(const ZEMString& type) { _type = type; }

private:
  friend class ZEMCmdContainer;

  // Whether target may become the target of an owning link of this node.
  HRESULT CanLink(const ZEMCmdAccess* target) const;
  // Stores target in link (an owning link of this node) and answers the old
  // target, whose reference passes to the caller. No check, no event.
  ZEMCmdAccess* Link(ZEMCmdAccess*& link, ZEMCmdAccess* target);
  // SetNext without the checks, for a target known to be free and not above
  // this node; answers the old next.
  ZEMCmdAccess* RelinkNext(ZEMCmdAccess* next);
  // Cuts node from its next sibling (no event) and answers that sibling,
  // whose reference passes to the caller.
  static ZEMCmdAccess* CutNext(ZEMCmdAccess* node);
  // Releases a node that no link holds any more, with everything its links
  // hold, one node at a time.
  static void ReleaseTree(ZEMCmdAccess* node);

  void TranslateName();
  // The catalogues of a title, mnemonic or icon search, searched from last
  // to first.
  void CatalogueNames(bool forMnemonic, ZEMString* names, int& count) const;
  void SetTitleFields(const ZEMUnicodeString& title);
  void SetIconFields(const ZEMString& name);
  void TrackLife(const char* what) const;

  ZEMCmdAccess* _next = nullptr;
  ZEMCmdAccess* _owner = nullptr;
  ZEMWeakRef<ZEMCmdAccess> _parent;
  ZEMString _name;
  ZEMWeakRef<ZEMCmdRep> _rep;
  ZEMWeakRef<ZEMVisDialog> _visRep;
  ZEMString _type;
  ZEMString _iconName;
  ZEMString _addinName;
  Persistence _persistence;
  int _hasTitle = 0;
  int _local = 0;
  int _workshopLocal = 0;
  int _configurationLocal = 0;
  int _firstOfAddin = 0;
  ZEMString _anchorName;
  ZEMString _customerName;
  int _titleLookedUp = 0;
  int _mnemonicLookedUp = 0;
  int _deleteSent = 0;
  ZEMUnicodeString _title;
  char16_t _mnemonic = u'\0';
  ZEMString _originalName;
  ZEMString _originalAnchorName;
};
