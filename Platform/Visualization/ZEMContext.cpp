/*
 * Holds its data notification from construction to destruction; a null one is accepted.
 */
#include "ZEMContext.h"

ZEMImplementClass(ZEMContext, Component, ZEMNotification, Visualization);

ZEMContext::ZEMContext(ZEMNotification* data) : _data(data) {
  if (_data) _data->AddRef();
}

ZEMContext::~ZEMContext() {
  if (_data) _data->Release();
}
