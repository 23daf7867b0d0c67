/*
 * Supplies the class data of ZEMModifyRemoveRep, under ZEMModify, and its destructor.
 */
#include "ZEMModifyRemoveRep.h"

ZEMImplementClass(ZEMModifyRemoveRep, Component, ZEMModify, Visualization);

ZEMModifyRemoveRep::~ZEMModifyRemoveRep() = default;
