/*
 * Does its work on construction: it asks the plug-in service for a connection, then requests its
 * own delayed destruction.
 */
#include "ZEMMentorixBB.h"

#include "ZEMExternalObject.h"
#include "ZEMSrvPlugInCommunication.h"

ZEMImplementClass(ZEMMentorixBB, Component, ZEMCommand, "ApplicationFrame");
ZEMDeclareExternalFactory(ZEMMentorixBB);

ZEMMentorixBB::ZEMMentorixBB(void*) : ZEMCommand(ZEMString("ZEMMentorixBB"), ZEMCommandModeShared) {
  ZEMSrvPlugInCommunication::GetConnection(nullptr);
  RequestDelayedDestruction();
}

ZEMMentorixBB::~ZEMMentorixBB() = default;
