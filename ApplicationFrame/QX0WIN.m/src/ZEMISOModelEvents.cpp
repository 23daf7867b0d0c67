/*
 * Ties ZEMIModelEvents to ZEMISO through a data extension; the behaviour is inherited whole from
 * ZEMExtIModelEvents.
 */
#include "ZEMISOModelEvents.h"

#include "ZEMInterfaceDictionary.h"
#include "ZEMISO.h"

ZEMImplementExtension(ZEMISOModelEvents, DataExtension, ZEMExtIModelEvents, ZEMISO, "ApplicationFrame");
ZEMImplementTIE(ZEMIModelEvents, ZEMISO, ZEMISOModelEvents);

ZEMISOModelEvents::ZEMISOModelEvents() = default;

ZEMISOModelEvents::~ZEMISOModelEvents() = default;
