#pragma once
#include "ZEMExtension.h"
#include "ZEMIACameras.h"

// The automation camera collection of a document: its saved and temporary
// cameras (through ZEMIPersistentCamera and ZEMITemporaryCamera of the
// document itself). A removal is journalled as "Cameras.Remove=<name>".
class ZEMAfrACameras : public ZEMExtension, public ZEMIACameras {
  ZEMDeclareClass;

public:
  ZEMAfrACameras();
  ~ZEMAfrACameras() override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT Remove(const VARIANT& index) override;
};
