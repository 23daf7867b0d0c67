#pragma once
#include <unordered_map>
#include <vector>

#include "ZEMApplicationFrameExport.h"
#include "ZEMCmdRep.h"
#include "ZEMIID.h"
#include "ZEMList.h"
#include "ZEMSysWeakRef.h"

class ZEMAfrDialogRep;
class ZEMDlgSeparator;
class ZEMIAfrDialog;

// The toolbar representation of a header over a set of dialog objects: for
// each element shown, a separator "SDORepSeparator" and the dialog objects
// the element made, in the parent toolbar. Separator i belongs to dialog
// representation i; entries of elements gone stay null, so positions are
// stable (null entries at the end are forgotten).
class ExportedByZEMApplicationFrame ZEMCommandHeaderWithSDORep : public ZEMCmdRep {
  ZEMDeclareClass;

public:
  ZEMCommandHeaderWithSDORep(ZEMCmdAccess* starter, ZEMDialog* parent, const IID& visuIID);
  ~ZEMCommandHeaderWithSDORep() override;

  void AddRep(const ZEMListPtrZEMBaseUnknown& elements);
  void UpdateRep(const ZEMListPtrZEMBaseUnknown& elements);
  void RemoveRep(const ZEMListPtrZEMBaseUnknown& elements);

  // Entries, null ones included.
  int GetDialogRepCount() const { return _dialogReps.Size(); }
  ZEMAfrDialogRep* GetDialogRep(int i) const { return _dialogReps[i]; }
  int GetSeparatorCount() const { return static_cast<int>(_separators.size()); }
  ZEMDlgSeparator* GetSeparator(int i) const;
  // One of the dialog objects shown is visible.
  bool HasVisibleDialog();

  int LogicalDeath() override;

protected:
  ZEMAfrDialogRep* GetRep(ZEMBaseUnknown* model, ZEMDialog* parent);
  void InvalidateDlgRep(const ZEMAfrDialogRep* rep);
  void RequestDlgDestructionInRep(ZEMAfrDialogRep* rep);

private:
  // The model's interface of the identifier, with a reference; null when it
  // answers none.
  ZEMIAfrDialog* Interface(ZEMBaseUnknown* model) const;
  // Entry i goes: invalidated, its dialog objects destroyed, released; with
  // its separator when dropSeparator.
  void Drop(int i, bool dropSeparator);
  void DropSeparator(int i);
  // Forgets the null entries at the end.
  void TrimTail();
  void Append(ZEMAfrDialogRep* rep, ZEMDlgSeparator* separator);
  void Index(int i);
  // The positions of element's representations, last first.
  std::vector<int> PositionsOf(ZEMBaseUnknown* element);
  void Teardown();

  ZEMListPtrT<ZEMAfrDialogRep> _dialogReps;
  // A copy: the representation may outlive its header.
  IID _visuIID;
  std::vector<ZEMWeakRef<ZEMDlgSeparator>> _separators;
  // Where each model's representations are, by the model's implementation.
  std::unordered_multimap<const ZEMBaseUnknown*, int> _byModel;
  bool _tornDown = false;
};
