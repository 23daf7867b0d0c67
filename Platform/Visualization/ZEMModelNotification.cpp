/*
 * Supplies the class data of ZEMModelNotification, under ZEMNotification, and its destructor.
 */
#include "ZEMModelNotification.h"

ZEMImplementClass(ZEMModelNotification, Component, ZEMNotification, Visualization);

ZEMModelNotification::~ZEMModelNotification() = default;
