#pragma once
#include "ZEMICamera.h"

// The entries of a camera list, each holding one reference.
class ZEMFrmCameraListEntries {
public:
  // Appends camera with a reference, then drops duplicate and null entries
  // (releasing theirs).
  static void Append(ZEMListPtrZEMICamera& list, ZEMICamera* camera);
  // As Append of each camera in turn, a camera already listed moving to the
  // end first, with one purge for them all.
  static void AppendAll(ZEMListPtrZEMICamera& list, const ZEMListPtrZEMICamera& cameras);
  // Removes camera's entry and releases it, then drops duplicates and nulls;
  // answers 0 when camera was not listed.
  static int Remove(ZEMListPtrZEMICamera& list, ZEMICamera* camera);
  // Removes and releases every entry, from the last when fromLast is 1.
  static void RemoveAll(ZEMListPtrZEMICamera& list, int fromLast);

private:
  static void Purge(ZEMListPtrZEMICamera& list);
};
