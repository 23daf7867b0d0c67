/*
 * Stores the local transformation class name as given, without looking the class up.
 */
#include "ZEM3DPicking.h"

ZEMImplementClass(ZEM3DPicking, Component, ZEMBaseUnknown, Visualization);

ZEM3DPicking::ZEM3DPicking(const ZEMString& localTransformationClassName) : _className(localTransformationClassName) {}

ZEM3DPicking::~ZEM3DPicking() = default;
