#pragma once
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCommandHeader.h"
#include "ZEMIID.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

class ZEMCommandHeaderWithSDORep;
class ZEMSDO;

// A header whose toolbar representations show the dialog objects of the
// model objects in the set of dialog objects of its editor (the editor
// current when it was made), each asked through the interface of the
// header's visualisation identifier (of the form of ZEMIAfrDialog). The
// header follows the set from its first toolbar representation to its last:
// removals are handed to OnElementsRemoved before additions to
// OnElementsAdded, and only the elements still in the set count as added.
// It has no menu or contextual-menu representations.
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithSDO : public ZEMCommandHeader {
  ZEMDeclareClass;

public:
  ~ZEMCommandHeaderWithSDO() override;

  virtual void OnElementsAdded(ZEMListPtrZEMBaseUnknown& added) = 0;
  virtual void OnElementsRemoved(ZEMListPtrZEMBaseUnknown& removed) = 0;
  // To every representation; AddRep then sends ZEMSDOAddRepNotification
  // when there is at least one.
  using ZEMCommandHeader::AddRep;
  virtual void AddRep(ZEMListPtrZEMBaseUnknown& elements);
  virtual void UpdateRep(ZEMListPtrZEMBaseUnknown& elements);
  virtual void RemoveRep(ZEMListPtrZEMBaseUnknown& elements);
  // Hands every element of the set to the representation's AddRep.
  virtual void BuildSDORep(ZEMCommandHeaderWithSDORep& rep);

  // "ZEMCommandHeaderWithSDO", then the command header's files.
  ZEMString GetResourceFile(int index) override;
  // Null for a starter that already has one.
  ZEMCmdRep* CreateToolbarRep(ZEMCmdStarter* starter, ZEMDialog* parent) override;
  void DestroyToolbarRep(ZEMCmdStarter* starter) override;
  ZEMCmdRep* CreateMenuRep(ZEMCmdStarter*, ZEMDialog*) override { return nullptr; }
  void DestroyMenuRep(ZEMCmdStarter*) override {}
  ZEMCmdRep* CreateCtxMenuRep(ZEMCmdStarter*, ZEMDialog*) override { return nullptr; }
  void DestroyCtxMenuRep(ZEMCmdStarter*) override {}

  // For the representations made afterwards.
  void SetVisuIID(const IID& iid) { _visuIID = iid; }
  const IID& GetVisuIID() const { return _visuIID; }
  // The live representations, oldest first.
  std::vector<ZEMCommandHeaderWithSDORep*> GetReps();
  int IsConnected() const { return _cookie != 0; }

protected:
  // Class "CommandHeaderWithSDO" + identifier, state 1.
  ZEMCommandHeaderWithSDO(const ZEMString& identifier, const IID& visuIID);
  // For the subclasses' Clone: the source's identifier of interface.
  explicit ZEMCommandHeaderWithSDO(ZEMCommandHeaderWithSDO* source);

private:
  void ConnectToSDO();
  void DeconnectFromSDO();
  void OnSDOChangeCB(const char* event, void* sender, ZEMNotification* notification, void* data, int cookie);
  // Forgets the representations their toolbars destroyed.
  void Prune();

  IID _visuIID{};
  int _cookie = 0;
  std::vector<ZEMWeakRef<ZEMCommandHeaderWithSDORep>>* _reps;
  ZEMWeakRef<ZEMSDO> _set;
};
