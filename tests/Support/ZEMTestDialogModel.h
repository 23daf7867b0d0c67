#pragma once
// A model object of a set of dialog objects for tests: it shows its fields
// (editors named after it) in the toolbar of a header over the set, and can
// be told to fail its CreateRep or UpdateRep.
#include <string>
#include <vector>

#include "ZEMAfrDialogStdRep.h"
#include "ZEMCommandHeaderWithSDO.h"
#include "ZEMDlgEditor.h"
#include "ZEMIAfrDialog.h"
#include "ZEMSysWeakRef.h"
#include "ZEMUnicodeString.h"

class ZEMTestDialogModel : public ZEMIAfrDialog {
public:
  explicit ZEMTestDialogModel(std::string name, int fields = 1) : name(std::move(name)), fields(fields) {}
  const char* IsA() const override { return "ZEMTestDialogModel"; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMIAfrDialog>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT CreateRep(ZEMDialog* parent, ZEMAfrDialogRep** rep) override {
    ++creates;
    if (!rep) return E_POINTER;
    *rep = nullptr;
    if (failCreate) return E_FAIL;
    auto* made = new ZEMAfrDialogStdRep(this, parent, 1);
    for (int i = 1; i <= fields; ++i) {
      auto* field = new ZEMDlgEditor(parent, ZEMString((name + (fields > 1 ? std::to_string(i) : "")).c_str()));
      field->SetText(ZEMUnicodeString::FromUTF8(text));
      made->AddDialog(field);
      made_.emplace_back(field);
    }
    if (nullDialog) made->AddDialog(nullptr);
    *rep = made;
    return S_OK;
  }
  HRESULT UpdateRep(ZEMAfrDialogRep*, int mode) override {
    ++updates;
    lastMode = mode;
    return failUpdate ? E_FAIL : S_OK;
  }
  HRESULT InvalidateRep(ZEMAfrDialogRep*) override {
    ++invalidations;
    return S_OK;
  }
  // The fields made so far that still exist.
  int LiveFields() const {
    int n = 0;
    for (const ZEMWeakRef<ZEMDialog>& f : made_)
      if (f.Get() && !f.Get()->IsDestroyed()) ++n;
    return n;
  }

  std::string name;
  int fields;
  std::string text = "10";
  bool failCreate = false;
  bool failUpdate = false;
  bool nullDialog = false;
  int creates = 0, updates = 0, invalidations = 0, lastMode = -1;

private:
  std::vector<ZEMWeakRef<ZEMDialog>> made_;
};

// A header over the set that shows what enters and takes away what leaves,
// and records the order of what it was told.
class ZEMTestSDOHeader : public ZEMCommandHeaderWithSDO {
public:
  explicit ZEMTestSDOHeader(const char* id, const IID& iid = IID_ZEMIAfrDialog)
      : ZEMCommandHeaderWithSDO(ZEMString(id), iid) {}
  explicit ZEMTestSDOHeader(ZEMTestSDOHeader* source) : ZEMCommandHeaderWithSDO(source) {}
  ZEMCommandHeader* Clone() override { return new ZEMTestSDOHeader(this); }
  void OnElementsAdded(ZEMListPtrZEMBaseUnknown& added) override {
    for (ZEMBaseUnknown* e : added) told.push_back("+" + Name(e));
    AddRep(added);
  }
  void OnElementsRemoved(ZEMListPtrZEMBaseUnknown& removed) override {
    for (ZEMBaseUnknown* e : removed) told.push_back("-" + Name(e));
    RemoveRep(removed);
  }
  static std::string Name(ZEMBaseUnknown* e) {
    auto* model = dynamic_cast<ZEMTestDialogModel*>(e);
    return model ? model->name : "?";
  }
  std::vector<std::string> told;
};
