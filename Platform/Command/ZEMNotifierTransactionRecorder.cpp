/*
 * Keeps the transaction mode last set and the list of calls that set it, in one process-wide
 * recorder fed by the free function.
 */
#include "ZEMNotifierTransactionRecorder.h"

ZEMNotifierTransactionRecorder& ZEMNotifierTransactionRecorder::Get() {
  static ZEMNotifierTransactionRecorder* const recorder = new ZEMNotifierTransactionRecorder;
  return *recorder;
}

void ZEMNotifierTransactionRecorder::Set(int mode, int flag) {
  _mode = mode;
  _calls.emplace_back(mode, flag);
}

void ZEMNotifierTransactionRecorder::Clear() {
  _mode = 0;
  _calls.clear();
}

void ZEMNotifierTransactionMode(int mode, int flag) { ZEMNotifierTransactionRecorder::Get().Set(mode, flag); }
