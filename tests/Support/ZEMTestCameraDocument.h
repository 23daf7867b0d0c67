/*
 * Gives tests a document whose camera lists they can inspect after cameras were added, created or
 * removed. Both classes change their lists through the same three helpers, which keep reference
 * counts in step with the entries. A query for the saved list is answered by the document itself,
 * one for the temporary list by a separate object it holds. Creating a camera puts it in the saved
 * list and logs the call.
 */
#pragma once
// A document with a saved and a temporary camera list of its own (each
// list holds one reference of every camera in it), which tells which way
// its cameras were created.
#include <string>
#include <vector>

#include "ZEMDocument.h"
#include "ZEMICamera.h"
#include "ZEMIPersistentCamera.h"
#include "ZEMITemporaryCamera.h"

inline void ZEMTestAddCamera(ZEMListPtrZEMICamera& list, ZEMICamera* camera) {
  camera->AddRef();
  list.Append(camera);
}
inline void ZEMTestRemoveCamera(ZEMListPtrZEMICamera& list, ZEMICamera* camera) {
  // Positions start at 1. Only the first match goes, so a camera added twice stays listed once
  // with one reference; an unlisted camera is not released.
  for (int i = 1; i <= list.Size(); ++i)
    if (list[i] == camera) {
      list.RemovePosition(i);
      camera->Release();
      return;
    }
}
inline void ZEMTestClearCameras(ZEMListPtrZEMICamera& list) {
  for (ZEMICamera* camera : list) camera->Release();
  list.RemoveAll();
}

class ZEMTestTemporaryCameras : public virtual ZEMBaseUnknown, public ZEMITemporaryCamera {
public:
  ~ZEMTestTemporaryCameras() override { ZEMTestClearCameras(list); }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (ZEMAnswerInterfaces<ZEMITemporaryCamera>(this, iid, out)) return S_OK;
    return ZEMBaseUnknown::QueryInterface(iid, out);
  }
  ZEMListPtrZEMICamera& GetCameraList() override { return list; }
  void AddCameraToList(ZEMICamera* camera) override { ZEMTestAddCamera(list, camera); }
  void RemoveCameraFromList(ZEMICamera* camera) override { ZEMTestRemoveCamera(list, camera); }
  ZEMListPtrZEMICamera list;
};

// Without saved cameras it answers only the temporary list.
class ZEMTestCameraDocument : public ZEMDocument, public ZEMIPersistentCamera {
public:
  explicit ZEMTestCameraDocument(bool saved = true) : _hasSaved(saved) {}
  ~ZEMTestCameraDocument() override {
    ZEMTestClearCameras(_saved);
    // Drops only the document's reference; the temporary cameras are released when the last holder
    // of that object lets go.
    _temporary->Release();
  }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // With _hasSaved false the query falls through to ZEMDocument, though Saved() still works.
    if (_hasSaved && ZEMAnswerInterfaces<ZEMIPersistentCamera>(this, iid, out)) return S_OK;
    // Both interfaces declare GetCameraList with the same signature, so one object could not
    // return a different list for each.
    if (iid == ZEMITemporaryCamera::ClassId()) return _temporary->QueryInterface(iid, out);
    return ZEMDocument::QueryInterface(iid, out);
  }
  ZEMListPtrZEMICamera& Saved() { return _saved; }
  ZEMListPtrZEMICamera& Temporary() { return _temporary->list; }
  // "mode <n>" or "global" for each camera created, in order.
  std::vector<std::string> creations;

  ZEMListPtrZEMICamera& GetCameraList() override { return _saved; }
  ZEMICamera* GetDefaultCamera() override { return nullptr; }
  void SetDefaultCamera(ZEMICamera*, int) override {}
  void AddCameraToList(ZEMICamera* camera) override { ZEMTestAddCamera(_saved, camera); }
  void RemoveCameraFromList(ZEMICamera* camera) override { ZEMTestRemoveCamera(_saved, camera); }
  // CreateCamera(2, camera) logs "mode 2" and returns the same camera; the added reference belongs
  // to the list, not the caller.
  ZEMICamera* CreateCamera(int mode, ZEMICamera* camera) override {
    creations.push_back("mode " + std::to_string(mode));
    ZEMTestAddCamera(_saved, camera);
    return camera;
  }
  ZEMICamera* CreateCamera(ZEMICamera* camera) override {
    creations.push_back("global");
    ZEMTestAddCamera(_saved, camera);
    return camera;
  }
  // Drops the list's reference only, so a camera held elsewhere lives on.
  void DeleteCamera(ZEMICamera* camera) override { ZEMTestRemoveCamera(_saved, camera); }
  int GetPositionMode(ZEMICamera*) override { return 0; }
  ZEMIContainer* GetCameraContainer() override { return nullptr; }
  ZEMHandle<ZEMICamera> CreateExternalCamera(const ZEMHandle<ZEMIContainer>&, const ZEMUnicodeString&) override {
    return nullptr;
  }

private:
  bool _hasSaved;
  ZEMListPtrZEMICamera _saved;
  ZEMTestTemporaryCameras* _temporary = new ZEMTestTemporaryCameras();
};
