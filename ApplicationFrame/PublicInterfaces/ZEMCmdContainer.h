#pragma once
#include <cstdint>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdAccess.h"
#include "ZEMSysWeakRef.h"

class ZEMPalette;

// An access node that holds a chain of children (a menu bar, a menu, a
// toolbar, a contextual menu) and possibly a menu container of its own; its
// first-child and menu links own what they hold (see ZEMCmdAccess). Its
// palette, the toolbar window that shows it, is not owned.
//
// A workbench may be a placeholder whose loader builds the real workbench
// on demand; most operations are then carried out on the loaded workbench:
// some load it first (AddView, ClearViews, ClearVisViews, FillViews,
// FillVisViews, Hide, IsDisplayed, Merge, SetType, Show), some only use it
// once loaded (AddChild, Clone, GetChild(), the representation operations,
// FilterPersistence), and some follow the loaded workbenches to the last
// one (the transactions, GetBranch, GetChild by name or title, the
// immersive state, GetNumberOfChildren, RemoveChild, SetChild, SetScale;
// GetPalette loading on the way).
class ExportedByZEMApplicationFrame ZEMCmdContainer : public ZEMCmdAccess {
  ZEMDeclareClass;

public:
  enum ComponentPosition : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3, Undocked = 4 };

  // Type "Toolbar"; records the add-in the frame is loading, if any.
  ZEMCmdContainer(const ZEMString& name, Persistence persistence);
  ~ZEMCmdContainer() override;

  // Event names.
  static const char* SetChildEvent();
  static const char* ShowEvent();
  static const char* HideEvent();
  static const char* StartTransaction();
  static const char* StopTransaction();

  // Children.
  ZEMCmdAccess* GetChild() const override;
  // The first direct child of that name, or null.
  ZEMCmdAccess* GetChild(const ZEMString& name);
  // The first direct child whose GetTitle() is title, or null.
  ZEMCmdAccess* GetChild(const ZEMUnicodeString& title);
  int GetNumberOfChildren();
  // Replaces the first-child link (see the ownership rule).
  HRESULT SetChild(ZEMCmdAccess* child);
  // Takes over chain, a free chain of nodes. A child named like the chain's
  // first node, met before the anchor, is replaced by the chain and
  // released; otherwise the chain goes in front of the child named anchor,
  // else at the end. S_FALSE for a null chain; E_INVALIDARG for a chain
  // another link holds or that this container lies in.
  HRESULT AddChild(ZEMCmdAccess* chain, const ZEMString* anchor = nullptr);
  // Releases the first child of that name; with inName, inside the direct
  // child container of that name. S_FALSE when nothing matched.
  HRESULT RemoveChild(const ZEMString& name, const ZEMString* inName = nullptr);
  // Releases the run of consecutive children named, one by one, like the
  // nodes of pattern (which stays the caller's).
  HRESULT RemoveChild(ZEMCmdAccess* pattern, const ZEMString* inName = nullptr);
  // The direct child container under which node lies, or this container
  // when node is a direct child; holder receives the container whose child
  // node is. Null when node is not below this container.
  ZEMCmdContainer* GetBranch(ZEMCmdAccess* node, ZEMCmdContainer** holder);
  // Moves every child of other into this container, by name: a same-named
  // child stays right behind the incoming one (replace 0) or is released
  // (replace non-zero); an incoming child whose explicit title another child
  // met before already has is dropped. other is left without children.
  HRESULT Merge(ZEMCmdContainer* other, int replace);

  // 1-based; positions below 2 address the first child. With notify, the
  // child at that position sends ZEMCmdStarter::SetSelectEvent.
  void SetSelect(int position, int notify);
  int GetSelect() const { return _selected; }

  virtual ZEMCmdContainer* GetMenu() const { return static_cast<ZEMCmdContainer*>(_menu); }
  // Stores only; an owning link (see the ownership rule).
  virtual HRESULT SetMenu(ZEMCmdContainer* menu);

  // Views.
  virtual void AddView(int numPerRow, ComponentPosition position);
  virtual void AddView(ZEMPalette* palette);
  // 1 when a view was asked to build its buttons, 0 without a view.
  virtual int FillViews(ZEMDialog* parent);
  virtual void ClearViews(int mode);
  virtual void FillVisViews();
  virtual void ClearVisViews();
  ZEMPalette* GetPalette();
  int GetViewCount() const { return _viewCount; }
  // Raise the frame's configuration-changed flag. Show answers 1 when a view
  // was shown, 0 without one.
  virtual int Show(ZEMDialog* parent);
  virtual void Hide(int mode);
  // 0 without a view or hidden, 1 shown.
  virtual int IsDisplayed();

  // Representations: the container's own (ZEMCmdContainerRep) with its
  // widget, then each child's under that widget.
  ZEMCmdRep* CreateMenuRep(ZEMDialog* parent) override;
  void DestroyMenuRep() override;
  ZEMCmdRep* CreateToolbarRep(ZEMDialog* parent) override;
  void DestroyToolbarRep() override;
  ZEMCmdRep* CreateCtxMenuRep(ZEMDialog* parent) override;
  void DestroyCtxMenuRep() override;
  ZEMVisDialog* CreateToolbarVisRep(ZEMVisDialog* visDialog) override;
  void DestroyToolbarVisRep() override;

  // A batch of edits: representations rebuild once, at its end. Nested
  // batches announce the outermost start and stop only.
  void BeginTransaction();
  void EndTransaction();

  void NoCusto() { _noCusto = 1; }
  int IsNoCusto() const { return _noCusto; }
  void SetScale(float scale);
  float GetScale() const { return _scale; }
  void SetImmersiveState(int state);
  int GetImmersiveState();
  void SetType(const ZEMString& type) override;
  // The counter of every container class.
  char* GenerateVariableName(const char* prefix) override;
  // The add-in the frame was loading when the container was made, or null.
  ZEMBaseUnknown* GetAddinObject() const { return _addin.Get(); }

  ZEMCmdAccess* Clone(int onlyThis, ZEMCmdAccess* into) override;
  // The explicit icon name, else the resource "<name>.Icon" of the title's
  // catalogues, searched once.
  ZEMString GetIconName() override;
  void FilterPersistence(Persistence p, int keep, int depth) override;
  void ParentChanged() override;
  void EditingContextChanged() override;

protected:
  // The reader of stored trees makes empty nodes.
  friend class ZEMMarshallableCmdAccess;
  explicit ZEMCmdContainer(Persistence persistence);
  // Node fields, selected child and add-in; no children, menu or view.
  ZEMCmdContainer(ZEMCmdContainer& source);

  void GetOwnedLinks(ZEMCmdAccess*& first, ZEMCmdAccess*& second) const override;
  // Variables from "ZEMCmdContainer"; the view's line after the node part.
  void SourceDeclaration(std::FILE* out, char** variable) override;
  void SourceCompletion(std::FILE* out, const char* variable) override;
  ZEMCmdAccess* SourceNode() override;
  void FilterOwnChildren(Persistence p, int keep, int depth) override;

private:
  // The loaded workbench of a placeholder, without loading.
  ZEMCmdContainer* Loaded() const;
  // The same after asking the loader to load.
  ZEMCmdContainer* LoadedAfterLoad();
  // The last of the loaded workbenches reached from this container.
  ZEMCmdContainer* Followed() const;
  ZEMCmdAccess* FindChild(const ZEMString& name) const;
  // SetChild without checks, for a free node; answers the old first child.
  ZEMCmdAccess* RelinkChild(ZEMCmdAccess* child);
  // Links node at the end of the children.
  void AppendChild(ZEMCmdAccess* node);

  ZEMCmdAccess* _child = nullptr;
  ZEMCmdAccess* _menu = nullptr;
  ZEMWeakRef<ZEMPalette> _view;
  int _immersiveState = 0;
  int _selected = 1;
  int _viewCount = 0;
  ZEMSysWeakRef _addin;
  float _scale = 1.0f;
  int _noCusto = 0;
  unsigned char _iconLookedUp = 0;
  ZEMString _foundIconName;
  int _transactions = 0;
};
