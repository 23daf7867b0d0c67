#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdContainer.h"

class ZEMCmdWorkbenchLoader;
class ZEMCmdWorkshop;

// The access tree of one task of a workshop: its toolbars are its children,
// its menu holds the items merged into the frame's menu bar while it is
// current. A placeholder (made with its workshop) owns a loader that builds
// the real workbench on demand; once built, the placeholder carries its
// attributes and menus over to it.
class ExportedByZEMApplicationFrame ZEMCmdWorkbench : public ZEMCmdContainer {
  ZEMDeclareClass;

public:
  enum ZEMAfrToolbarStyle : int { DefaultStyle = 0, TextStyle = 1 };

  // A workbench built directly.
  ZEMCmdWorkbench(const ZEMString& name, Persistence persistence);
  // A placeholder loaded lazily; its priority comes from the resource
  // "<name>.Priority" of the catalogue "ZEMWorkbenchPriority" when given.
  ZEMCmdWorkbench(const ZEMString& name, ZEMCmdWorkshop* workshop);
  ~ZEMCmdWorkbench() override;

  const ZEMCmdWorkbench* AsWorkbench() const override { return this; }
  // Null for a workbench built directly.
  ZEMCmdWorkbenchLoader* GetLoader() const { return _loader; }
  // Every activation declares the headers again and builds a new tree.
  void AlwaysReload();

  // Attributes, carried by the loaded workbench once there is one.
  int GetPriority() const;
  void SetPriority(int priority);
  ZEMAfrToolbarStyle GetToolbarStyle() const;
  void SetToolbarStyle(ZEMAfrToolbarStyle style);
  int GetToolbarsExclusivity() const;
  void SetToolbarsExclusive();
  unsigned char GetTransient() const;
  // Also the catalogue entry of the same name.
  void SetTransient(unsigned char transient);
  const ZEMString& GetRemovedToolbar() const;
  void RemoveToolbar(const ZEMString& name);

  // The interface ids this workbench replaces: each list given (not null)
  // replaces the one kept, copied.
  void SetIIDList(const std::vector<const IID*>* standard, const std::vector<const IID*>* custom);
  // The replacement of iid while the workbench is current (loading it
  // first), else iid itself. The last match in the standard list counts.
  const IID& GetCustomIID(const IID& iid);

  // A workbench of the same kind with the attributes, the tree and a copy of
  // the menu (the loaded workbench's, for a placeholder), never a loader.
  ZEMCmdAccess* Clone(int onlyThis, ZEMCmdAccess* into) override;

  // Without a title of its own, the message "<customer name>.Title" of
  // the catalogue named after the workbench, looked up once; then as any
  // access.
  ZEMUnicodeString GetTitle() override;

  // The loaded workbench takes other's tree (a built one keeping its
  // clone behind it) and its menu: moved when it has none, merged into its
  // own otherwise. other is left without children nor menu.
  using ZEMCmdContainer::Merge;
  void Merge(ZEMCmdWorkbench* other);

  // Each workbench of the chain from here (this one only with onlyThis):
  // its menu, unless onlyThis, then the workbench as an access.
  using ZEMCmdAccess::FlatDump;
  void FlatDump(DumpMode mode, int onlyThis) const override;

  // The loaded workbench's menu for a placeholder.
  ZEMCmdContainer* GetMenu() const override;
  HRESULT SetMenu(ZEMCmdContainer* menu) override;

  // Views of the visible children; "ZEMAfrStatusToolbar" keeps its views
  // when the others are cleared. A placeholder fills after loading and
  // clears only what it loaded.
  int FillViews(ZEMDialog* parent) override;
  void ClearViews(int mode) override;
  void FillVisViews() override;
  void ClearVisViews() override;

  // Copies the items of the menu into the menu bar, each top menu before
  // its anchor and each run of items before the item its anchor names
  // ("EXIT" without anchor). A placeholder loads first.
  virtual void InsertMenus(ZEMCmdContainer* menuBar);
  // The direct child container of that name (a placeholder loads first).
  virtual ZEMCmdContainer* GetContainer(const ZEMString& name);
  // Moves the items of the menu bar local for mode back into the menu; top
  // menus left empty leave the bar. A placeholder is never loaded for it.
  void ExtractMenus(ZEMCmdContainer* menuBar, LocalMode mode);

protected:
  // The attributes of source (not its menu, loader or links).
  ZEMCmdWorkbench(ZEMCmdWorkbench& source);

  // The container's lines, then the menu's block and its link.
  void SourceCompletion(std::FILE* out, const char* variable) override;
  // The menu is filtered too, and goes when it is left empty.
  void FilterOwnChildren(Persistence p, int keep, int depth) override;

  // The items of the top menu source of a menu container into the bar.
  static void InsertMenusOf(ZEMCmdContainer* sourceMenu, ZEMCmdContainer* menuBar);
  // One run of item copies (may be null) into the bar's menu named like
  // menu, made before menuAnchor when missing.
  static void InsertMenuContents(ZEMCmdContainer* menu, ZEMCmdAccess* run, ZEMCmdContainer* menuBar,
                                 const ZEMString* menuAnchor, const ZEMString* itemAnchor);

  // Dumps of workshops and workbenches: where a text goes (standard output
  // when printing, else the "FRAME" trace), and how a heading names a node.
  static void DumpWrite(DumpMode mode, const std::string& text);
  static std::string DumpHeading(const ZEMCmdWorkbench& node, DumpMode mode);

private:
  // The last loaded workbench reached from this one, without loading.
  const ZEMCmdWorkbench* Reached() const;
  ZEMCmdWorkbench* Reached();

  int _priority = 1000;
  int _exclusive = 0;
  int _titleLookedUp = 0;
  unsigned char _transient = 0;
  ZEMAfrToolbarStyle _toolbarStyle = DefaultStyle;
  std::unique_ptr<std::vector<const IID*>> _standardIIDs;
  std::unique_ptr<std::vector<const IID*>> _customIIDs;
  ZEMCmdWorkbenchLoader* _loader = nullptr;
  ZEMString _removedToolbar;
};
