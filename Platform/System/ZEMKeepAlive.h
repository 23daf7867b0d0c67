#pragma once
#include "ZEMBaseUnknown.h"

// Keeps a component's memory for the length of a scope: notifications and
// callbacks run inside it may release the last other reference.
class ZEMKeepAlive {
public:
  explicit ZEMKeepAlive(ZEMBaseUnknown* object) : _object(object) {
    if (_object) _object->AddRef();
  }
  ~ZEMKeepAlive() {
    if (_object) _object->Release();
  }
  ZEMKeepAlive(const ZEMKeepAlive&) = delete;
  ZEMKeepAlive& operator=(const ZEMKeepAlive&) = delete;

private:
  ZEMBaseUnknown* _object;
};
