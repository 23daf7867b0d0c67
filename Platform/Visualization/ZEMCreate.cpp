/*
 * Supplies the destructor; the sender is kept without taking a reference.
 */
#include "ZEMCreate.h"

ZEMImplementClass(ZEMCreate, Component, ZEMModelNotification, Visualization);

ZEMCreate::~ZEMCreate() = default;
