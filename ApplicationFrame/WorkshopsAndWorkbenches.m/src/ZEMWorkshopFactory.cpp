/*
 * Registers the workshop factory class and defines its plain construction, copy and destruction.
 */
#include "ZEMWorkshopFactory.h"

ZEMImplementClass(ZEMWorkshopFactory, Component, ZEMBaseUnknown, "ApplicationFrame");

ZEMWorkshopFactory::ZEMWorkshopFactory() = default;
ZEMWorkshopFactory::ZEMWorkshopFactory(const ZEMWorkshopFactory& other) : ZEMBaseUnknown(other) {}
ZEMWorkshopFactory::~ZEMWorkshopFactory() = default;
