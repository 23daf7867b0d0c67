/*
 * A notification whose copy constructor hands the source to its bases only, and whose assignment
 * copies nothing and leaves the target as it was.
 */
#include "ZEMGiveAgentClasses.h"

ZEMImplementClass(ZEMGiveAgentClasses, Component, ZEMNotification, "ApplicationFrame");

ZEMGiveAgentClasses::ZEMGiveAgentClasses() = default;
ZEMGiveAgentClasses::ZEMGiveAgentClasses(const ZEMGiveAgentClasses& other) : ZEMBaseUnknown(other), ZEMNotification(other) {}
ZEMGiveAgentClasses& ZEMGiveAgentClasses::operator=(const ZEMGiveAgentClasses&) { return *this; }
ZEMGiveAgentClasses::~ZEMGiveAgentClasses() = default;
