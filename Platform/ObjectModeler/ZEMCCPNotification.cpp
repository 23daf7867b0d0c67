/*
 * Supplies the class data and destructor for a notification otherwise defined inline.
 */
#include "ZEMCCPNotification.h"

ZEMImplementClass(ZEMCCPNotification, Component, ZEMNotification, ObjectModeler);

ZEMCCPNotification::~ZEMCCPNotification() = default;
