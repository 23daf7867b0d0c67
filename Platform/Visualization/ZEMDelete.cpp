/*
 * Supplies the out-of-line destructor; ZEMModelNotification takes the object.
 */
#include "ZEMDelete.h"

ZEMImplementClass(ZEMDelete, Component, ZEMModelNotification, Visualization);

ZEMDelete::~ZEMDelete() = default;
