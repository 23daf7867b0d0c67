/*
 * Supplies the class data of ZEMPickPath, under ZEMPathElement, and its destructor.
 */
#include "ZEMPickPath.h"

ZEMImplementClass(ZEMPickPath, Component, ZEMPathElement, Visualization);

ZEMPickPath::~ZEMPickPath() = default;
