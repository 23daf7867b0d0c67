#include "ZEMFrmCameraListEntries.h"

void ZEMFrmCameraListEntries::Purge(ZEMListPtrZEMICamera& list) {
  for (int i = list.Size(); i >= 1; --i) {
    ZEMICamera* camera = list[i];
    if (!camera) {
      list.RemovePosition(i);
    } else if (list.Locate(camera) < i) {
      list.RemovePosition(i);
      camera->Release();
    }
  }
}

void ZEMFrmCameraListEntries::Append(ZEMListPtrZEMICamera& list, ZEMICamera* camera) {
  if (!camera) return;
  camera->AddRef();
  list.Append(camera);
  Purge(list);
}

int ZEMFrmCameraListEntries::Remove(ZEMListPtrZEMICamera& list, ZEMICamera* camera) {
  const int position = camera ? list.Locate(camera) : 0;
  if (!position) return 0;
  list.RemovePosition(position);
  camera->Release();
  Purge(list);
  return 1;
}

void ZEMFrmCameraListEntries::RemoveAll(ZEMListPtrZEMICamera& list, int fromLast) {
  while (list.Size() > 0) {
    const int position = fromLast ? list.Size() : 1;
    ZEMICamera* camera = list[position];
    list.RemovePosition(position);
    if (camera) camera->Release();
  }
}
