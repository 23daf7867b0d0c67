/*
 * Supplies the class data of ZEMModify, under ZEMModelNotification, and its destructor.
 */
#include "ZEMModify.h"

ZEMImplementClass(ZEMModify, Component, ZEMModelNotification, Visualization);

ZEMModify::~ZEMModify() = default;
