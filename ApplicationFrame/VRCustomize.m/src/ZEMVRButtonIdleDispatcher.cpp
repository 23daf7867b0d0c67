/*
 * Gives the inherited on-idle dispatching a separate class identity, adding no behaviour.
 */
#include "ZEMVRButtonIdleDispatcher.h"

ZEMImplementClass(ZEMVRButtonIdleDispatcher, Component, ZEMVRDispatcherOnIdle, "ApplicationFrame");

ZEMVRButtonIdleDispatcher::ZEMVRButtonIdleDispatcher() = default;

ZEMVRButtonIdleDispatcher::~ZEMVRButtonIdleDispatcher() = default;
