/*
 * Holds the shown object for a navigation node through a handle.
 */
#include "ZEMNavigInstance.h"

ZEMImplementClass(ZEMNavigInstance, Component, ZEMBaseUnknown, "Navigation");

ZEMNavigInstance::ZEMNavigInstance(ZEMBaseUnknown* object) : _object(object) {}

ZEMNavigInstance::~ZEMNavigInstance() = default;
